// The play screen's layout, for its own template and for the screens built on
// it (the replays): level label and help line at the top, the map filling the
// rest, the countdown label over the map's centre.
#pragma once

class Button;
class FightPanel;
class Node;

// Lays the play screen out under `root`, the full-screen node carrying `panel`,
// and sets the panel's fields.
void BuildFightPanelLayout(Node* root, FightPanel* panel);
// The pause button in the top-left corner of a full-screen `root`, beside the
// score header, clicked by Escape and by the window losing focus too. The play
// screen has it, and the answer screens over it have their own in its place.
Button* BuildPauseButton(Node* root);
