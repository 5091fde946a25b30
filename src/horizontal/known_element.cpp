#include "horizontal/known_element.h"

#include "lines/prompt_catalogue.h"

namespace {

struct ElementRow {
  KnownElement element;
  char menuCode;
  ElementEntry entry;
};

// Delta and the degree of curve are angles; the rest are lengths in feet.
constexpr ElementRow elements[] = {
    {KnownElement::Delta, ElementCodeName::Delta, {true, AngleName::Delta, &SimpleCurve::delta, &SimpleCurve::deltaDms}},
    {KnownElement::DegreeOfCurve, ElementCodeName::DegreeOfCurve, {true, AngleName::DegreeOfCurve, &SimpleCurve::degreeOfCurve, &SimpleCurve::degreeDms}},
    {KnownElement::Radius, ElementCodeName::Radius, {false, PromptName::Radius, &SimpleCurve::radius, nullptr}},
    {KnownElement::Tangent, ElementCodeName::Tangent, {false, PromptName::Tangent, &SimpleCurve::tangent, nullptr}},
    {KnownElement::LengthOfArc, ElementCodeName::LengthOfArc, {false, PromptName::LengthOfArc, &SimpleCurve::lengthOfCurve, nullptr}},
    {KnownElement::LongChord, ElementCodeName::LongChord, {false, PromptName::LongChord, &SimpleCurve::longChord, nullptr}},
    {KnownElement::MiddleOrdinate, ElementCodeName::MiddleOrdinate, {false, PromptName::MiddleOrdinate, &SimpleCurve::middleOrdinate, nullptr}},
    {KnownElement::External, ElementCodeName::External, {false, PromptName::ExternalDistance, &SimpleCurve::external, nullptr}},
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
