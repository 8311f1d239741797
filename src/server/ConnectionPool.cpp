// Leasing, opening and dropping connections.
#include "server/ConnectionPool.h"

// Shares at most mSize connections: a lease waits for an idle one or a free slot, opens a
// connection if none is idle, and on destruction returns or drops it and wakes one waiter.
ConnectionPool::ConnectionPool(std::string url, size_t size, Prepare prepare)
    : mUrl(std::move(url)), mPrepare(std::move(prepare)), mSize(size) {}

std::unique_ptr<pqxx::connection> ConnectionPool::Open() {
    auto c = std::make_unique<pqxx::connection>(mUrl);
    if (mPrepare) mPrepare(*c);
    return c;
}

void ConnectionPool::Check() {
    With([](pqxx::connection& c) { return c.is_open(); });
}

ConnectionPool::Lease::Lease(ConnectionPool& p) : pool(p) {
    std::unique_lock guard(pool.mLock);
    if (!pool.mFreed.wait_for(guard, pool.wait, [&] { return !pool.mIdle.empty() || pool.mOut < pool.mSize; }))
        throw pqxx::broken_connection("every database connection stayed busy");
    ++pool.mOut;
    if (!pool.mIdle.empty()) {
        connection = std::move(pool.mIdle.back());
        pool.mIdle.pop_back();
        return;
    }
    // Opening is slow, so it runs unlocked; mOut already counts it, which keeps the limit. If it
    // fails, the slot is given back here, because a constructor that throws gets no destructor
    // call.
    guard.unlock();
    try {
        connection = pool.Open();
    } catch (...) {
        guard.lock();
        --pool.mOut;
        pool.mFreed.notify_one();
        throw;
    }
}

ConnectionPool::Lease::~Lease() {
    std::lock_guard guard(pool.mLock);
    --pool.mOut;
    if (connection && !broken && connection->is_open()) pool.mIdle.push_back(std::move(connection));
    pool.mFreed.notify_one();
}
