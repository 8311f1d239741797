// The command line of memory-parade: the mode (window, headless, content check,
// widget gallery) and the options of headless runs. Parsing never exits; it
// returns an error naming the argument, which main prints before exiting with 2.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    enum class Mode { Window, Headless, CheckContent, UiGallery, Stats };
    Mode mode = Mode::Window;

    std::optional<unsigned long long> seed;
    std::string contentDir;  // empty: the default content
    std::string saveDir;     // empty: the user's data folder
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
    // The day the run takes as today ("YYYY-MM-DD"; empty: the wall clock's).
    std::string date;
    std::string storeClientId;
    // The window's size in screen pixels (windowed runs and screenshots).
    int windowWidth = 540;
    int windowHeight = 960;

    // Parses argv[1..]; on failure returns false and sets `error` to one line.
    bool Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};
