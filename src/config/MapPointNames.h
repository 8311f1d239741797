// The names of the map's position markers that level content may use: start
// points at the top, end points at the bottom (the route answer knows exactly
// these six) and food points in the middle.
#pragma once

#include <array>
#include <string_view>

class MapPointNames {
public:
    static constexpr std::array<std::string_view, 3> Begin{"top_1", "top_2", "top_3"};
    static constexpr std::array<std::string_view, 3> End{"bottom_1", "bottom_2", "bottom_3"};
    static constexpr std::array<std::string_view, 3> Food{"mid_1", "mid_2", "mid_3"};

    template <size_t N>
    static bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
        for (auto n : names)
            if (n == name) return true;
        return false;
    }
};
