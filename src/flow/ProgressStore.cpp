// The progress record's load and save through the record layer.
#include "flow/ProgressStore.h"

#include "flow/GameDataJson.h"
#include "platform/core/KeyValueStore.h"
#include "platform/core/Log.h"
#include "platform/core/Records.h"

void ProgressStore::Load(Model::GameData& data) {
    mLoaded = true;
    // The record layer says what was wrong with the stored record and keeps a
    // damaged one's text aside; an unreadable one is never written over.
    const RecordLoad load = Records::Load<GameDataJson>(data);
    switch (load.status) {
        case RecordStatus::Held:
            // Said once: the menu asks for the record again when it opens first.
            if (!mUnreadable) Log::Warning("Load GameData Fail: progress is not saved");
            mUnreadable = true;
            return;
        case RecordStatus::Absent: Log::Info("Load GameData Fail"); return;
        case RecordStatus::Damaged: Log::Info(load.partial ? "Load GameData Succeed" : "Load GameData Fail"); return;
        case RecordStatus::Read: Log::Info("Load GameData Succeed"); return;
    }
}

bool ProgressStore::Save(const Model::GameData& data) {
    KeyValueStore& store = KeyValueStore::Main();
    if (mUnreadable || store.HeldElsewhere()) return false;
    if (Records::Save<GameDataJson>(data, store)) {
        mSaveFailed = false;
        return true;
    }
    // Said once until a save goes through again; the store has logged why.
    if (!mSaveFailed) Log::Warning("Save GameData Fail: progress is not saved");
    mSaveFailed = true;
    return false;
}

std::string ProgressStore::Notice() const {
    if (mSaveFailed) return "进度保存失败";
    switch (KeyValueStore::Main().Problem()) {
        case RecordProblem::HeldElsewhere: return "另一个游戏正在使用存档，本次进度不会保存";
        case RecordProblem::Unreadable: return "存档无法读取，本次进度不会保存";
        case RecordProblem::Damaged: return "存档有损坏，已另存备份";
        case RecordProblem::None: break;
    }
    return {};
}
