// The body of a memory-parade program: parses the command line, finds the
// assets and runs the chosen mode. The modes that draw (the window, the widget
// gallery, headless runs that write a screenshot) go to `drawing`: the desktop
// program runs them itself, the plain one hands them over to the desktop
// program, so that headless runs, --check-content and --stats load no SDL.
#pragma once

#include "app/CommandLine.h"

// Runs a mode that draws; argv is the program's own, for a hand-over.
using DrawingModes = int (*)(const CommandLine& cmd, char** argv);

// Whether the mode draws pixels, and so needs the desktop backend.
bool Draws(const CommandLine& cmd);

int AppMain(int argc, char** argv, DrawingModes drawing);
