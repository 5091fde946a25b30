#include "entry/messages.h"

#include <string>

#include "core/shared_state.h"
#include "entry/station_notation.h"
#include "entry/value_entry.h"
#include "geometry/real_format.h"
#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"

namespace {

namespace M = MessageName;

std::string Feet(double value) { return FormatReal(value, 1, 4) + " ft"; }
std::string Station(double value) { return FormatStation(value); }

std::string DmsResult() {
  const DmsAngle& a = curveState.deltaDms;
  return "          " + FormatReal(a.degrees, 3, 0) + " deg " + FormatReal(a.minutes, 2, 0) + " min " +
         FormatReal(a.seconds, 4, 4) + " sec ";
}

const std::string blank65(65, ' ');
const char* const errorInData = "            Error in Data                         ";

struct Message {
  MessageCode code;
  int column;
  std::string (*line1)();
  const char* line2;  // nullptr: none
  bool waits;
};

// Lines built from values are functions; fixed texts are written exactly.
#define TEXT(literal) [] { return std::string(literal); }

const Message catalogue[] = {
    {M::LengthOfArc, 20, [] { return " Length of Arc = " + Feet(curveState.lengthOfCurve); }, nullptr, false},
    {M::Radius, 24, [] { return " Radius = " + Feet(curveState.radius); }, nullptr, false},
    {M::PcAndPt, 15,
     [] { return " PC = " + Station(curveState.pcStation) + "   PT = " + Station(curveState.ptStation); }, nullptr,
     false},
    {M::TangentAndArc, 10,
     [] { return "Tangent = " + Feet(curveState.tangent) + "    Length of Arc = " + Feet(curveState.lengthOfCurve); },
     nullptr, false},
    {M::PcAndPcc, 15,
     [] { return " PC = " + Station(curveState.pcStation) + "   PCC = " + Station(curveState.pccStation); }, nullptr,
     false},
    {M::PccAndPt, 15,
     [] { return " PCC = " + Station(curveState.pccStation) + "   PT = " + Station(curveState.ptStation); }, nullptr,
     false},
    {M::PccAndPcc2, 15,
     [] { return " PCC = " + Station(curveState.pccStation) + "  PCC2 = " + Station(curveState.pcc2Station); }, nullptr,
     false},
    {M::Pcc2AndPt, 15,
     [] { return " PCC2 = " + Station(curveState.pcc2Station) + "   PT = " + Station(curveState.ptStation); }, nullptr,
     false},
    {M::BeginningAndEnding, 15,
     [] {
       return " Beginning Sta. = " + Station(curveState.pcStation) + "   Ending Sta. = " +
              Station(curveState.ptStation);
     },
     nullptr, false},
    {M::DmsResult, 8, DmsResult, blank65.c_str(), true},
    {M::SumOrDifferenceResult, 8, DmsResult, blank65.c_str(), true},
    {M::DecimalResult, 8, [] { return "          " + FormatReal(curveState.delta, 9, 4) + " deg "; }, blank65.c_str(),
     true},
    {M::TriangleResult, 8,
     [] { return "     The Area of the Triangle is " + FormatReal(curveState.triangleArea, 10, 4) + " square units "; },
     blank65.c_str(), true},
    {M::AreaResult, 8,
     [] { return "     The Area is: " + FormatReal(curveState.areaResult, 10, 4) + " square units "; }, blank65.c_str(),
     true},
    {M::NegativePc, 10, TEXT("  P.C. Station is negative:  This is not allowed  "), nullptr, true},
    {M::StationOverflow, 10, TEXT("  OverFlow of Stations! Pick Another Increment!   "), nullptr, true},
    {M::ArcNotUnderTwoTangents, 10, TEXT("  Length of arc cannot be longer or equal to    "),
     "       twice the tangent distance!              ", true},
    {M::ChordNotUnderTwoTangents, 10, TEXT("  Long Chord cannot be longer or equal to       "),
     "       twice the tangent distance!              ", true},
    {M::TangentMiddleOrdinate, 10, TEXT("  Error with tangent and middle ordinate lengths  "), nullptr, true},
    {M::TangentExternal, 10, TEXT("       Error with tangent and external lengths    "), nullptr, true},
    {M::ChordNotUnderArc, 10, TEXT("  Long Chord cannot be greater than or equal to   "),
     "            the length of arc                     ", true},
    {M::MiddleOrdinateNotUnderArc, 10, TEXT("  Middle Ordinate must be less than the length of "),
     "              arc divide by pi                    ", true},
    {M::MiddleOrdinateNotUnderExternal, 10, TEXT("  Middle Ordinate must be less than the external  "), nullptr, true},
    {M::ErrorInData, 10, [] { return std::string(errorInData); }, nullptr, true},
    {M::ErrorInDataRadius, 10, [] { return std::string(errorInData); }, nullptr, true},
    {M::ErrorInDataSpare, 10, [] { return std::string(errorInData); }, nullptr, true},
    {M::OffsetOverRadius, 10, TEXT("       Offset is larger than radius!              "), nullptr, true},
    {M::KnownPointAtPvc, 8, TEXT("            Known point cannot be the PVC                        "), blank65.c_str(),
     true},
    {M::LengthNotPositive, 8, TEXT("           Length of Curve is less than or equal to zero!        "),
     blank65.c_str(), true},
    {M::NegativePvc, 8, TEXT("              PVC station cannot be negative!                    "), blank65.c_str(),
     true},
    {M::KnownPointAtOrBeforePvc, 8, TEXT("      Known Station cannot be less than or equal to the PVC      "),
     blank65.c_str(), true},
};

#undef TEXT

}  // namespace

void ShowMessage(MessageCode code) {
  DrawHelpFrame();
  for (const Message& message : catalogue) {
    if (message.code != code) continue;
    HidePointer();
    GotoXY(message.column, 23);
    Write(message.line1());
    if (message.line2 != nullptr) {
      GotoXY(message.column, 24);
      Write(message.line2);
    }
    ShowPointer();
    if (message.waits) WaitKeyOrButton(CancelFlag);
    return;
  }
}
