// The main game's end.
#include "flow/MainRun.h"

#include "flow/GameManager.h"

void MainRun::ShowEnd(GameManager& manager) {
    if (manager.UIManager()) manager.UIManager()->PushUIPanel("ResultWinPanel");
    mRecord.CurLevel = mRecord.GetStartLevel();
    mRecord.CurSorce = manager.GetTotalSorce(mRecord.GetCurLevel());
    mRecord.RevivedTimes = 0;
    Save();
}
