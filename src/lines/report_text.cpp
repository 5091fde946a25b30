#include "lines/report_text.h"

#include "numbers/real_format.h"

std::string ReportRule() {
  std::string rule;
  for (int i = 0; i < 79; ++i) rule += "═";
  return rule;
}
