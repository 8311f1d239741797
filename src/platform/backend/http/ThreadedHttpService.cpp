// The worker thread and its hand-over queues.
#include "platform/backend/http/ThreadedHttpService.h"

#include <httplib.h>

ThreadedHttpService::ThreadedHttpService(std::string baseUrl, int timeoutSeconds)
    : mBaseUrl(std::move(baseUrl)), mTimeout(timeoutSeconds), mWorker([this] { Work(); }) {}

ThreadedHttpService::~ThreadedHttpService() {
    {
        std::lock_guard guard(mLock);
        mStopping = true;
    }
    mWake.notify_all();
    mWorker.join();
}

void ThreadedHttpService::Send(HttpRequest request, Done done) {
    {
        std::lock_guard guard(mLock);
        mToSend.push_back({std::move(request), std::move(done), {}});
        ++mInFlight;
    }
    mWake.notify_one();
}

void ThreadedHttpService::Poll() {
    std::deque<Entry> finished;
    {
        std::lock_guard guard(mLock);
        finished.swap(mFinished);
        mInFlight -= finished.size();
    }
    for (Entry& e : finished)
        if (e.done) e.done(e.response);
}

size_t ThreadedHttpService::Pending() const {
    std::lock_guard guard(mLock);
    return mInFlight;
}

void ThreadedHttpService::Work() {
    std::unique_ptr<httplib::Client> client;
    if (!mBaseUrl.empty()) {
        client = std::make_unique<httplib::Client>(mBaseUrl);
        if (client->is_valid()) {
            client->set_connection_timeout(mTimeout, 0);
            client->set_read_timeout(mTimeout, 0);
            client->set_write_timeout(mTimeout, 0);
            client->set_keep_alive(true);
        } else {
            client.reset();
        }
    }
    for (;;) {
        Entry e;
        {
            std::unique_lock guard(mLock);
            mWake.wait(guard, [&] { return mStopping || !mToSend.empty(); });
            if (mStopping) return;
            e = std::move(mToSend.front());
            mToSend.pop_front();
        }
        if (!client) {
            e.response.error = mBaseUrl.empty() ? "no server address is set" : "the server address cannot be used";
        } else {
            httplib::Headers headers(e.request.headers.begin(), e.request.headers.end());
            const std::string& m = e.request.method;
            const char* type = "application/json";
            httplib::Result r = m == "POST"     ? client->Post(e.request.path.c_str(), headers, e.request.body, type)
                                : m == "PUT"    ? client->Put(e.request.path.c_str(), headers, e.request.body, type)
                                : m == "DELETE" ? client->Delete(e.request.path.c_str(), headers, e.request.body, type)
                                                : client->Get(e.request.path.c_str(), headers);
            if (r) {
                e.response.status = r->status;
                e.response.body = r->body;
            } else {
                e.response.error = httplib::to_string(r.error());
            }
        }
        std::lock_guard guard(mLock);
        mFinished.push_back(std::move(e));
    }
}
