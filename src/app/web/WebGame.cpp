// The game the page runs, kept for the test build's read-outs to look into.
#include "app/web/WebGame.h"

namespace {
WebGame* gCurrent = nullptr;
}  // namespace

void WebGame::SetCurrent(WebGame* game) { gCurrent = game; }
WebGame* WebGame::Current() { return gCurrent; }
