// A shuffled copy of a list, drawn from the game's shared random source, so
// that a seed gives the same order every run.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Random.h"

// Forward Fisher-Yates: each order equally likely; `list` is left as it was.
template <class T>
std::vector<T> Shuffled(const std::vector<T>& list) {
    std::vector<T> result = list;
    const int size = static_cast<int>(result.size());
    for (int i = 0; i < size; ++i) {
        const int j = Random::Range(i, size);
        std::swap(result[static_cast<size_t>(i)], result[static_cast<size_t>(j)]);
    }
    return result;
}
