// The templates of the picture-choice kinds, each registered under the panel
// names its row of the kinds' table gives: the answer screen (the question
// card above the picture buttons: two a row, a last odd one centred) and the
// shared replay layout.
#include <string>

#include "answer/AnswerButtonView.h"
#include "answer/PictureChoiceAnswerPanel.h"
#include "content/QuestionKind.h"
#include "panels/UIManager.h"
#include "platform/core/Resources.h"
#include "replay/PictureChoiceVideoPanel.h"
#include "scene/AnswerPanelLayout.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/VideoPanelLayout.h"

namespace {
using Model::Question::PictureChoiceQuestion;

constexpr Vec2 kOptionSize{460, 330};
constexpr float kColumnX = 245;
constexpr float kTopRowY = -300;
constexpr float kRowStep = 360;
constexpr float kPictureSize = 200;

// Where `count` buttons stand: rows of two from the top, a last odd one centred.
std::vector<Vec3> Places(size_t count) {
    std::vector<Vec3> places;
    for (size_t i = 0; i < count; ++i) {
        const bool alone = i + 1 == count && count % 2 == 1;
        const float x = alone ? 0 : (i % 2 == 0 ? -kColumnX : kColumnX);
        places.push_back({x, kTopRowY - static_cast<float>(i / 2) * kRowStep, 0});
    }
    return places;
}

std::unique_ptr<Node> BuildAnswer(const std::string& name) {
    auto root = AnswerPanelLayout::Root(name);
    auto* panel = root->AddComponent<PictureChoiceAnswerPanel>();
    AnswerPanelLayout::BuildCard(root.get(), panel);
    Node* options = root->AddChild("Options");
    const std::vector<Vec3> all = Places(PictureChoiceQuestion::kMaxOptions);
    for (size_t i = 0; i < all.size(); ++i)
        panel->_OptionBtns.push_back(AnswerPanelLayout::PictureOptionButton(options, "Option" + std::to_string(i + 1),
                                                                            Theme::kButtonBlue, kOptionSize, all[i],
                                                                            kPictureSize, Theme::kButtonTextSize));
    for (size_t n = 1; n <= PictureChoiceQuestion::kMaxOptions; ++n) panel->_Places.push_back(Places(n));
    AnswerPanelLayout::BuildMask(root.get(), panel);
    return root;
}

std::unique_ptr<Node> BuildReplay(const std::string& name) {
    auto root = VideoPanelLayout::Root(name);
    VideoPanelLayout::Build(root.get(), root->AddComponent<PictureChoiceVideoPanel>());
    return root;
}
}  // namespace

void RegisterPictureChoiceTemplates() {
    const std::string prefix(EasyUIManager::UIManager::kPanelPrefix);
    for (const QuestionKind& kind : QuestionKinds::All()) {
        if (!kind.PictureChoice) continue;
        const std::string answer(kind.AnswerPanel), replay(kind.VideoPanel);
        Resources::Register(prefix + answer, [answer] { return BuildAnswer(answer); });
        Resources::Register(prefix + replay, [replay] { return BuildReplay(replay); });
    }
}
