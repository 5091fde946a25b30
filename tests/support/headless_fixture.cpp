#include "support/headless_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/shared_state.h"
#include "platform/cp437.h"
#include "platform/text_files.h"
#include "shell/shell_state.h"

void HeadlessTest::SetUp() {
  char pattern[] = "/tmp/curvecalc-test-XXXXXX";
  char* made = mkdtemp(pattern);
  ASSERT_NE(made, nullptr);
  directory = made;
  SetFileDirectory(directory);
  SetBackend(&machine);
  ResetCrt();
  ResetSharedState();
  ResetShellState();
}

void HeadlessTest::TearDown() {
  SetBackend(nullptr);
  SetFileDirectory(".");
  std::error_code ignored;
  std::filesystem::permissions(directory, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(directory, ignored);
}

std::string HeadlessTest::Text(int row, int first, int last) const {
  std::string text;
  for (int column = first; column <= last; ++column) text += Cp437ToUtf8(ScreenCell(column, row).ch);
  return text;
}

std::string HeadlessTest::ReadFile(const std::string& name) const {
  std::ifstream in(directory + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void HeadlessTest::WriteFile(const std::string& name, const std::string& content) const {
  std::ofstream out(directory + "/" + name, std::ios::binary);
  out << content;
}

bool HeadlessTest::FileExists(const std::string& name) const {
  return std::filesystem::exists(directory + "/" + name);
}
