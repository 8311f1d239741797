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
void RegisterDailyResultPanelTemplate();
void RegisterProgressPanelTemplate();
