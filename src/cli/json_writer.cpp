#include "cli/json_writer.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "cli/cli_output.h"

JsonValue JsonValue::Rows(DataTable table) {
  JsonValue value(Kind::Table);
  value.table_ = std::make_shared<const DataTable>(std::move(table));
  return value;
}

JsonValue& JsonValue::operator[](const std::string& key) {
  if (kind_ == Kind::Null) kind_ = Kind::Object;
  for (auto& [name, member] : members_)
    if (name == key) return member;
  members_.emplace_back(key, JsonValue());
  return members_.back().second;
}

JsonValue& JsonValue::Append(JsonValue value) {
  if (kind_ == Kind::Null) kind_ = Kind::Array;
  items_.push_back(std::move(value));
  return items_.back();
}

JsonValue& JsonValue::At(const std::string& pointer) {
  JsonValue* at = this;
  for (std::size_t from = 1; from <= pointer.size();) {
    std::size_t slash = pointer.find('/', from);
    if (slash == std::string::npos) slash = pointer.size();
    const std::string step = pointer.substr(from, slash - from);
    from = slash + 1;
    if (step == "-") {
      at = &at->Append(JsonValue());
    } else if (at->kind_ == Kind::Array || (at->kind_ == Kind::Null && !step.empty() &&
                                            step.find_first_not_of("0123456789") == std::string::npos)) {
      const std::size_t index = std::stoul(step);
      if (at->kind_ == Kind::Null) at->kind_ = Kind::Array;
      while (at->items_.size() <= index) at->items_.emplace_back();
      at = &at->items_[index];
    } else {
      at = &(*at)[step];
    }
  }
  return *at;
}

namespace {

// Written straight onto the end of out: a long table is many thousands of
// numbers and names, and a string made for each would cost more than the
// writing.
void AppendNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  if (value == 0.0) {
    out += '0';
    return;
  }
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, written.ptr);
}

void AppendString(std::string& out, const std::string& text) {
  out += '"';
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char ch = (unsigned char)text[i];
    if (ch >= 0x20 && ch != '"' && ch != '\\') continue;
    out.append(text, from, i - from);
    from = i + 1;
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default: {
        static const char hex[] = "0123456789abcdef";
        out += "\\u00";
        out += hex[(ch >> 4) & 0xf];
        out += hex[ch & 0xf];
      }
    }
  }
  out.append(text, from, std::string::npos);
  out += '"';
}

}  // namespace

std::string JsonNumber(double value) {
  std::string out;
  AppendNumber(out, value);
  return out;
}

double WithoutRoundOff(double value, double scale) {
  // Four units in the last place of the scale: what a difference or a sine
  // near zero leaves of a true zero.
  if (std::fabs(value) <= 4.0 * std::numeric_limits<double>::epsilon() * std::fabs(scale)) return 0.0;
  return value;
}

std::string JsonString(const std::string& text) {
  std::string out;
  AppendString(out, text);
  return out;
}

namespace {

void LineBreak(std::string& out, int indent, int depth) {
  if (indent < 0) return;
  out += '\n';
  out.append((std::size_t)(indent * depth), ' ');
}

const char* KeySeparator(int indent) { return indent < 0 ? ":" : ": "; }

// Each column's cells cleaned against the largest of that column.
void WriteTable(const DataTable& table, std::string& out, int indent, int depth) {
  std::vector<double> scale(table.columns.size(), 0.0);
  for (const std::vector<DataCell>& row : table.rows)
    for (std::size_t i = 0; i < row.size() && i < scale.size(); ++i)
      if (!row[i].isNull && !row[i].isText) scale[i] = std::fmax(scale[i], std::fabs(row[i].number));
  std::vector<std::string> keys;
  for (const std::string& column : table.columns) {
    keys.emplace_back();
    AppendString(keys.back(), column);
    keys.back() += KeySeparator(indent);
  }
  out += '[';
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const std::vector<DataCell>& row = table.rows[r];
    if (r > 0) out += ',';
    LineBreak(out, indent, depth + 1);
    out += '{';
    for (std::size_t i = 0; i < row.size() && i < keys.size(); ++i) {
      if (i > 0) out += ',';
      LineBreak(out, indent, depth + 2);
      out += keys[i];
      const DataCell& cell = row[i];
      if (cell.isNull) out += "null";
      else if (cell.isText) AppendString(out, cell.text);
      else AppendNumber(out, WithoutRoundOff(cell.number, scale[i]));
    }
    if (!row.empty()) LineBreak(out, indent, depth + 1);
    out += '}';
  }
  if (!table.rows.empty()) LineBreak(out, indent, depth);
  out += ']';
}

}  // namespace

void JsonValue::Write(std::string& out, int indent, int depth) const {
  switch (kind_) {
    case Kind::Null:
      out += "null";
      return;
    case Kind::Boolean:
      out += flag_ ? "true" : "false";
      return;
    case Kind::Number:
      AppendNumber(out, number_);
      return;
    case Kind::String:
      AppendString(out, text_);
      return;
    case Kind::Table:
      WriteTable(*table_, out, indent, depth);
      return;
    case Kind::Array:
      out += '[';
      for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i > 0) out += ',';
        LineBreak(out, indent, depth + 1);
        items_[i].Write(out, indent, depth + 1);
      }
      if (!items_.empty()) LineBreak(out, indent, depth);
      out += ']';
      return;
    case Kind::Object:
      out += '{';
      for (std::size_t i = 0; i < members_.size(); ++i) {
        if (i > 0) out += ',';
        LineBreak(out, indent, depth + 1);
        AppendString(out, members_[i].first);
        out += KeySeparator(indent);
        members_[i].second.Write(out, indent, depth + 1);
      }
      if (!members_.empty()) LineBreak(out, indent, depth);
      out += '}';
      return;
  }
}

std::string JsonValue::Text(int indent) const {
  std::string out;
  out.reserve(16384);
  Write(out, indent, 0);
  return out;
}
