// mkdtemp makes the folder exclusively with a random name; removal does not
// follow links found inside.
#include "app/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

// Create makes the folder and stores its path only on success, and the destructor removes what
// that path names, so a failed Create leaves it nothing to do.
bool TemporaryFolder::Create(std::string& error) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/memory-parade-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable, terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        error = "cannot make a temporary save folder in \"" + pattern.substr(0, pattern.rfind('/')) +
                "\": " + std::strerror(errno);
        return false;
    }
    mPath = name.data();
    return true;
}

TemporaryFolder::~TemporaryFolder() {
    if (mPath.empty()) return;
    std::error_code ignored;
    // The error_code overload reports failure without throwing out of the destructor.
    std::filesystem::remove_all(mPath, ignored);
}
