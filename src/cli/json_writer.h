#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct DataTable;

// A JSON value as the command line writes it: objects keep their keys in
// the order they were set, numbers are doubles written in their shortest
// exact form, and a table is kept as its rows until it is written, so that a
// long station list is never copied into a value per cell.
class JsonValue {
 public:
  enum class Kind { Null, Boolean, Number, String, Array, Object, Table };

  JsonValue() = default;
  JsonValue(double number) : kind_(Kind::Number), number_(number) {}
  JsonValue(int number) : kind_(Kind::Number), number_(number) {}
  JsonValue(bool flag) : kind_(Kind::Boolean), flag_(flag) {}
  JsonValue(std::string text) : kind_(Kind::String), text_(std::move(text)) {}
  JsonValue(const char* text) : kind_(Kind::String), text_(text) {}
  static JsonValue Array() { return JsonValue(Kind::Array); }
  static JsonValue Object() { return JsonValue(Kind::Object); }
  // The rows as objects with the column names as keys; an empty cell is null.
  static JsonValue Rows(DataTable table);

  Kind kind() const { return kind_; }
  // An object's member, made (null) at the end when it is not there yet; a
  // null value becomes an object.
  JsonValue& operator[](const std::string& key);
  // Appends to an array; a null value becomes an array.
  JsonValue& Append(JsonValue value);
  // The value at a pointer such as /stations/pc or /inputs/offsets/- (the
  // last "-" appends), making the objects and arrays on the way.
  JsonValue& At(const std::string& pointer);

  const std::vector<std::pair<std::string, JsonValue>>& members() const { return members_; }
  std::vector<std::pair<std::string, JsonValue>>& members() { return members_; }
  const std::vector<JsonValue>& items() const { return items_; }

  // Indented by indent blanks a level, or on one line with indent < 0.
  std::string Text(int indent) const;

 private:
  explicit JsonValue(Kind kind) : kind_(kind) {}
  void Write(std::string& out, int indent, int depth) const;

  Kind kind_ = Kind::Null;
  bool flag_ = false;
  double number_ = 0.0;
  std::string text_;
  std::vector<JsonValue> items_;
  std::vector<std::pair<std::string, JsonValue>> members_;
  std::shared_ptr<const DataTable> table_;
};

// The shortest decimal that reads back as the same double; -0 is 0, and a
// value that is no number (never made by a solved curve) is null.
std::string JsonNumber(double value);

// A value within a few units in the last place of scale, the largest size
// of the values it stands among, is round-off left from a zero: 0.
double WithoutRoundOff(double value, double scale);

// A string with the escapes JSON requires.
std::string JsonString(const std::string& text);
