// Small builders for the pieces every screen template is made of, so that the
// templates read as layouts: a rect node, a label, a picture, a text button, a
// full-screen cover. Positions are local to the parent's pivot, y up.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/backend/KeyQueue.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class KeyShortcut;

namespace Widgets {

// An empty node with a rect.
Node* Rect(Node* parent, std::string name, Vec2 size, Vec3 position = {});
// A node stretched over its whole parent.
Node* Fill(Node* parent, std::string name);
Text* Label(Node* parent, std::string name, std::string text, float fontSize, Color color, Vec2 size,
            Vec3 position = {}, TextAlign align = TextAlign::MiddleCenter);
Image* Picture(Node* parent, std::string name, std::string sprite, Vec2 size, Vec3 position = {});
// A plain rectangle of one colour (no sprite).
Image* Block(Node* parent, std::string name, Color color, Vec2 size, Vec3 position = {});
// A button made of a sliced sprite and a centred caption child named "Text".
Button* TextButton(Node* parent, std::string name, std::string caption, const char* sprite, Vec2 size,
                   Vec3 position = {});
// A button showing one icon sprite on a round background.
Button* IconButton(Node* parent, std::string name, std::string icon, Vec3 position = {});
// The root of a screen template: the reference screen's size, stretched over
// whatever screen it is shown on.
std::unique_ptr<Node> ScreenRoot(std::string name);
// A 9-slice picture keeping `border` pixels of each edge.
Image* Sliced(Node* parent, std::string name, const char* sprite, Vec2 size, Vec3 position, float border);
// A cream card (the panel sprite), for dialogs and boxes of text.
Image* Card(Node* parent, std::string name, Vec2 size, Vec3 position = {}, float border = 60);
// A full-screen colour cover that catches every pointer below it.
Image* Cover(Node* parent, std::string name, Color color);
// A dialog's cover that also takes a tap beside the dialog's card, and Escape,
// as a button (bind its onClick to the dialog's close); it does not darken when
// pressed.
Button* DismissCover(Node* parent, std::string name, Color color);
// Lets a key (and, with onFocusLost, the window losing focus) click the button.
KeyShortcut* Shortcut(Button* button, std::optional<Key> key, bool onFocusLost = false);
// Gives the button the click sound every screen's buttons make.
Button* WithClickSound(Button* button);
// Binds a tap on the button to the panel's handler, with the click sound.
template <class Panel>
Button* Wired(Button* button, Panel* panel, void (Panel::*handler)()) {
    button->onClick.Add(panel, handler);
    return WithClickSound(button);
}

}  // namespace Widgets
