// The desktop HTTP service: one worker thread sends the requests in order
// through an HttpExchange (http or https, keep-alive, short timeouts), and
// hands the responses back to the main thread at Poll(). Destroying it stops
// the worker after the request in flight (at most the timeouts).
// Implements: HttpService. Not implemented: more than one request in flight.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/core/HttpService.h"

class ThreadedHttpService : public HttpService {
public:
    // `baseUrl` as "http://127.0.0.1:8787" or "https://rank.example"; an empty
    // or unusable one answers every request with status 0.
    explicit ThreadedHttpService(std::string baseUrl, int timeoutSeconds = 5);
    ~ThreadedHttpService() override;
    ThreadedHttpService(const ThreadedHttpService&) = delete;
    ThreadedHttpService& operator=(const ThreadedHttpService&) = delete;

    void Send(HttpRequest request, Done done) override;
    void Poll() override;
    size_t Pending() const override;

private:
    struct Entry {
        HttpRequest request;
        Done done;
        HttpResponse response;
    };
    void Work();

    std::string mBaseUrl;
    int mTimeout;
    mutable std::mutex mLock;
    std::condition_variable mWake;
    std::deque<Entry> mToSend;
    std::deque<Entry> mFinished;
    size_t mInFlight = 0;
    bool mStopping = false;
    std::thread mWorker;
};
