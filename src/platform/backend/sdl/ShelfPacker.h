// Places rectangles side by side in one fixed area, in shelves: a row as high as
// the first rectangle put in it, filled left to right, with the next row
// below. A rectangle given back is reused for a later one of about its size;
// the whole area is emptied at once when nothing in it is used any more.
#pragma once

#include <vector>

// A rectangle's place; w and h are the room it holds, at least its own size.
struct PackedSpot {
    int x = 0, y = 0, w = 0, h = 0;
};

class ShelfPacker {
public:
    ShelfPacker(int width, int height) : mWidth(width), mHeight(height) {}

    // Where a w x h rectangle goes, or false when the area has no room for it.
    bool Place(int w, int h, PackedSpot& at);
    // A place Place gave is free again.
    void Give(const PackedSpot& spot);
    void Reset();

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    static constexpr int kMaxShelves = 64;
    int mWidth, mHeight;
    Shelf mShelves[kMaxShelves];
    int mShelfCount = 0;
    std::vector<PackedSpot> mSpare;
};
