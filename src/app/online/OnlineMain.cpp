// memory-parade-online: the plain program with the HTTP client linked, for the
// headless runs that send their scores to a ranking server, which memory-parade
// hands over to it; a mode that draws still goes to memory-parade-desktop.
#include "app/AppMain.h"
#include "app/GameRun.h"
#include "app/ProgramHandoff.h"
#include "platform/backend/http/HttpServices.h"

int main(int argc, char** argv) {
    SetHttpServiceOpener(HttpServices::Open);
    return AppMain(argc, argv, {ProgramHandoff::ToDesktop});
}
