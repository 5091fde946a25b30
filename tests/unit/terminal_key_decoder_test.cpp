#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/terminal/key_decoder.h"

namespace {

// What the program reads: key bytes, and mouse reports written as text.
std::vector<std::string> Decode(const std::vector<std::string>& chunks, const std::vector<ExtraKey>& extra = {}) {
  KeyDecoder decoder;
  decoder.SetExtraKeys(extra);
  std::vector<InputEvent> events;
  for (const std::string& chunk : chunks) decoder.Feed(chunk, events);
  decoder.Expire(events);  // the pause after the last byte
  std::vector<std::string> result;
  for (const InputEvent& event : events) {
    if (!event.isMouse) {
      result.push_back(std::to_string(event.key));
      continue;
    }
    const char* kinds[] = {"press", "release", "motion"};
    result.push_back(std::string(kinds[event.mouse.kind]) + " " + std::to_string(event.mouse.button) + " " +
                     std::to_string(event.mouse.column) + "," + std::to_string(event.mouse.row));
  }
  return result;
}

struct KeyCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> expected;
};

const std::vector<KeyCase> KeyCases = {
    {"printable", "a5+", {"97", "53", "43"}},
    {"Enter", "\r", {"13"}},
    {"Ctrl-J is Ctrl-Enter", "\n", {"10"}},
    {"Ctrl-Enter modifyOtherKeys", "\x1B[27;5;13~", {"10"}},
    {"Ctrl-Enter kitty", "\x1B[13;5u", {"10"}},
    {"Escape alone", "\x1B", {"27"}},
    {"Escape kitty", "\x1B[27u", {"27"}},
    {"Backspace DEL", "\x7F", {"8"}},
    {"Backspace BS", "\x08", {"8"}},
    {"Up", "\x1B[A", {"0", "72"}},
    {"Down", "\x1B[B", {"0", "80"}},
    {"Left", "\x1B[D", {"0", "75"}},
    {"Right", "\x1B[C", {"0", "77"}},
    {"Up application mode", "\x1BOA", {"0", "72"}},
    {"Down application mode", "\x1BOB", {"0", "80"}},
    {"Left application mode", "\x1BOD", {"0", "75"}},
    {"Right application mode", "\x1BOC", {"0", "77"}},
    {"Ctrl-Up", "\x1B[1;5A", {"0", "141"}},
    {"F3 xterm", "\x1BOR", {"0", "61"}},
    {"F3 rxvt", "\x1B[13~", {"0", "61"}},
    {"F3 Linux console", "\x1B[[C", {"0", "61"}},
    {"Alt-H", "\x1Bh", {"0", "35"}},
    {"Alt-H shifted", "\x1BH", {"0", "35"}},
    {"Alt-C", "\x1B" "c", {"0", "46"}},
    {"Alt-V", "\x1Bv", {"0", "47"}},
    {"Alt-T", "\x1Bt", {"0", "20"}},
    {"Alt-O alone", "\x1Bo", {"0", "24"}},
    {"Alt-O shifted waits for SS3", "\x1BO", {"0", "24"}},
    {"Alt-E", "\x1B" "e", {"0", "18"}},
    {"Alt-X", "\x1Bx", {"0", "45"}},
    {"Alt-H eighth bit", "\xE8", {"0", "35"}},
    {"Alt-X eighth bit", "\xF8", {"0", "45"}},
    {"Alt-C eighth bit", "\xE3", {"0", "46"}},
    {"Alt-H modifyOtherKeys", "\x1B[27;3;104~", {"0", "35"}},
    {"Alt-V kitty", "\x1B[118;3u", {"0", "47"}},
    {"Alt-X kitty", "\x1B[120;3u", {"0", "45"}},
    {"Ctrl-Q", "\x11", {"17"}},
    {"Ctrl-Q kitty", "\x1B[113;5u", {"17"}},
    {"UTF-8 letter to code page 437", "\xC3\xA9", {"130"}},
    {"Escape then Enter", "\x1B\r", {"27", "13"}},
    {"Escape then Escape", "\x1B\x1B", {"27", "27"}},
    {"cursor-position report swallowed", "\x1B[12;40R", {}},
    {"unknown sequence dropped whole", "\x1B[99;9~x", {"120"}},
    {"focus report dropped", "\x1B[I", {}},
    {"rxvt shifted key dropped", "\x1B[2$a", {"97"}},
    {"sequence with an intermediate byte dropped", "\x1B[1 qa", {"97"}},
    {"SGR press", "\x1B[<0;35;1M", {"press 0 34,0"}},
    {"SGR release", "\x1B[<0;35;1m", {"release 0 34,0"}},
    {"SGR right press", "\x1B[<2;80;25M", {"press 2 79,24"}},
    {"SGR drag", "\x1B[<32;10;5M", {"motion 0 9,4"}},
    {"SGR wheel ignored", "\x1B[<64;10;5M", {}},
    {"X10 press and release", "\x1B[M !!\x1B[M#!!", {"press 0 0,0", "release -1 0,0"}},
    {"X10 last cell", "\x1B[M\"p9", {"press 2 79,24"}},
    {"keys around a mouse report", "a\x1B[<0;1;1Mb", {"97", "press 0 0,0", "98"}},
};

class KeyTableTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTableTest, WholeAndSplitAtEveryByte) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(Decode({c.bytes}), c.expected) << "whole";
  for (size_t cut = 1; cut < c.bytes.size(); ++cut)
    EXPECT_EQ(Decode({c.bytes.substr(0, cut), c.bytes.substr(cut)}), c.expected) << "split after byte " << cut;
  std::vector<std::string> bytes;
  for (char ch : c.bytes) bytes.push_back(std::string(1, ch));
  EXPECT_EQ(Decode(bytes), c.expected) << "one byte per read";
}

INSTANTIATE_TEST_SUITE_P(Forms, KeyTableTest, ::testing::ValuesIn(KeyCases), [](const ::testing::TestParamInfo<KeyCase>& param) {
  std::string name;
  for (const char* p = param.param.name; *p != '\0'; ++p) name += std::isalnum((unsigned char)*p) ? *p : '_';
  return name;
});

TEST(KeyDecoderTest, AllFormsInOneStreamDecodeTheSameWhereverTheReadsSplitIt) {
  std::string stream;
  for (const KeyCase& c : KeyCases) stream += c.bytes;
  std::vector<std::string> whole = Decode({stream});
  for (size_t cut = 1; cut < stream.size(); ++cut)
    ASSERT_EQ(Decode({stream.substr(0, cut), stream.substr(cut)}), whole) << "split after byte " << cut;
}

TEST(KeyDecoderTest, PartialSequenceWaitsForItsTailAndNeverLeaksCharacters) {
  KeyDecoder decoder;
  std::vector<InputEvent> events;
  decoder.Feed("\x1B[<0;5", events);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(decoder.HasPartial());
  EXPECT_FALSE(decoder.PartialIsShort());
  decoder.Feed(";3M", events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].isMouse);
  EXPECT_FALSE(decoder.HasPartial());
}

TEST(KeyDecoderTest, LoneEscapeIsShortAndBecomesEscapeOnlyWhenExpired) {
  KeyDecoder decoder;
  std::vector<InputEvent> events;
  decoder.Feed("\x1B", events);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(decoder.PartialIsShort());
  decoder.Expire(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, 27);
}

TEST(KeyDecoderTest, UnfinishedSequenceIsDroppedWhenItExpires) {
  EXPECT_EQ(Decode({"\x1B[1;5"}), std::vector<std::string>{});
  EXPECT_EQ(Decode({"\x1B[<0;5"}), std::vector<std::string>{});
}

TEST(KeyDecoderTest, SequenceCutByAnotherEscapeDropsOnlyTheBrokenPart) {
  EXPECT_EQ(Decode({"\x1B[1;\x1B[A"}), (std::vector<std::string>{"0", "72"}));
}

TEST(KeyDecoderTest, TerminfoKeysAreRecognised) {
  std::vector<ExtraKey> extra = {{"\x1B[11^", 61}};
  EXPECT_EQ(Decode({"\x1B[11^"}, extra), (std::vector<std::string>{"0", "61"}));
}

}  // namespace
