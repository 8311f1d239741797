// The assets folder lookup.
#include "app/AssetLocator.h"

#include <climits>
#include <sys/stat.h>  // for checking the marker file
#include <unistd.h>    // for readlink

#include "platform/core/PrintableText.h"

namespace {
// Settles on one assets folder by testing candidates for a marker file, and otherwise builds a
// one-line error that quotes what was tried.
std::string Quote(const std::string& s) { return PrintableText::Quote(s); }

std::string Folder(const std::string& path) {
    // "/usr/bin/x" gives "/usr/bin", "/x" gives "/", and a bare "x" gives the current folder.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

bool AssetLocator::IsAssetsFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat((path + "/content/content.json").c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string AssetLocator::ProgramPath(const char* argv0) {
#ifdef __linux__
    char buffer[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length. A
    // failure returns -1 and falls through to argv0.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) return std::string(buffer, static_cast<size_t>(n));
#endif
    return argv0 ? argv0 : "";
}

AssetLocator::Result AssetLocator::Find(const std::string& flag, const char* env, const std::string& programPath) {
    auto named = [](const std::string& folder, const std::string& by) -> Result {
        if (IsAssetsFolder(folder)) return {folder, {}, false};
        return {{}, by + " " + Quote(folder) + " is not an assets folder (it has no content/content.json)", true};
    };
    // A named folder is final: a bad one is reported and does not fall back to the next source. An
    // empty MP_ASSETS counts as unset.
    if (!flag.empty()) return named(flag, "--assets");
    if (env && *env) return named(env, "MP_ASSETS");
    const std::string bin = Folder(programPath);
    // For a program in /usr/bin these are /usr/bin/assets and
    // /usr/bin/../share/memory-parade/assets, tried in that order.
    const std::vector<std::string> candidates = {bin + "/assets", bin + "/../share/memory-parade/assets"};
    for (const auto& c : candidates)
        if (IsAssetsFolder(c)) return {c, {}, false};
    std::string looked;
    for (const auto& c : candidates) looked += (looked.empty() ? "" : " and ") + Quote(c);
    return {{}, "no assets folder found: looked in " + looked + "; name one with --assets DIR or MP_ASSETS", false};
}
