// One HTTP client for a base address ("http://127.0.0.1:8787",
// "https://rank.example") over cpp-httplib, with short timeouts and
// keep-alive: Send makes one exchange and waits for it. The desktop service
// calls it on its worker thread; a headless run calls it inside the scripted
// service's Poll, where a frame of simulated time may wait. Header values
// (the token) are never logged.
#pragma once

#include <memory>
#include <string>

#include "platform/core/HttpService.h"

namespace httplib {
class Client;
}

class HttpExchange {
public:
    // An empty or unusable address answers every request with status 0.
    explicit HttpExchange(std::string baseUrl, int timeoutSeconds = 5);
    ~HttpExchange();
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    HttpResponse Send(const HttpRequest& request);

private:
    std::string mBaseUrl;
    std::unique_ptr<httplib::Client> mClient;
};
