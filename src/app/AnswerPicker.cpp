// Option lookup by name among the active nodes of the scene.
#include "app/AnswerPicker.h"

#include <string_view>
#include <vector>

#include "answer/QuestionAnswerPanel.h"
#include "platform/core/Node.h"
#include "platform/ui/PointerScript.h"

namespace {
// Walks the scene depth first, skipping the whole subtree of an inactive or dying node, to gather
// the names that carry an option value, then lets PointerScript choose the front-most node of the
// name picked.
void CollectOptions(Node& node, std::vector<Node*>& out) {
    if (!node.ActiveSelf() || node.IsDestroyPending()) return;
    if (!QuestionAnswerPanel::OptionValue(node.name).empty()) out.push_back(&node);
    for (const auto& child : node.Children()) CollectOptions(*child, out);
}
}  // namespace

Node* AnswerPicker::Pick(Node& root, const std::string& rightValue, bool right) {
    if (rightValue.empty()) return nullptr;
    const std::string rightName = QuestionAnswerPanel::OptionBtnName(rightValue);
    if (right) return PointerScript::FindTopmost(root, rightName);
    std::vector<Node*> options;
    CollectOptions(root, options);
    // The first differing name in tree order wins: with options Rabbit, Panda and Dog and Dog
    // right, a wrong answer taps Rabbit.
    for (Node* option : options)
        if (option->name != rightName) return PointerScript::FindTopmost(root, option->name);
    return nullptr;
}
