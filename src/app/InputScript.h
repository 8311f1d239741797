// An input script: one command a line, '#' starts a comment.
//   wait SECONDS | tap NAME | drag NAME NAME | hold NAME NAME | release
//   key Escape|Enter|Space | focus-lost
//   answer right|wrong | expect-state STATE | screenshot FILE | quit
// Parsing reads the whole file first, so a mistake stops the run before it
// starts, with the file's line number.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct ScriptCommand {
    enum class Kind { Wait, Tap, Drag, Hold, Release, Key, FocusLost, Answer, ExpectState, Screenshot, Quit };
    Kind kind = Kind::Quit;
    std::vector<std::string> args;
    double seconds = 0;
    int line = 0;
};

class InputScript {
public:
    // The longest wait a script may ask for (a million seconds).
    static constexpr double kMaxWaitSeconds = 1e6;
    // The largest script file read (a script is a page of commands, not a data file).
    static constexpr size_t kMaxBytes = 1 << 20;

    // False with `error` ("FILE:LINE: ...") when the file cannot be read or a line is wrong.
    // Only a plain file of at most kMaxBytes is read: a folder, a FIFO or a device is refused.
    static bool Load(const std::string& file, std::vector<ScriptCommand>& out, std::string& error);
    static bool Parse(const std::string& text, const std::string& file, std::vector<ScriptCommand>& out,
                      std::string& error);
};
