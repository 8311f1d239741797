// Refilling and taking tokens.
#include "server/RateLimiter.h"

#include <algorithm>
#include <functional>

bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
    Shard& shard = mShards[std::hash<std::string>{}(key) % kShards];
    std::lock_guard guard(shard.lock);
    auto found = shard.buckets.find(key);
    if (found == shard.buckets.end()) {
        // The bound is looked at only when a new key arrives, so known keys pay nothing for the
        // sweep, which runs under the shard's lock.
        if (shard.buckets.size() >= kMaxKeysPerShard) {
            // Buckets that have filled up again are the same as absent ones.
            std::erase_if(shard.buckets, [&](const auto& entry) {
                const double seconds = std::chrono::duration<double>(now - entry.second.at).count();
                return entry.second.tokens + seconds * mRate >= mBurst;
            });
        }
        found = shard.buckets.emplace(key, Bucket{mBurst, now}).first;
    }
    Bucket& b = found->second;
    const double seconds = std::chrono::duration<double>(now - b.at).count();
    // With a rate of 5, an empty bucket holds 1.5 tokens after 0.3 s: one request passes and 0.5
    // stays. A `now` earlier than the last call adds nothing rather than taking tokens away.
    b.tokens = std::min(mBurst, b.tokens + std::max(0.0, seconds) * mRate);
    b.at = now;
    if (b.tokens < 1.0) return false;
    b.tokens -= 1.0;
    return true;
}
