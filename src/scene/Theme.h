// The look shared by every screen template: colours, font sizes and the sizes of
// buttons, in canvas units of the 1080 x 1920 portrait reference screen. A thumb
// needs about 150 units (some 55 points on a phone) of button height.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace Theme {

inline const Color kInk = Color::Hex("#3b2a1aff");         // body text on light cards
inline const Color kInkSoft = Color::Hex("#7a6250ff");     // secondary text
inline const Color kWhite = Color::Hex("#ffffffff");
inline const Color kOrange = Color::Hex("#ffa500ff");      // the colour spans of question texts
// Orange for whole labels on the light cards (countdown, scores, values): deep
// enough to read at 3:1 there.
inline const Color kOrangeText = Color::Hex("#d86a00ff");
inline const Color kSky = Color::Hex("#8fd3f4ff");         // menu background
inline const Color kMeadow = Color::Hex("#9ed36aff");      // behind the map
inline const Color kCover = Color::Hex("#00000099");       // dimming behind a dialog
// Behind a result screen: opaque, so that nothing of the screens below shows
// round its card on any screen shape, only the card's own texts.
inline const Color kResultCover = Color::Hex("#2b1e14ff");
// The light pill behind the score header's star and digits: ink reads on it over
// any screen below.
inline const Color kHeadPill = Color::Hex("#fff8ebf0");
inline const Color kAlert = Color::Hex("#c8321fff");       // why a level was lost
inline const Color kClear = Color::Hex("#00000000");       // invisible hit areas and masks

constexpr float kTitleSize = 96;
constexpr float kHeadingSize = 72;
constexpr float kBodySize = 56;
constexpr float kSmallSize = 44;
constexpr float kButtonTextSize = 60;
// Notes, hints and chart labels: the least size of any text, 12 CSS pixels on the
// narrowest phone the layout is made for (360 points wide).
constexpr float kNoteSize = 38;

constexpr Vec2 kButtonSize{520, 170};
constexpr Vec2 kWideButtonSize{760, 170};
constexpr Vec2 kOptionSize{300, 170};
constexpr Vec2 kRoundButtonSize{150, 150};
// The least size of anything one taps: 48 dp on the smallest phone the layout is
// made for, 390 x 844 points, where a canvas unit is 390 / 1080 of a point.
constexpr float kMinTouchSize = 48.0f * 1080.0f / 390.0f;  // about 133

// Sprites of the buttons; 48 px borders keep the rounded corners when stretched.
inline constexpr const char* kButtonGreen = "Textures/UI/Button_Green";
inline constexpr const char* kButtonOrange = "Textures/UI/Button_Orange";
inline constexpr const char* kButtonBlue = "Textures/UI/Button_Blue";
inline constexpr const char* kButtonGray = "Textures/UI/Button_Gray";
inline constexpr float kButtonBorder = 48;

}  // namespace Theme
