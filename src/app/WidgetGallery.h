// The widget gallery: one portrait screen showing every kind of widget of the
// toolkit with the game's own art, drawn by memory-parade --ui-gallery and by
// the gallery benchmark.
#pragma once

class Node;

// Shown: rich Chinese text, images and 9-slice panels, buttons in each state, a
// toggle group, a slider, a progress bar, a polyline, the three animals walking,
// foods, markers, badges and marks.
struct WidgetGallery {
    Node* pressedButton = nullptr;   // the gallery shows it held down: press here before drawing
    Node* disabledButton = nullptr;

    // Builds the gallery under a canvas node.
    static WidgetGallery Build(Node& canvas);
};
