#include "entry/field_editor.h"

#include <cctype>
#include <charconv>

#include "lines/codes.h"
#include "numbers/station_notation.h"
#include "entry/key_or_button.h"
#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/keys.h"

namespace {

// Keys typed faster than the limit test runs never push the text past this.
constexpr std::size_t FieldCapacity = 35;

// c1, c2, c3: the last, second-to-last and third-to-last typed characters;
// before the first one there is nothing to match.
char Back(const std::string& text, std::size_t n) { return text.size() >= n ? text[text.size() - n] : '\0'; }

bool IsDigit(int key) { return key >= '0' && key <= '9'; }

// The digits after a station's plus: 12+34 in feet, 1+234 in metres.
std::size_t PlacesAfterPlus(const FieldKind& kind) { return IsMetric(kind.units) ? 3 : 2; }

// A plus among the last n characters.
bool PlusWithin(const std::string& text, std::size_t n) {
  for (std::size_t k = 1; k <= n; ++k)
    if (Back(text, k) == '+') return true;
  return false;
}

bool Append(FieldText& field, char ch, FieldKeyResult& result) {
  if (field.text.size() >= FieldCapacity) return false;
  field.text += ch;
  result.echo = FieldEcho::Appended;
  return true;
}

void AcceptPoint(FieldText& field, FieldKeyResult& result) {
  if (Append(field, '.', result)) {
    field.pointUsed = true;
    field.plusDone = true;
  }
}

}  // namespace

FieldText StartField(const FieldKind& kind) {
  FieldText field;
  field.pointUsed = kind.wholeNumber;
  return field;
}

FieldKeyResult ApplyFieldKey(FieldText& field, const FieldKind& kind, int key, int scanCode) {
  FieldKeyResult result;
  std::string& text = field.text;
  constexpr int Neutral = -1;

  if (text.empty() && key == '-' && kind.minusAllowed) Append(field, '-', result);

  const std::size_t places = PlacesAfterPlus(kind);
  if (!text.empty()) {
    // All the places after a plus: the feet are complete.
    if (Back(text, places + 1) == '+') field.plusDone = true;
    if (key == Key::Backspace) {
      if (Back(text, 1) == '.') {
        field.pointUsed = false;
        field.plusDone = false;
      }
      if (Back(text, 1) == '+') field.plusDone = false;
      text.pop_back();
      result.echo = FieldEcho::Erased;
      key = Neutral;
    }
  }

  if (Back(text, places + 1) == '+') {
    // No third digit after a plus, but "12+34" may take its point. A whole
    // field never does.
    if (key == '.' && !field.pointUsed) AcceptPoint(field, result);
  } else if (IsDigit(key)) {
    Append(field, (char)key, result);
    if (!field.pointUsed && PlusWithin(text, places)) field.plusDone = true;
  } else if (key == '.' && !field.pointUsed && !field.plusDone) {
    // After "12+" or "12+3" the feet need both digits before a point.
    AcceptPoint(field, result);
  }

  if (!kind.plainNumber && !field.plusDone && key == '+') {
    if (Append(field, '+', result)) field.plusDone = true;
  }

  if (key == 0) key = scanCode == Key::Right ? Key::Enter : Neutral;

  if (key == Key::Escape) {
    result.end = FieldEnd::Escaped;
  } else if (key == Key::Enter || (int)text.size() >= FieldLengthLimit) {
    result.end = FieldEnd::Entered;
  }
  return result;
}

std::string CompletedFieldText(const FieldText& field, const FieldKind& kind) {
  std::string text = field.text;
  const std::size_t places = PlacesAfterPlus(kind);
  for (std::size_t k = 1; k <= places; ++k)
    if (Back(text, k) == '+') {
      text += std::string(places + 1 - k, '0');
      break;
    }
  // A bare whole number in a station field counts whole stations.
  if (!field.pointUsed && !field.plusDone && !kind.plainNumber) text += std::string(places, '0');
  return text;
}

double ReadFieldNumber(std::string_view text) {
  std::string number;
  for (char ch : text) {
    if (IsDigit(ch) || ch == '.' || ch == '-') number += ch;
  }
  double value = 0.0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || value == 0.0) return 0.0;
  return value;
}

double FieldValue(const FieldText& field, const FieldKind& kind) {
  if (kind.plainNumber) return ReadFieldNumber(field.text);
  // The notation the command line reads too; a text that forms no station
  // (nothing typed, a plus alone) gives 0 like any field. One too large
  // keeps its value, for the entry to refuse.
  const StationText station = ReadStation(field.text, kind.units);
  return station.reading == StationReading::NotAStation ? 0.0 : station.feet;
}

void EditNumericField(double& value, bool& escaped, bool wholeNumber, bool plainNumber, bool minusAllowed,
                      Units units, void (*onLetter)(int letter)) {
  const FieldKind kind{wholeNumber, plainNumber, minusAllowed, units};
  FieldText field = StartField(kind);
  value = 0.0;
  escaped = false;
  FieldEnd end = FieldEnd::Open;
  while (end == FieldEnd::Open) {
    // The hardware cursor is hidden: the field draws its own.
    int x = WhereX();
    int y = WhereY();
    Write("_    ");
    GotoXY(x, y);

    // Keys typed after the one that ends the field are left for whoever asks next.
    KeyOrButton input = NextKeyOrButton();
    if (input.button) {
      // The close box in the corner of the entry box; the pointer leaves it
      // so that the held button does not close the next box too.
      if (LeftClickAt(0, 1, 13)) {
        end = FieldEnd::Escaped;
        MovePointer(120, 104);
      }
      continue;
    }
    if (onLetter != nullptr && std::isalpha(input.key) != 0) {
      const int x0 = WhereX(), y0 = WhereY();
      onLetter(input.key);
      GotoXY(x0, y0);
      continue;
    }
    bool typed = !field.text.empty();
    FieldKeyResult result = ApplyFieldKey(field, kind, input.key, input.scanCode);
    if (input.key == Key::Enter && typed) Write(" ");
    if (result.echo == FieldEcho::Appended) {
      WriteChar((unsigned char)field.text.back());
    } else if (result.echo == FieldEcho::Erased) {
      GotoXY(WhereX() - 1, WhereY());
      Write(" ");
      GotoXY(WhereX() - 1, WhereY());
    }
    end = result.end;
  }
  Write(" ");
  escaped = end == FieldEnd::Escaped;
  value = FieldValue(field, kind);
}
