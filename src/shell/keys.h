#pragma once

// Key codes carried between the menu levels.
namespace Key {
inline constexpr int Enter = 13;
inline constexpr int CtrlEnter = 10;
inline constexpr int Escape = 27;
inline constexpr int Backspace = 8;
inline constexpr int CtrlQ = 17;
inline constexpr int StayOpen = 114;  // 'r': the menu stays open
inline constexpr int Closed = 32;     // stored by a closing pull-down
// Extended codes (read after a 0).
inline constexpr int Up = 72;
inline constexpr int Down = 80;
inline constexpr int Left = 75;
inline constexpr int Right = 77;
inline constexpr int AltH = 35;
inline constexpr int AltC = 46;
inline constexpr int AltV = 47;
inline constexpr int AltT = 20;
inline constexpr int AltO = 24;
inline constexpr int AltE = 18;
inline constexpr int AltX = 45;
inline constexpr int F3 = 61;
}  // namespace Key
