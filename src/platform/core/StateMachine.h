// A state machine over an enumeration whose Enter, Exit and Update handlers are
// member functions of an owner, bound per state by name in a registration table:
//   {EGameState::Ready, "Ready", &GameManager::Ready_Enter, &GameManager::Ready_Exit}
// Rules: a request for the current state does nothing; otherwise the old state's
// Exit runs, the new state becomes current, its Enter runs, all before
// ChangeState returns. A change requested inside an Enter runs completely (its
// own Exit and Enter) before the outer Enter continues.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

template <class E, class Owner>
class StateMachine {
public:
    using Handler = void (Owner::*)();
    struct Binding {
        E state;
        const char* name;
        Handler enter = nullptr;
        Handler exit = nullptr;
        Handler update = nullptr;
    };

    StateMachine(Owner& owner, std::initializer_list<Binding> table) : mOwner(owner), mTable(table) {}

    void ChangeState(E state) {
        if (mCurrent && *mCurrent == state) return;
        if (mCurrent) Call(*mCurrent, &Binding::exit);
        mCurrent = state;
        Call(state, &Binding::enter);
    }

    // The last state made current; the first table entry's state before any change.
    E State() const { return mCurrent ? *mCurrent : (mTable.empty() ? E{} : mTable.front().state); }
    bool HasState() const { return mCurrent.has_value(); }

    // The per-frame handler of the current state, if it has one.
    void Update() {
        if (mCurrent) Call(*mCurrent, &Binding::update);
    }

    std::string Name(E state) const {
        const Binding* b = Find(state);
        return b ? b->name : std::to_string(static_cast<long long>(state));
    }

private:
    const Binding* Find(E state) const {
        for (const auto& b : mTable)
            if (b.state == state) return &b;
        return nullptr;
    }
    void Call(E state, Handler Binding::*which) {
        const Binding* b = Find(state);
        if (b && b->*which) (mOwner.*(b->*which))();
    }

    Owner& mOwner;
    std::vector<Binding> mTable;
    std::optional<E> mCurrent;
};
