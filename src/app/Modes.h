// The entry points of memory-parade's modes, each in a file of its own in
// src/app/; main picks one from the command line.
#pragma once

#include "app/CommandLine.h"

// Loads the content and reports every broken rule; 0 when clean, 1 otherwise.
int RunCheckContent(const CommandLine& cmd);
// Draws one screen of every widget kind and writes it to cmd.screenshotFile.
int RunUiGallery(const CommandLine& cmd);
// The real game without a window, on simulated time.
int RunHeadless(const CommandLine& cmd);
// Prints the answer history's figures per kind of question as a table.
int RunStats(const CommandLine& cmd);
// The real game in a desktop window.
int RunWindow(const CommandLine& cmd);
