// The widget builders.
#include "scene/Widgets.h"

#include "effects/ClickedSound.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/KeyShortcut.h"
#include "scene/Theme.h"

namespace Widgets {

// Screen templates assemble their node trees from these helpers, each adding one piece under a
// parent and returning a raw pointer to it. The simple builders start from a sized node made here,
// while covers start from a stretched one. Richer pieces reuse the plain ones: a card is a sliced
// picture, and a dismissing cover is a cover plus a button. The parent must not be null, as it is
// used unchecked.
Node* Rect(Node* parent, std::string name, Vec2 size, Vec3 position) {
    Node* node = parent->AddChild(std::move(name));
    node->size = size;
    node->SetLocalPosition(position);
    return node;
}

Node* Fill(Node* parent, std::string name) {
    Node* node = parent->AddChild(std::move(name));
    // Takes the parent's present size as a starting value; the anchor's two stretch flags are what
    // ask for it to follow the parent afterwards.
    node->size = parent->size;
    auto* anchor = node->AddComponent<Anchor>();
    anchor->stretchWidth = true;
    anchor->stretchHeight = true;
    return node;
}

Text* Label(Node* parent, std::string name, std::string text, float fontSize, Color color, Vec2 size,
            Vec3 position, TextAlign align) {
    Node* node = Rect(parent, std::move(name), size, position);
    auto* label = node->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    // Leaves room to shrink to 60 percent: a 60 unit caption may go down to 36. A caller that
    // needs another limit overwrites this on the returned label.
    label->minFontSize = fontSize * 0.6f;
    label->color = color;
    label->alignment = align;
    // Text does not take pointers, so a caption cannot catch the tap meant for the button it lies
    // on.
    label->raycastTarget = false;
    return label;
}

Image* Picture(Node* parent, std::string name, std::string sprite, Vec2 size, Vec3 position) {
    Node* node = Rect(parent, std::move(name), size, position);
    auto* image = node->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

Image* Block(Node* parent, std::string name, Color color, Vec2 size, Vec3 position) {
    Node* node = Rect(parent, std::move(name), size, position);
    auto* image = node->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// The background image doubles as the button's target graphic. The caption's box is smaller than
// the button, 480 x 140 for one of 520 x 170, and sits 8 units above the centre.
Button* TextButton(Node* parent, std::string name, std::string caption, const char* sprite, Vec2 size,
                   Vec3 position) {
    Node* node = Rect(parent, std::move(name), size, position);
    auto* image = node->AddComponent<Image>();
    image->sprite = sprite;
    image->type = ImageType::Sliced;
    image->border = {Theme::kButtonBorder, Theme::kButtonBorder, Theme::kButtonBorder, Theme::kButtonBorder};
    auto* button = node->AddComponent<Button>();
    button->targetGraphic = image;
    // Bold: at this size a bold label is large text, which the buttons' faces carry at 3:1.
    Label(node, "Text", std::move(caption), Theme::kButtonTextSize, Theme::kWhite, {size.x - 40, size.y - 30},
          {0, 8, 0})->bold = true;
    return button;
}

Button* IconButton(Node* parent, std::string name, std::string icon, Vec3 position) {
    Node* node = Rect(parent, std::move(name), Theme::kRoundButtonSize, position);
    auto* image = node->AddComponent<Image>();
    image->sprite = "Textures/UI/Button_Round";
    auto* button = node->AddComponent<Button>();
    button->targetGraphic = image;
    // The icon takes 60 percent of the round background, 90 of 150 units, and as a picture it
    // ignores pointers.
    Picture(node, "Icon", std::move(icon), {Theme::kRoundButtonSize.x * 0.6f, Theme::kRoundButtonSize.y * 0.6f});
    return button;
}

std::unique_ptr<Node> ScreenRoot(std::string name) {
    auto root = std::make_unique<Node>(std::move(name));
    root->size = {1080, 1920};
    auto* anchor = root->AddComponent<Anchor>();
    anchor->stretchWidth = true;
    anchor->stretchHeight = true;
    return root;
}

Image* Sliced(Node* parent, std::string name, const char* sprite, Vec2 size, Vec3 position, float border) {
    Image* image = Picture(parent, std::move(name), sprite, size, position);
    // Picture has just switched aspect keeping on. A 9-slice has to fill whatever size it is
    // given, so this must come after that call.
    image->preserveAspect = false;
    image->type = ImageType::Sliced;
    image->border = {border, border, border, border};
    return image;
}

Image* Card(Node* parent, std::string name, Vec2 size, Vec3 position, float border) {
    return Sliced(parent, std::move(name), "Textures/UI/Panel", size, position, border);
}

Image* Cover(Node* parent, std::string name, Color color) {
    Node* node = Fill(parent, std::move(name));
    auto* image = node->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = true;
    return image;
}

Button* DismissCover(Node* parent, std::string name, Color color) {
    Image* cover = Cover(parent, std::move(name), color);
    auto* button = cover->GetNode()->AddComponent<Button>();
    button->targetGraphic = cover;
    // Pressing would otherwise tint the whole screen, since the target graphic is the full cover.
    button->pressedTint = button->normalTint;
    // Only the key is bound here; losing the window's focus does not dismiss the dialog, because
    // onFocusLost keeps its default of false.
    Shortcut(button, Key::Escape);
    return button;
}

KeyShortcut* Shortcut(Button* button, std::optional<Key> key, bool onFocusLost) {
    auto* shortcut = button->GetNode()->AddComponent<KeyShortcut>();
    shortcut->key = key;
    shortcut->onFocusLost = onFocusLost;
    return shortcut;
}

Button* WithClickSound(Button* button) {
    // Add this after the Button component: ClickedSound looks for its widget once, in Awake, and
    // stays silent if it finds none.
    button->GetNode()->AddComponent<ClickedSound>();
    return button;
}

}  // namespace Widgets
