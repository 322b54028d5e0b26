#pragma once

/// Which screen canvas lies over which.
namespace CanvasOrder {
inline constexpr int kGame = 0;
inline constexpr int kHand = 10;
inline constexpr int kProgress = 20;
inline constexpr int kCounter = 30;
inline constexpr int kDropDown = 40;
inline constexpr int kFinishScreen = 50;
inline constexpr int kDialog = 60;
inline constexpr int kEffects = 70;
inline constexpr int kTransition = 100;
}  // namespace CanvasOrder
