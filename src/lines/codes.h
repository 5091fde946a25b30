#pragma once

// Catalogue codes: one 8-bit character each. Callers often name them by
// their numeric value (103 is 'g').
using PromptCode = unsigned char;   // value entry prompts, and the angle prompts
using MessageCode = unsigned char;  // messages and results in the help band
using HelpCode = unsigned char;     // help and notice lines
using TableMode = unsigned char;    // layouts of the station table
using CurveKind = unsigned char;    // CurveKindName

// The kinds of horizontal curve, by the number of arcs.
namespace CurveKindName {
inline constexpr CurveKind Simple = 'a';
inline constexpr CurveKind TwoArc = 'b';
inline constexpr CurveKind ThreeArc = 'c';
}  // namespace CurveKindName

