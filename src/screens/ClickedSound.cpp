// Subscribes to the button or toggle on its node when it enters the scene.
#include "screens/ClickedSound.h"

#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "screens/SoundManager.h"

// Looks for a button first and a toggle second, subscribes to the one found, and keeps the token
// for OnDestroy. The handlers are static, so the token is the only handle for unsubscribing.
void ClickedSound::Awake() {
    if (auto* button = GetNode()->GetComponent<Button>()) {
        mToken = button->onClick.Add(&ClickedSound::OnButtonClicked);
    } else if (auto* toggle = GetNode()->GetComponent<Toggle>()) {
        mIsToggle = true;
        mToken = toggle->onValueChanged.Add(&ClickedSound::OnToggleChanged);
    }
}

void ClickedSound::OnDestroy() {
    if (!mToken) return;
    // The flag tells which event issued the token, so that it is handed back to the same one.
    if (mIsToggle) {
        if (auto* toggle = GetNode()->GetComponent<Toggle>()) toggle->onValueChanged.Remove(mToken);
    } else if (auto* button = GetNode()->GetComponent<Button>()) {
        button->onClick.Remove(mToken);
    }
}

void ClickedSound::OnButtonClicked() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonAudio();
}

void ClickedSound::OnToggleChanged(bool isOn) {
    if (!isOn) return;
    if (auto* sound = SoundManager::Instance()) sound->PlaySwitchAudio();
}
