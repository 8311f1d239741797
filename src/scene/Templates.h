// Registers every screen template under "Prefabs/UI/Panels/<PanelName>", and the
// screens of each kind of question. Each template's builder lives in its own
// file, <PanelName>Template.cpp.
#pragma once

void RegisterAllTemplates();

void RegisterMenuPanelTemplate();
void RegisterFightPanelTemplate();
void RegisterResultWinPanelTemplate();
void RegisterResultLosePanelTemplate();
void RegisterPassedStartLevelPanelTemplate();
void RegisterStatQuestionAnswerPanelTemplate();
void RegisterWhoGetFoodQuestionAnswerPanelTemplate();
void RegisterSequenceQuestionAnswerPanelTemplate();
void RegisterPathQuestionAnswerPanelTemplate();
void RegisterSettingPanelTemplate();
void RegisterGMPanelTemplate();
void RegisterTapTapLoginPanelTemplate();
void RegisterStatVideoPanelTemplate();
void RegisterSequenceVideoPanelTemplate();
void RegisterPathVideoPanelTemplate();
void RegisterWhoGetFoodVideoPanelTemplate();
// The answer and replay screens and the replay marks of each kind of question.
void RegisterKindScreens();
void RegisterDailyResultPanelTemplate();
void RegisterProgressPanelTemplate();
