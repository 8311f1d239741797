// The command line of memory-parade: the mode (window, headless, content check,
// widget gallery, history figures, help) and the options of the runs. Every
// option is one row of a table, from which --help is printed. Parsing never
// exits; it returns an error naming the argument, which main prints before
// exiting with 2.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CommandLine {
    enum class Mode { Window, Headless, CheckContent, UiGallery, Stats, Help };
    Mode mode = Mode::Window;

    // The values of --autoplay and --on-lose, in the order of the bot's choices.
    static constexpr std::array<std::string_view, 4> kAutoplayValues{"right", "wrong", "timeout", "random"};
    static constexpr std::array<std::string_view, 4> kOnLoseValues{"revive", "again", "menu", "video"};

    std::optional<unsigned long long> seed;
    std::string contentDir;  // empty: the default content
    std::string curveFile;   // --check-content: where to draw the load curve (SVG); empty: nowhere
    std::string saveDir;     // empty: the user's data folder (a fresh temporary one for headless and scripted runs)
    std::string assetsDir;   // empty: MP_ASSETS, else beside the program or under its install prefix
    int fps = 60;
    std::string logFile;
    bool logTime = false;
    std::string autoplay;    // "", right, wrong, timeout, random
    std::string onLose = "revive";  // revive, again, menu, video
    std::optional<int> untilLevel;
    std::optional<int> maxLevels;
    std::optional<double> maxSeconds;
    std::string scriptFile;
    std::string screenshotFile;
    // The store login screen at start with the stand-in service playing this
    // outcome (empty: as the settings file says), and the client identifier
    // (empty: as the settings file says).
    std::string storeLogin;
    // The daily parade of this day, played at once ("YYYY-MM-DD"; empty: none).
    std::string daily;
    // The day the run takes as today ("YYYY-MM-DD"; empty: the local wall clock's).
    std::string date;
    std::string storeClientId;
    std::string rankServer;  // empty: settings/ranking.json decides
    // The window's size in screen pixels (windowed runs and screenshots).
    int windowWidth = 540;
    int windowHeight = 960;

    // Parses argv[1..]; on failure returns false and sets `error` to one line.
    bool Parse(const std::vector<std::string>& args, std::string& error);
    // The text of --help: every option of the table with what it takes and does.
    static std::string Usage();
    // A run with no window, or one that plays a script, saves in a fresh
    // temporary folder unless --save-dir names one.
    bool SavesInTemporaryFolder() const {
        return saveDir.empty() && (mode == Mode::Headless || !scriptFile.empty());
    }
};
