// Point names in place as codes into the map's names, or as written.
#include "config/PointList.h"

#include <array>

#include "config/MapPointNames.h"

namespace {
// Code n is the n-th of these.
constexpr std::array<std::string_view, 9> kNames{
    MapPointNames::Begin[0], MapPointNames::Begin[1], MapPointNames::Begin[2],
    MapPointNames::End[0],   MapPointNames::End[1],   MapPointNames::End[2],
    MapPointNames::Food[0],  MapPointNames::Food[1],  MapPointNames::Food[2]};

// Holds a list in one of two forms: byte codes into kNames, or strings in mWritten once a name
// does not fit. push_back alone decides the form and both name constructors go through it, while
// reads choose by whether mWritten is set. The change is one way until clear() drops the strings.
int CodeOf(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

PointList::PointList(std::initializer_list<std::string_view> names) {
    for (auto name : names) push_back(name);
}

PointList::PointList(const std::vector<std::string>& names) {
    for (const auto& name : names) push_back(name);
}

// The unique_ptr cannot be copied, so the strings are cloned and each list owns its own.
PointList::PointList(const PointList& other) : mCount(other.mCount) {
    std::copy(std::begin(other.mCodes), std::end(other.mCodes), std::begin(mCodes));
    if (other.mWritten) mWritten = std::make_unique<std::vector<std::string>>(*other.mWritten);
}

PointList& PointList::operator=(const PointList& other) {
    // The temporary makes this inner assignment the defaulted move, not a recursive call, and a
    // copy that throws leaves this list as it was.
    if (this != &other) *this = PointList(other);
    return *this;
}

std::string_view PointList::operator[](size_t i) const {
    // The index is not checked, so i must be below size(). For a written list the view points into
    // its own strings and lasts only until they change.
    return mWritten ? std::string_view((*mWritten)[i]) : kNames[mCodes[i]];
}

void PointList::clear() {
    mCount = 0;
    mWritten.reset();
}

void PointList::push_back(std::string_view name) {
    const int code = CodeOf(name);
    // An eighth known name fails the mCount test and an unknown name has code -1; either one moves
    // the whole list to strings.
    if (!mWritten && code >= 0 && mCount < kInPlace) {
        mCodes[mCount++] = static_cast<uint8_t>(code);
        return;
    }
    if (!mWritten) {
        // Names() has to run while mWritten is still null and mCount still counts the codes;
        // zeroing mCount first would lose the names already held.
        mWritten = std::make_unique<std::vector<std::string>>(Names());
        mCount = 0;
    }
    mWritten->emplace_back(name);
}

std::vector<std::string> PointList::Names() const {
    std::vector<std::string> names;
    names.reserve(size());
    for (auto name : *this) names.emplace_back(name);
    return names;
}

bool operator==(const PointList& a, const PointList& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

bool operator==(const PointList& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}
