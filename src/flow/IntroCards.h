// The cards a player sees before a level starts: before the first level ever,
// one card that explains the game; before the first level that asks a kind of
// question the player has never met, one card that names the kind and shows
// how it is answered. They come before the level's Playing (or Revive) state:
// the gate holds the game manager's request, shows the due cards on the
// intro card screen, and makes the request again after the last one, so the
// level's play from its state on is what it would have been. The kind a level
// will ask is looked at ahead on a copy of the random source. What was shown
// is kept in the store (IntroCardsSeen); a player with answers in the history
// has met their kinds, and the first-start card, already.
#pragma once

#include <vector>

#include "flow/EGameState.h"
#include "flow/IntroCardPanelParam.h"
#include "flow/IntroCardsSeen.h"
#include "platform/core/Component.h"

class GameManager;

class IntroCards : public Component {
public:
    static constexpr const char* kPanelName = "IntroCardPanel";

    explicit IntroCards(GameManager& manager) : _GameManager(&manager) {}
    ~IntroCards() override;

    void Awake() override;

    const IntroCardsSeen& Seen() const { return mSeen; }
    // The pages due before a level starts in `state` (Playing or Revive), and the kind they introduce.
    std::vector<IntroCardPage> Due(EGameState state, KindId* kind = nullptr) const;

    // The first-start card's texts.
    static IntroCardPage FirstStartPage();

private:
    bool Hold(EGameState state);
    void Passed(EGameState state, bool firstStart, KindId kind, bool skipped);
    bool HasMet(KindId kind) const;
    bool HasPlayed() const;

    GameManager* _GameManager;
    IntroCardsSeen mSeen;
    bool mShowing = false;
};
