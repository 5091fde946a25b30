/*
 * Sets up the landscape letter page that every drawing shares and formats the text set on it.
 * StartDrawingPage opens the writer with the page, its white ground and frame; the drawing then
 * adds its own clip path and groups, and TitleBlock fills titleBox. The other functions turn
 * angles, stations, scales and lengths into the strings the drawings print.
 */
#include "drawing/drawing_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "numbers/station_notation.h"
#include "numbers/angles.h"
#include "numbers/number_text.h"
#include "numbers/real_format.h"

SvgWriter StartDrawingPage(const std::string& title) {
  const DrawingBox& page = drawingPage;
  // An 11 by 8.5 inch page over the 1100 by 850 box makes one unit a hundredth of an inch.
  SvgWriter svg({{"width", "11in"},
                 {"height", "8.5in"},
                 {"viewBox", PageNumber(page.left) + " " + PageNumber(page.top) + " " + PageNumber(page.right) + " " +
                                 PageNumber(page.bottom)}});
  svg.Text("title", {}, title);
  svg.Empty("rect", {{"x", "0"}, {"y", "0"}, {"width", PageNumber(page.right)}, {"height", PageNumber(page.bottom)},
                     {"fill", "white"}});
  // The frame stands 20 units inside each edge.
  svg.Empty("rect", {{"x", "20"}, {"y", "20"}, {"width", PageNumber(page.right - 40)},
                     {"height", PageNumber(page.bottom - 40)}, {"fill", "none"}, {"stroke", "black"},
                     {"stroke-width", "1.5"}});
  return svg;
}

void ClipPath(SvgWriter& svg, const std::string& id, const DrawingBox& box) {
  svg.Open("defs");
  svg.Open("clipPath", {{"id", id}});
  svg.Empty("rect", {{"x", PageNumber(box.left)}, {"y", PageNumber(box.top)}, {"width", PageNumber(box.right - box.left)},
                     {"height", PageNumber(box.bottom - box.top)}});
  svg.Close();
  svg.Close();
}

void TitleBlock(SvgWriter& svg, const std::string& title, const std::vector<std::vector<std::string>>& columns) {
  svg.Open("g", {{"id", "title-block"}, {"font-family", "sans-serif"}});
  svg.Empty("rect", {{"x", PageNumber(titleBox.left)}, {"y", PageNumber(titleBox.top)},
                     {"width", PageNumber(titleBox.right - titleBox.left)},
                     {"height", PageNumber(titleBox.bottom - titleBox.top)}, {"fill", "none"}, {"stroke", "black"}});
  svg.Text("text", {{"x", PageNumber(titleBox.left + 12)}, {"y", PageNumber(titleBox.top + 24)}, {"font-size", "16"},
                    {"font-weight", "bold"}},
           title);
  long double x = titleBox.left + 12;
  for (const std::vector<std::string>& column : columns) {
    long double widest = 0.0L;
    long double y = titleBox.top + 64;
    for (const std::string& line : column) {
      svg.Text("text", {{"x", PageNumber(x)}, {"y", PageNumber(y)}, {"font-size", "11"}}, line);
      widest = std::max(widest, TextWidth(line, 11.0L));
      y += 16;
    }
    x += widest + 24;
  }
  svg.Close();
}

std::string DrawingAngle(long double degrees) {
  double d = 0.0, m = 0.0, s = 0.0;
  DecimalToDms((double)degrees, d, m, s);
  const std::string minutes = SvgNumber(m, 0);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", s);
  // Minutes below 10 are padded to two digits. Seconds are padded below 9.995 rather than 10,
  // because from there %.2f already prints 10.00.
  return SvgNumber(d, 0) + "\u00b0" + (m < 10.0 ? "0" : "") + minutes + "'" + (s < 9.995 ? "0" : "") + text + "\"";
}

std::string TickLabel(double station, Units units) {
  std::string label = FormatStation(station, units);
  const std::string zeros = IsMetric(units) ? ".000" : ".00";
  // Only a label longer than the zeros and ending in them is cut, so 12+00.00 becomes 12+00 while
  // 12+34.56 stays.
  if (label.size() > zeros.size() && label.compare(label.size() - zeros.size(), zeros.size(), zeros) == 0)
    label.resize(label.size() - zeros.size());
  return label;
}

std::string ScaleText(long double feetPerInch) { return "1\" = " + NumberText((double)feetPerInch) + "'"; }

std::string UnitSuffix(Units units) { return std::string(" ") + UnitsShortName(units); }

std::string ScaleText(long double unitsPerInch, Units units) {
  if (!IsMetric(units)) return ScaleText(unitsPerInch);
  // Metres per inch are turned back into the ratio N and rounded, so 12.7 m per inch reads 1:500.
  return "1:" + NumberText((double)std::round(unitsPerInch / metresPerInch));
}

std::string FeetText(const std::string& name, double value) { return LengthText(name, value, Units::Feet); }

std::string LengthText(const std::string& name, double value, Units units) {
  return name + " = " + FormatReal(value, 1, IsMetric(units) ? 3 : 4) + " " + UnitsShortName(units);
}
