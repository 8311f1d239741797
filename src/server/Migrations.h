// The schema's migrations, numbered SQL files in src/server/migrations built into
// the program (Migrations.cpp is generated from them), and applying them: each
// one not yet recorded in schema_migrations runs in a transaction of its own,
// under an advisory lock so that servers starting together apply it once.
#pragma once

#include <pqxx/connection>  // pqxx::connection is an alias, so it cannot be declared ahead
#include <string>
#include <vector>

struct Migration {
    int Version;
    std::string Name;
    std::string Sql;
};

class Migrations {
public:
    static const std::vector<Migration>& All();
    // Applies what is missing; returns how many were applied.
    static int Apply(pqxx::connection& connection);
};
