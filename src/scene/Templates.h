// Registers every screen template under "Prefabs/UI/Panels/<PanelName>"; the
// kinds' table names the answer and replay screens of each kind among them.
// Each template's builder lives in its own file, <PanelName>Template.cpp.
#pragma once

void RegisterAllTemplates();

void RegisterMenuPanelTemplate();
void RegisterFightPanelTemplate();
void RegisterResultWinPanelTemplate();
void RegisterResultLosePanelTemplate();
void RegisterPassedStartLevelPanelTemplate();
void RegisterStatQuestionAnswerPanelTemplate();
void RegisterSequenceQuestionAnswerPanelTemplate();
void RegisterPathQuestionAnswerPanelTemplate();
void RegisterSettingPanelTemplate();
void RegisterGMPanelTemplate();
void RegisterTapTapLoginPanelTemplate();
void RegisterStatVideoPanelTemplate();
void RegisterSequenceVideoPanelTemplate();
void RegisterPathVideoPanelTemplate();
// The shared picture-choice screens, under the panel names of every picture-choice kind.
void RegisterPictureChoiceTemplates();
void RegisterDailyResultPanelTemplate();
void RegisterProgressPanelTemplate();
void RegisterRankingPanelTemplate();
void RegisterIntroCardPanelTemplate();
void RegisterPausePanelTemplate();
