// Option lookup by name among the active nodes of the scene.
#include "app/AnswerPicker.h"

#include <string_view>
#include <vector>

#include "answer/QuestionAnswerPanel.h"
#include "platform/core/Node.h"
#include "platform/ui/PointerScript.h"
#include "question/StatQuestion.h"
#include "question/WhoGetFoodQuestion.h"

namespace {
void CollectOptions(Node& node, std::vector<Node*>& out) {
    if (!node.ActiveSelf() || node.IsDestroyPending()) return;
    if (!QuestionAnswerPanel::OptionValue(node.name).empty()) out.push_back(&node);
    for (const auto& child : node.Children()) CollectOptions(*child, out);
}
}  // namespace

std::string AnswerPicker::RightValue(const Model::Question::QuestionBase& question) {
    using namespace Model::Question;
    if (auto* stat = dynamic_cast<const StatQuestion*>(&question)) return std::to_string(stat->Cnt);
    if (auto* food = dynamic_cast<const WhoGetFoodQuestion*>(&question))
        return std::string(Model::Animal::ToString(food->RightAnswer()));
    return {};
}

Node* AnswerPicker::Pick(Node& root, const Model::Question::QuestionBase& question, bool right) {
    const std::string value = RightValue(question);
    if (value.empty()) return nullptr;
    const std::string rightName = QuestionAnswerPanel::OptionBtnName(value);
    if (right) return PointerScript::FindTopmost(root, rightName);
    std::vector<Node*> options;
    CollectOptions(root, options);
    for (Node* option : options)
        if (option->name != rightName) return PointerScript::FindTopmost(root, option->name);
    return nullptr;
}

bool AnswerPicker::AnyOption(Node& root) {
    std::vector<Node*> options;
    CollectOptions(root, options);
    return !options.empty();
}
