#pragma once

#include <optional>
#include <string>
#include <utility>

// A value, or the sentence saying why there is none.
template <class T>
struct Built {
  std::optional<T> value;
  std::string refusal;

  static Built Of(T v) { return Built{std::move(v), {}}; }
  static Built Refused(std::string why) { return Built{std::nullopt, std::move(why)}; }
  bool ok() const { return value.has_value(); }
  const T& operator*() const { return *value; }
  const T* operator->() const { return &*value; }
};
