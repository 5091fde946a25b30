#include "platform/text_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {
std::string fileDirectory = ".";
}

void SetFileDirectory(const std::string& directory) { fileDirectory = directory.empty() ? "." : directory; }

std::string FilePath(const std::string& name) { return fileDirectory + "/" + name; }

bool ReadTextFile(const std::string& name, std::string& content) {
  // A directory opens as a stream that reads as empty.
  std::error_code error;
  if (!std::filesystem::is_regular_file(FilePath(name), error)) return false;
  std::ifstream in(FilePath(name), std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return false;
  content = text.str();
  return true;
}

bool WriteTextFileAtomic(const std::string& name, const std::string& content) {
  std::string target = FilePath(name);
  std::string temporary = target + ".tmp" + std::to_string(getpid());
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(content.data(), 1, content.size(), file) == content.size();
  ok = (std::fflush(file) == 0) && ok;
  ok = (fsync(fileno(file)) == 0) && ok;
  ok = (std::fclose(file) == 0) && ok;
  if (ok) ok = std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) std::remove(temporary.c_str());
  return ok;
}
