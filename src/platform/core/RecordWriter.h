// Writes the members an entry of the record layer knows, in the order given,
// into the object the layer stores.
#pragma once

#include <nlohmann/json.hpp>

class RecordWriter {
public:
    explicit RecordWriter(nlohmann::ordered_json& object) : mObject(object) {}

    template <class T>
    void Set(const char* name, const T& value) {
        mObject[name] = value;
    }

private:
    nlohmann::ordered_json& mObject;
};
