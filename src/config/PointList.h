// A level's list of map point names, kept small: a list of at most seven of the
// map's own names (MapPointNames) is a byte per name in place, which is what
// content holds; any other list (a name the map lacks, a longer list) keeps its
// names as written, so that the checker can name what is wrong. Reads give
// std::string_view; a list compares equal to the same names in a vector.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PointList {
public:
    PointList() = default;
    PointList(std::initializer_list<std::string_view> names);
    PointList(const std::vector<std::string>& names);  // NOLINT: a list of names is a point list
    PointList(const PointList& other);
    PointList(PointList&&) noexcept = default;
    PointList& operator=(const PointList& other);
    PointList& operator=(PointList&&) noexcept = default;
    ~PointList() = default;

    size_t size() const { return mWritten ? mWritten->size() : mCount; }
    bool empty() const { return size() == 0; }
    std::string_view operator[](size_t i) const;
    void clear();
    void push_back(std::string_view name);
    // The names as strings, in order.
    std::vector<std::string> Names() const;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        Iterator() = default;
        Iterator(const PointList& list, size_t at) : mList(&list), mAt(at) {}
        std::string_view operator*() const { return (*mList)[mAt]; }
        Iterator& operator++() {
            ++mAt;
            return *this;
        }
        Iterator operator++(int) {
            Iterator was = *this;
            ++mAt;
            return was;
        }
        bool operator==(const Iterator& other) const { return mAt == other.mAt; }
        bool operator!=(const Iterator& other) const { return mAt != other.mAt; }

    private:
        const PointList* mList = nullptr;
        size_t mAt = 0;
    };
    Iterator begin() const { return Iterator(*this, 0); }
    Iterator end() const { return Iterator(*this, size()); }

    friend bool operator==(const PointList& a, const PointList& b);
    friend bool operator==(const PointList& a, const std::vector<std::string>& b);

private:
    static constexpr size_t kInPlace = 7;

    uint8_t mCount = 0;
    uint8_t mCodes[kInPlace] = {};
    // Set when the list is not one of the map's names in place.
    std::unique_ptr<std::vector<std::string>> mWritten;
};
