// Layout of the map and of the views that walk and lie on it. Animals and food
// meet through circular trigger areas on their own layers, so that animals do
// not touch each other and food does not touch food.
#include "scene/FieldViewTemplates.h"

#include <memory>
#include <string>

#include "field/AnimalBodyView.h"
#include "field/AnimalView.h"
#include "field/FoodView.h"
#include "field/MapView.h"
#include "field/PathView.h"
#include "platform/core/Resources.h"
#include "platform/ui/Polyline.h"
#include "platform/ui/SpriteAnimator.h"
#include "platform/ui/TriggerArea2D.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

using Model::Animal::EAnimalType;

namespace {
// Builds the play field's node trees in code. The animal, body, food and route-line views are
// registered as builders under resource paths, while the map is built at once under a given parent
// and handed the paths of the animal, food and route-line views as its prefabs. An animal view in
// turn lists the paths of its bodies, so the views refer to each other by path and the
// registration has to run before any of those paths is looked up. Sizes and positions are in map
// units around the map's centre, with y growing upward.
constexpr Vec2 kMapSize{1080, 1300};
constexpr Vec2 kMarkerSize{140, 140};
constexpr float kColumns[3] = {-300, 0, 300};
// The rows keep whole markers on the map: the top one reaches 530 + 70 = 600, and the map's half
// height is 650.
constexpr float kBeginY = 530, kFoodY = 0, kEndY = -530;

constexpr Vec2 kAnimalSize{220, 220};
constexpr float kAnimalReach = 70;
constexpr Vec2 kFoodSize{130, 130};
// The circles are smaller than the pictures: an animal and a food touch once their centres are 70
// + 45 = 115 units apart, when the pictures already overlap.
constexpr float kFoodReach = 45;
constexpr int kAnimalLayer = 1;
constexpr int kFoodLayer = 2;
constexpr float kWalkFramesPerSecond = 8;
// The walk steps tilt left, lift, tilt right, lift: the lifted picture shows twice.
constexpr int kWalkSteps[] = {0, 1, 2, 1};

const Color kRouteColor = Color::Hex("#ff7f1fd9");
constexpr float kRouteThickness = 20;

// Both the registration and each animal view's body list run over this array, so a kind left out
// of it has neither a body template nor an entry in the list.
constexpr EAnimalType kKinds[3] = {EAnimalType::Dog, EAnimalType::Panda, EAnimalType::Rabbit};

// The layer is an index but the mask is a set of bits: animals on layer 1 get mask 1 << 2 = 4,
// food on layer 2 gets 1 << 1 = 2. Each side thus names only the other's layer.
void AddArea(Node* node, float radius, int layer, int meets) {
    auto* area = node->AddComponent<TriggerArea2D>();
    area->shape = TriggerShape::Circle;
    area->radius = radius;
    area->layer = layer;
    area->mask = 1u << meets;
}

// The kind's name is part of the node's name, the standing sprite's path and every walk frame's
// path, so the textures must be named exactly as ToString spells the kind.
std::unique_ptr<Node> BuildAnimalBody(EAnimalType type) {
    const std::string kind(Model::Animal::ToString(type));
    auto root = std::make_unique<Node>("Body_" + kind);
    root->size = kAnimalSize;
    auto* image = root->AddComponent<Image>();
    image->sprite = "Textures/Animal/" + kind;
    image->preserveAspect = true;
    image->raycastTarget = false;
    auto* animator = root->AddComponent<SpriteAnimator>();
    SpriteAnimator::Clip walk{"Walk", {}, kWalkFramesPerSecond, true};
    for (int step : kWalkSteps) walk.frames.push_back("Textures/Animal/" + kind + "_Walk_" + std::to_string(step));
    animator->AddClip(std::move(walk));
    auto* body = root->AddComponent<AnimalBodyView>();
    body->_Animator = animator;
    return root;
}

std::unique_ptr<Node> BuildAnimalView() {
    auto root = std::make_unique<Node>("AnimalView");
    root->size = kAnimalSize;
    AddArea(root.get(), kAnimalReach, kAnimalLayer, kFoodLayer);
    // The body's holder comes before the carried food and the count badge, so that both are drawn
    // over the animal.
    Node* body = Widgets::Rect(root.get(), "BodyContent", kAnimalSize);
    Image* food = Widgets::Picture(root.get(), "FoodImage", "Textures/Food/Food_Dog", {110, 110}, {72, -58, 0});
    food->GetNode()->SetActive(false);
    Image* badge = Widgets::Picture(root.get(), "CntGO", "Textures/UI/CountBadge", {96, 96}, {78, 78, 0});
    Text* cnt = Widgets::Label(badge->GetNode(), "CntText", "", Theme::kSmallSize + 8, Theme::kWhite, {90, 90});
    cnt->bold = true;
    badge->GetNode()->SetActive(false);

    auto* view = root->AddComponent<AnimalView>();
    view->_CntGO = badge->GetNode();
    view->_CntText = cnt;
    view->_FoodImage = food;
    view->_BodyContent = body;
    for (EAnimalType kind : kKinds) view->AnimalList.push_back(FieldPrefabs::AnimalBody(kind));
    return root;
}

std::unique_ptr<Node> BuildFoodView() {
    auto root = std::make_unique<Node>("FoodView");
    root->size = kFoodSize;
    auto* image = root->AddComponent<Image>();
    image->sprite = "Textures/Food/Food_Dog";
    image->preserveAspect = true;
    image->raycastTarget = false;
    AddArea(root.get(), kFoodReach, kFoodLayer, kAnimalLayer);
    root->AddComponent<FoodView>()->_FoodImage = image;
    return root;
}

std::unique_ptr<Node> BuildPathView() { return BuildRouteLineView(kMapSize, kRouteColor, kRouteThickness); }

// Columns run left to right and are appended in that order, so index i in the list is the marker
// named i + 1: "top" with i = 0 gives top_1 at (-300, 530).
void AddMarkers(Node* map, const char* prefix, const char* sprite, float y, std::vector<Node*>& out) {
    for (int i = 0; i < 3; ++i) {
        const std::string name = std::string(prefix) + "_" + std::to_string(i + 1);
        out.push_back(Widgets::Picture(map, name, sprite, kMarkerSize, {kColumns[i], y, 0})->GetNode());
    }
}
}  // namespace

std::string FieldPrefabs::AnimalBody(EAnimalType type) {
    return "Prefabs/Field/AnimalBody_" + std::string(Model::Animal::ToString(type));
}

void RegisterFieldViewTemplates() {
    Resources::Register(FieldPrefabs::kAnimalView, BuildAnimalView);
    Resources::Register(FieldPrefabs::kFoodView, BuildFoodView);
    Resources::Register(FieldPrefabs::kPathView, BuildPathView);
    // The kind is captured by value, because the builder runs after this loop variable is gone.
    for (EAnimalType kind : kKinds)
        Resources::Register(FieldPrefabs::AnimalBody(kind), [kind] { return BuildAnimalBody(kind); });
}

MapView* BuildMapView(Node* parent) {
    // Built apart and added whole, so that the map wakes with its markers set.
    auto map = std::make_unique<Node>("MapView");
    map->size = kMapSize;
    Widgets::Picture(map.get(), "Background", "Textures/Map/Background", kMapSize)->preserveAspect = false;
    // Made after the background and before the markers, so routes are drawn over the ground and
    // under the markers.
    Node* lines = Widgets::Rect(map.get(), "LineContent", kMapSize);
    std::vector<Node*> begins, ends, foods;
    AddMarkers(map.get(), "top", "Textures/Map/StartMarker", kBeginY, begins);
    AddMarkers(map.get(), "mid", "Textures/Map/FoodMarker", kFoodY, foods);
    AddMarkers(map.get(), "bottom", "Textures/Map/EndMarker", kEndY, ends);

    auto* view = map->AddComponent<MapView>();
    view->_BeginPosList = begins;
    view->_EndPosList = ends;
    view->_FoodPosList = foods;
    view->_AnimalViewPrefab = FieldPrefabs::kAnimalView;
    view->_FoodViewPrefab = FieldPrefabs::kFoodView;
    view->_PathViewPrefab = FieldPrefabs::kPathView;
    view->_UILineContent = lines;
    // Only ownership moves to the parent; the node stays where it is in memory, so the view
    // pointer is still good to return.
    parent->AddChild(std::move(map));
    return view;
}

// Half the map's width over the farthest reach of an outer animal: 540 / (300 + 110), about 1.317.
// Only the right column is measured, which holds for the left one as long as the columns are
// symmetric.
float MapMaxScale() { return kMapSize.x / 2 / (kColumns[2] + kAnimalSize.x / 2); }

std::unique_ptr<Node> BuildRouteLineView(Vec2 size, Color color, float thickness) {
    auto root = std::make_unique<Node>("PathView");
    root->size = size;
    auto* line = root->AddComponent<Polyline>();
    line->color = color;
    line->thickness = thickness;
    line->roundCaps = true;
    root->AddComponent<PathView>()->_UILineRenderer = line;
    return root;
}
