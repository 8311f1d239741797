// One pass over the text of a level list straight into level records, for the
// plain form that authored and generated lists take: {"List": [level, ...]}, the
// levels holding only their known fields, each once and of its right type,
// strings of printable ASCII. Nothing else is interpreted here: the reader says
// which entries are not plain (the loader reads those through the JSON tree and
// its field checks, so their messages are the tree reader's own), and gives up
// on a text that is not plain at the top (the loader then reads the whole file
// as before). The reader accepts nothing that is not JSON.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "config/LevelCfg.h"

class PlainLevelList {
public:
    // What the reader found at one entry of the list.
    struct Entry {
        // The entry's JSON text.
        std::string_view Text;
        // Whether Level and QuestionNames hold the entry; false: read Text as JSON.
        bool Plain = false;
        // The fields the entry sets (defaults elsewhere); QuestionCfgList stays empty.
        LevelCfg Level;
        std::vector<std::string_view> QuestionNames;
    };

    // Nesting this deep or deeper is left to the tree reader, which bounds it.
    static constexpr int kMaxDepth = 16;

    // Calls `each` for every entry in order; false when the text is not a plain
    // list (entries already passed to `each` are then to be dropped).
    template <class Each>
    static bool Read(std::string_view text, Each&& each) {
        PlainLevelList reader(text);
        if (!reader.Open()) return false;
        Entry entry;
        for (bool more = reader.FirstEntry(); more; more = reader.NextEntry()) {
            if (!reader.ReadEntry(entry)) return false;
            each(entry);
        }
        return reader.Close();
    }

private:
    explicit PlainLevelList(std::string_view text) : mAt(text.data()), mEnd(text.data() + text.size()) {}
    bool Open();
    bool FirstEntry();
    bool NextEntry();
    bool ReadEntry(Entry& entry);
    bool Close();

    bool ReadLevel(Entry& entry);
    bool ReadField(std::string_view key, Entry& entry);
    bool ReadNames(PointList* out, std::vector<std::string_view>* views);
    bool ReadInt(int32_t& out);
    bool ReadFloat(float& out);
    bool ReadBool(bool& out);

    // JSON syntax, plain strings only.
    void Space();
    bool Eat(char c);
    bool Peek(char c);
    bool String(std::string_view& out);
    bool Number(std::string_view& out, bool& whole);
    bool Literal(std::string_view word);
    bool Skip(int depth);

    const char* mAt;
    const char* mEnd;
};
