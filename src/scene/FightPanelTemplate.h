// The play screen's layout, for its own template and for the screens built on
// it (the replays): level label and help line at the top, the map filling the
// rest, the countdown label over the map's centre.
#pragma once

class FightPanel;
class Node;

// Lays the play screen out under `root`, the full-screen node carrying `panel`,
// and sets the panel's fields.
void BuildFightPanelLayout(Node* root, FightPanel* panel);
