// A fresh folder of this run's own under the system's temporary folder
// ($TMPDIR, else /tmp), made at construction and removed with all it holds at
// destruction: the save folder of headless and scripted runs that name none,
// so that they never touch the player's progress.
#pragma once

#include <string>

class TemporaryFolder {
public:
    TemporaryFolder() = default;
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Makes the folder (mode 0700, a name no one can guess); false with `error`.
    bool Create(std::string& error);
    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};
