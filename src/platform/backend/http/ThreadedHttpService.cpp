// The worker thread and its hand-over queues.
#include "platform/backend/http/ThreadedHttpService.h"

#include "platform/backend/http/HttpExchange.h"

// An entry moves from mToSend to the worker and on to mFinished, with mLock held for the moves but
// not for the exchange, so callers do not wait for the network. mWorker is the last member because
// its thread uses the others at once.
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
    // Callbacks run with the lock released, so one may call Send; mLock is not recursive.
    for (Entry& e : finished)
        if (e.done) e.done(e.response);
}

size_t ThreadedHttpService::Pending() const {
    std::lock_guard guard(mLock);
    return mInFlight;
}

void ThreadedHttpService::Work() {
    HttpExchange exchange(mBaseUrl, mTimeout);
    for (;;) {
        Entry e;
        {
            std::unique_lock guard(mLock);
            mWake.wait(guard, [&] { return mStopping || !mToSend.empty(); });
            // Stopping wins over queued work: requests not yet begun are dropped and their
            // callbacks never run.
            if (mStopping) return;
            e = std::move(mToSend.front());
            mToSend.pop_front();
        }
        e.response = exchange.Send(e.request);
        std::lock_guard guard(mLock);
        mFinished.push_back(std::move(e));
    }
}
