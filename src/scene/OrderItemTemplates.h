// The templates of the order screens' slot and draggable picture, registered
// under the resource paths below.
#pragma once

namespace OrderItemPrefabs {
inline constexpr const char* kAnimalSolt = "Prefabs/UI/Items/AnimalSolt";
inline constexpr const char* kAnimalDrag = "Prefabs/UI/Items/AnimalDrag";
}  // namespace OrderItemPrefabs

// Registers the slot and picture templates (and the animal views they use); safe to call again.
void RegisterOrderItemTemplates();
