// The play field's authored parts: the map (built into a screen, with its
// background and the named markers top_1..3, mid_1..3 and bottom_1..3) and the
// templates of the animal, animal body, food and route-line views, registered
// under the resource paths below.
#pragma once

#include <memory>
#include <string>

#include "model/EAnimalType.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"

class MapView;
class Node;

namespace FieldPrefabs {
inline constexpr const char* kAnimalView = "Prefabs/Field/AnimalView";
inline constexpr const char* kFoodView = "Prefabs/Field/FoodView";
inline constexpr const char* kPathView = "Prefabs/Field/PathView";
// "Prefabs/Field/AnimalBody_<kind>".
std::string AnimalBody(Model::Animal::EAnimalType type);
}  // namespace FieldPrefabs

// Registers the view templates; safe to call again.
void RegisterFieldViewTemplates();
// A route-line view over a map of `size`, drawn as a round-capped line.
std::unique_ptr<Node> BuildRouteLineView(Vec2 size, Color color, float thickness);
// Builds a map view as the last child of `parent`, 1080 x 1300 canvas units
// around its pivot; the caller places it.
MapView* BuildMapView(Node* parent);
// The largest scale of the map on a screen as wide as it (1080 units) at which
// an animal on an outer column still lies whole on the screen.
float MapMaxScale();
