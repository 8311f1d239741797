// The ranking server's command line:
//   memory-parade-rank --db URL [--host 127.0.0.1] [--port 8787] [--port-file FILE]
//                      [--content DIR]... [--origin ORIGIN]... [--threads N] [--db-connections N]
//                      [--player-rate PER_SECOND] [--address-rate PER_SECOND] [--access-log]
// --port 0 takes a free port (written to --port-file once listening). Without
// --content the shipped content is known. Bad arguments: a one-line message
// naming the argument, exit 2.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ServerOptions {
    std::string db;
    std::string host = "127.0.0.1";
    int port = 8787;
    std::string portFile;
    std::string assets;
    std::vector<std::string> contents;
    std::vector<std::string> origins;
    int threads = 64;
    int dbConnections = 16;
    double playerRate = 5;     // requests a second per player, in bursts of 4x that
    double addressRate = 200;  // requests a second per address, in bursts of 2x that
    bool accessLog = false;
    bool help = false;

    // None with `error` naming the argument.
    static std::optional<ServerOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
