// The view of one answer option: its caption, an optional picture, and the
// right and wrong marks, hidden in the template until shown. Nothing hides a
// mark again: each answer screen is built anew for its question.
#pragma once

#include <string>

#include "platform/core/Component.h"

class Button;
class Image;
class Text;

class AnswerButtonView : public Component {
public:
    Text* _Text = nullptr;
    Image* _RightImage = nullptr;
    Image* _WrongImage = nullptr;
    // The option's picture; may be absent.
    Image* _Icon = nullptr;

    void SetText(const std::string& text);
    // Shows the picture at that sprite path, or hides it for an empty path.
    void SetIcon(const std::string& sprite);
    void Right();
    void Wrong();

    // The button on the same node, or null.
    Button* GetButton() const;
    bool IsRightShown() const;
    bool IsWrongShown() const;
};
