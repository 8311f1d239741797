// Loading contents and keeping played sheets.
#include "server/SheetLibrary.h"

#include <fmt/format.h>

#include "content/ContentChecker.h"
#include "config/ContentHash.h"
#include "content/ContentLoader.h"

bool SheetLibrary::Add(const std::string& dir, std::string& error) {
    const std::string hash = ContentHash::Of(dir);
    if (hash.empty()) {
        error = "the content folder \"" + dir + "\" cannot be read";
        return false;
    }
    GameContent content = ContentLoader::Load(dir);
    const auto broken = ContentChecker::Check(content);
    if (!content.Errors.empty() || !broken.empty() || content.LevelCount() == 0) {
        error = fmt::format("the content in \"{}\" does not load cleanly (see memory-parade --check-content)", dir);
        return false;
    }
    // A second folder with the same hash leaves the first content in place and still counts as
    // success.
    mContents.emplace(hash, std::move(content));
    return true;
}

// Looks for a kept sheet under the shared lock, then again once it holds the playing lock, and
// plays only if both miss. The caller shares ownership, so a sheet dropped from the map later
// stays valid for whoever holds it.
std::shared_ptr<const DaySheet> SheetLibrary::Sheet(const std::string& hash, CivilDate day) {
    const auto key = std::make_pair(hash, day.DaysSinceEpoch());
    {
        std::shared_lock read(mLock);
        if (const auto found = mSheets.find(key); found != mSheets.end()) return found->second;
    }
    // Read without a lock: main adds every content before the server runs, and nothing here
    // changes the map afterwards.
    const auto content = mContents.find(hash);
    if (content == mContents.end()) return nullptr;
    std::lock_guard playing(mPlaying);  // one play at a time; the second caller finds the first's sheet
    {
        std::shared_lock read(mLock);
        if (const auto found = mSheets.find(key); found != mSheets.end()) return found->second;
    }
    std::string error;
    std::optional<DaySheet> sheet = DaySheet::Play(day, content->second, error);
    // A day that cannot be played is kept as null, so later calls find that entry and do not play
    // it again.
    std::shared_ptr<const DaySheet> kept = sheet ? std::make_shared<const DaySheet>(std::move(*sheet)) : nullptr;
    // Taken only now, after the slow part, so sheets already kept can be read while another is
    // being played.
    std::unique_lock write(mLock);
    mSheets[key] = kept;
    // Days long past are of no use: keep the latest few per content.
    while (mSheets.size() > 16 * mContents.size()) mSheets.erase(mSheets.begin());
    return kept;
}
