// The picture's animal view and its slot.
#include "answer/AnimalDrag.h"

#include "field/AnimalView.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/ui/TriggerArea2D.h"

void AnimalDrag::SetData(const Param& param) {
    Pamra = param;
    Node* parent = _ViewContent ? _ViewContent : GetNode();
    Node* node = _AnimalViewPrefab.empty() ? nullptr : Resources::Instantiate(_AnimalViewPrefab, parent);
    mView = node ? node->GetComponent<AnimalView>() : nullptr;
    if (!mView) {
        Log::Error("AnimalDrag: no animal view at \"" + _AnimalViewPrefab + "\"");
        return;
    }
    node->SetLocalPosition({0, 0, 0});
    // A still picture takes no food: dragged over the map's food below the
    // screen, it must not touch it.
    if (auto* area = node->GetComponent<TriggerArea2D>()) area->enabled = false;
    mView->SetData({param.Animal});
}

void AnimalDrag::SetSlotParam(std::optional<AnimalSolt::Param> slot) {
    mSlotParam = slot;
    if (Pamra.Callback) Pamra.Callback();
}

std::string AnimalDrag::IconPath(const Model::Animal::Animal& animal) {
    std::string path = AnimalView::IconPath(animal);
    Log::Info(path);
    return path;
}
