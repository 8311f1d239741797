// A small map that enumerates its entries in the order they were added, as the
// question tables and the animal counts need. Lookups walk the entries: the maps
// hold a handful of keys. Reading a missing key gives an empty value.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedDictionary {
public:
    using Entry = std::pair<K, V>;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<Entry> entries) {
        for (const auto& e : entries) Set(e.first, e.second);
    }

    // Replaces the value of a present key in its place, else appends the entry.
    void Set(const K& key, V value) {
        if (V* v = Find(key))
            *v = std::move(value);
        else
            mEntries.emplace_back(key, std::move(value));
    }
    V* Find(const K& key) {
        for (auto& e : mEntries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const V* Find(const K& key) const {
        for (const auto& e : mEntries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    // The value of `key`, or an empty value when the key is missing.
    const V& operator[](const K& key) const {
        static const V empty{};
        const V* v = Find(key);
        return v ? *v : empty;
    }

    size_t Count() const { return mEntries.size(); }
    bool Empty() const { return mEntries.empty(); }
    const Entry& At(size_t index) const { return mEntries[index]; }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    std::vector<Entry> mEntries;
};
