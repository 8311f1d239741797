// Setting up an animal view, its states and the food pickup.
#include "field/AnimalView.h"

#include <fmt/format.h>

#include "effects/SoundManager.h"
#include "field/AnimalBodyView.h"
#include "field/FoodView.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

std::string AnimalView::IconPath(const Model::Animal::Animal& animal) {
    return "Textures/Animal/" + std::string(Model::Animal::ToString(animal.Type));
}

std::string AnimalView::FoodPath(const Model::Animal::Animal& animal) {
    return "Textures/Food/Food_" + std::string(Model::Animal::ToString(animal.Type));
}

// No "Food_" is added here, unlike in the animal overload: the food kinds' own names, such as
// Food_Rabbit, already carry it.
std::string AnimalView::FoodPath(const Model::Food::Food& food) {
    return "Textures/Food/" + std::string(Model::Food::ToString(food.Type));
}

// Order matters: the body and food picture are set up before the state machine exists, and
// ChangeState does nothing until it does. A view whose body could not be made still gets its
// machine, so it can walk and be destroyed.
void AnimalView::SetData(const Param& param) {
    mParam = param;
    if (mParam.Animal) {
        const auto index = static_cast<size_t>(mParam.Animal->Type);
        // The kind's value is the index, so a Panda (1) takes the second template. A negative
        // value becomes a huge size_t and fails the same bound check as one past the end.
        Node* body = index < AnimalList.size() && _BodyContent ? Resources::Instantiate(AnimalList[index], _BodyContent)
                                                               : nullptr;
        if (body) {
            mAnimalBodyView = body->GetComponent<AnimalBodyView>();
            body->SetLocalPosition({0, 0, 0});
        } else {
            Log::Error(fmt::format("AnimalView: no body for the kind {0}",
                                   Model::Animal::ToString(mParam.Animal->Type)));
        }
        // The picture here follows the animal's kind, since IsWithFood is only a flag and names no
        // food item.
        if (mParam.Animal->IsWithFood && _FoodImage) {
            _FoodImage->GetNode()->SetActive(true);
            _FoodImage->sprite = FoodPath(*mParam.Animal);
        }
    }
    using SM = StateMachine<States, AnimalView>;
    fsm = std::make_unique<SM>(*this, std::initializer_list<SM::Binding>{
                                          {States::Idle, "Idle", &AnimalView::Idle_Enter, nullptr, &AnimalView::Idle_Update},
                                          {States::Walk, "Walk", &AnimalView::Walk_Enter},
                                          {States::Destroy, "Destroy", &AnimalView::Destroy_Enter},
                                      });
    fsm->ChangeState(States::Idle);
}

void AnimalView::SetCnt(int32_t cnt) { SetMark(std::to_string(cnt)); }

void AnimalView::SetMark(const std::string& text) {
    if (_CntGO) _CntGO->SetActive(true);
    if (_CntText) _CntText->text = text;
}

void AnimalView::ChangeState(States state) {
    // Destroy frees this view inside the call: nothing may follow it here.
    if (fsm) fsm->ChangeState(state);
}

void AnimalView::Update() {
    if (fsm) fsm->Update();
}

void AnimalView::Walk_Enter() {
    if (mAnimalBodyView) mAnimalBodyView->PlayWalkAnimation();
}

// Runs inside ChangeState and frees the node that owns this view and its state machine, so no
// member may be touched after the last line. Tweens go first so that none is left working on a
// freed node.
void AnimalView::Destroy_Enter() {
    Node* node = GetNode();
    Tween::Kill(node);
    if (Scene* scene = node->GetScene()) scene->DestroyImmediate(node);
}

// The touched FoodView removes itself only at the end of the frame, so its food can still be read
// here whichever handler runs first. A later pickup replaces the picture, and each one raises the
// event.
void AnimalView::OnTriggerEnter2D(TriggerArea2D* other) {
    Log::Warning("AnimalView::OnTriggerEnter2D");
    FoodView* food = other && other->GetNode() ? other->GetNode()->GetComponent<FoodView>() : nullptr;
    if (!food || !food->Food()) return;
    if (_FoodImage) {
        _FoodImage->sprite = FoodPath(*food->Food());
        _FoodImage->GetNode()->SetActive(true);
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayPickupAudio();
    OnFoodPickedUp.Invoke(food->Food(), mParam.Animal);
}
