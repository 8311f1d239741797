// The gallery's layout: rows of widgets from the top of the 1080x1920 canvas
// down, each with a small caption.
#include "app/WidgetGallery.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Polyline.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteAnimator.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace {
// Builds a fixed screen of sample widgets as nodes under a canvas. Build lays out the rows in
// order, y falling from 860 near the top to -880 near the bottom, and calls one helper per kind of
// row. Those helpers rest on Picture and Label, which in turn create their nodes through Place.
// Positions are relative to the parent node, so the contents of a button, panel or map move with
// it.
const Color kInk = Color::Hex("#4a3b2aff");
const Color kCaption = Color::Hex("#9a8a76ff");
const Color kWhite{255, 255, 255, 255};

Node* Place(Node& parent, const std::string& name, Vec2 at, Vec2 size) {
    Node* n = parent.AddChild(name);
    n->SetLocalPosition({at.x, at.y, 0});
    n->size = size;
    return n;
}

// The node is named after the last part of the sprite path: "Textures/Animal/Panda" makes a node
// "Panda", the name Field later searches for. A path without a slash is used whole, since npos + 1
// is 0.
Image* Picture(Node& parent, const std::string& sprite, Vec2 at, Vec2 size) {
    auto* image = Place(parent, sprite.substr(sprite.rfind('/') + 1), at, size)->AddComponent<Image>();
    image->sprite = sprite;
    return image;
}

Text* Label(Node& parent, const std::string& text, Vec2 at, Vec2 size, float fontSize, Color color,
            TextAlign align = TextAlign::MiddleCenter) {
    auto* label = Place(parent, "Text", at, size)->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = align;
    // The text must not catch the pointer, or a tap on a button's or toggle's label would land on
    // the text instead of the widget below it.
    label->raycastTarget = false;
    return label;
}

void Caption(Node& parent, const std::string& text, float y) {
    // With the pivot on the left edge, x = -490 is where the box starts. A centred pivot would
    // start the 600-wide box at -790, outside the canvas, whose left edge is -540.
    Label(parent, text, {-490, y}, {600, 40}, 28, kCaption, TextAlign::MiddleLeft)->GetNode()->pivot = {0, 0.5f};
}

Node* TextButton(Node& parent, const std::string& sprite, const std::string& text, Vec2 at) {
    Image* image = Picture(parent, sprite, at, {300, 130});
    // Slicing keeps the rounded corners in shape while the middle stretches to the button's size.
    image->type = ImageType::Sliced;
    image->border = {50, 50, 50, 50};
    auto* button = image->GetNode()->AddComponent<Button>();
    // The text is captured by value because the handler outlives this call and its reference
    // parameter.
    button->onClick.Add([text] { Log::Info("gallery: " + text + " clicked"); });
    Label(*image->GetNode(), text, {0, 6}, {280, 110}, 52, kWhite)->bold = true;
    return image->GetNode();
}

// No click handler is added. The icon is a child of the round button, placed relative to it.
void IconButton(Node& parent, const std::string& icon, Vec2 at) {
    Image* round = Picture(parent, "Textures/UI/Button_Round", at, {130, 130});
    round->GetNode()->AddComponent<Button>();
    Picture(*round->GetNode(), icon, {0, 4}, {80, 80});
}

void ToggleRow(Node& parent, float y) {
    Node* row = Place(parent, "StartFrom", {0, y}, {1000, 100});
    auto* group = row->AddComponent<ToggleGroup>();
    const char* names[] = {"第1关", "第11关", "第21关"};
    for (int i = 0; i < 3; ++i) {
        // The items sit at x = -330, 0 and 330; at 300 wide they leave gaps of 30, so their tap
        // areas do not overlap.
        Node* t = Place(*row, "Toggle", {-330.0f + 330 * i, 0}, {300, 100});
        t->AddComponent<Image>()->color = {0, 0, 0, 0};  // the whole row item takes the tap
        auto* toggle = t->AddComponent<Toggle>();
        // Both pictures share one place and size, so the switch changes state without shifting.
        toggle->offGraphic = Picture(*t, "Textures/UI/Toggle_Off", {-90, 0}, {112, 64})->GetNode();
        toggle->graphic = Picture(*t, "Textures/UI/Toggle_On", {-90, 0}, {112, 64})->GetNode();
        Label(*t, names[i], {60, 0}, {180, 70}, 40, kInk, TextAlign::MiddleLeft);
        toggle->SetGroup(group);
        // Set last, once the pictures and the group are in place. Only i == 1, the middle item,
        // starts on.
        toggle->SetIsOn(i == 1);
    }
}

void SliderRow(Node& parent, float y) {
    // The 5 is plain text that does not follow the slider; it has to agree with the SetValue call
    // below.
    Label(parent, "动物移动时间：<color=#ffa500ff>5</color> 秒", {-290, y}, {400, 60}, 38, kInk);
    Image* track = Picture(parent, "Textures/UI/Slider_Bg", {200, y}, {520, 32});
    auto* slider = track->GetNode()->AddComponent<Slider>();
    slider->minValue = 1;
    slider->maxValue = 10;
    // The fill starts with no width and is pinned by its left edge, so it grows to the right from
    // there.
    slider->fillRect = Picture(*track->GetNode(), "Textures/UI/Slider_Fill", {0, 0}, {0, 32})->GetNode();
    slider->fillRect->pivot = {0, 0.5f};
    slider->handleRect = Picture(*track->GetNode(), "Textures/UI/Slider_Handle", {0, 0}, {72, 72})->GetNode();
    // The range is set before the value. In 1 to 10, the value 5 lies 4/9 of the way along, not
    // half.
    slider->SetValue(5);
}

void CountdownRow(Node& parent, float y) {
    Picture(parent, "Textures/UI/ProgressBar_Bg", {30, y}, {860, 48});
    // The track is 860 wide around x = 30, so its left edge is -400, where the fill begins. A
    // width of 516 is 60% of the track and ends at x = 116, which is where the flame is centred.
    Image* fill = Picture(parent, "Textures/UI/ProgressBar_Fill", {-400, y}, {516, 48});
    fill->GetNode()->pivot = {0, 0.5f};
    Picture(parent, "Textures/UI/Fire", {116, y + 14}, {90, 90});
    Label(parent, "7", {-470, y}, {80, 80}, 64, Color::Hex("#e8533aff"))->bold = true;
}

void Field(Node& parent, float y) {
    Node* map = Picture(parent, "Textures/Map/Background", {0, y}, {1000, 500})->GetNode();
    // These three points place both the route's corners and the markers, so moving one keeps its
    // marker on the line. They are relative to the map's centre, within 500 across and 250 up or
    // down.
    const Vec2 start{-400, 170}, mid{-40, 20}, end{420, -190};
    auto* line = Place(*map, "Route", {0, 0}, {0, 0})->AddComponent<Polyline>();
    line->Points = {start, {-220, 130}, mid, {180, -50}, end};
    line->thickness = 16;
    line->color = Color::Hex("#ff7043dd");
    Picture(*map, "Textures/Map/StartMarker", start, {110, 110});
    Picture(*map, "Textures/Map/FoodMarker", mid, {110, 110});
    Picture(*map, "Textures/Map/EndMarker", end, {110, 110});
    const char* animals[] = {"Dog", "Panda", "Rabbit"};
    const char* foods[] = {"Food_Dog", "Food_Panda", "Food_Rabbit"};
    for (int i = 0; i < 3; ++i) {
        // The animals stand at x = -320, -30 and 260.
        const float x = -320.0f + 290 * i;
        Image* body = Picture(*map, std::string("Textures/Animal/") + animals[i], {x, -95}, {200, 200});
        body->preserveAspect = true;
        auto* walk = body->GetNode()->AddComponent<SpriteAnimator>();
        walk->AddClip(SpriteAnimator::Numbered("Walk", body->sprite, 4, 8));
        walk->Play("Walk");
        // This food belongs to the animal's node and is placed relative to it; the second copy
        // lies on the map itself, 120 to the right of the animal.
        Picture(*body->GetNode(), std::string("Textures/Food/") + foods[i], {70, -60}, {90, 90});
        Picture(*map, std::string("Textures/Food/") + foods[i], {x + 120, 150}, {100, 100})->preserveAspect = true;
    }
    // The result of Find is used unchecked, so the animals above must include the sprite named
    // Panda.
    Node* badge = Picture(*map->Find("Panda"), "Textures/UI/CountBadge", {-75, 80}, {80, 80})->GetNode();
    Label(*badge, "2", {0, 2}, {80, 80}, 48, kWhite)->bold = true;
}
}  // namespace

// The returned pointers refer to nodes in the canvas's tree and are usable only while those nodes
// exist.
WidgetGallery WidgetGallery::Build(Node& canvas) {
    WidgetGallery g;
    Node* back = Place(canvas, "Background", {0, 0}, {0, 0});
    // The background has no size of its own; the anchor stretches it over the canvas, also where
    // that is larger than the 1080x1920 gallery.
    auto* fill = back->AddComponent<Anchor>();
    fill->stretchWidth = fill->stretchHeight = true;
    back->AddComponent<Image>()->color = Color::Hex("#f6f0e4ff");
    back->AddComponent<AudioSource>()->clip = "Audio/Bgm";
    back->GetComponent<AudioSource>()->loop = true;
    back->GetComponent<AudioSource>()->Play();

    Node& root = *Place(canvas, "Gallery", {0, 0}, {1080, 1920});
    Picture(root, "Textures/UI/Sun", {400, 840}, {200, 200});
    Picture(root, "Textures/UI/Cloud", {-330, 860}, {260, 144});
    Label(root, "组件一览", {0, 860}, {600, 100}, 76, kInk)->bold = true;
    Label(root, "最高分：<color=#ffa500ff>120</color>", {0, 780}, {600, 60}, 40, kInk);

    Caption(root, "富文本与换行", 720);
    Image* panel = Picture(root, "Textures/UI/Panel", {0, 560}, {1000, 270});
    panel->type = ImageType::Sliced;
    panel->border = {60, 60, 60, 60};
    Label(*panel->GetNode(), "获得了直接从<color=#ffa500ff>第11关</color>开始游戏的权力", {0, 75}, {920, 70}, 46, kInk);
    Label(*panel->GetNode(),
          "哪种动物得到了地图上的<color=#ffa500ff>骨头</color>？请在倒计时结束前作答，答对加分；"
          "答错可以<color=#2e9d5bff>复活一次</color>。",
          {0, -40}, {920, 140}, 38, kInk, TextAlign::UpperLeft);

    Caption(root, "按钮：正常、按下、不可用", 390);
    TextButton(root, "Textures/UI/Button_Green", "开始", {-340, 300});
    g.pressedButton = TextButton(root, "Textures/UI/Button_Orange", "确定", {0, 300});
    g.disabledButton = TextButton(root, "Textures/UI/Button_Blue", "复活", {340, 300});
    g.disabledButton->GetComponent<Button>()->interactable = false;
    const char* icons[] = {"Icon_Setting", "Icon_Close", "Icon_Replay", "Icon_Video"};
    for (int i = 0; i < 4; ++i) IconButton(root, std::string("Textures/UI/") + icons[i], {-400.0f + 200 * i, 150});
    Picture(root, "Textures/UI/Right", {430, 150}, {100, 100});

    Caption(root, "开关组、滑动条、倒计时", 60);
    ToggleRow(root, -10);
    SliderRow(root, -120);
    CountdownRow(root, -220);

    Caption(root, "地图、动物与食物、路线", -290);
    Field(root, -580);
    Picture(root, "Textures/UI/Slot", {-420, -880}, {110, 110});
    Picture(root, "Textures/UI/Star", {-290, -880}, {100, 100});
    Picture(root, "Textures/UI/Wrong", {-170, -880}, {100, 100});
    Label(root, "回答错误  <color=#e8533aff>Level 7</color>", {190, -880}, {540, 80}, 44, kInk);
    return g;
}
