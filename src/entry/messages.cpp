#include "entry/messages.h"

#include <string>

#include "shell/shared_state.h"
#include "lines/report_text.h"
#include "numbers/station_notation.h"
#include "entry/value_entry.h"
#include "numbers/real_format.h"
#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"

namespace {

namespace M = MessageName;

std::string Feet(double value) { return FormatReal(value, 1, 4) + " ft"; }
std::string Station(double value) { return FormatStation(value); }

std::string DmsResult(const CurveState& c) {
  const DmsAngle& a = c.deltaDms;
  return "          " + DmsText(a, 4, 4) + " ";
}

const std::string blank65(65, ' ');
const char* const errorInData = "            Error in Data                         ";

struct Message {
  MessageCode code;
  int column;
  std::string (*line1)(const CurveState&);
  const char* line2;  // nullptr: none
  bool waits;
};

// Lines built from values are functions; fixed texts are written exactly.
#define TEXT(literal) [](const CurveState&) { return std::string(literal); }

const Message catalogue[] = {
    {M::LengthOfArc, 20, [](const CurveState& c) { return " Length of Arc = " + Feet(c.lengthOfCurve); }, nullptr, false},
    {M::Radius, 24, [](const CurveState& c) { return " Radius = " + Feet(c.radius); }, nullptr, false},
    {M::PcAndPt, 15,
     [](const CurveState& c) { return " PC = " + Station(c.pcStation) + "   PT = " + Station(c.ptStation); }, nullptr,
     false},
    {M::TangentAndArc, 10,
     [](const CurveState& c) { return "Tangent = " + Feet(c.tangent) + "    Length of Arc = " + Feet(c.lengthOfCurve); },
     nullptr, false},
    {M::PcAndPcc, 15,
     [](const CurveState& c) { return " PC = " + Station(c.pcStation) + "   PCC = " + Station(c.pccStation); }, nullptr,
     false},
    {M::PccAndPt, 15,
     [](const CurveState& c) { return " PCC = " + Station(c.pccStation) + "   PT = " + Station(c.ptStation); }, nullptr,
     false},
    {M::PccAndPcc2, 15,
     [](const CurveState& c) { return " PCC = " + Station(c.pccStation) + "  PCC2 = " + Station(c.pcc2Station); }, nullptr,
     false},
    {M::Pcc2AndPt, 15,
     [](const CurveState& c) { return " PCC2 = " + Station(c.pcc2Station) + "   PT = " + Station(c.ptStation); }, nullptr,
     false},
    {M::BeginningAndEnding, 15,
     [](const CurveState& c) {
       return " Beginning Sta. = " + Station(c.pcStation) + "   Ending Sta. = " +
              Station(c.ptStation);
     },
     nullptr, false},
    {M::DmsResult, 8, DmsResult, blank65.c_str(), true},
    {M::SumOrDifferenceResult, 8, DmsResult, blank65.c_str(), true},
    {M::DecimalResult, 8, [](const CurveState& c) { return "          " + FormatReal(c.delta, 9, 4) + " deg "; }, blank65.c_str(),
     true},
    {M::TriangleResult, 8,
     [](const CurveState& c) { return "     The Area of the Triangle is " + FormatReal(c.triangleArea, 10, 4) + " square units "; },
     blank65.c_str(), true},
    {M::AreaResult, 8,
     [](const CurveState& c) { return "     The Area is: " + FormatReal(c.areaResult, 10, 4) + " square units "; }, blank65.c_str(),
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
    {M::ErrorInData, 10, [](const CurveState& c) { return std::string(errorInData); }, nullptr, true},
    {M::ErrorInDataRadius, 10, [](const CurveState& c) { return std::string(errorInData); }, nullptr, true},
    {M::ErrorInDataSpare, 10, [](const CurveState& c) { return std::string(errorInData); }, nullptr, true},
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

namespace {

const Message* Find(MessageCode code) {
  for (const Message& message : catalogue)
    if (message.code == code) return &message;
  return nullptr;
}

}  // namespace

MessageLines MessageText(MessageCode code, const CurveState& curve) {
  const Message* message = Find(code);
  if (message == nullptr) return {};
  return {message->line1(curve), message->line2 != nullptr ? message->line2 : ""};
}

std::string MessageSentence(MessageCode code, const CurveState& curve) {
  const MessageLines lines = MessageText(code, curve);
  return Sentence({lines.first, lines.second});
}

std::string Sentence(std::initializer_list<std::string_view> lines) {
  std::string sentence;
  for (std::string_view line : lines) {
    std::string text(line);
    for (std::string_view noise : {"│", "<Hit any key to continue>"})
      for (auto at = text.find(noise); at != std::string::npos; at = text.find(noise)) text.erase(at, noise.size());
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) continue;
    const auto end = text.find_last_not_of(' ');
    if (!sentence.empty()) sentence += ' ';
    sentence += text.substr(begin, end - begin + 1);
  }
  for (auto at = sentence.find("  "); at != std::string::npos; at = sentence.find("  ")) sentence.erase(at, 1);
  return sentence;
}

void ShowMessage(MessageCode code) {
  DrawHelpFrame();
  const Message* message = Find(code);
  if (message == nullptr) return;
  const MessageLines lines = MessageText(code, curveState);
  HidePointer();
  GotoXY(message->column, 23);
  Write(lines.first);
  if (message->line2 != nullptr) {
    GotoXY(message->column, 24);
    Write(lines.second);
  }
  ShowPointer();
  if (message->waits) WaitKeyOrButton(CancelFlag);
}
