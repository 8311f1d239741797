// Markers, animal walks, food placement and the replay's marks.
#include "field/MapView.h"

#include <algorithm>
#include <fmt/format.h>

#include "config/GameDefine.h"
#include "field/AnimalView.h"
#include "field/FoodView.h"
#include "field/PathView.h"
#include "model/CreateAnimalGameCommand.h"
#include "model/CreateFoodGameCommand.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"
#include "question/StatQuestion.h"

// Indexes the markers by node name, because the play's commands refer to points by name. A command
// handled before this finds no marker and is skipped.
void MapView::Awake() {
    mAnimalCntForVideo = 0;
    Fill(mBeginPosDic, _BeginPosList, "start");
    Fill(mEndPosDic, _EndPosList, "end");
    Fill(mFoodPosDic, _FoodPosList, "food");
}

void MapView::Fill(PosDic& dic, const std::vector<Node*>& list, const char* kind) {
    for (Node* marker : list) {
        if (!marker) continue;
        // With two markers of one name the first one counts.
        if (!dic.emplace(marker->name, marker).second)
            Log::Warning(fmt::format("MapView: a second {0} point is named {1}; the first one is used", kind,
                                     marker->name));
    }
}

Node* MapView::Lookup(const PosDic& dic, std::string_view name) {
    auto it = dic.find(name);
    return it == dic.end() ? nullptr : it->second;
}

// Turns the command's point names into positions and starts the walk between them. A missing
// animal or marker drops only this command, with a warning.
void MapView::CreateAnimal(const Command::GameCommandPtr& obj) {
    auto body = obj ? obj->BodyAs<Command::CreateAnimalGameCommand::Body>() : nullptr;
    if (!body || !body->Animal) {
        Log::Warning("MapView: a CreateAnimal command without an animal; skipped");
        return;
    }
    Node* begin = BeginPos(body->BeginPos);
    Node* end = EndPos(body->EndPos);
    if (!begin || !end) {
        // One name is reported at a time: the end point is named only when the start point was
        // found.
        Log::Warning(fmt::format("MapView: no {0} point named {1} on this map; the animal is skipped",
                                 begin ? "end" : "start", begin ? body->EndPos : body->BeginPos));
        return;
    }
    const Vec3 beginPos = begin->Position();
    const Vec3 endPos = end->Position();
    AnimalView* view = CreateAnimal(body->Animal, beginPos, endPos);
    // The marker runs last because it may need the finished view, as CountMarks does to set a
    // badge. An empty marker leaves the animal unmarked.
    if (view && mReplayMarker) mReplayMarker(*this, *view, *body->Animal, beginPos, endPos);
}

MapView::ReplayMarker MapView::RouteMarks() {
    return [](MapView& map, AnimalView&, const Model::Animal::Animal&, Vec3 beginPos, Vec3 endPos) {
        map.DrawLine(beginPos, endPos);
    };
}

// The returned marker shares ownership of the question, so the question lives as long as the
// marker does. A null question gives an empty marker, which CreateAnimal skips.
MapView::ReplayMarker MapView::CountMarks(std::shared_ptr<const Model::Question::StatQuestion> question) {
    if (!question) return {};
    return [question](MapView& map, AnimalView& view, const Model::Animal::Animal& animal, Vec3, Vec3) {
        const auto& keys = question->GetDicWithKeys()[question->DicKey];
        // Only animals whose key is among the question's keys are numbered. If the first and third
        // of three animals match, they show 1 and 2 and the second has no badge.
        if (std::find(keys.begin(), keys.end(), Model::Animal::Animal::UnParse(animal)) == keys.end()) return;
        map.mAnimalCntForVideo += 1;
        view.SetCnt(map.mAnimalCntForVideo);
    };
}

void MapView::AnimalView_OnFoodPickedUp(Model::Food::FoodPtr food, Model::Animal::AnimalPtr animal) {
    OnFoodPickedUp.Invoke(std::move(food), std::move(animal));
}

// SetData must come before the change to Walk, since it creates the state machine; otherwise the
// request would be lost and the animal would slide without its walk clip. The pickup handler is
// attached before the walk starts, so no contact goes unreported.
AnimalView* MapView::CreateAnimal(const Model::Animal::AnimalPtr& animal, Vec3 beginPos, Vec3 endPos) {
    Node* node = Resources::Instantiate(_AnimalViewPrefab, GetNode());
    if (!node) return nullptr;
    auto* view = node->GetComponent<AnimalView>();
    if (!view) {
        Log::Error("MapView: the template \"" + _AnimalViewPrefab + "\" has no AnimalView");
        GetScene()->DestroyImmediate(node);
        return nullptr;
    }
    node->SetPosition(beginPos);
    view->OnFoodPickedUp.Add(this, &MapView::AnimalView_OnFoodPickedUp);
    view->SetData(AnimalView::Param{animal});
    view->ChangeState(AnimalView::States::Walk);
    // Bound to the view's node: if the view goes first, the walk ends with it.
    Tween::Move(node, endPos, GameDefine::AnimalMoveDuration)
        .SetEase(Ease::Linear)
        .OnComplete([view] { view->ChangeState(AnimalView::States::Destroy); });
    // Runs as a routine of the map, not of the animal, so StopAll can end it along with the
    // others.
    StartRoutine(DoScale(node));
    return view;
}

Routine MapView::DoScale(Node* go) {
    // The routine can outlast the animal, so it keeps a weak handle to the node's life and checks
    // it after the wait, before using the pointer again.
    const auto life = go->Life();
    co_await WaitSeconds{GameDefine::AnimalMoveDuration - 0.5f};
    if (life.expired()) co_return;
    // Starting half a second before the walk ends and lasting 0.3 seconds, the shrink is over
    // about 0.2 seconds before the view is destroyed.
    Tween::Scale(go, 0.0f, 0.3f);
}

void MapView::DrawLine(Vec3 beginPos, Vec3 endPos) {
    Node* node = Resources::Instantiate(_PathViewPrefab, _UILineContent);
    if (!node) return;
    if (auto* path = node->GetComponent<PathView>()) path->SetData(beginPos, endPos, true);
}

void MapView::CleanLine() {
    if (!_UILineContent) return;
    Scene* scene = GetScene();
    const auto& lines = _UILineContent->Children();
    // Counting down keeps the remaining indexes valid even if a child leaves the list during the
    // loop.
    for (size_t i = lines.size(); i-- > 0;) scene->Destroy(lines[i].get());
}

// Ends the map's routines, then removes animals, food and route lines. Other children, such as
// markers placed under the map, stay.
void MapView::StopAll() {
    StopAllRoutines();
    Scene* scene = GetScene();
    if (!scene) return;
    // The nodes are collected first because destroying one at once changes the child list being
    // walked.
    std::vector<Node*> gone;
    for (const auto& child : GetNode()->Children())
        if (child->GetComponent<AnimalView>() || child->GetComponent<FoodView>()) gone.push_back(child.get());
    if (_UILineContent)
        for (const auto& line : _UILineContent->Children()) gone.push_back(line.get());
    // At once, not at the end of the frame: this frame's tweens and contacts must not move them.
    for (Node* node : gone) scene->DestroyImmediate(node);
}

// The food is only switched off, not destroyed, so it remains a child of the map and StopAll still
// removes it later.
void MapView::HideFood() {
    for (const auto& child : GetNode()->Children())
        if (child->GetComponent<FoodView>()) child->SetActive(false);
}

void MapView::CreateFood(const Command::GameCommandPtr& obj) {
    auto body = obj ? obj->BodyAs<Command::CreateFoodGameCommand::Body>() : nullptr;
    if (!body || !body->Food) {
        Log::Warning("MapView: a CreateFood command without a food; skipped");
        return;
    }
    Node* marker = FoodPos(body->Pos);
    if (!marker) {
        Log::Warning(fmt::format("MapView: no food point named {0} on this map; the food is skipped", body->Pos));
        return;
    }
    CreateFood(body->Food, marker->Position());
}

// The view is made a child of the map's node, which is where HideFood and StopAll look for it. No
// pickup handler is attached here, because the touching animal reports the contact.
FoodView* MapView::CreateFood(const Model::Food::FoodPtr& food, Vec3 pos) {
    Node* node = Resources::Instantiate(_FoodViewPrefab, GetNode());
    if (!node) return nullptr;
    auto* view = node->GetComponent<FoodView>();
    if (!view) {
        Log::Error("MapView: the template \"" + _FoodViewPrefab + "\" has no FoodView");
        GetScene()->DestroyImmediate(node);
        return nullptr;
    }
    node->SetPosition(pos);
    view->SetData(food);
    return view;
}
