// Taking batches of queued runs and committing each in one transaction.
#include "server/RunBatcher.h"

StoredRun RunBatcher::Save(const RunToStore& run) {
    auto mine = std::make_shared<Pending>();
    mine->run = &run;
    std::unique_lock guard(mLock);
    mQueued.push_back(mine);
    for (;;) {
        mChanged.wait(guard, [&] { return mine->done || (!mine->taken && mCommitting < mCommitters); });
        if (mine->done) break;
        // This thread writes the next batch, the runs queued before its own and after.
        std::vector<std::shared_ptr<Pending>> batch;
        while (!mQueued.empty() && batch.size() < mMaxBatch) {
            batch.push_back(std::move(mQueued.front()));
            batch.back()->taken = true;
            mQueued.pop_front();
        }
        ++mCommitting;
        guard.unlock();
        Commit(batch);
        guard.lock();
        --mCommitting;
        for (auto& p : batch) p->done = true;
        mChanged.notify_all();
    }
    if (mine->error) std::rethrow_exception(mine->error);
    return *mine->stored;
}

void RunBatcher::Commit(std::vector<std::shared_ptr<Pending>>& batch) {
    try {
        mPool.With([&](pqxx::connection& c) {
            // Each of the write's statements commits on its own (no BEGIN and COMMIT
            // round trips): a run is stored whole or not at all by one of them.
            pqxx::nontransaction w(c);
            std::vector<const RunToStore*> runs;
            runs.reserve(batch.size());
            for (auto& p : batch) runs.push_back(p->run);
            const std::vector<StoredRun> stored = mWrite(w, runs);
            w.commit();
            for (size_t i = 0; i < batch.size(); ++i) batch[i]->stored = stored[i];
        });
        return;
    } catch (const pqxx::broken_connection&) {
        for (auto& p : batch) p->error = std::current_exception();
        return;
    } catch (const pqxx::in_doubt_error&) {
        for (auto& p : batch) p->error = std::current_exception();
        return;
    } catch (const std::exception&) {
        if (batch.size() == 1) {
            batch[0]->error = std::current_exception();
            return;
        }
    }
    // The batch failed for one of its runs: each alone, so only that one fails.
    for (auto& p : batch) {
        try {
            mPool.With([&](pqxx::connection& c) {
                pqxx::nontransaction w(c);
                p->stored = mWrite(w, {p->run}).at(0);
                w.commit();
            });
        } catch (const std::exception&) {
            p->error = std::current_exception();
        }
    }
}
