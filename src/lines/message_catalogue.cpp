#include "lines/message_catalogue.h"

#include "lines/band_text.h"
#include "lines/report_text.h"
#include "numbers/real_format.h"
#include "numbers/station_notation.h"

namespace {

namespace M = MessageName;
using Values = MessageValues;

// A length with its unit's short name: " ft" as ever in feet.
std::string Feet(double value, Units units) { return FormatReal(value, 1, 4) + " " + UnitsShortName(units); }
std::string Station(double value, Units units) { return FormatStation(value, units); }
std::string Dms(const Values& v) { return DmsText(v.angleDms, 4, 4); }

struct Message {
  MessageCode code;
  int column;
  std::string (*text)(const Values&);  // its lines, '\n' between them
  RowPlacement rows[2];                // rows[1].width 0 and one line: no second row
  bool waits;
};

// Fixed words are functions too, so one table holds both kinds.
#define TEXT(literal) [](const Values&) { return std::string(literal); }

// Where results and errors sit in the band.
constexpr RowPlacement Result{1, 0, 0};
constexpr RowPlacement AngleResult{10, 1, 0};
constexpr RowPlacement AreaResult{5, 1, 0};
constexpr RowPlacement Blank65{0, 0, 65};
constexpr RowPlacement Error{2, 0, 50};
constexpr RowPlacement ErrorInData{12, 0, 50};

const Message catalogue[] = {
    {M::LengthOfArc, 20, [](const Values& v) { return "Length of Arc = " + Feet(v.lengthOfArc, v.units); }, {Result}, false},
    {M::Radius, 24, [](const Values& v) { return "Radius = " + Feet(v.radius, v.units); }, {Result}, false},
    {M::PcAndPt, 15, [](const Values& v) { return "PC = " + Station(v.pcStation, v.units) + "   PT = " + Station(v.ptStation, v.units); },
     {Result}, false},
    {M::TangentAndArc, 10,
     [](const Values& v) { return "Tangent = " + Feet(v.tangent, v.units) + "    Length of Arc = " + Feet(v.lengthOfArc, v.units); },
     {{0, 0, 0}}, false},
    {M::PcAndPcc, 15,
     [](const Values& v) { return "PC = " + Station(v.pcStation, v.units) + "   PCC = " + Station(v.pccStation, v.units); }, {Result},
     false},
    {M::PccAndPt, 15,
     [](const Values& v) { return "PCC = " + Station(v.pccStation, v.units) + "   PT = " + Station(v.ptStation, v.units); }, {Result},
     false},
    {M::PccAndPcc2, 15,
     [](const Values& v) { return "PCC = " + Station(v.pccStation, v.units) + "  PCC2 = " + Station(v.pcc2Station, v.units); }, {Result},
     false},
    {M::Pcc2AndPt, 15,
     [](const Values& v) { return "PCC2 = " + Station(v.pcc2Station, v.units) + "   PT = " + Station(v.ptStation, v.units); }, {Result},
     false},
    {M::BeginningAndEnding, 15,
     [](const Values& v) {
       return "Beginning Sta. = " + Station(v.pcStation, v.units) + "   Ending Sta. = " + Station(v.ptStation, v.units);
     },
     {Result}, false},
    {M::DmsResult, 8, Dms, {AngleResult, Blank65}, true},
    {M::SumOrDifferenceResult, 8, Dms, {AngleResult, Blank65}, true},
    {M::DecimalResult, 8, [](const Values& v) { return FormatReal(v.angle, 9, 4) + " deg"; }, {AngleResult, Blank65},
     true},
    {M::TriangleResult, 8,
     [](const Values& v) { return "The Area of the Triangle is " + FormatReal(v.triangleArea, 10, 4) + " square units"; },
     {AreaResult, Blank65}, true},
    {M::AreaResult, 8, [](const Values& v) { return "The Area is: " + FormatReal(v.area, 10, 4) + " square units"; },
     {AreaResult, Blank65}, true},
    {M::NegativePc, 10, TEXT("P.C. Station is negative:  This is not allowed"), {Error}, true},
    {M::StationOverflow, 10, TEXT("OverFlow of Stations! Pick Another Increment!"), {Error}, true},
    {M::ArcNotUnderTwoTangents, 10, TEXT("Length of arc cannot be longer or equal to\ntwice the tangent distance!"),
     {{2, 0, 48}, {7, 0, 48}}, true},
    {M::ChordNotUnderTwoTangents, 10, TEXT("Long Chord cannot be longer or equal to\ntwice the tangent distance!"),
     {{2, 0, 48}, {7, 0, 48}}, true},
    {M::TangentMiddleOrdinate, 10, TEXT("Error with tangent and middle ordinate lengths"), {Error}, true},
    {M::TangentExternal, 10, TEXT("Error with tangent and external lengths"), {{7, 0, 50}}, true},
    {M::ChordNotUnderArc, 10, TEXT("Long Chord cannot be greater than or equal to\nthe length of arc"),
     {Error, {12, 0, 50}}, true},
    {M::MiddleOrdinateNotUnderArc, 10, TEXT("Middle Ordinate must be less than the length of\narc divide by pi"),
     {Error, {14, 0, 50}}, true},
    {M::MiddleOrdinateNotUnderExternal, 10, TEXT("Middle Ordinate must be less than the external"), {Error}, true},
    {M::ErrorInData, 10, TEXT("Error in Data"), {ErrorInData}, true},
    {M::ErrorInDataRadius, 10, TEXT("Error in Data"), {ErrorInData}, true},
    {M::ErrorInDataSpare, 10, TEXT("Error in Data"), {ErrorInData}, true},
    {M::OffsetOverRadius, 10, TEXT("Offset is larger than radius!"), {{7, 0, 50}}, true},
    {M::KnownPointAtPvc, 8, TEXT("Known point cannot be the PVC"), {{12, 0, 65}, Blank65}, true},
    {M::LengthNotPositive, 8, TEXT("Length of Curve is less than or equal to zero!"), {{11, 0, 65}, Blank65}, true},
    {M::NegativePvc, 8, TEXT("PVC station cannot be negative!"), {{14, 0, 65}, Blank65}, true},
    {M::KnownPointAtOrBeforePvc, 8, TEXT("Known Station cannot be less than or equal to the PVC"),
     {{6, 0, 65}, Blank65}, true},
};

#undef TEXT

const Message* Find(MessageCode code) {
  for (const Message& message : catalogue)
    if (message.code == code) return &message;
  return nullptr;
}

}  // namespace

MessageBand MessageInBand(MessageCode code, const MessageValues& values) {
  const Message* message = Find(code);
  if (message == nullptr) return {};
  const std::string text = message->text(values);
  const bool twoLines = text.find('\n') != std::string::npos;
  return {true,
          message->column,
          PlaceInRow(LineOf(text, 0), message->rows[0]),
          PlaceInRow(LineOf(text, 1), message->rows[1]),
          twoLines || message->rows[1].width > 0,
          message->waits};
}

std::string MessageSentence(MessageCode code, const MessageValues& values) {
  const Message* message = Find(code);
  return message != nullptr ? SentenceOf(message->text(values)) : std::string();
}
