// The layout every replay screen template shares: the play screen's layout (the
// map, the level label), the question where the play screen shows its help
// line, the round replay button at the top left and the close button at the top
// right, both beside the score header and thumb-sized.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Node.h"

class VideoPanel;

namespace VideoPanelLayout {

// The screen's root, stretched over the panel stack's node.
std::unique_ptr<Node> Root(std::string name);
// Lays the replay screen out under `root`, which carries `panel`, and sets its fields.
void Build(Node* root, VideoPanel* panel);
// Shrinks the map by `scale` on the reference screen (a taller one grows it
// from there) and keeps it on the screen's bottom edge, leaving
// room above it (for the order replay's slots).
void ShrinkMap(VideoPanel* panel, float scale);

}  // namespace VideoPanelLayout
