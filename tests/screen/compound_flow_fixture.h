#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "lines/codes.h"
#include "platform/headless_session.h"
#include "shell/program.h"
#include "support/headless_fixture.h"
#include "shell/keys.h"

// Whole runs from the menu bar: Compound pull-down, one of its items, then
// every value typed as a user would, one answer after each prompt. The
// program runs step by step: each Run takes the answers added since the last.
class CompoundFlowTest : public HeadlessTest {
 protected:
  void TearDown() override {
    session.reset();
    HeadlessTest::TearDown();
  }
  void Keys(const std::string& text) { machine.Type(text).Pause(50); }
  void Answer(const std::string& value) { Keys(value + "\r"); }
  void Escape() {
    machine.Key(Key::Escape);
    machine.Pause(50);
  }
  void Angle(const std::string& degrees, const std::string& minutes = "0", const std::string& seconds = "0") {
    Answer(degrees);
    Answer(minutes);
    Answer(seconds);
  }
  // item 1 two arcs, 2 three arcs; key 13 the screen, 10 also the printer.
  void Open(int item, int key = Key::Enter) {
    machine.Extended(Key::AltC).Pause(50);
    if (item == 2) machine.Extended(Key::Down).Pause(50);
    machine.Key(key).Pause(50);
  }
  void TwoArcFigures() {
    Answer("1000");
    Answer("500");
    Angle("20");
    Angle("30");
  }
  void ThreeArcFigures() {
    Answer("1000");
    Answer("700");
    Answer("500");
    Angle("10");
    Angle("15");
    Angle("20");
  }
  // PC Station from the known-station menu.
  void KnownPc(const std::string& station) {
    Keys("\r");
    Answer(station);
  }
  // Increment and offset of one arc, no intermediate stations, and the key
  // that ends the table's last page on the screen.
  void Arc(const std::string& increment, const std::string& offset = "0") {
    Answer(increment);
    Answer(offset);
    Keys("n");
    Keys("\r");
  }
  void Run() {
    if (session) {
      session->Continue();
      return;
    }
    session = std::make_unique<HeadlessSession>(machine);
    session->Start([] { RunProgram(); });
  }
  // The two-arc report sent to a printer that fails from the given write on:
  // one box, a key, and back to the menu bar.
  void ReportToAFailingPrinter(int failFromWrite) {
    machine.failPrinterFromWrite = failFromWrite;
    Open(1, Key::CtrlEnter);
    TwoArcFigures();
    Run();
    EXPECT_TRUE(BandShows("Check Your Printer"));
    Keys("\r");
    Run();
    EXPECT_FALSE(CompoundPullDownOpen());
  }
  bool BandShows(const std::string& text) const { return Row(23).find(text) != std::string::npos; }
  bool Asks(const std::string& prompt) const { return Text(15, 3, 2 + (int)prompt.size()) == prompt; }
  bool CompoundPullDownOpen() const { return Text(3, 19, 49) == " │ Compound Curve (Two Arc)  │ "; }

  static std::string Rule() {
    std::string rule;
    for (int i = 0; i < 79; ++i) rule += "═";
    return rule;
  }
  static std::string Pad(const std::string& text, int width) { return text + std::string(width - text.size(), ' '); }

  std::unique_ptr<HeadlessSession> session;
};
