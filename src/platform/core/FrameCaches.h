// One switch over the caches that spare work between frames: world transforms
// and active-in-hierarchy states kept on the nodes, the per-frame component
// lists kept by the scene and the canvas, and what the autoplay bot found.
// With the switch off every frame recomputes from the tree, as before the caches
// existed; tests run the same seeded play both ways and compare them.
#pragma once

class FrameCaches {
public:
    static bool Enabled() { return Flag(); }
    static void SetEnabled(bool on) { Flag() = on; }

private:
    static bool& Flag() {
        static bool on = true;
        return on;
    }
};
