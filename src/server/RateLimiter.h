// Token buckets by key (a player's id, an address): each key may make `burst`
// requests at once and `perSecond` a second after that. Keys are spread over
// shards with a lock each; a shard forgets its full buckets when it grows
// past a bound, so a flood of new keys cannot grow memory without end.
#pragma once

#include <array>
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perSecond, double burst) : mRate(perSecond), mBurst(burst) {}

    // True when the key may make one more request now (and counts it).
    bool Allow(const std::string& key, Clock::time_point now = Clock::now());

private:
    static constexpr size_t kShards = 16;
    static constexpr size_t kMaxKeysPerShard = 20000;
    struct Bucket {
        double tokens = 0;
        Clock::time_point at;
    };
    struct Shard {
        std::mutex lock;
        std::unordered_map<std::string, Bucket> buckets;
    };
    double mRate;
    double mBurst;
    std::array<Shard, kShards> mShards;
};
