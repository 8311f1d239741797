// The HTTP service of unit tests: each request is answered by the test's
// handler (by default 0, "no server"), at the next Poll() at the earliest, the
// way a real network answers in a later frame. Every request sent is kept for
// the test to read.
#pragma once

#include <deque>
#include <functional>

#include "platform/core/HttpService.h"

class ScriptedHttpService : public HttpService {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    void SetHandler(Handler handler) { mHandler = std::move(handler); }
    // While held, requests stay pending (a slow network); released, they finish at the next Poll.
    void Hold(bool held) { mHeld = held; }

    void Send(HttpRequest request, Done done) override;
    void Poll() override;
    size_t Pending() const override { return mQueue.size(); }

    const std::vector<HttpRequest>& Sent() const { return mSent; }

private:
    struct Entry {
        HttpRequest request;
        Done done;
    };
    Handler mHandler;
    bool mHeld = false;
    std::deque<Entry> mQueue;
    std::vector<HttpRequest> mSent;
};
