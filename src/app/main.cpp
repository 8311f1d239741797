// memory-parade: headless runs, content checks and statistics run here, on no
// library of the desktop; a mode that draws is handed to memory-parade-desktop.
#include "app/AppMain.h"
#include "app/DesktopHandoff.h"

int main(int argc, char** argv) { return AppMain(argc, argv, DesktopHandoff::Run); }
