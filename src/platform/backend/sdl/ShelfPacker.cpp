// A rectangle goes into a spare one it fits that wastes at most a third of its
// height, else into the first shelf it fits the same way, else into a new shelf
// below the last.
#include "platform/backend/sdl/ShelfPacker.h"

#include <cstddef>

bool ShelfPacker::Place(int w, int h, PackedSpot& at) {
    if (w <= 0 || h <= 0 || w > mWidth || h > mHeight) return false;
    auto snug = [h](int room) { return h <= room && h * 3 >= room * 2; };
    for (std::size_t i = 0; i < mSpare.size(); ++i)
        if (w <= mSpare[i].w && snug(mSpare[i].h)) {
            at = mSpare[i];
            mSpare.erase(mSpare.begin() + static_cast<long>(i));
            return true;
        }
    for (int i = 0; i < mShelfCount; ++i) {
        Shelf& s = mShelves[i];
        if (snug(s.height) && s.used + w <= mWidth) {
            at = {s.used, s.y, w, s.height};
            s.used += w;
            return true;
        }
    }
    const int top = mShelfCount == 0 ? 0 : mShelves[mShelfCount - 1].y + mShelves[mShelfCount - 1].height;
    if (mShelfCount == kMaxShelves || top + h > mHeight) return false;
    mShelves[mShelfCount++] = {top, h, w};
    at = {0, top, w, h};
    return true;
}

void ShelfPacker::Give(const PackedSpot& spot) { mSpare.push_back(spot); }

void ShelfPacker::Reset() {
    mShelfCount = 0;
    mSpare.clear();
}
