// The menu's template: a sky with the sun (its rays turn, its face stays
// upright), the drifting cloud and the title at the top, the meadow below; the
// best score, the start-level switches (two a row, under their heading) and the
// big start button in the middle; the settings button in a top corner; along
// the bottom the tuning, ranking and daily buttons.
#include <fmt/format.h>

#include "effects/ClickedSound.h"
#include "platform/core/Resources.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Image.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/MenuBackGroundView.h"
#include "screens/MenuPanel.h"
#include "screens/StartFromToggle.h"
#include "screens/StartFromToggleGroupView.h"

namespace {
constexpr float kStartHeight = 200;
// A deep orange: the title reads at 3:1 against the sky.
const Color kTitle = Color::Hex("#b84e00ff");
// The face of the buttons with a name and a line under it, both small: a fifth
// darker, so that their white letters (12 to 15 points on the narrowest phone)
// read at the 4.5:1 such small text needs.
const Color kSmallLabelFace = Color::Hex("#ccccccff");
// The line under those names: room for a note's line in the browser's fonts too,
// which set lines a little further apart, so that it is not shrunk.
constexpr float kNoteLineHeight = 58;

// Keeps `node` at a point of its parent's rect (its pivot on that point). The
// node's children are placed from that pivot too.
void Pin(Node* node, Vec2 point) {
    node->pivot = point;
    node->AddComponent<Anchor>()->point = point;
}

// Keeps a button `margin` in from a corner of its parent; its pivot stays at its
// centre, where its caption or icon sits.
void PinToCorner(Node* node, Vec2 corner, float margin) {
    auto* anchor = node->AddComponent<Anchor>();
    anchor->point = corner;
    anchor->offset = {(corner.x > 0.5f ? -1.0f : 1.0f) * (margin + node->size.x * 0.5f),
                      (corner.y > 0.5f ? -1.0f : 1.0f) * (margin + node->size.y * 0.5f)};
}

// One start-level switch: a card with the on/off picture and the band's name.
std::unique_ptr<Node> BuildStartFromToggle(int index) {
    constexpr Vec2 kSize{500, 140};
    constexpr float kRowStep = 155;
    auto root = std::make_unique<Node>(fmt::format("StartFromToggle_{0}", index));
    root->size = kSize;
    root->SetLocalPosition({index % 2 == 0 ? -258.0f : 258.0f, kRowStep - kRowStep * static_cast<float>(index / 2), 0});
    auto* card = root->AddComponent<Image>();
    card->sprite = "Textures/UI/Panel";
    card->type = ImageType::Sliced;
    card->border = {40, 40, 40, 40};
    auto* toggle = root->AddComponent<Toggle>();
    toggle->targetGraphic = card;
    toggle->graphic = Widgets::Picture(root.get(), "On", "Textures/UI/Toggle_On", {100, 58}, {-170, 0, 0})->GetNode();
    toggle->offGraphic =
        Widgets::Picture(root.get(), "Off", "Textures/UI/Toggle_Off", {100, 58}, {-170, 0, 0})->GetNode();
    Text* label = Widgets::Label(root.get(), "LevelText", "", Theme::kSmallSize, Theme::kInk, {330, 100}, {55, 0, 0},
                                 TextAlign::MiddleLeft);
    label->wrap = false;
    root->AddComponent<ClickedSound>();
    auto* view = root->AddComponent<StartFromToggle>();
    view->_LevelText = label;
    view->_Toggle = toggle;
    return root;
}

void BuildSky(Node* root) {
    Node* band = Widgets::Rect(root, "Background", {1080, 640});
    Pin(band, {0.5f, 1});
    auto* view = band->AddComponent<MenuBackGroundView>();
    Image* rays = Widgets::Picture(band, "Sun", "Textures/UI/Sun_Rays", {280, 280}, {-330, -220, 0});
    Widgets::Picture(band, "SunFace", "Textures/UI/Sun_Face", {280, 280}, {-330, -220, 0});
    Image* cloud = Widgets::Picture(band, "Cloud", "Textures/UI/Cloud", {360, 200}, {0, -330, 0});
    view->_Sun = rays->GetNode();
    view->_Could = cloud->GetNode();
    Text* title = Widgets::Label(band, "Title", "记忆大游行", 140, kTitle, {1000, 170}, {0, -480, 0});
    title->bold = true;
    Widgets::Label(band, "Subtitle", "看仔细，记清楚！", Theme::kBodySize, Theme::kInk, {900, 80}, {0, -600, 0});
}

std::unique_ptr<Node> BuildMenuPanel() {
    auto root = Widgets::ScreenRoot("MenuPanel");
    auto* panel = root->AddComponent<MenuPanel>();

    // The sky catches every touch, so the screens left below the menu get none.
    Widgets::Cover(root.get(), "Sky", Theme::kSky);
    Image* meadow = Widgets::Picture(root.get(), "Meadow", "Textures/Map/Background", {1080, 1000});
    meadow->preserveAspect = false;
    Pin(meadow->GetNode(), {0.5f, 0});
    meadow->GetNode()->GetComponent<Anchor>()->stretchWidth = true;
    BuildSky(root.get());

    Node* scoreCard = Widgets::Card(root.get(), "ScoreCard", {700, 150}, {0, 200, 0}, 48)->GetNode();
    Widgets::Picture(scoreCard, "Star", "Textures/UI/Star", {110, 110}, {-260, 0, 0});
    panel->_MaxSorceText = Widgets::Label(scoreCard, "MaxSorceText", "最高分：0", Theme::kHeadingSize, Theme::kInk,
                                          {480, 110}, {50, 0, 0});

    panel->_StoreNoticeText = Widgets::Label(root.get(), "StoreNoticeText", "", Theme::kSmallSize, Theme::kInk,
                                             {1000, 70}, {0, -735, 0});
    panel->_StoreNoticeText->GetNode()->SetActive(false);

    Text* heading = Widgets::Label(root.get(), "StartFromHeading", "选择起始关卡", Theme::kBodySize, Theme::kInk,
                                   {800, 76}, {0, 78, 0});
    heading->bold = true;
    Node* startFrom = Widgets::Rect(root.get(), "StartFromToggleGroupView", {1040, 470}, {0, -200, 0});
    auto* group = startFrom->AddComponent<ToggleGroup>();
    auto* groupView = startFrom->AddComponent<StartFromToggleGroupView>();
    groupView->_ToggleGroup = group;
    groupView->_StartFromToggle = &BuildStartFromToggle;
    groupView->_Heading = heading->GetNode();
    panel->_StartFromToggleGroupView = groupView;

    // The start button alone, or the run in progress's button beside it: a row of the two.
    Node* startRow = Widgets::Rect(root.get(), "StartRow", {1040, kStartHeight}, {0, -580, 0});
    startRow->AddComponent<RowLayout>()->spacing = 40;
    Button* resume =
        Widgets::TextButton(startRow, "ResumeRunBtn", "继续", Theme::kButtonBlue, {500, kStartHeight});
    Node* resumeCaption = resume->GetNode()->Find("Text");
    resumeCaption->SetLocalY(34);
    resumeCaption->size.y = 90;
    panel->_ResumeRunText = resumeCaption->GetComponent<Text>();
    panel->_ResumeRunText->fontSize = 64;
    panel->_ResumeRunText->minFontSize = 48;
    panel->_ResumeRunSorceText = Widgets::Label(resume->GetNode(), "ResumeRunSorceText", "", Theme::kSmallSize,
                                                Theme::kWhite, {440, 60}, {0, -38, 0});
    resume->onClick.Add(panel, &MenuPanel::OnResumeRunBtnClicked);
    resume->GetNode()->SetActive(false);
    Widgets::WithClickSound(resume);
    panel->_ResumeRunBtn = resume;

    Button* start = Widgets::TextButton(startRow, "StartBtn", "开始游戏", Theme::kButtonGreen, {500, kStartHeight});
    start->GetNode()->Find("Text")->GetComponent<Text>()->fontSize = 84;
    start->onClick.Add(panel, &MenuPanel::OnStartBtnCilcked);
    Widgets::WithClickSound(start);

    Button* setting = Widgets::IconButton(root.get(), "SettingBtn", "Textures/UI/Icon_Setting");
    PinToCorner(setting->GetNode(), {1, 1}, 40);
    setting->onClick.Add(panel, &MenuPanel::OnSettingBtnClicked);
    Widgets::WithClickSound(setting);

    // The progress screen's button sits left of the gear.
    Button* progress = Widgets::IconButton(root.get(), "ProgressBtn", "Textures/UI/Icon_Chart");
    PinToCorner(progress->GetNode(), {1, 1}, 40);
    progress->GetNode()->GetComponent<Anchor>()->offset.x -= Theme::kRoundButtonSize.x + 30;
    progress->onClick.Add(panel, &MenuPanel::OnProgressBtnClicked);
    Widgets::WithClickSound(progress);

    // The daily parade in the bottom corner opposite the tuning button, with the day's best under its name.
    Button* daily = Widgets::TextButton(root.get(), "DailyBtn", "每日挑战", Theme::kButtonOrange, {380, 150});
    PinToCorner(daily->GetNode(), {1, 0}, 40);
    daily->GetNode()->GetComponent<Image>()->color = kSmallLabelFace;
    Node* caption = daily->GetNode()->Find("Text");
    caption->SetLocalY(28);
    caption->size.y = 70;
    caption->GetComponent<Text>()->fontSize = Theme::kSmallSize;
    panel->_DailyBestText = Widgets::Label(daily->GetNode(), "DailyBestText", "", Theme::kNoteSize,
                                           Theme::kWhite, {340, kNoteLineHeight}, {0, -22, 0});
    daily->onClick.Add(panel, &MenuPanel::OnDailyBtnClicked);
    Widgets::WithClickSound(daily);

    // The ranking between the tuning and the daily buttons, with what it shows under its name.
    Button* ranking = Widgets::TextButton(root.get(), "RankingBtn", "排行榜", Theme::kButtonGreen, {300, 150});
    PinToCorner(ranking->GetNode(), {0, 0}, 40);
    ranking->GetNode()->GetComponent<Anchor>()->offset.x += 240 + 40;
    ranking->GetNode()->GetComponent<Image>()->color = kSmallLabelFace;
    Node* rankingCaption = ranking->GetNode()->Find("Text");
    rankingCaption->SetLocalY(28);
    rankingCaption->size.y = 70;
    rankingCaption->GetComponent<Text>()->fontSize = Theme::kSmallSize;
    panel->_RankingStateText = Widgets::Label(ranking->GetNode(), "RankingStateText", "", Theme::kNoteSize,
                                              Theme::kWhite, {280, kNoteLineHeight}, {0, -22, 0});
    panel->_RankingButton = ranking;
    panel->Init();
    Widgets::WithClickSound(ranking);

    Button* gm = Widgets::TextButton(root.get(), "GMBtn", "调参", Theme::kButtonGray, {240, 150});
    PinToCorner(gm->GetNode(), {0, 0}, 40);
    gm->onClick.Add(panel, &MenuPanel::OnGMBtnClicked);
    Widgets::WithClickSound(gm);
    return root;
}
}  // namespace

void RegisterMenuPanelTemplate() { Resources::Register("Prefabs/UI/Panels/MenuPanel", &BuildMenuPanel); }
