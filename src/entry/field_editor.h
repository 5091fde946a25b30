#pragma once

#include <string>
#include <string_view>

#include "numbers/units.h"

// The numeric field: typed after the prompt, with its own underscore cursor.
// wholeNumber refuses the point; plainNumber false makes it a station field
// (12+34.56); minusAllowed lets a minus come first. Escape or the close box
// set escaped. The text always converts: an empty field gives 0.
// A station field takes the notation of units: two places after the plus in
// feet, three in metres (1+234.567).
// A letter typed in the field goes to onLetter, where one is given, and is
// not part of the text.
void EditNumericField(double& value, bool& escaped, bool wholeNumber, bool plainNumber, bool minusAllowed,
                      Units units = Units::Feet, void (*onLetter)(int letter) = nullptr);

// --- The acceptance rules, apart from the screen ---

struct FieldKind {
  bool wholeNumber = false;
  bool plainNumber = true;
  bool minusAllowed = false;
  Units units = Units::Feet;  // of a station field's notation
};

// What has been typed, and the two flags the rules keep: pointUsed (a point
// is in the text, or the field is whole) and plusDone (no plus may follow).
struct FieldText {
  std::string text;
  bool pointUsed = false;
  bool plusDone = false;
};

// The field ends by itself at this many characters.
inline constexpr int FieldLengthLimit = 31;

enum class FieldEcho { Nothing, Appended, Erased };
enum class FieldEnd { Open, Entered, Escaped };

struct FieldKeyResult {
  FieldEcho echo = FieldEcho::Nothing;  // Appended: the text's last character is new
  FieldEnd end = FieldEnd::Open;
};

FieldText StartField(const FieldKind& kind);

// One key. An extended key is key 0 with its scanCode (Right arrow enters).
FieldKeyResult ApplyFieldKey(FieldText& field, const FieldKind& kind, int key, int scanCode = 0);

// The text as read on Enter: a station field gets its missing feet ("12+"
// becomes "12+00", "12+3" becomes "12+30") and a bare whole number its "00".
std::string CompletedFieldText(const FieldText& field, const FieldKind& kind);

// The value of the field on Enter: a station field through ReadStation, the
// same reading as the command line's, which agrees with the completed text.
double FieldValue(const FieldText& field, const FieldKind& kind);

// The digits, point and minus of the text read as a real; anything that does
// not form a number ("", "-", ".") gives 0. Never negative zero.
double ReadFieldNumber(std::string_view text);
