// The main game's end.
#include "flow/MainRun.h"

#include "flow/GameManager.h"
#include "flow/RunInProgress.h"

// Closes or keeps a main-game run, working on copies that RunInProgress::Of makes from the record.
void MainRun::ShowEnd(GameManager& manager) {
    if (manager.UIManager()) manager.UIManager()->PushUIPanel("ResultWinPanel");
    mRecord.CurLevel = mRecord.GetStartLevel();
    mRecord.CurSorce = manager.GetTotalSorce(mRecord.GetCurLevel());
    mRecord.RevivedTimes = 0;
    EndRun();
    Save();
}

void MainRun::KeepRun() { RunInProgress::Of(mRecord).Save(); }

void MainRun::KeepLoss(bool reviveOffered) {
    if (!reviveOffered) return EndRun();
    RunInProgress revived = RunInProgress::Of(mRecord);
    // The revive is counted on the copy only: with RevivedTimes 0 the kept run says 1 while
    // mRecord still says 0.
    revived.RevivedTimes += 1;
    revived.Save();
}

void MainRun::EndRun() {
    RunInProgress ended = RunInProgress::Of(mRecord);
    ended.Running = false;
    ended.Save();
}
