// The contents the server knows, by content hash, and the answer sheets of
// their days, each played once and kept (a sheet is a few hundred bytes; the
// days that can be sent are only three at a time).
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <utility>

#include "config/GameContent.h"
#include "server/DaySheet.h"

class SheetLibrary {
public:
    // Loads and checks the content of a folder; false with `error` when it is broken.
    bool Add(const std::string& dir, std::string& error);
    bool Knows(const std::string& hash) const { return mContents.count(hash) > 0; }
    const std::map<std::string, GameContent>& Contents() const { return mContents; }

    // The day's sheet for that content, played on first use; null when the
    // content is unknown or offers no parade.
    std::shared_ptr<const DaySheet> Sheet(const std::string& hash, CivilDate day);

private:
    std::map<std::string, GameContent> mContents;
    std::shared_mutex mLock;
    std::map<std::pair<std::string, int64_t>, std::shared_ptr<const DaySheet>> mSheets;
    std::mutex mPlaying;
};
