// One draggable picture of the order answer screen: a still animal view (with
// its food picture when the animal carried food from the start) and the slot
// the picture lies in, if any. Every change of the slot calls the picture's
// callback, so the screen can follow each drop at once. The node carries the
// tag "Item" so that a drop's hit test finds it; MoveItem moves it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "answer/AnimalSolt.h"
#include "model/Animal.h"
#include "platform/core/Component.h"

class AnimalView;
class Node;

class AnimalDrag : public Component {
public:
    static constexpr const char* kTag = "Item";

    struct Param {
        Model::Animal::AnimalPtr Animal;
        std::function<void()> Callback;
    };

    // Resource path of the animal view template.
    std::string _AnimalViewPrefab;
    // Where the animal view goes (scaled in the template); the picture's own node when null.
    Node* _ViewContent = nullptr;
    Param Pamra;

    void SetData(const Param& param);
    const std::optional<AnimalSolt::Param>& SlotParam() const { return mSlotParam; }
    // Stores the slot and calls Pamra.Callback.
    void SetSlotParam(std::optional<AnimalSolt::Param> slot);
    AnimalView* View() const { return mView; }

    // "Textures/Animal/<kind>", also written to the log.
    static std::string IconPath(const Model::Animal::Animal& animal);

private:
    std::optional<AnimalSolt::Param> mSlotParam;
    AnimalView* mView = nullptr;
};
