#pragma once

// The shared list of stations: entries 1 to 1100, no entry 0.
class StationList {
 public:
  static constexpr int capacity = 1100;

  // Indices outside 1..capacity are a programming error: the program stops
  // rather than write past the list.
  double& operator[](int index);
  double operator[](int index) const;
  void Clear();

 private:
  double entries_[capacity + 1] = {};
};
