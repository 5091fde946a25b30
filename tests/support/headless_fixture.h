#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/crt.h"
#include "platform/headless_backend.h"

// A fresh program state (shared state, colours, menus, mouse layer) on the
// headless machine, with files in a temporary
// directory of the test's own.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the program code until it asks for input with the script spent.
  // Returns the exit code if the program ended, -1 if it was waiting.
  template <typename Body>
  int RunUntilIdle(Body body) {
    try {
      body();
    } catch (const ScriptSpent&) {
      return -1;
    } catch (const ProgramExit& exit) {
      return exit.code;
    }
    return -2;  // the code returned by itself
  }

  std::string Row(int row) const { return ScreenRowText(row); }
  // Columns first..last of a row, as UTF-8.
  std::string Text(int row, int first, int last) const;
  int Attr(int column, int row) const { return ScreenCell(column, row).attr; }
  std::string ReadFile(const std::string& name) const;
  void WriteFile(const std::string& name, const std::string& content) const;
  bool FileExists(const std::string& name) const;

  HeadlessBackend machine;
  std::string directory;
};
