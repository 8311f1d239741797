// The content hash: one name for a content folder's exact bytes, which the game
// sends with a daily run and the ranking server uses to find the content that
// run was played on. FNV-1a (64 bit) over every JSON file below the folder, in
// order of their relative paths, each as its path, a zero byte, its bytes and a
// zero byte; printed as 16 lower-case hex digits.
#pragma once

#include <string>

class ContentHash {
public:
    // The folder's hash; empty when the folder or one of its files cannot be read.
    static std::string Of(const std::string& dir);
};
