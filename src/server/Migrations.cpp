// Applying the built-in migrations.
#include "server/Migrations.h"

#include <pqxx/pqxx>

namespace {
constexpr long long kLockKey = 0x6d7072616e6bLL;  // "mp rank"
}

int Migrations::Apply(pqxx::connection& connection) {
    {
        // Committed on its own, so the table exists before the loop first queries it.
        pqxx::work w(connection);
        w.exec_params("SELECT pg_advisory_xact_lock($1)", kLockKey);
        w.exec("CREATE TABLE IF NOT EXISTS schema_migrations (version integer PRIMARY KEY, name text NOT NULL, "
               "applied_at timestamptz NOT NULL DEFAULT now())");
        w.commit();
    }
    int applied = 0;
    for (const Migration& m : All()) {
        pqxx::work w(connection);
        // The lock ended with the previous commit, so each transaction takes it anew, and before
        // the check, so that a server which waited sees the row the other one wrote.
        w.exec_params("SELECT pg_advisory_xact_lock($1)", kLockKey);
        // Leaving without a commit rolls back and frees the lock.
        if (!w.exec_params("SELECT 1 FROM schema_migrations WHERE version = $1", m.Version).empty()) continue;
        w.exec(m.Sql);
        w.exec_params("INSERT INTO schema_migrations (version, name) VALUES ($1, $2)", m.Version, m.Name);
        w.commit();
        ++applied;
    }
    return applied;
}
