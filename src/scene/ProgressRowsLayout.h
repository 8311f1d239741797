// Where the progress screen puts its rows, one per question kind: one step
// apart from the top of their band down, each 150 units tall at full size; when
// that many rows would run into the 30-day chart below them, the step and the
// rows shrink alike so that every row stays inside the band.
#pragma once

#include <cstddef>

struct ProgressRowsLayout {
    float step = 150;   // between row centres
    float scale = 1;    // of each row
    float top = 0;      // of the band, in the content's units
    float bottom = 0;   // of the band: the chart's heading starts below it

    static ProgressRowsLayout For(size_t rows);
    // The centre of row `row` (from 0).
    float CentreY(size_t row) const;
};
