// A multicast event. Subscribers are called synchronously in subscription order.
// A dispatch calls the subscribers as they were when it began: adding or removing
// during a dispatch takes effect from the next dispatch, like a delegate list.
// Member subscribers are removed by object and member function; plain callables
// by the token Add returned.
#pragma once

#include <array>
#include <cstring>  // for comparing member-function pointers byte by byte
#include <functional>
#include <memory>
#include <vector>

template <class... Args>
class Event {
public:
    using Token = unsigned;

    template <class T>
    void Add(T* object, void (T::*method)(Args...)) {
        Sub sub;
        sub.object = object;
        sub.method = MethodId(method);
        sub.fn = [object, method](Args... args) { (object->*method)(args...); };
        Writable().push_back(std::move(sub));
    }

    Token Add(std::function<void(Args...)> fn) {
        Sub sub;
        sub.token = ++mNextToken;
        sub.fn = std::move(fn);
        Writable().push_back(std::move(sub));
        return sub.token;
    }

    // Removes the latest subscription of that object and method; false if none.
    template <class T>
    bool Remove(T* object, void (T::*method)(Args...)) {
        const auto id = MethodId(method);
        return RemoveLast([&](const Sub& s) { return s.object == object && s.method == id; });
    }

    bool Remove(Token token) {
        return RemoveLast([&](const Sub& s) { return s.token == token; });
    }

    void Clear() { mSubs = std::make_shared<std::vector<Sub>>(); }
    size_t Count() const { return mSubs->size(); }

    void Invoke(Args... args) const {
        const auto snapshot = mSubs;  // keeps this dispatch's list alive whatever handlers change
        for (const auto& sub : *snapshot) sub.fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    using Id = std::array<unsigned char, 2 * sizeof(void*) + sizeof(void*)>;
    struct Sub {
        const void* object = nullptr;
        Id method{};
        Token token = 0;
        std::function<void(Args...)> fn;
    };

    template <class M>
    static Id MethodId(M method) {
        static_assert(sizeof(M) <= sizeof(Id));
        Id id{};
        std::memcpy(id.data(), &method, sizeof(M));
        return id;
    }

    // Copy on write while a dispatch holds the list.
    std::vector<Sub>& Writable() {
        if (mSubs.use_count() > 1) mSubs = std::make_shared<std::vector<Sub>>(*mSubs);
        return *mSubs;
    }

    template <class Pred>
    bool RemoveLast(Pred pred) {
        for (size_t i = mSubs->size(); i-- > 0;) {
            if (pred((*mSubs)[i])) {
                auto& subs = Writable();
                subs.erase(subs.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<std::vector<Sub>> mSubs = std::make_shared<std::vector<Sub>>();
    Token mNextToken = 0;
};
