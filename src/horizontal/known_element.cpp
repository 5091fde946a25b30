#include "horizontal/known_element.h"

namespace {

struct ElementRow {
  KnownElement element;
  char menuCode;
  ElementEntry entry;
};

// Delta and the degree of curve are angles; the rest are lengths in feet.
constexpr ElementRow elements[] = {
    {KnownElement::Delta, 'a', {true, 'a', &SimpleCurve::delta, &SimpleCurve::deltaDms}},
    {KnownElement::DegreeOfCurve, 'b', {true, 'b', &SimpleCurve::degreeOfCurve, &SimpleCurve::degreeDms}},
    {KnownElement::Radius, 'x', {false, 'b', &SimpleCurve::radius, nullptr}},
    {KnownElement::Tangent, 'c', {false, 'f', &SimpleCurve::tangent, nullptr}},
    {KnownElement::LengthOfArc, 'd', {false, 'c', &SimpleCurve::lengthOfCurve, nullptr}},
    {KnownElement::LongChord, 'e', {false, 'd', &SimpleCurve::longChord, nullptr}},
    {KnownElement::MiddleOrdinate, 'f', {false, 'e', &SimpleCurve::middleOrdinate, nullptr}},
    {KnownElement::External, 'g', {false, 'a', &SimpleCurve::external, nullptr}},
};

}  // namespace

const ElementEntry& EntryOf(KnownElement element) {
  for (const ElementRow& row : elements)
    if (row.element == element) return row.entry;
  return elements[0].entry;
}

KnownElement ElementOfCode(char elementCode) {
  for (const ElementRow& row : elements)
    if (row.menuCode == elementCode) return row.element;
  return KnownElement::GivenPoint;
}
