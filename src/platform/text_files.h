#pragma once

#include <cstddef>
#include <string>

// Small text files in the program's directory (the current directory, or a
// test's temporary one).
void SetFileDirectory(const std::string& directory);
std::string FilePath(const std::string& name);

// At most the first maxBytes of the file; false when it is not a regular file
// or cannot be opened or read.
bool ReadTextFile(const std::string& name, std::string& content, std::size_t maxBytes);
// Writes a temporary file beside it, then renames it over the old one, so a
// failure never leaves a half-written file. Where the name is a symbolic link
// the file it leads to is replaced and the link kept. Only a regular file is
// replaced: a device, a pipe or a directory in its place fails the write. A
// file whose directory takes no temporary file is rewritten where it is.
// false on any failure.
bool WriteTextFileAtomic(const std::string& name, const std::string& content);
