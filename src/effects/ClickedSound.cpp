// Subscribes to the button or toggle on its node when it enters the scene.
#include "effects/ClickedSound.h"

#include "effects/SoundManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

// Hooks a click sound to the widget found on the node, trying a button first and a toggle only
// without one, and unhooks it on destruction. mToken or mToggle records which was hooked, and with
// neither set nothing is undone.
void ClickedSound::Awake() {
    if (auto* button = GetNode()->GetComponent<Button>()) {
        mToken = button->onClick.Add(&ClickedSound::OnButtonClicked);
    } else if (auto* toggle = GetNode()->GetComponent<Toggle>()) {
        mToggle = toggle;
        toggle->onValueChanged.Add(this, &ClickedSound::OnToggleChanged);
    }
}

void ClickedSound::OnDestroy() {
    if (mToggle) {
        // Looks the toggle up again instead of using mToggle, as the widget may have left the node
        // before this component.
        if (auto* toggle = GetNode()->GetComponent<Toggle>())
            toggle->onValueChanged.Remove(this, &ClickedSound::OnToggleChanged);
        return;
    }
    if (!mToken) return;
    if (auto* button = GetNode()->GetComponent<Button>()) {
        button->onClick.Remove(mToken);
    }
}

void ClickedSound::OnButtonClicked() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonAudio();
}

void ClickedSound::OnToggleChanged(bool isOn) {
    // Only a change to on that happens during a click gets past this test.
    if (!isOn || !mToggle || !mToggle->IsClicking()) return;
    if (auto* sound = SoundManager::Instance()) sound->PlaySwitchAudio();
}
