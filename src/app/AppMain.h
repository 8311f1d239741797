// The body of a memory-parade program: parses the command line, finds the
// assets and runs the chosen mode. The modes that draw (the window, the widget
// gallery, headless runs that write a screenshot) go to `drawing`: the desktop
// program runs them itself, the others hand them over to the desktop program,
// so that headless runs, --check-content and --stats load no SDL. Headless runs
// with a ranking server go to `ranked` where it is set: the plain program hands
// them to the online one, so that only they load the HTTP client.
#pragma once

#include "app/CommandLine.h"

// Runs a mode; argv is the program's own, for a hand-over.
using ModeRunner = int (*)(const CommandLine& cmd, char** argv);

struct AppModes {
    ModeRunner drawing;
    // Null: this program runs them itself.
    ModeRunner ranked = nullptr;
};

// Whether the mode draws pixels, and so needs the desktop backend.
bool Draws(const CommandLine& cmd);
// Whether the mode is a headless run with a ranking server set (on the command
// line or in the assets' settings), and so needs the HTTP client. Reads the
// settings from the assets folder set in AssetPaths.
bool SendsToRanking(const CommandLine& cmd);

int AppMain(int argc, char** argv, const AppModes& modes);
