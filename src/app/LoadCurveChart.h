// `--check-content --curve FILE.svg`: the difficulty curve as a chart, one bar
// a level for the things to hold (coloured by the kind of the heaviest
// question), a line for the animals walking, the bounds as dashed lines, and a
// red mark over every level with a warning. Plain SVG 1.1, readable in any
// browser or by rsvg-convert.
#pragma once

#include <string>
#include <vector>

#include "config/ContentError.h"
#include "engine/DifficultyCurve.h"

class LoadCurveChart {
public:
    static std::string Svg(const std::vector<CurveLevel>& levels, const std::vector<ContentError>& warnings);
};
