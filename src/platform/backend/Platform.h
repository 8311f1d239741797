// What the app runs its frames on: the SDL desktop window or the headless
// stand-in. One Step delivers the pending input to the pointer queue, runs one
// scene frame (whose render stage draws the canvas), writes a requested
// screenshot and shows the frame.
#pragma once

#include <functional>
#include <string>

class Scene;

class Platform {
public:
    virtual ~Platform() = default;

    // One frame; false once the user has closed the window.
    virtual bool Step(Scene& scene) = 0;
    // Writes the next frame drawn to a PNG file and then calls `done` with the
    // outcome (false at once where nothing is drawn).
    virtual void RequestScreenshot(std::string file, std::function<void(bool ok)> done = {}) = 0;

    // Steps until the window closes or `keepGoing` (asked before each frame) says
    // stop; returns the number of frames run.
    long long Run(Scene& scene, const std::function<bool()>& keepGoing) {
        long long frames = 0;
        while ((!keepGoing || keepGoing()) && Step(scene)) ++frames;
        return frames;
    }
};
