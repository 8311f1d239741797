// The food item's picture and its removal on contact.
#include "field/FoodView.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

std::string FoodView::FoodPath(Model::Food::EFoodType eType) {
    return "Textures/Food/" + std::string(Model::Food::ToString(eType));
}

void FoodView::SetData(Model::Food::FoodPtr food) {
    mFood = std::move(food);
    if (mFood && _FoodImage) _FoodImage->sprite = FoodPath(mFood->Type);
}

void FoodView::OnTriggerEnter2D(TriggerArea2D*) {
    Log::Warning("FoodView::OnTriggerEnter2D");
    // End of the frame, so that every contact of this step still sees the food;
    // a second contact in the same step asks again, which the scene ignores.
    if (Scene* scene = GetScene()) scene->Destroy(GetNode());
}
