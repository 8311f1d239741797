// A fixed number of PostgreSQL connections shared by the request threads. A
// connection is opened when first needed, with every prepared statement of
// the store; one that broke is dropped and opened again on a later request,
// so the server carries on by itself once the database is back.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <pqxx/pqxx>
#include <string>
#include <vector>

class ConnectionPool {
public:
    using Prepare = std::function<void(pqxx::connection&)>;

    ConnectionPool(std::string url, size_t size, Prepare prepare);

    // Runs `work` on a connection; throws pqxx::broken_connection when none can
    // be had (the database is down, or every connection stayed busy for `wait`).
    template <class Fn>
    auto With(Fn&& work) {
        Lease lease(*this);
        try {
            return work(*lease.connection);
        } catch (const pqxx::broken_connection&) {
            lease.broken = true;
            throw;
        }
    }

    // Opens one connection now, to report a wrong URL at start.
    void Check();

    std::chrono::milliseconds wait{2000};

private:
    struct Lease {
        explicit Lease(ConnectionPool& pool);
        ~Lease();
        ConnectionPool& pool;
        std::unique_ptr<pqxx::connection> connection;
        bool broken = false;
    };
    std::unique_ptr<pqxx::connection> Open();

    std::string mUrl;
    Prepare mPrepare;
    std::mutex mLock;
    std::condition_variable mFreed;
    std::vector<std::unique_ptr<pqxx::connection>> mIdle;
    size_t mOut = 0;  // connections leased or being opened
    size_t mSize;
};
