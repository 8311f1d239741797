// The score header of the main scene: a star and the score number at the top
// of the screen, above every panel.
#pragma once

class HeadView;
class Node;

// Builds the header as the last child of `canvasRoot` (drawn above what is
// there already) and returns it.
HeadView* BuildHeadView(Node* canvasRoot);
