// Hands a run over to a program that lies beside this one: the modes that draw
// to memory-parade-desktop, headless runs that send their scores to a ranking
// server to memory-parade-online (the only ones that need the HTTP client and
// its TLS and compression libraries). The process becomes that program with the
// same arguments and environment, so exit codes and output are its own.
#pragma once

#include <string>

#include "app/CommandLine.h"

class ProgramHandoff {
public:
    static constexpr const char* kDesktop = "memory-parade-desktop";
    static constexpr const char* kOnline = "memory-parade-online";

    // Each returns only when its program could not be started: 1, with a message.
    static int ToDesktop(const CommandLine& cmd, char** argv);
    static int ToOnline(const CommandLine& cmd, char** argv);
    // The path of `program` beside `programPath`.
    static std::string Beside(const std::string& programPath, const char* program);

private:
    static int Run(const char* program, const char* purpose, char** argv);
};
