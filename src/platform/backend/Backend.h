// The installed backend services the UI toolkit draws, measures and plays with.
// A platform object (HeadlessPlatform, SdlPlatform) installs its own on creation
// and removes them when it goes. With nothing installed: no renderer (nothing is
// drawn, every sprite reads as present), fixed text metrics, silent audio, and a
// 1080x1920 screen. Caches keyed on the backend watch Generation().
#pragma once

#include "platform/backend/AudioOutput.h"
#include "platform/backend/Renderer.h"
#include "platform/ui/TextMeasure.h"

class Backend {
public:
    struct Services {
        Renderer* renderer = nullptr;  // may stay null: nothing is drawn
        TextMeasure* text = nullptr;   // null: fixed metrics
        AudioOutput* audio = nullptr;  // null: silence
        PixelSize screen{1080, 1920};  // used when there is no renderer
    };

    // Non-owning; the caller keeps the services alive until Reset or the next Install.
    static void Install(const Services& services);
    static void Reset();

    static Renderer* GetRenderer();
    static TextMeasure& Text();
    static AudioOutput& Audio();
    // The renderer's output size, else the installed screen size.
    static PixelSize ScreenSize();
    // Changes with every Install and Reset.
    static int Generation();
};
