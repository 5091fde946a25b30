#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

#if defined(GROFF_PROGRAM) && defined(MAN_PAGE)
// The man page read at 80 columns: no line is longer, and no option name is
// split over two lines (each --word on the page is a whole option).
TEST(ManPage, KeepsOptionNamesWholeAt80Columns) {
  std::string source;
  {
    FILE* page = std::fopen(MAN_PAGE, "r");
    ASSERT_NE(page, nullptr);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, page)) > 0;) source.append(buffer, n);
    std::fclose(page);
  }
  std::set<std::string> options;
  const std::regex written(R"(\\-\\-([a-z0-9]+(\\-[a-z0-9]+)*))");
  for (std::sregex_iterator it(source.begin(), source.end(), written), end; it != end; ++it)
    options.insert("--" + std::regex_replace(it->str(1), std::regex(R"(\\-)"), "-"));
  ASSERT_GT(options.size(), 20u);

  FILE* pipe = popen((std::string(GROFF_PROGRAM) + " -man -Tutf8 -rLL=80n -P-c -P-b -P-u " + MAN_PAGE + " 2>&1").c_str(),
                     "r");
  ASSERT_NE(pipe, nullptr);
  std::string rendered;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) rendered.append(buffer, n);
  ASSERT_EQ(pclose(pipe), 0) << rendered;
  // The hyphen and minus glyphs as the ASCII hyphen they stand for.
  for (const char* glyph : {"\u2010", "\u2212"})
    for (std::size_t at; (at = rendered.find(glyph)) != std::string::npos;) rendered.replace(at, 3, "-");

  std::istringstream lines(rendered);
  for (std::string line; std::getline(lines, line);) {
    std::size_t columns = 0;
    for (unsigned char ch : line) columns += (ch & 0xC0) != 0x80;
    EXPECT_LE(columns, 80u) << line;
  }
  const std::regex shown(R"(--[a-z0-9-]*)");
  for (std::sregex_iterator it(rendered.begin(), rendered.end(), shown), end; it != end; ++it)
    EXPECT_EQ(options.count(it->str()), 1u) << "'" << it->str() << "' in\n" << rendered.substr(it->position(), 80);
}
#endif

}  // namespace
