// The layout every answer screen template shares: a dimmed full-screen back
// (the play screen stays below it), the question card in the upper half with the
// question and the countdown bar, option buttons with their marks, and the
// invisible input mask, which goes last so that it covers the options.
#pragma once

#include <string>

#include "platform/core/Node.h"

class AnswerButtonView;
class QuestionAnswerPanel;

namespace AnswerPanelLayout {

// The screen's root, stretched over the panel stack's node.
std::unique_ptr<Node> Root(std::string name);
// The back, the question card and the pause button; sets the panel's question
// text and countdown.
void BuildCard(Node* root, QuestionAnswerPanel* panel);
// An option button: a sliced sprite, a caption child "Text", the two marks at
// its top-right corner (hidden) and the click sound.
AnswerButtonView* OptionButton(Node* parent, std::string name, const char* sprite, Vec2 size, Vec3 position,
                               float fontSize);
// An option button with a picture (in an empty slot frame) over its caption.
AnswerButtonView* PictureOptionButton(Node* parent, std::string name, const char* sprite, Vec2 size, Vec3 position,
                                      float pictureSize, float fontSize);
// The input mask over the whole screen; call it after the options. Tapping it
// while the score counts up ends the count.
void BuildMask(Node* root, QuestionAnswerPanel* panel);

}  // namespace AnswerPanelLayout
