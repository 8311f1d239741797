// One food item lying on the play field. It shows its kind's picture and
// removes itself, at the end of the frame, when an animal's trigger area
// touches its own; the animal's handler of that contact still finds it.
#pragma once

#include <string>

#include "model/Food.h"
#include "platform/core/Component.h"
#include "platform/ui/TriggerArea2D.h"

class Image;

class FoodView : public Component, public TriggerHandler {
public:
    Image* _FoodImage = nullptr;

    const Model::Food::FoodPtr& Food() const { return mFood; }
    void SetData(Model::Food::FoodPtr food);

    // "Textures/Food/" and the kind's declared name.
    static std::string FoodPath(Model::Food::EFoodType eType);

    void OnTriggerEnter2D(TriggerArea2D* other) override;

private:
    Model::Food::FoodPtr mFood;
};
