// The answer screen of the route question: three small maps with a set of
// routes each, the true set of the play's routes at a random place among a set
// with one route replaced and a set with two replaced. A tap is right when the
// option's routes equal the true set (order and repeats do not matter).
//
// When the answer leaves no route to bring in (it holds every route the maps
// know), a wrong option is the answer with routes taken away instead, so no
// wrong option ever equals the answer. Option views beyond the three options
// stay empty.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "answer/QuestionAnswerPanel.h"
#include "question/PathQuestion.h"

class PathQuestionOptionView;

class PathQuestionAnswerPanel : public QuestionAnswerPanel {
public:
    using OnePath = Model::Question::PathQuestion::OnePath;
    static const char* PanelName() { return "PathQuestionAnswerPanel"; }

    // Every route the option maps can show: each start point to each end point.
    static const std::vector<OnePath>& AllPathList();

    std::vector<PathQuestionOptionView*> _PathQuestionOptionViewList;

    void OnEnter(const std::any& param) override;
    int32_t GetAnswerDuration() const override { return 10; }

    void RefreshQuestion();
    void RefreshPathOptions();
    // A copy of `list` with `num` routes (at most its length) swapped for routes
    // not in it; with none left to bring in, the copy only loses them, and an
    // empty list gains `num` routes instead.
    static std::vector<OnePath> GetNewPathList(const std::vector<OnePath>& list, int32_t num);
    void PathOptionCallback(const std::vector<OnePath>& list, AnswerButtonView* button);

    const std::vector<OnePath>& RightPathList() const { return mRemoveDuplicatePathList; }
    // The first option view showing the right answer, or null.
    PathQuestionOptionView* RightOptionView() const;
    // Which card, counted from the left: "第2张路线图".
    std::string RightAnswerWords() const override;

protected:
    AnswerButtonView* RightOptionBtn() const override;

private:
    std::shared_ptr<Model::Question::PathQuestion> mQuestion;
    std::vector<OnePath> mRemoveDuplicatePathList;
};
