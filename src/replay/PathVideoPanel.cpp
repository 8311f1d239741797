// The route replay's question text and its clean start on a replay.
#include "replay/PathVideoPanel.h"

#include "field/MapView.h"
#include "platform/ui/Text.h"
#include "question/PathQuestion.h"

void PathVideoPanel::RefreshQuestion() {
    auto question = CurrentQuestion<Model::Question::PathQuestion>();
    if (_QuestionText && question) _QuestionText->text = Model::Question::PathQuestion::DicWithText[question->DicKey];
}

void PathVideoPanel::Replay() {
    VideoPanel::Replay();
    // The lines of the playback before go; the new one draws every route again.
    if (_MapView) _MapView->CleanLine();
}

std::string PathVideoPanel::AnswerWords() const { return "地图上画出的路线"; }
