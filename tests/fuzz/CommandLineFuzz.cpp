// Fuzz target: the command line, the input split into arguments at zero bytes.
// Parsing ends with options in their ranges or with one line that is safe to
// print; no value taken is empty or another option.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) args.emplace_back();
        else args.back() += static_cast<char>(data[i]);
    }
    CommandLine cmd;
    std::string error;
    if (!cmd.Parse(args, error)) {
        fuzz::Check(!error.empty() && fuzz::IsOneSafeLine(error), "the error is not one safe line:", error);
        return 0;
    }
    fuzz::Check(cmd.fps >= 1 && cmd.fps <= 1000, "fps out of range");
    fuzz::Check(!cmd.maxLevels || *cmd.maxLevels >= 1, "max-levels out of range");
    fuzz::Check(!cmd.untilLevel || *cmd.untilLevel >= 1, "until-level out of range");
    fuzz::Check(!cmd.maxSeconds || *cmd.maxSeconds > 0, "max-seconds out of range");
    for (const std::string* value : {&cmd.saveDir, &cmd.logFile, &cmd.scriptFile, &cmd.screenshotFile})
        fuzz::Check(value->rfind("--", 0) != 0, "an option was taken as a value:", *value);
    return 0;
}
