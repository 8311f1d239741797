// Fuzz target: input scripts. Parsing ends with commands or one error line that
// names the file's line and is safe to print; every accepted wait can be turned
// into clock ticks.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/InputScript.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!InputScript::Parse(text, "fuzz.txt", commands, error)) {
        fuzz::Check(error.rfind("fuzz.txt:", 0) == 0, "the error does not name the line:", error);
        fuzz::Check(fuzz::IsOneSafeLine(error), "the error is not one safe line:", error);
        return 0;
    }
    for (const ScriptCommand& cmd : commands) {
        if (cmd.kind != ScriptCommand::Kind::Wait) continue;
        fuzz::Check(std::isfinite(cmd.seconds) && cmd.seconds >= 0 && cmd.seconds <= InputScript::kMaxWaitSeconds,
                    "a wait out of range was taken");
        volatile int64_t ticks = static_cast<int64_t>(cmd.seconds * 1e6 + 0.5);
        (void)ticks;
    }
    return 0;
}
