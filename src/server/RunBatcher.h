// Group commit for daily runs: one flushed commit costs milliseconds on a
// real disk, so runs sent at the same moment are written and committed
// together, by one statement for the whole batch in the common case (the write
// is handed every run of the batch at once; each of its statements commits on
// its own, and stores a run whole or not at all). A request thread queues its run and waits;
// while fewer than `committers` batches are being written and its run is still
// queued, it takes everything queued (up to `maxBatch` runs, its own among
// them) and writes that batch itself. One batch is written at a time by
// default: a batch holds many of the day's histogram rows until its commit, so
// a second one at once would only wait on those rows; the batches queue
// instead and grow. Every run of a batch is answered only after the batch's
// commit, so an accepted run is durable. A batch that fails for its data (not
// the connection) is written again one run at a time, so one bad run fails
// alone; a lost connection fails the whole batch, whose runs the clients send
// again under their keys.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <pqxx/pqxx>
#include <vector>

#include "server/ConnectionPool.h"
#include "server/RankStore.h"

class RunBatcher {
public:
    // Writes the runs through the given connection's statements; one stored run per run, in their order.
    using Write = std::function<std::vector<StoredRun>(pqxx::transaction_base&, const std::vector<const RunToStore*>&)>;

    RunBatcher(ConnectionPool& pool, Write write, size_t committers = 1, size_t maxBatch = 512)
        : mPool(pool), mWrite(std::move(write)), mCommitters(committers), mMaxBatch(maxBatch) {}

    // The stored run, once its batch is committed; throws what the batch threw.
    StoredRun Save(const RunToStore& run);

private:
    struct Pending {
        const RunToStore* run;
        std::optional<StoredRun> stored;
        std::exception_ptr error;
        bool taken = false;  // in a batch being written
        bool done = false;
    };
    void Commit(std::vector<std::shared_ptr<Pending>>& batch);

    ConnectionPool& mPool;
    Write mWrite;
    size_t mCommitters, mMaxBatch;
    std::mutex mLock;
    std::condition_variable mChanged;
    std::deque<std::shared_ptr<Pending>> mQueued;
    size_t mCommitting = 0;
};
