#pragma once

#include <string>

#include "numbers/dms_text.h"

// Pieces every report writes the same way.

// The double rule across the work area: 79 "═".
std::string ReportRule();
