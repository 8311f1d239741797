// The settings screen's template: a dimmed cover and a card with the title, two
// rows (a picture, the name and an on/off switch: sound effects, music) and
// the round close button on the card's top corner. The switches sound through
// the screen itself, so they carry no click sound of their own.
#include "platform/core/Resources.h"
#include "platform/ui/Toggle.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/SettingPanel.h"

namespace {
constexpr Vec2 kCardSize{900, 900};
constexpr Vec2 kRowSize{760, 190};
constexpr Vec2 kSwitchSize{210, 120};

// One row: the row's whole area takes the tap and flips the switch.
Toggle* SwitchRow(Node* card, const char* name, const char* caption, const char* hint, float y) {
    Node* row = Widgets::Rect(card, name, kRowSize, {0, y, 0});
    auto* area = row->AddComponent<Image>();
    area->color = Theme::kClear;
    auto* toggle = row->AddComponent<Toggle>();
    // The row is clear; a light wash shows while it is pressed.
    Node* pressed = Widgets::Block(row, "Pressed", Theme::kInk.WithAlpha(36), kRowSize)->GetNode();
    pressed->SetActive(false);
    toggle->pressedGraphic = pressed;
    Widgets::Label(row, "Caption", caption, Theme::kHeadingSize, Theme::kInk, {440, 100}, {-150, 22, 0},
                   TextAlign::MiddleLeft);
    Widgets::Label(row, "Hint", hint, Theme::kNoteSize, Theme::kInkSoft, {440, 60}, {-150, -52, 0},
                   TextAlign::MiddleLeft);
    const Vec3 at{kRowSize.x * 0.5f - kSwitchSize.x * 0.5f, 0, 0};
    toggle->graphic = Widgets::Picture(row, "On", "Textures/UI/Toggle_On", kSwitchSize, at)->GetNode();
    toggle->offGraphic = Widgets::Picture(row, "Off", "Textures/UI/Toggle_Off", kSwitchSize, at)->GetNode();
    return toggle;
}

std::unique_ptr<Node> BuildSettingPanel() {
    auto root = Widgets::ScreenRoot("SettingPanel");
    auto* panel = root->AddComponent<SettingPanel>();
    // A tap beside the card closes the dialog, as its close button does.
    Widgets::DismissCover(root.get(), "Cover", Theme::kCover)->onClick.Add(panel, &SettingPanel::OnCloseBtnClicked);

    Image* cardImage = Widgets::Card(root.get(), "Card", kCardSize);
    cardImage->raycastTarget = true;  // a tap on the card is not one beside it
    Node* card = cardImage->GetNode();
    Widgets::Label(card, "Title", "设置", Theme::kTitleSize, Theme::kInk, {700, 130}, {0, 310, 0})->bold = true;
    panel->_Toggle = SwitchRow(card, "SoundToggle", "音效", "按钮、答题和计分的声音", 110);
    Widgets::Block(card, "Divider", Theme::kInkSoft.WithAlpha(64), {760, 4}, {0, 0, 0});
    panel->_MusicToggle = SwitchRow(card, "MusicToggle", "音乐", "背景音乐", -110);
    Widgets::Label(card, "Note", "设置会自动保存", Theme::kNoteSize, Theme::kInkSoft, {700, 60},
                   {0, -320, 0});

    Button* close = Widgets::IconButton(card, "CloseBtn", "Textures/UI/Icon_Close",
                                        {kCardSize.x * 0.5f - 40, kCardSize.y * 0.5f - 40, 0});
    Widgets::Wired(close, panel, &SettingPanel::OnCloseBtnClicked);
    return root;
}
}  // namespace

void RegisterSettingPanelTemplate() { Resources::Register("Prefabs/UI/Panels/SettingPanel", &BuildSettingPanel); }
