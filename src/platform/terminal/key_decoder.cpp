#include "platform/terminal/key_decoder.h"

#include <cctype>

#include "platform/cp437.h"

namespace {

constexpr unsigned char Esc = 0x1B;
// A sequence longer than this is garbage, not a key.
constexpr size_t LongestSequence = 64;

void Key(std::vector<InputEvent>& out, int key) { out.push_back({false, key, {}}); }

void Extended(std::vector<InputEvent>& out, int scanCode) {
  Key(out, 0);
  Key(out, scanCode);
}

// Alt with a letter a..z.
constexpr unsigned char AltLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                             49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

struct CodeScan {
  int code;
  int scanCode;
};

// CSI n ~ : editing keys and function keys (xterm, rxvt, the Linux console).
constexpr CodeScan TildeKeys[] = {{1, 71},   {2, 82},   {3, 83},   {4, 79},   {5, 73},   {6, 81},   {7, 71},
                                  {8, 79},   {11, 59},  {12, 60},  {13, 61},  {14, 62},  {15, 63},  {17, 64},
                                  {18, 65},  {19, 66},  {20, 67},  {21, 68},  {23, 133}, {24, 134}};

// CSI and SS3 final letters. R after CSI is also a cursor-position report,
// so there it counts only without parameters.
constexpr CodeScan LetterKeys[] = {{'A', 72}, {'B', 80}, {'C', 77}, {'D', 75}, {'H', 71}, {'F', 79},
                                   {'P', 59}, {'Q', 60}, {'R', 61}, {'S', 62}, {'Z', 15}};

// The same cursor keys with Ctrl and with Alt.
struct ModifiedScan {
  int scanCode;
  int withCtrl;
  int withAlt;
};
constexpr ModifiedScan ModifiedCursorKeys[] = {{72, 141, 152}, {80, 145, 160}, {75, 115, 155},
                                               {77, 116, 157}, {71, 119, 151}, {79, 117, 159}};

// The Linux console's F1-F5: ESC [ [ A..E.
constexpr int ConsoleFunctionKeys[] = {59, 60, 61, 62, 63};

template <size_t N>
int Lookup(const CodeScan (&table)[N], int code) {
  for (const CodeScan& entry : table)
    if (entry.code == code) return entry.scanCode;
  return 0;
}

// The numbers of a parameter string "a;b:c;d": each field's first number,
// -1 where a field is empty.
std::vector<int> Parameters(std::string_view text) {
  std::vector<int> numbers;
  int value = -1;
  bool inSub = false;
  for (char ch : text) {
    if (ch == ';') {
      numbers.push_back(value);
      value = -1;
      inSub = false;
    } else if (ch == ':') {
      inSub = true;
    } else if (!inSub && ch >= '0' && ch <= '9') {
      value = (value < 0 ? 0 : value) * 10 + (ch - '0');
      if (value > 10000000) value = 10000000;
    }
  }
  numbers.push_back(value);
  return numbers;
}

int Parameter(const std::vector<int>& numbers, size_t index, int absent) {
  return index < numbers.size() && numbers[index] >= 0 ? numbers[index] : absent;
}

enum ModifierBits { ShiftBit = 1, AltBit = 2, CtrlBit = 4 };

// A key given as a character code and an xterm modifier parameter (1 + bits),
// as modifyOtherKeys and the kitty protocol report it.
void ModifiedCharacter(std::vector<InputEvent>& out, int code, int modifier) {
  int bits = (modifier > 0 ? modifier - 1 : 0) & (ShiftBit | AltBit | CtrlBit);
  bool ctrl = bits & CtrlBit;
  bool alt = bits & AltBit;
  switch (code) {
    case 13:
      if (alt) return;
      Key(out, ctrl ? 10 : 13);
      return;
    case 27:
      Key(out, 27);
      return;
    case 8:
    case 127:
      Key(out, 8);
      return;
    case 9:
      if (bits & ShiftBit) {
        Extended(out, 15);
      } else {
        Key(out, 9);
      }
      return;
    default:
      break;
  }
  if (code < 0x20 || code >= 0xE000) return;  // kitty's private-use codes: keys the program has no use for
  if (alt) {
    if (ctrl || code > 0x7F) return;
    if (int scan = AltScanCode((unsigned char)code)) Extended(out, scan);
    return;
  }
  if (ctrl) {
    if (code < 0x80 && std::isalpha(code)) Key(out, code & 0x1F);
    return;
  }
  if (code < 0x80) {
    Key(out, (bits & ShiftBit) && std::islower(code) ? std::toupper(code) : code);
    return;
  }
  unsigned char ch = UnicodeToCp437((char32_t)code);
  if (ch != '?') Key(out, ch);
}

void CursorKey(std::vector<InputEvent>& out, int scanCode, int modifier) {
  int bits = (modifier > 0 ? modifier - 1 : 0) & (ShiftBit | AltBit | CtrlBit);
  if ((bits & ~ShiftBit) == 0) {
    Extended(out, scanCode);
    return;
  }
  if (bits & ShiftBit) return;
  for (const ModifiedScan& entry : ModifiedCursorKeys) {
    if (entry.scanCode != scanCode) continue;
    if (bits == CtrlBit) Extended(out, entry.withCtrl);
    if (bits == AltBit) Extended(out, entry.withAlt);
    return;
  }
}

bool IsCursorScan(int scanCode) {
  for (const ModifiedScan& entry : ModifiedCursorKeys)
    if (entry.scanCode == scanCode) return true;
  return false;
}

void MouseEvent(std::vector<InputEvent>& out, MouseReport::Kind kind, int button, int column, int row) {
  InputEvent event;
  event.isMouse = true;
  event.mouse = {kind, button, column, row};
  out.push_back(event);
}

// SGR report: ESC [ < b ; x ; y M (press, drag) or m (release), from 1.
void SgrMouse(std::vector<InputEvent>& out, const std::vector<int>& numbers, bool release) {
  int code = Parameter(numbers, 0, 0);
  int column = Parameter(numbers, 1, 1) - 1;
  int row = Parameter(numbers, 2, 1) - 1;
  if (code & 64) return;  // wheel
  int button = code & 3;
  if (release) {
    MouseEvent(out, MouseReport::Release, button, column, row);
  } else if (code & 32) {
    MouseEvent(out, MouseReport::Motion, button == 3 ? -1 : button, column, row);
  } else if (button != 3) {
    MouseEvent(out, MouseReport::Press, button, column, row);
  }
}

// X10 report: ESC [ M b x y, each byte offset by 32, positions from 1.
void X10Mouse(std::vector<InputEvent>& out, unsigned char b, unsigned char x, unsigned char y) {
  int code = b - 32;
  int column = x - 33;
  int row = y - 33;
  if (code < 0 || (code & 64)) return;
  int button = code & 3;
  if (code & 32) {
    MouseEvent(out, MouseReport::Motion, button == 3 ? -1 : button, column, row);
  } else if (button == 3) {
    MouseEvent(out, MouseReport::Release, -1, column, row);
  } else {
    MouseEvent(out, MouseReport::Press, button, column, row);
  }
}

// A complete control sequence: the parameter text and the final byte.
void ControlSequence(std::vector<InputEvent>& out, std::string_view params, unsigned char final, bool ss3) {
  bool privateMarker = !params.empty() && (params[0] == '<' || params[0] == '=' || params[0] == '>' || params[0] == '?');
  if (privateMarker) {
    if (params[0] == '<' && (final == 'M' || final == 'm')) SgrMouse(out, Parameters(params.substr(1)), final == 'm');
    return;  // answers to queries and the like
  }
  std::vector<int> numbers = Parameters(params);
  if (final == '~') {
    int code = Parameter(numbers, 0, 0);
    if (code == 27) {  // modifyOtherKeys: ESC [ 27 ; modifier ; code ~
      ModifiedCharacter(out, Parameter(numbers, 2, 0), Parameter(numbers, 1, 1));
      return;
    }
    if (Parameter(numbers, 1, 1) != 1) return;
    if (int scan = Lookup(TildeKeys, code)) Extended(out, scan);
    return;
  }
  if (final == 'u') {  // kitty: ESC [ code ; modifier u
    ModifiedCharacter(out, Parameter(numbers, 0, 0), Parameter(numbers, 1, 1));
    return;
  }
  if (final == 'R' && !ss3 && !params.empty()) return;  // cursor-position report
  int scan = Lookup(LetterKeys, final);
  if (scan == 0) return;
  int modifier = Parameter(numbers, 1, 1);
  if (IsCursorScan(scan)) {
    CursorKey(out, scan, modifier);
  } else if (modifier == 1) {
    Extended(out, scan);
  }
}

}  // namespace

int AltScanCode(unsigned char ch) {
  if (std::isalpha(ch)) return AltLetterScan[std::tolower(ch) - 'a'];
  if (ch >= '1' && ch <= '9') return 120 + (ch - '1');
  if (ch == '0') return 129;
  if (ch == '-') return 130;
  if (ch == '=') return 131;
  return 0;
}

bool KeyDecoder::PartialIsShort() const {
  if (pending_.empty()) return false;
  if ((unsigned char)pending_[0] != Esc) return pending_.size() == 1;
  return pending_.size() == 1 || pending_ == "\x1BO";
}

void KeyDecoder::Feed(std::string_view bytes, std::vector<InputEvent>& out) {
  pending_.append(bytes);
  size_t start = 0;
  while (start < pending_.size()) {
    size_t used = 0;
    if (DecodeOne(std::string_view(pending_).substr(start), out, used) == Step::NeedMore) break;
    start += used;
  }
  pending_.erase(0, start);
}

void KeyDecoder::Expire(std::vector<InputEvent>& out) {
  if (pending_.empty()) return;
  unsigned char first = (unsigned char)pending_[0];
  if (pending_.size() == 1 && first == Esc) {
    Key(out, 27);
  } else if (pending_ == "\x1BO") {
    Extended(out, AltScanCode('O'));
  } else if (pending_.size() == 1 && first >= 0x80) {
    if (int scan = AltScanCode(first & 0x7F)) Extended(out, scan);
  }
  pending_.clear();
}

KeyDecoder::Step KeyDecoder::DecodeOne(std::string_view p, std::vector<InputEvent>& out, size_t& used) const {
  unsigned char first = (unsigned char)p[0];
  if (first == Esc) return DecodeEscape(p, out, used);
  if (first >= 0x80) return DecodeHighByte(p, out, used);
  used = 1;
  Key(out, first == 127 ? 8 : first);
  return Step::Done;
}

KeyDecoder::Step KeyDecoder::DecodeEscape(std::string_view p, std::vector<InputEvent>& out, size_t& used) const {
  if (p.size() == 1) return Step::NeedMore;
  for (const ExtraKey& extra : extraKeys_) {
    if (!extra.bytes.empty() && p.substr(0, extra.bytes.size()) == extra.bytes) {
      used = extra.bytes.size();
      Extended(out, extra.scanCode);
      return Step::Done;
    }
  }
  unsigned char second = (unsigned char)p[1];
  if (second != '[' && second != 'O') {
    if (second == Esc || second >= 0x80 || AltScanCode(second) == 0) {
      // Escape typed just before another key: both count.
      used = 1;
      Key(out, 27);
      return Step::Done;
    }
    used = 2;
    Extended(out, AltScanCode(second));
    return Step::Done;
  }
  bool ss3 = second == 'O';
  size_t i = 2;
  if (i >= p.size()) return Step::NeedMore;
  if (!ss3 && p[i] == 'M') {  // X10 mouse: three raw bytes follow
    if (p.size() < 6) return Step::NeedMore;
    used = 6;
    X10Mouse(out, (unsigned char)p[3], (unsigned char)p[4], (unsigned char)p[5]);
    return Step::Done;
  }
  if (!ss3 && p[i] == '[') {  // the Linux console's function keys
    if (p.size() < 4) return Step::NeedMore;
    used = 4;
    unsigned char letter = (unsigned char)p[3];
    if (letter >= 'A' && letter <= 'E') Extended(out, ConsoleFunctionKeys[letter - 'A']);
    return Step::Done;
  }
  size_t paramStart = i;
  while (i < p.size() && (unsigned char)p[i] >= 0x30 && (unsigned char)p[i] <= 0x3F) ++i;
  size_t paramEnd = i;
  if (!ss3 && i < p.size() && p[i] == '$' && paramEnd > paramStart) {
    used = i + 1;  // rxvt's shifted editing keys end in $: nothing the program uses
    return Step::Done;
  }
  while (i < p.size() && (unsigned char)p[i] >= 0x20 && (unsigned char)p[i] <= 0x2F) ++i;
  if (i >= p.size()) {
    if (p.size() > LongestSequence) {
      used = p.size();  // garbage: dropped whole
      return Step::Done;
    }
    return Step::NeedMore;
  }
  unsigned char final = (unsigned char)p[i];
  if (final < 0x40 || final > 0x7E) {
    used = i;  // broken off by another byte: drop what came before it
    return Step::Done;
  }
  used = i + 1;
  if (paramEnd == i) ControlSequence(out, p.substr(paramStart, paramEnd - paramStart), final, ss3);
  return Step::Done;
}

KeyDecoder::Step KeyDecoder::DecodeHighByte(std::string_view p, std::vector<InputEvent>& out, size_t& used) {
  unsigned char lead = (unsigned char)p[0];
  size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
  bool utf8 = length > 0;
  for (size_t k = 1; utf8 && k < length && k < p.size(); ++k)
    if (((unsigned char)p[k] & 0xC0) != 0x80) utf8 = false;
  if (utf8 && p.size() < length) return Step::NeedMore;
  if (!utf8) {
    // An 8th-bit meta key: Alt with the low seven bits.
    used = 1;
    if (int scan = AltScanCode(lead & 0x7F)) Extended(out, scan);
    return Step::Done;
  }
  char32_t code = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) code = (code << 6) | ((unsigned char)p[k] & 0x3F);
  used = length;
  unsigned char ch = UnicodeToCp437(code);
  if (ch != '?') Key(out, ch);
  return Step::Done;
}
