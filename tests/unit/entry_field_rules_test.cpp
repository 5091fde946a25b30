#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "lines/codes.h"
#include "entry/field_editor.h"
#include "shell/keys.h"

namespace {

constexpr FieldKind Plain{false, true, false};
constexpr FieldKind Signed{false, true, true};
constexpr FieldKind Whole{true, true, false};
constexpr FieldKind Station{false, false, false};

struct Typed {
  FieldText field;
  FieldEnd end = FieldEnd::Open;
  std::size_t keysTaken = 0;
  std::string completed;
  double value = 0.0;
};

// Keys as typed: '\b' Backspace, '\r' Enter, '\x1b' Escape, '>' the Right
// arrow and '<' the Left arrow (both extended). Stops where the field ends.
Typed TypeKeys(const FieldKind& kind, const std::string& keys) {
  Typed typed;
  typed.field = StartField(kind);
  for (char ch : keys) {
    if (typed.end != FieldEnd::Open) break;
    ++typed.keysTaken;
    FieldKeyResult result;
    if (ch == '>') {
      result = ApplyFieldKey(typed.field, kind, 0, 77);
    } else if (ch == '<') {
      result = ApplyFieldKey(typed.field, kind, 0, 75);
    } else {
      result = ApplyFieldKey(typed.field, kind, (unsigned char)ch);
    }
    typed.end = result.end;
  }
  typed.completed = CompletedFieldText(typed.field, kind);
  typed.value = FieldValue(typed.field, kind);
  return typed;
}

struct FieldCase {
  const char* name;
  FieldKind kind;
  std::string keys;
  std::string text;       // as echoed
  std::string completed;  // as read
  double value;
};

void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }

class FieldRules : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldRules, EchoedTextAndValue) {
  const FieldCase& c = GetParam();
  Typed typed = TypeKeys(c.kind, c.keys + "\r");
  EXPECT_EQ(typed.end, FieldEnd::Entered);
  EXPECT_EQ(typed.field.text, c.text);
  EXPECT_EQ(typed.completed, c.completed);
  EXPECT_DOUBLE_EQ(typed.value, c.value);
}

const FieldCase fieldCases[] = {
    // Station fields.
    {"EmptyStationIsZero", Station, "", "", "00", 0},
    {"WholeStations", Station, "12", "12", "1200", 1200},
    {"PlusAloneGivesWholeStations", Station, "12+", "12+", "12+00", 1200},
    {"OneDigitAfterPlusIsTensOfFeet", Station, "12+3", "12+3", "12+30", 1230},
    {"TwoDigitsAfterPlus", Station, "12+34", "12+34", "12+34", 1234},
    {"FeetWithDecimals", Station, "12+34.56", "12+34.56", "12+34.56", 1234.56},
    {"PointWithoutPlusIsFeet", Station, "1234.5", "1234.5", "1234.5", 1234.5},
    {"PlusFirstIsFeetOnly", Station, "+34", "+34", "+34", 34},
    {"PlusAloneIsZero", Station, "+", "+", "+00", 0},
    {"ThirdDigitAfterPlusRefused", Station, "12+345", "12+34", "12+34", 1234},
    {"PointRefusedRightAfterPlus", Station, "12+.", "12+", "12+00", 1200},
    {"PointRefusedAfterOneFeetDigit", Station, "12+3.", "12+3", "12+30", 1230},
    {"SecondPlusRefused", Station, "12++3", "12+3", "12+30", 1230},
    {"PlusRefusedAfterFeet", Station, "12+34+", "12+34", "12+34", 1234},
    {"PlusRefusedAfterPoint", Station, "1.5+", "1.5", "1.5", 1.5},
    {"MinusRefusedInStationField", Station, "-12", "12", "1200", 1200},
    {"BackspaceOverPlusAllowsItAgain", Station, "12+\b+5", "12+5", "12+50", 1250},
    {"BackspaceOverPointThenPlusRefusedPointAccepted", Station, "12+34.\b+.", "12+34.", "12+34.", 1234},
    {"BackspaceOverPointKeepsFeetComplete", Station, "12+34.\b", "12+34", "12+34", 1234},
    {"BackspaceOverLastFeetDigit", Station, "12+34\b5", "12+35", "12+35", 1235},
    {"BackToFeetStillRefusesThirdDigit", Station, "12+34.56\b\b\b7", "12+34", "12+34", 1234},
    {"BackspaceOnEmptyDoesNothing", Station, "\b\b12", "12", "1200", 1200},
    {"OtherExtendedKeysIgnored", Station, "1<2", "12", "1200", 1200},
    // Plain fields.
    {"EmptyPlainIsZero", Plain, "", "", "", 0},
    {"PlainDecimal", Plain, "523.5988", "523.5988", "523.5988", 523.5988},
    {"PlainRefusesPlus", Plain, "12+3", "123", "123", 123},
    {"SecondPointRefused", Plain, "1.2.3", "1.23", "1.23", 1.23},
    {"BackspaceOverPointAllowsAnother", Plain, "1.\b.5", "1.5", "1.5", 1.5},
    {"LeadingPoint", Plain, ".5", ".5", ".5", 0.5},
    {"PointAloneIsZero", Plain, ".", ".", ".", 0},
    {"MinusRefusedWhenNotAllowed", Plain, "-5", "5", "5", 5},
    {"MinusFirst", Signed, "-2.5", "-2.5", "-2.5", -2.5},
    {"MinusOnlyFirst", Signed, "2-5-", "25", "25", 25},
    {"OneMinusOnly", Signed, "--5", "-5", "-5", -5},
    {"MinusAloneIsZero", Signed, "-", "-", "-", 0},
    {"MinusAgainAfterBackspace", Signed, "-\b-3", "-3", "-3", -3},
    // Whole-number fields.
    {"WholeRefusesPoint", Whole, "12.5", "125", "125", 125},
    {"WholeRefusesPointAfterBackspace", Whole, "1\b.2", "2", "2", 2},
};

INSTANTIATE_TEST_SUITE_P(Typing, FieldRules, ::testing::ValuesIn(fieldCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(FieldEnding, RightArrowEntersLikeEnter) {
  Typed typed = TypeKeys(Station, "12>34\r");
  EXPECT_EQ(typed.end, FieldEnd::Entered);
  EXPECT_EQ(typed.keysTaken, 3u);
  EXPECT_DOUBLE_EQ(typed.value, 1200);
}

TEST(FieldEnding, EscapeEndsTheFieldAndTheTextStillConverts) {
  Typed typed = TypeKeys(Plain, "12\x1b" "3\r");
  EXPECT_EQ(typed.end, FieldEnd::Escaped);
  EXPECT_EQ(typed.keysTaken, 3u);
  EXPECT_DOUBLE_EQ(typed.value, 12);
}

TEST(FieldEnding, EscapeOnAnEmptyField) {
  EXPECT_EQ(TypeKeys(Station, "\x1b").end, FieldEnd::Escaped);
}

TEST(FieldEnding, TheThirtyFirstCharacterEndsTheField) {
  Typed typed = TypeKeys(Plain, std::string(40, '7'));
  EXPECT_EQ(typed.end, FieldEnd::Entered);
  EXPECT_EQ(typed.keysTaken, 31u);
  EXPECT_EQ(typed.field.text, std::string(31, '7'));
  EXPECT_TRUE(std::isfinite(typed.value));

  // Refused keys do not count towards the limit.
  typed = TypeKeys(Plain, std::string(30, '1') + "+-" + "2" + "3");
  EXPECT_EQ(typed.keysTaken, 33u);
  EXPECT_EQ(typed.field.text, std::string(30, '1') + "2");
}

TEST(FieldEnding, EchoTellsWhatChangedOnTheScreen) {
  FieldText field = StartField(Station);
  EXPECT_EQ(ApplyFieldKey(field, Station, '1').echo, FieldEcho::Appended);
  EXPECT_EQ(ApplyFieldKey(field, Station, '.').echo, FieldEcho::Appended);
  EXPECT_EQ(ApplyFieldKey(field, Station, '+').echo, FieldEcho::Nothing);
  EXPECT_EQ(ApplyFieldKey(field, Station, Key::Backspace).echo, FieldEcho::Erased);
  EXPECT_EQ(ApplyFieldKey(field, Station, Key::Backspace).echo, FieldEcho::Erased);
  EXPECT_EQ(ApplyFieldKey(field, Station, Key::Backspace).echo, FieldEcho::Nothing);
  EXPECT_EQ(field.text, "");
}

TEST(FieldNumber, TextsThatFormNoNumberGiveZero) {
  for (const char* text : {"", "-", ".", "-.", "+", "+00"}) {
    double value = ReadFieldNumber(text);
    EXPECT_EQ(value, 0.0) << text;
    EXPECT_FALSE(std::signbit(value)) << text;
  }
}

TEST(FieldNumber, NegativeZeroIsPlainZero) {
  for (const char* text : {"-0", "-0.000", "-.0"}) EXPECT_FALSE(std::signbit(ReadFieldNumber(text))) << text;
}

TEST(FieldNumber, PlusIsDroppedAndTheRestRead) {
  EXPECT_DOUBLE_EQ(ReadFieldNumber("1000+00.01"), 100000.01);
  EXPECT_DOUBLE_EQ(ReadFieldNumber("-12.5"), -12.5);
  EXPECT_DOUBLE_EQ(ReadFieldNumber("5."), 5);
}

}  // namespace
