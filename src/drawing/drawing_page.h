#pragma once

#include <string>
#include <vector>

#include "drawing/drawing_basics.h"
#include "drawing/svg_writer.h"
#include "numbers/units.h"

// The page every drawing is made on: landscape letter (11 x 8.5 in) in
// hundredths of an inch, a frame, the drawing above and a title block below.
inline constexpr long double pixelsPerInch = 100.0L;
inline constexpr DrawingBox drawingPage{0, 0, 1100, 850};
// The title on the block's first row with the scales at its right, the
// elements below.
inline constexpr DrawingBox titleBox{40, 615, 1060, 810};

// The XML declaration, the page, its white ground and its frame.
SvgWriter StartDrawingPage(const std::string& title);

// A clip path named id around box, for the drawing's own group.
void ClipPath(SvgWriter& svg, const std::string& id, const DrawingBox& box);

// The title block: the title, then the elements a column of lines each.
void TitleBlock(SvgWriter& svg, const std::string& title, const std::vector<std::vector<std::string>>& columns);

// An angle for a drawing's text: 30°15'20.50".
std::string DrawingAngle(long double degrees);

// A full station's label: 12+00 rather than 12+00.00; in metres 1+200
// rather than 1+200.000.
std::string TickLabel(double station, Units units = Units::Feet);

// A scale as the engineer writes it: 1" = 40'.
std::string ScaleText(long double feetPerInch);
// In the unit: 1" = 40' in feet, 1:500 in metres (unitsPerInch from
// PlanUnitsPerInch).
std::string ScaleText(long double unitsPerInch, Units units);

// "R = 1000.0000 ft"
std::string FeetText(const std::string& name, double value);
// A length in the unit: "R = 1000.0000 ft", "R = 300.000 m".
std::string LengthText(const std::string& name, double value, Units units);

// The unit after a length on a drawing: " ft", " ftUS", " m".
std::string UnitSuffix(Units units);
