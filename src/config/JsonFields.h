// Typed reads of the fields of one JSON object of the content, each reporting a
// missing-type or range problem as a ContentError naming the file, the level and
// the field path, and leaving the default in place. Unknown fields are reported
// too, so that a misspelt name does not silently fall back to its default.
// Settings files of one object each are read whole through ReadObjectFile.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "config/ContentError.h"

class JsonFields {
public:
    // `path` is the object's own path ("List[2]"), empty at the top of a file.
    JsonFields(const nlohmann::json& object, std::string file, int level, std::string path,
               std::vector<ContentError>& errors);

    // False (and an error) when the value is not an object; the reads then do nothing.
    bool IsObject() const { return mObject.is_object(); }
    bool Has(std::string_view key) const;

    void ReadInt(std::string_view key, int32_t& out);
    void ReadFloat(std::string_view key, float& out);
    void ReadBool(std::string_view key, bool& out);
    void ReadString(std::string_view key, std::string& out);
    void ReadStringList(std::string_view key, std::vector<std::string>& out);
    // The raw value, or null when absent.
    const nlohmann::json* Get(std::string_view key) const;

    // Reports every field whose name is not among `known`.
    void RejectOthers(std::initializer_list<std::string_view> known);
    void RejectOthers(const std::vector<std::string_view>& known);

    std::string FieldPath(std::string_view key) const;
    void Error(std::string field, std::string message);

    // Reads the file at `path`, which should hold one JSON object. A missing file is no
    // fault and leaves `object` null; a file that is not one object is, and `error` says
    // "<shownAs> is not a JSON object".
    static bool ReadObjectFile(const std::string& path, std::string_view shownAs, nlohmann::json& object,
                               std::string& error);

private:
    const nlohmann::json& mObject;
    std::string mFile;
    int mLevel;
    std::string mPath;
    std::vector<ContentError>& mErrors;
};
