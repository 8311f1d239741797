// The list of screen templates of the game.
#include "scene/Templates.h"

// Runs the registration function of each listed screen template once. A new template needs its
// declaration in the header and its call here, or this function leaves its prefab path without a
// builder. The calls exchange no arguments or results.
void RegisterAllTemplates() {
    RegisterMenuPanelTemplate();
    RegisterFightPanelTemplate();
    RegisterResultWinPanelTemplate();
    RegisterResultLosePanelTemplate();
    RegisterPassedStartLevelPanelTemplate();
    RegisterStatQuestionAnswerPanelTemplate();
    RegisterSequenceQuestionAnswerPanelTemplate();
    RegisterPathQuestionAnswerPanelTemplate();
    RegisterSettingPanelTemplate();
    RegisterGMPanelTemplate();
    RegisterTapTapLoginPanelTemplate();
    RegisterStatVideoPanelTemplate();
    RegisterSequenceVideoPanelTemplate();
    RegisterPathVideoPanelTemplate();
    RegisterPictureChoiceTemplates();
    RegisterDailyResultPanelTemplate();
    RegisterProgressPanelTemplate();
    RegisterRankingPanelTemplate();
    RegisterIntroCardPanelTemplate();
    RegisterPausePanelTemplate();
}
