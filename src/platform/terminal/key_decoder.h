#pragma once

#include <string>
#include <string_view>
#include <vector>

// Terminal input bytes to what the program reads: DOS key bytes (extended
// keys as 0 and then the scan code) and mouse reports. Pure: the caller feeds
// the bytes as they arrive and decides when a pause has lasted long enough to
// end a sequence (Expire).

// One mouse report, cells counted from 0.
struct MouseReport {
  enum Kind { Press, Release, Motion };
  Kind kind = Press;
  int button = 0;  // 0 left, 1 middle, 2 right; -1 for an X10 release (any button)
  int column = 0;
  int row = 0;
};

struct InputEvent {
  bool isMouse = false;
  int key = 0;  // one DOS key byte
  MouseReport mouse;
};

// An exact byte string the terminal's description gives for a key, with the
// key's DOS scan code.
struct ExtraKey {
  std::string bytes;
  int scanCode = 0;
};

class KeyDecoder {
 public:
  void SetExtraKeys(std::vector<ExtraKey> keys) { extraKeys_ = std::move(keys); }

  // Decodes what is complete; an unfinished sequence waits for more bytes.
  void Feed(std::string_view bytes, std::vector<InputEvent>& out);
  // No more bytes came in time: a lone ESC is Escape, ESC O is Alt-O, a lone
  // meta byte is its Alt key; any other unfinished sequence is dropped.
  void Expire(std::vector<InputEvent>& out);

  bool HasPartial() const { return !pending_.empty(); }
  // A lone ESC (or meta byte) waits only briefly; a started sequence longer.
  bool PartialIsShort() const;

 private:
  enum class Step { Done, NeedMore };
  Step DecodeOne(std::string_view p, std::vector<InputEvent>& out, size_t& used) const;
  Step DecodeEscape(std::string_view p, std::vector<InputEvent>& out, size_t& used) const;
  static Step DecodeHighByte(std::string_view p, std::vector<InputEvent>& out, size_t& used);

  std::string pending_;
  std::vector<ExtraKey> extraKeys_;
};

// The DOS scan code given with Alt and this character, 0 if none.
int AltScanCode(unsigned char ch);
