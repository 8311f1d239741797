// memory-parade: headless runs, content checks and statistics run here, on no
// library of the desktop and no HTTP client; a mode that draws is handed to
// memory-parade-desktop, a headless run with a ranking server to
// memory-parade-online (where the build has the HTTP client).
#include "app/AppMain.h"
#include "app/ProgramHandoff.h"

int main(int argc, char** argv) {
#if MP_HAVE_HTTP
    return AppMain(argc, argv, {ProgramHandoff::ToDesktop, ProgramHandoff::ToOnline});
#else
    return AppMain(argc, argv, {ProgramHandoff::ToDesktop});
#endif
}
