// The game's palette and measures. Screens take their colours and spacing from here.
#pragma once

#include "platform/runtime/math.h"

namespace torvane::theme {

inline constexpr Color kInk = Color::Hex(0x1F2A44);
inline constexpr Color kPaper = Color::Hex(0xF3F6FB);
inline constexpr Color kMuted = Color::Hex(0x7A869F);
inline constexpr Color kBrand = Color::Hex(0x32A8B9);
inline constexpr Color kGo = Color::Hex(0x3DB54A);
inline constexpr Color kGold = Color::Hex(0xFFC53D);
inline constexpr Color kGems = Color::Hex(0xB45CF0);
inline constexpr Color kWarm = Color::Hex(0xFF8A3D);
inline constexpr Color kStop = Color::Hex(0xEF5350);

inline constexpr Color kWhite = Color::White();
// Counters on the bars.
inline constexpr Color kInkLight = Color::Hex(0x34426A);
// Tracks, plain pills and dividers.
inline constexpr Color kMist = Color::Hex(0xE4E9F2);
// Behind pictures.
inline constexpr Color kSky = Color::Hex(0xDDE9F5);
inline constexpr Color kBrandLight = Color::Hex(0xBDE3E9);
inline constexpr Color kDisabled = Color::Hex(0xB4BCCC);
inline constexpr Color kShadow = kInk.WithAlpha(0.12f);
inline constexpr Color kDim = Color::Hex(0x0B1020, 0.7f);

inline constexpr float kTopBarHeight = 150;
inline constexpr float kBottomBarHeight = 176;
// From the screen's edge to the content, between cards, and inside them.
inline constexpr float kMargin = 36;
inline constexpr float kGap = 24;
inline constexpr float kCardPadding = 28;
inline constexpr float kCardRadius = 36;
inline constexpr float kButtonHeight = 104;
inline constexpr float kBigButtonHeight = 132;

}  // namespace torvane::theme
