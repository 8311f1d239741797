// The play field of one screen: its named start, end and food markers, the
// animal and food views made from the engine's commands at those markers, each
// animal's straight walk with its shrink before arrival, and, in a replay, the
// marks the replay screen hands down (a growing route line under each animal
// for a route question, a running number on each counted animal for a
// counting one).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/Animal.h"
#include "model/Food.h"
#include "model/GameCommand.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "question/StatQuestion.h"

class AnimalView;
class FoodView;
class Node;

class MapView : public Component {
public:
    // Markers by the point names that levels and commands use ("top_1", "bottom_2", "mid_3").
    std::vector<Node*> _BeginPosList;
    std::vector<Node*> _EndPosList;
    std::vector<Node*> _FoodPosList;
    // Templates by resource path.
    std::string _AnimalViewPrefab;
    std::string _FoodViewPrefab;
    std::string _PathViewPrefab;
    // Parent of the route lines of this map, and of nothing else.
    Node* _UILineContent = nullptr;

    void Awake() override;

    // A CreateAnimal command: the animal walks from its start marker to its end marker.
    void CreateAnimal(const Command::GameCommandPtr& obj);
    AnimalView* CreateAnimal(const Model::Animal::AnimalPtr& animal, Vec3 beginPos, Vec3 endPos);
    // A food taken by an animal of this map, and the animal; the play screen
    // reports it to the play engine.
    Event<Model::Food::FoodPtr, Model::Animal::AnimalPtr> OnFoodPickedUp;
    // The shrink just before arrival.
    Routine DoScale(Node* go);
    void DrawLine(Vec3 beginPos, Vec3 endPos);
    void CleanLine();
    // A CreateFood command: the food lies at its marker.
    void CreateFood(const Command::GameCommandPtr& obj);
    FoodView* CreateFood(const Model::Food::FoodPtr& food, Vec3 pos);

    // Marks a newly replayed animal on the map (a route line, a count badge).
    using ReplayMarker = std::function<void(MapView& map, AnimalView& view, const Model::Animal::Animal& animal,
                                            Vec3 beginPos, Vec3 endPos)>;
    // The replay screen hands the map its marks; an empty marker (the play
    // screen's) leaves every animal unmarked.
    void SetReplayMarker(ReplayMarker marker) { mReplayMarker = std::move(marker); }
    // The marks a replay screen may hand down: a growing route line under each
    // animal, or the next count badge on each animal the question counts.
    static ReplayMarker RouteMarks();
    static ReplayMarker CountMarks(std::shared_ptr<const Model::Question::StatQuestion> question);
    // The mark of the animal a picture-choice replay stars (the one that took the food).
    static constexpr const char* kStarMark = "★";

    // Ends the field at once: every animal and food view goes with its walk, its
    // tweens and routines, and so do the route lines; nothing of it moves, takes
    // food or sounds again. The markers stay.
    void StopAll();
    // Hides the food left on the meadow (the views stay, hidden).
    void HideFood();

    // A playback begins: its counted animals are numbered from 1 again.
    void ResetAnimalCntForVideo() { mAnimalCntForVideo = 0; }

    // The marker of that name, or null.
    Node* BeginPos(std::string_view name) const { return Lookup(mBeginPosDic, name); }
    Node* EndPos(std::string_view name) const { return Lookup(mEndPosDic, name); }
    Node* FoodPos(std::string_view name) const { return Lookup(mFoodPosDic, name); }

private:
    void AnimalView_OnFoodPickedUp(Model::Food::FoodPtr food, Model::Animal::AnimalPtr animal);
    using PosDic = std::map<std::string, Node*, std::less<>>;
    static void Fill(PosDic& dic, const std::vector<Node*>& list, const char* kind);
    static Node* Lookup(const PosDic& dic, std::string_view name);
    PosDic mBeginPosDic;
    PosDic mEndPosDic;
    PosDic mFoodPosDic;
    int32_t mAnimalCntForVideo = 0;
    ReplayMarker mReplayMarker;
};
