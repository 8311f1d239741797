// The fixture of the live tests: the shared server, or a skip naming why not.
#pragma once

#include <gtest/gtest.h>

#include "LiveServer.h"

struct Live : ::testing::Test {
    LiveServer* s = nullptr;
    void SetUp() override {
        s = LiveServer::Get();
        if (!s) GTEST_SKIP() << LiveServer::kSkipMessage;
    }
    // A run key unique to this test process.
    static std::string Key(const std::string& tag) {
        static int n = 0;
        return tag + "-" + std::to_string(getpid()) + "-" + std::to_string(++n);
    }
};
