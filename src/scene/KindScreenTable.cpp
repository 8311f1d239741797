// The screens of each kind of question, registered with the templates: the
// answer screen, the replay screen, and the marks a replay puts on the map
// (route lines for routes, count badges for counting, a star on the animal
// that took the food; the order replay fills its own slots).
#include "answer/PathQuestionAnswerPanel.h"
#include "answer/SequenceQuestionAnswerPanel.h"
#include "answer/StatQuestionAnswerPanel.h"
#include "answer/WhoGetFoodQuestionAnswerPanel.h"
#include "field/MapView.h"
#include "flow/KindScreens.h"
#include "replay/PathVideoPanel.h"
#include "replay/SequenceVideoPanel.h"
#include "replay/StatVideoPanel.h"
#include "replay/WhoGetFoodVideoPanel.h"
#include "scene/Templates.h"

void RegisterKindScreens() {
    using Model::Question::EQuestionType;
    KindScreens::Register(EQuestionType::Stat,
                          {StatQuestionAnswerPanel::PanelName(), StatVideoPanel::PanelName(), &MapView::MarkCount});
    KindScreens::Register(EQuestionType::Sequence,
                          {SequenceQuestionAnswerPanel::PanelName(), SequenceVideoPanel::PanelName(), nullptr});
    KindScreens::Register(EQuestionType::Path,
                          {PathQuestionAnswerPanel::PanelName(), PathVideoPanel::PanelName(), &MapView::MarkRoute});
    KindScreens::Register(EQuestionType::WhoGetFood,
                          {WhoGetFoodQuestionAnswerPanel::PanelName(), WhoGetFoodVideoPanel::PanelName(),
                           &MapView::MarkFoodWinner});
}
