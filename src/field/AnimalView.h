// One animal on the play field, or a still picture of one on the order screens:
// its kind's body, the food picture it carries and the count badge of a replay.
// A three-state machine runs it (Idle, Walk, Destroy); its trigger area takes
// every food item it touches and raises OnFoodPickedUp, which its map passes on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Animal.h"
#include "model/Food.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/StateMachine.h"
#include "platform/ui/TriggerArea2D.h"

class AnimalBodyView;
class Image;
class Node;
class Text;

class AnimalView : public Component, public TriggerHandler {
public:
    enum class States : int32_t { Idle = 0, Walk = 1, Destroy = 2 };
    struct Param {
        Model::Animal::AnimalPtr Animal;
    };

    Node* _CntGO = nullptr;
    Text* _CntText = nullptr;
    Image* _FoodImage = nullptr;
    Node* _BodyContent = nullptr;
    // Body templates by resource path, indexed by the kind's value (Dog 0, Panda 1, Rabbit 2).
    std::vector<std::string> AnimalList;
    // The food this animal took, and the animal.
    Event<Model::Food::FoodPtr, Model::Animal::AnimalPtr> OnFoodPickedUp;

    // Builds the body and enters Idle; called once, right after the view is made.
    void SetData(const Param& param);
    // Shows the count badge with `cnt`.
    void SetCnt(int32_t cnt);
    // The badge with a text of its own ("★").
    void SetMark(const std::string& text);
    // Asks the state machine for `state`; Destroy ends the view at once.
    void ChangeState(States state);

    const Param& GetParam() const { return mParam; }
    AnimalBodyView* BodyView() const { return mAnimalBodyView; }
    // Idle until SetData has run.
    States State() const { return fsm ? fsm->State() : States::Idle; }

    // "Textures/Animal/<kind>", "Textures/Food/Food_<kind>", "Textures/Food/<food kind>".
    static std::string IconPath(const Model::Animal::Animal& animal);
    static std::string FoodPath(const Model::Animal::Animal& animal);
    static std::string FoodPath(const Model::Food::Food& food);

    void Update() override;
    void OnTriggerEnter2D(TriggerArea2D* other) override;

    void Idle_Enter() {}
    void Idle_Update() {}
    void Walk_Enter();
    void Destroy_Enter();

private:
    AnimalBodyView* mAnimalBodyView = nullptr;
    std::unique_ptr<StateMachine<States, AnimalView>> fsm;
    Param mParam;
};
