// Answering scripted requests at Poll.
#include "platform/core/ScriptedHttpService.h"

void ScriptedHttpService::Send(HttpRequest request, Done done) {
    mSent.push_back(request);
    mQueue.push_back({std::move(request), std::move(done)});
}

void ScriptedHttpService::Poll() {
    if (mHeld) return;
    // Requests sent by a callback wait for the next Poll, like a real round trip.
    std::deque<Entry> due;
    due.swap(mQueue);
    for (Entry& e : due) {
        HttpResponse response;
        if (mHandler) response = mHandler(e.request);
        else response.error = "no server";
        if (e.done) e.done(response);
    }
}
