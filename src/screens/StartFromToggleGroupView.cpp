// Building the start-level switches from the milestone table and the progress
// record, and reading the chosen one back.
#include "screens/StartFromToggleGroupView.h"

#include <fmt/format.h>
#include <vector>

#include "flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Toggle.h"
#include "screens/StartFromToggle.h"

void StartFromToggleGroupView::Start() { Init(); }

void StartFromToggleGroupView::Init() {
    // Input is read before the first frame's Start, so a tap on the start button
    // can ask for the start level before the switches would otherwise exist.
    if (mInited) return;
    mInited = true;
    GameManager* gm = GameManager::Instance();
    if (_Heading) _Heading->SetActive(false);
    if (!gm) return;
    if (!gm->HasData()) gm->Load();
    const Model::GameData& data = gm->Record();
    const int32_t passed = data.MaxPassedLevel;
    Log::Info(fmt::format("StartFromToggleGroupView MaxPassedLevel:{0}", passed));
    Log::Info(fmt::format("StartFromToggleGroupView StartLevel:{0}", data.GetStartLevel()));

    std::vector<PassedLevelDescCfgPtr> offered;
    if (const auto& table = gm->PassedLevelDescData())
        for (const auto& entry : table->PassedLevelDescCfgList)
            if (entry && entry->MinLevel <= passed && entry->IsStartLevel) offered.push_back(entry);
    if (offered.size() < 2 || !_StartFromToggle) return;
    if (_Heading) _Heading->SetActive(true);

    StartFromToggle* saved = nullptr;
    for (size_t i = 0; i < offered.size(); ++i) {
        std::unique_ptr<Node> tree = _StartFromToggle(static_cast<int>(i));
        if (!tree) continue;
        auto* toggle = GetNode()->AddChild(std::move(tree))->GetComponent<StartFromToggle>();
        if (!toggle) continue;
        toggle->SetData(offered[i]->Desc, offered[i]->MinLevel, _ToggleGroup);
        if (offered[i]->MinLevel == data.GetStartLevel()) saved = toggle;
    }
    if (saved) saved->IsOn(true);
}

int32_t StartFromToggleGroupView::GetStartLevel() {
    Init();
    std::vector<StartFromToggle*> toggles;
    GetNode()->GetComponentsInChildren(toggles, false);
    for (StartFromToggle* t : toggles)
        if (t->_Toggle && t->_Toggle->IsOn()) return t->Level;
    return 0;
}
