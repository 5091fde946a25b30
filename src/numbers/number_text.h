#pragma once

#include <string>

// The shortest plain decimal text that reads back to the same double: what a
// reader of a CSV, a JSON or a drawing's data attribute parses exactly.
std::string NumberText(double value);
