// Reading and writing the stored sound choices.
#include "screens/SoundSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/KeyValueStore.h"
#include "platform/core/Log.h"

SoundSettings SoundSettings::Load() {
    SoundSettings s;
    const std::string text = KeyValueStore::Main().GetString(kKey);
    if (text.empty()) return s;
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        Log::Warning("SoundSettings: the stored text is not a settings record; both sounds stay on");
        return s;
    }
    if (auto it = j.find("SoundIsOn"); it != j.end() && it->is_boolean()) s.SoundIsOn = it->get<bool>();
    if (auto it = j.find("MusicIsOn"); it != j.end() && it->is_boolean()) s.MusicIsOn = it->get<bool>();
    return s;
}

bool SoundSettings::Save() const {
    const nlohmann::json j = {{"SoundIsOn", SoundIsOn}, {"MusicIsOn", MusicIsOn}};
    if (KeyValueStore::Main().SetString(kKey, j.dump(4))) return true;
    Log::Warning("SoundSettings: the sound choices could not be saved");
    return false;
}
