// The service registry and the do-nothing defaults.
// Leans on FixedTextMetrics for the text measure used when none is installed.
#include "platform/backend/Backend.h"

#include "platform/ui/FixedTextMetrics.h"

namespace {
// Keeps the installed services in one shared state and answers each getter from it, falling back
// to fixed text metrics or silent audio where a pointer is null. The fallbacks live in that same
// state, so references to them stay valid across installs.
class SilentAudio : public AudioOutput {
public:
    // Clip and voice ids are 1 because 0 means missing or none, so callers take the silent calls
    // as successful.
    ClipId LoadClip(std::string_view, const std::string&) override { return 1; }
    VoiceId OpenVoice() override { return 1; }
    void CloseVoice(VoiceId) override {}
    void Play(VoiceId, ClipId, bool, float) override {}
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    void SetPaused(VoiceId, bool) override {}
    bool IsPlaying(VoiceId) override { return false; }
};

struct State {
    Backend::Services services;
    int generation = 1;
    FixedTextMetrics fixedText;
    SilentAudio silence;
};

State& Get() {
    static State state;
    return state;
}
}  // namespace

void Backend::Install(const Services& services) {
    Get().services = services;
    ++Get().generation;
}

// Resetting installs the default services, so the generation rises here too: 1 at start, 2 after
// an install, 3 after the reset.
void Backend::Reset() { Install({}); }

Renderer* Backend::GetRenderer() { return Get().services.renderer; }

TextMeasure& Backend::Text() { return Get().services.text ? *Get().services.text : Get().fixedText; }

AudioOutput& Backend::Audio() { return Get().services.audio ? *Get().services.audio : Get().silence; }

PixelSize Backend::ScreenSize() {
    if (Renderer* r = Get().services.renderer) return r->OutputSize();
    return Get().services.screen;
}

int Backend::Generation() { return Get().generation; }
