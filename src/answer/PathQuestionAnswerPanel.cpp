// The route question's options: the answer without repeats, two changed copies,
// their random places, and the judging of a tap.
#include "answer/PathQuestionAnswerPanel.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "answer/AnswerButtonView.h"
#include "answer/PathQuestionOptionView.h"
#include "config/MapPointNames.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"

using Model::Question::PathQuestion;

namespace {
// Builds the route question's options and judges the tap on one of them. Entering the screen
// stores the answer's routes, derives two wrong sets from them, shuffles the three and hands each
// to an option view together with a callback. A tap comes back through that callback with the
// view's own routes, which are compared with the stored answer. That stored list is also what
// finds the right card later, so it must be set before the options are built and stay unchanged
// while they are shown.
bool Contains(const std::vector<PathQuestion::OnePath>& list, const PathQuestion::OnePath& path) {
    return std::find(list.begin(), list.end(), path) != list.end();
}
}  // namespace

const std::vector<PathQuestion::OnePath>& PathQuestionAnswerPanel::AllPathList() {
    // Built once, on the first call, and shared by every panel afterwards; the order is all ends
    // of the first start, then all ends of the next.
    static const std::vector<OnePath> all = [] {
        std::vector<OnePath> list;
        for (auto begin : MapPointNames::Begin)
            for (auto end : MapPointNames::End) list.push_back({std::string(begin), std::string(end)});
        return list;
    }();
    return all;
}

void PathQuestionAnswerPanel::OnEnter(const std::any& param) {
    // The base may run before the question is fetched because this screen's time limit is a
    // constant and does not depend on it.
    QuestionAnswerPanel::OnEnter(param);
    mQuestion = CurrentQuestion<PathQuestion>();
    if (!mQuestion) return;
    RefreshQuestion();
    RefreshPathOptions();
}

void PathQuestionAnswerPanel::RefreshQuestion() {
    if (_QuestionText) _QuestionText->text = FormatText(PathQuestion::DicWithText[mQuestion->DicKey], {});
}

void PathQuestionAnswerPanel::RefreshPathOptions() {
    mRemoveDuplicatePathList = mQuestion->RightRoutes();
    Log::Info("mRemoveDuplicatePathList");
    for (const OnePath& path : mRemoveDuplicatePathList) Log::Info("path:" + path.BeginId + " -> " + path.EndId);
    std::vector<std::vector<OnePath>> options{mRemoveDuplicatePathList, GetNewPathList(mRemoveDuplicatePathList, 1),
                                              GetNewPathList(mRemoveDuplicatePathList, 2)};
    options = Shuffle(options);
    // With fewer views than options, the right answer still gets one of them.
    const size_t shown = std::min(options.size(), _PathQuestionOptionViewList.size());
    const auto right = std::find(options.begin(), options.end(), mRemoveDuplicatePathList);
    // With two views and the right answer shuffled to index 2, 2 >= 2 holds, so it trades places
    // with index 0 or 1; otherwise no card on the screen would be right.
    if (shown > 0 && right - options.begin() >= static_cast<std::ptrdiff_t>(shown))
        std::iter_swap(right, options.begin() + Random::Range(0, static_cast<int>(shown)));
    for (size_t i = 0; i < shown; ++i) {
        PathQuestionOptionView* view = _PathQuestionOptionViewList[i];
        if (!view) continue;
        // Named by place ("AnswerBtn_1"), for scripts; the routes are the option's value.
        if (view->_AnswerButtonView) view->_AnswerButtonView->GetNode()->name = OptionBtnName(std::to_string(i + 1));
        view->SetData({options[i], [this](const std::vector<OnePath>& list, AnswerButtonView* button) {
                           PathOptionCallback(list, button);
                       }});
    }
}

std::vector<PathQuestion::OnePath> PathQuestionAnswerPanel::GetNewPathList(const std::vector<OnePath>& list,
                                                                           int32_t num) {
    std::vector<OnePath> copy = list;
    // An empty answer has nothing to swap: its wrong options gain routes.
    if (!list.empty()) num = std::min(num, static_cast<int32_t>(list.size()));
    if (num <= 0) return copy;
    // The range shrinks with the copy. Three routes and num 2 erase from 0..2, then from 0..1,
    // leaving one route to which two new ones are added.
    if (!list.empty())
        for (int32_t i = 0; i < num; ++i) copy.erase(copy.begin() + Random::Range(0, static_cast<int>(copy.size())));
    // Drawn from the routes the answer lacks (each equally likely, repeats
    // possible); when it lacks none, the copy keeps only what is left.
    std::vector<OnePath> missing;
    // Checked against the whole answer, not the shortened copy; otherwise a route just erased
    // could be drawn again and turn the wrong option back into the answer.
    for (const OnePath& path : AllPathList())
        if (!Contains(list, path)) missing.push_back(path);
    if (missing.empty()) return copy;
    for (int32_t i = 0; i < num; ++i) copy.push_back(missing[Random::Range(0, static_cast<int>(missing.size()))]);
    return copy;
}

void PathQuestionAnswerPanel::PathOptionCallback(const std::vector<OnePath>& list, AnswerButtonView* button) {
    if (!mQuestion) return;
    Commit(button, PathQuestion::IsListInclude(mRemoveDuplicatePathList, list), PathQuestion::ChosenOf(list));
}

PathQuestionOptionView* PathQuestionAnswerPanel::RightOptionView() const {
    // HasData matters for an empty answer: a view that was given nothing also holds an empty list
    // and could pass for the right one.
    for (PathQuestionOptionView* view : _PathQuestionOptionViewList)
        if (view && view->HasData() && PathQuestion::IsListInclude(view->GetPath(), mRemoveDuplicatePathList)) return view;
    return nullptr;
}

std::string PathQuestionAnswerPanel::RightAnswerWords() const {
    PathQuestionOptionView* right = RightOptionView();
    // The number comes from the view's index in the list, so the list must be in left-to-right
    // order: index 1 gives "第2张路线图". Without a right view the text is empty.
    for (size_t i = 0; right && i < _PathQuestionOptionViewList.size(); ++i)
        if (_PathQuestionOptionViewList[i] == right) return "第" + std::to_string(i + 1) + "张路线图";
    return {};
}

AnswerButtonView* PathQuestionAnswerPanel::RightOptionBtn() const {
    PathQuestionOptionView* right = RightOptionView();
    return right ? right->_AnswerButtonView : nullptr;
}
