// The web build's HTTP service: the browser's fetch, asynchronous by nature.
// Send hands the request to the page (mp-fetch.js, runtime/fetch.js), which
// fetches it with CORS, no cookies and a 10 s time-out; Poll takes the answers
// that have arrived and runs their callbacks on the program's thread, in the
// order they arrived. Header values (the token) stay out of every log.
// Implements: HttpService. Not implemented: cancelling a request in flight.
#pragma once

#include <map>
#include <string>

#include "platform/core/HttpService.h"

class FetchHttpService : public HttpService {
public:
    // `baseUrl` as "https://rank.example"; the request paths follow it.
    explicit FetchHttpService(std::string baseUrl) : mBaseUrl(std::move(baseUrl)) {}

    void Send(HttpRequest request, Done done) override;
    void Poll() override;
    size_t Pending() const override { return mWaiting.size(); }

    // The address the page names in its <meta name="mp-rank-server">; empty when none.
    static std::string PageServer();

private:
    std::string mBaseUrl;
    int mNext = 0;
    std::map<int, Done> mWaiting;
};
