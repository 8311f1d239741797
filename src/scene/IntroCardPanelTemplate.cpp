// The intro card screen's template: a dimmed cover and one card with the title,
// a kind's name in orange, the picture, the sentence, 知道了 and 跳过. The
// pictures are composed of the game's own art: the first-start one shows the
// parade on a bit of meadow and the timed question after it; the others are
// drawn as each row of the kinds' table describes its picture (IntroPicture),
// in the style of its way of answering: a count tapped (animals carrying food
// counted), pictures dragged into order, a route card picked, an animal picked.
#include <cmath>
#include <set>
#include <string>

#include "content/QuestionKind.h"
#include "platform/core/Resources.h"
#include "platform/ui/Polyline.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/IntroCardPanel.h"

namespace {
constexpr Vec2 kCardSize{960, 1480};
constexpr Vec2 kPictureSize{860, 600};
constexpr float kPictureY = 60;
constexpr Vec2 kAnimalSize{150, 150};
constexpr Vec2 kTileSize{150, 130};
constexpr Vec2 kMarkSize{80, 80};
const Color kMarkFrame = Color::Hex("#3fae49ff");
const Color kRoute = Color::Hex("#ff7f1fff");
const Color kTrail = Color::Hex("#ffffffb0");

std::string Animal(std::string_view kind) { return "Textures/Animal/" + std::string(kind); }
std::string Food(const char* kind) { return std::string("Textures/Food/Food_") + kind; }

// A tile as the answer screens show their options, not to be tapped here.
Node* Tile(Node* parent, std::string name, const std::string& caption, const char* sprite, Vec2 size, Vec3 at) {
    Image* tile = Widgets::Sliced(parent, std::move(name), sprite, size, at, Theme::kButtonBorder);
    if (!caption.empty())
        Widgets::Label(tile->GetNode(), "Text", caption, Theme::kHeadingSize, Theme::kWhite, size, {0, 6, 0})->bold =
            true;
    return tile->GetNode();
}

// The ✓ on the right choice, at its upper right corner.
void Mark(Node* on, Vec2 size) {
    Widgets::Picture(on, "Right", "Textures/UI/Right", kMarkSize, {size.x / 2 - 10, size.y / 2 - 10, 0});
}

// A light frame behind an animal option; the right one is framed in green.
Node* AnimalOption(Node* parent, std::string name, std::string_view kind, Vec3 at, bool right) {
    Node* option = Widgets::Rect(parent, std::move(name), {190, 190}, at);
    if (right) Widgets::Block(option, "Frame", kMarkFrame, {200, 200});
    Widgets::Picture(option, "Slot", "Textures/UI/Slot", {190, 190});
    Widgets::Picture(option, "Animal", Animal(kind), kAnimalSize);
    if (right) Mark(option, {190, 190});
    return option;
}

Polyline* Line(Node* parent, std::string name, std::vector<Vec2> points, Color color, float thickness) {
    Node* node = Widgets::Rect(parent, std::move(name), parent->size);
    auto* line = node->AddComponent<Polyline>();
    line->Points = std::move(points);
    line->color = color;
    line->thickness = thickness;
    line->roundCaps = true;
    return line;
}

// An arrow from `from` to `to`, its head two short strokes.
void Arrow(Node* parent, std::string name, Vec2 from, Vec2 to, Color color) {
    const Vec2 d{to.x - from.x, to.y - from.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const Vec2 u{d.x / length * 40, d.y / length * 40};
    const Vec2 n{-u.y * 0.7f, u.x * 0.7f};
    Line(parent, name, {from, to}, color, 14);
    Line(parent, name + "Head", {{to.x - u.x + n.x, to.y - u.y + n.y}, to, {to.x - u.x - n.x, to.y - u.y - n.y}},
         color, 14);
}

Node* PictureRoot(Node* parent, std::string name, IntroCardPanel* panel) {
    Node* picture = Widgets::Rect(parent, std::move(name), kPictureSize);
    panel->_Pictures.push_back(picture);
    return picture;
}

void BuildLoopPicture(Node* pictures, IntroCardPanel* panel) {
    Node* p = PictureRoot(pictures, "LoopPicture", panel);
    // 1: the parade on a bit of meadow.
    Image* meadow = Widgets::Sliced(p, "Meadow", "Textures/Map/Background", {380, 460}, {-220, 40, 0}, 40);
    Node* m = meadow->GetNode();
    Line(m, "Trail", {{-110, 170}, {110, -170}}, kTrail, 16);
    Widgets::Picture(m, "Rabbit", Animal("Rabbit"), {120, 120}, {-100, 150, 0});
    Widgets::Picture(m, "Panda", Animal("Panda"), {120, 120}, {0, 0, 0});
    Widgets::Picture(m, "Dog", Animal("Dog"), {120, 120}, {100, -150, 0});
    Widgets::Label(p, "WatchText", "① 看动物走过", Theme::kSmallSize, Theme::kInk, {400, 70}, {-220, -250, 0});
    Arrow(p, "Then", {-10, 40}, {50, 40}, Theme::kOrangeText);
    // 2: one question against the clock.
    Node* q = Widgets::Card(p, "Question", {330, 460}, {240, 40, 0}, 40)->GetNode();
    Widgets::Label(q, "QuestionText", "几只兔子？", Theme::kSmallSize, Theme::kInk, {300, 80}, {0, 150, 0})->bold = true;
    Widgets::Sliced(q, "Clock", "Textures/UI/ProgressBar_Bg", {270, 34}, {0, 80, 0}, 16);
    Widgets::Sliced(q, "ClockLeft", "Textures/UI/ProgressBar_Fill", {170, 34}, {-50, 80, 0}, 16);
    for (int i = 0; i < 3; ++i)
        Tile(q, "Option" + std::to_string(i + 1), std::to_string(i + 1), Theme::kButtonOrange, {86, 100},
             {static_cast<float>(i - 1) * 96, -60, 0});
    Widgets::Label(p, "AnswerText", "② 限时回答", Theme::kSmallSize, Theme::kInk, {400, 70}, {240, -250, 0});
}

// Animals above a row of number tiles, the right number framed and ticked.
void BuildCountPicture(Node* pictures, IntroCardPanel* panel, std::string name, bool carrying) {
    Node* p = PictureRoot(pictures, std::move(name), panel);
    const char* kinds[3] = {"Rabbit", carrying ? "Panda" : "Rabbit", "Rabbit"};
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i - 1) * 230;
        Widgets::Picture(p, std::string("Animal") + std::to_string(i + 1), Animal(kinds[i]), {170, 170}, {x, 150, 0});
        // Those that start with food carry it before them.
        if (carrying && i != 1) Widgets::Picture(p, "Food" + std::to_string(i + 1), Food("Rabbit"), {90, 90}, {x + 70, 100, 0});
    }
    const int right = carrying ? 2 : 3;
    for (int n = 1; n <= 4; ++n) {
        const bool isRight = n == right;
        Node* tile = Tile(p, "Option" + std::to_string(n), std::to_string(n),
                          isRight ? Theme::kButtonGreen : Theme::kButtonOrange, kTileSize,
                          {(static_cast<float>(n) - 2.5f) * 190, -170, 0});
        if (isRight) Mark(tile, kTileSize);
    }
}

// Pictures in the order they were shown, one dragged down into its numbered slot.
void BuildOrderPicture(Node* pictures, IntroCardPanel* panel, std::string name) {
    Node* p = PictureRoot(pictures, std::move(name), panel);
    const char* shown[3] = {"Dog", "Rabbit", "Panda"};
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i - 1) * 250;
        Node* slot = Widgets::Rect(p, "Slot" + std::to_string(i + 1), {190, 190}, {x, -170, 0});
        Widgets::Picture(slot, "Frame", "Textures/UI/Slot", {190, 190});
        Widgets::Label(slot, "Number", std::to_string(i + 1), Theme::kTitleSize, Theme::kInkSoft, {190, 190});
        // The first one already lies in its slot.
        if (i == 0) Widgets::Picture(slot, "Animal", Animal(shown[0]), kAnimalSize);
        else Widgets::Picture(p, std::string("Drag") + std::to_string(i + 1), Animal(shown[i]), kAnimalSize,
                              {static_cast<float>(2 - i) * 250 - 125, 170, 0});
    }
    Arrow(p, "Drag", {-125, 90}, {0, -60}, Theme::kOrangeText);
}

// Three route cards, the right one framed and ticked.
void BuildRoutePicture(Node* pictures, IntroCardPanel* panel, std::string name) {
    Node* p = PictureRoot(pictures, std::move(name), panel);
    const Vec2 card{240, 330};
    const std::vector<Vec2> routes[3] = {{{-70, 120}, {70, -120}}, {{70, 120}, {0, -120}}, {{0, 120}, {-70, -120}}};
    for (int i = 0; i < 3; ++i) {
        const bool right = i == 1;
        Node* at = Widgets::Rect(p, "Route" + std::to_string(i + 1), {card.x + 20, card.y + 20},
                                 {static_cast<float>(i - 1) * 280, 0, 0});
        if (right) Widgets::Block(at, "Frame", kMarkFrame, {card.x + 20, card.y + 20});
        Node* face = Widgets::Sliced(at, "Map", "Textures/Map/Background", card, {}, 30)->GetNode();
        Line(face, "Line", routes[i], kRoute, 16);
        Widgets::Picture(face, "Start", "Textures/Map/StartMarker", {60, 60}, {routes[i][0].x, routes[i][0].y, 0});
        Widgets::Picture(face, "End", "Textures/Map/EndMarker", {60, 60}, {routes[i][1].x, routes[i][1].y, 0});
        if (right) Mark(at, {card.x + 20, card.y + 20});
    }
}

// The subject asked about (the food that was taken), the question beside it,
// and the right animal among three.
void BuildChoicePicture(Node* pictures, IntroCardPanel* panel, const IntroPicture& picture) {
    Node* p = PictureRoot(pictures, std::string(picture.Name), panel);
    Widgets::Picture(p, "Subject", std::string(picture.Subject), {150, 150}, {-130, 170, 0});
    Widgets::Label(p, "QuestionText", std::string(picture.Question), Theme::kBodySize, Theme::kInk, {360, 100},
                   {110, 170, 0})
        ->bold = true;
    for (int i = 0; i < 3; ++i)
        AnimalOption(p, "Option" + std::to_string(i + 1), picture.Options[static_cast<size_t>(i)],
                     {static_cast<float>(i - 1) * 250, -120, 0}, i == picture.Right);
}

void BuildKindPicture(Node* pictures, IntroCardPanel* panel, const IntroPicture& picture) {
    const std::string name(picture.Name);
    switch (picture.Style) {
        case IntroPicture::EStyle::Count: BuildCountPicture(pictures, panel, name, picture.Carrying); break;
        case IntroPicture::EStyle::Order: BuildOrderPicture(pictures, panel, name); break;
        case IntroPicture::EStyle::Route: BuildRoutePicture(pictures, panel, name); break;
        case IntroPicture::EStyle::Choice: BuildChoicePicture(pictures, panel, picture); break;
    }
}

std::unique_ptr<Node> BuildIntroCardPanel() {
    auto root = Widgets::ScreenRoot(IntroCardPanel::PanelName());
    auto* panel = root->AddComponent<IntroCardPanel>();
    Widgets::Cover(root.get(), "Cover", Theme::kCover);
    Node* card = Widgets::Card(root.get(), "Card", kCardSize)->GetNode();

    Text* title = Widgets::Label(card, "TitleText", "", Theme::kTitleSize, Theme::kInk, {600, 130}, {0, 630, 0});
    title->bold = true;
    panel->_TitleText = title;
    Text* name = Widgets::Label(card, "NameText", "", Theme::kHeadingSize, Theme::kOrangeText, {800, 100}, {0, 500, 0});
    name->bold = true;
    panel->_NameText = name;

    Node* pictures = Widgets::Rect(card, "Pictures", kPictureSize, {0, kPictureY, 0});
    BuildLoopPicture(pictures, panel);
    std::set<std::string_view> drawn;
    for (const QuestionKind& kind : QuestionKinds::All())
        if (!kind.Picture.Name.empty() && drawn.insert(kind.Picture.Name).second)
            BuildKindPicture(pictures, panel, kind.Picture);

    panel->_BodyText = Widgets::Label(card, "BodyText", "", Theme::kBodySize, Theme::kInk, {820, 230}, {0, -370, 0});

    Button* ok = Widgets::TextButton(card, "GotItBtn", "知道了", Theme::kButtonGreen, Theme::kWideButtonSize,
                                     {0, -590, 0});
    Widgets::Wired(ok, panel, &IntroCardPanel::OnGotItBtnClicked);
    Button* skip = Widgets::TextButton(card, "SkipBtn", "跳过", Theme::kButtonGray, {240, 150}, {330, 640, 0});
    Widgets::Wired(skip, panel, &IntroCardPanel::OnSkipBtnClicked);
    panel->_SkipBtn = skip->GetNode();
    return root;
}
}  // namespace

void RegisterIntroCardPanelTemplate() {
    Resources::Register(std::string("Prefabs/UI/Panels/") + IntroCardPanel::PanelName(), &BuildIntroCardPanel);
}
