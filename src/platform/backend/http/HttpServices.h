// The HTTP service a game run's ranking client talks through, over cpp-httplib:
// a windowed run's on a worker thread (ThreadedHttpService); a headless run's
// inside a scripted service, each exchange made at its Poll and answered at the
// next frame of simulated time, however long it took.
#pragma once

#include <memory>
#include <string>

#include "platform/core/HttpService.h"

class HttpServices {
public:
    // `baseUrl` as "http://127.0.0.1:8787"; `simulated` for a headless run.
    static std::unique_ptr<HttpService> Open(const std::string& baseUrl, bool simulated);
};
