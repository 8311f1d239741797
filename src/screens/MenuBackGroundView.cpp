// The cloud and sun tweens of the menu background. The screen width is taken in
// the cloud's own units (canvas units), so the cloud starts just off screen on
// any display, not only on one as wide in pixels as the reference canvas.
#include "screens/MenuBackGroundView.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Tween.h"
#include "platform/ui/Canvas.h"

namespace {
constexpr float kCloudSeconds = 120;
constexpr float kSunSeconds = 300;
constexpr float kSunTurn = 180;

// The width of the canvas the node is drawn on; a node on no canvas is drawn on
// no screen, and takes the reference width.
float ScreenWidth(const Node* node) {
    if (const Canvas* canvas = Canvas::Of(node)) return canvas->Size().x;
    return Canvas::kReferenceResolution.x;
}
}  // namespace

void MenuBackGroundView::Start() {
    CouldMove();
    SunRotato();
}

void MenuBackGroundView::CouldMove() {
    if (!_Could) return;
    const float w = _Could->size.x;
    const float W = ScreenWidth(_Could);
    Log::Info(fmt::format("sizeDelta:{0} width:{1}", w, W));
    _Could->SetLocalX((w + W) * 0.5f);
    const auto life = Life();
    Tween::LocalMoveX(_Could, -(w + W) * 0.5f, kCloudSeconds).OnComplete([this, life] {
        if (!life.expired()) CouldMove();
    });
}

void MenuBackGroundView::SunRotato() {
    if (!_Sun) return;
    _Sun->SetLocalRotation(0);
    const auto life = Life();
    Tween::RotateZ(_Sun, kSunTurn, kSunSeconds).OnComplete([this, life] {
        if (!life.expired()) SunRotato();
    });
}
