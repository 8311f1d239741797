// The desktop HTTP service against a real local server: answers come back at
// Poll on the calling thread, in order, with their status, body and headers;
// no server or no address is an answer of status 0, never a hang.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "platform/backend/http/ThreadedHttpService.h"

namespace {
struct LocalServer {
    httplib::Server http;
    int port = 0;
    std::thread thread;
    LocalServer() {
        http.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.status = 201;
            res.set_content(req.get_header_value("Authorization") + "|" + req.body, "text/plain");
        });
        http.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            res.set_content("late", "text/plain");
        });
        port = http.bind_to_any_port("127.0.0.1");  // connections queue from here on
        thread = std::thread([this] { http.listen_after_bind(); });
        // A stop before the accept loop runs would be missed by it.
        while (!http.is_running()) std::this_thread::yield();
    }
    ~LocalServer() {
        http.stop();
        thread.join();
    }
};

// Polls until nothing is pending, at most a few seconds of real time.
void Settle(HttpService& http) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (http.Pending() > 0 && std::chrono::steady_clock::now() < end) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
}  // namespace

TEST(ThreadedHttpService, AnswersComeBackAtPollInTheOrderSent) {
    LocalServer server;
    ThreadedHttpService http("http://127.0.0.1:" + std::to_string(server.port), 2);
    const auto caller = std::this_thread::get_id();
    std::vector<std::string> got;
    http.Send({"GET", "/slow", "", {}}, [&](const HttpResponse& r) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        got.push_back(r.body);
    });
    http.Send({"POST", "/echo", "{\"a\":1}", {{"Authorization", "Bearer t"}}},
              [&](const HttpResponse& r) {
                  EXPECT_EQ(r.status, 201);
                  got.push_back(r.body);
              });
    EXPECT_TRUE(got.empty()) << "never inside Send";
    Settle(http);
    EXPECT_EQ(got, (std::vector<std::string>{"late", "Bearer t|{\"a\":1}"}));
}

TEST(ThreadedHttpService, NoServerOrNoAddressIsStatusZeroWithAReason) {
    int port = 0;
    {
        LocalServer gone;  // a port that was free a moment ago, now closed
        port = gone.port;
    }
    for (const std::string& url : {"http://127.0.0.1:" + std::to_string(port), std::string(), std::string("nonsense")}) {
        ThreadedHttpService http(url, 1);
        HttpResponse seen;
        seen.status = -1;
        http.Send({"GET", "/", "", {}}, [&](const HttpResponse& r) { seen = r; });
        Settle(http);
        EXPECT_EQ(seen.status, 0) << url;
        EXPECT_FALSE(seen.error.empty()) << url;
    }
}
