// The scripted HTTP service answers like a network: never inside Send, in the
// order sent, and only when let go.
#include <gtest/gtest.h>

#include "platform/core/ScriptedHttpService.h"

TEST(ScriptedHttpService, AnswersAtTheNextPollInOrderAndKeepsWhatWasSent) {
    ScriptedHttpService http;
    // The answer echoes the request's body and depends on its path, so each callback can tell
    // which request it was answered for.
    http.SetHandler([](const HttpRequest& r) { return HttpResponse{r.path == "/a" ? 200 : 404, r.body, ""}; });
    std::vector<std::string> got;
    http.Send({"POST", "/a", "one", {}}, [&](const HttpResponse& r) { got.push_back(r.body); });
    http.Send({"GET", "/b", "two", {}}, [&](const HttpResponse& r) { got.push_back(std::to_string(r.status)); });
    EXPECT_TRUE(got.empty()) << "never inside Send";
    EXPECT_EQ(http.Pending(), 2u);
    http.Poll();
    // The first callback keeps the body and the second the status, so this shows both the order
    // and the right pairing.
    EXPECT_EQ(got, (std::vector<std::string>{"one", "404"}));
    EXPECT_EQ(http.Pending(), 0u);
    // The record of sent requests stays after they are answered, unlike the pending count.
    ASSERT_EQ(http.Sent().size(), 2u);
    EXPECT_EQ(http.Sent()[0].method, "POST");
}

TEST(ScriptedHttpService, HeldRequestsWaitAndARequestSentFromACallbackWaitsForTheNextPoll) {
    ScriptedHttpService http;
    http.SetHandler([](const HttpRequest&) { return HttpResponse{200, "{}", ""}; });
    int answered = 0;
    http.Hold(true);
    http.Send({"GET", "/x", "", {}}, [&](const HttpResponse&) {
        ++answered;
        // This request is sent while Poll is handing out answers. It joins the queue for the next
        // Poll, otherwise answered would already be 2 after the first one let through.
        http.Send({"GET", "/y", "", {}}, [&](const HttpResponse&) { ++answered; });
    });
    // A Poll while held answers nothing and keeps the request for later.
    http.Poll();
    EXPECT_EQ(answered, 0);
    http.Hold(false);
    http.Poll();
    EXPECT_EQ(answered, 1);
    http.Poll();
    EXPECT_EQ(answered, 2);
}

TEST(ScriptedHttpService, WithoutAHandlerNobodyAnswers) {
    ScriptedHttpService http;
    HttpResponse seen;
    seen.status = -1;
    // The callback still runs when no handler is set, with an unanswered response that carries an
    // error text, so the caller is not left waiting.
    http.Send({"GET", "/", "", {}}, [&](const HttpResponse& r) { seen = r; });
    http.Poll();
    EXPECT_FALSE(seen.Answered());
    EXPECT_FALSE(seen.error.empty());
}
