#include "compound/compound_report.h"

#include "compound/compound_geometry.h"
#include "lines/report_text.h"
#include "numbers/real_format.h"
#include "numbers/station_notation.h"

namespace {

enum class RowKind { Rule, Angle, Length, Gap, Total };

struct ReportRow {
  RowKind kind;
  int fromArcs;  // shown when the curve has at least this many arcs
  const char* label;
  const DmsAngle CompoundCurve::*angle;
  double (*value)(const CompoundCurve&);
};

double Radius1(const CompoundCurve& s) { return s.radius1; }
double Radius2(const CompoundCurve& s) { return s.radius2; }
double Radius3(const CompoundCurve& s) { return s.radius3; }
double Tangent1(const CompoundCurve& s) { return s.tangent1; }
double Tangent2(const CompoundCurve& s) { return s.tangent2; }
double Tangent3(const CompoundCurve& s) { return s.tangent3; }
double Length1(const CompoundCurve& s) { return ArcLength(s.radius1, s.delta1); }
double Length2(const CompoundCurve& s) { return ArcLength(s.radius2, s.delta2); }
double Length3(const CompoundCurve& s) { return ArcLength(s.radius3, s.delta3); }
double PcToPi(const CompoundCurve& s) { return s.tangentPcPi; }
double PiToPt(const CompoundCurve& s) { return s.tangentPiPt; }

const ReportRow reportRows[] = {
    {RowKind::Rule, 2, nullptr, nullptr, nullptr},
    {RowKind::Angle, 2, "     Arc One:  Delta 1 = ", &CompoundCurve::delta1Dms, nullptr},
    {RowKind::Length, 2, "              Radius 1 = ", nullptr, Radius1},
    {RowKind::Length, 2, "             Tangent 1 = ", nullptr, Tangent1},
    {RowKind::Length, 2, "          Arc Length 1 = ", nullptr, Length1},
    {RowKind::Angle, 2, "     Arc Two:  Delta 2 = ", &CompoundCurve::delta2Dms, nullptr},
    {RowKind::Length, 2, "              Radius 2 = ", nullptr, Radius2},
    {RowKind::Length, 2, "             Tangent 2 = ", nullptr, Tangent2},
    {RowKind::Length, 2, "          Arc Length 2 = ", nullptr, Length2},
    {RowKind::Angle, 3, "   Arc Three:  Delta 3 = ", &CompoundCurve::delta3Dms, nullptr},
    {RowKind::Length, 3, "              Radius 3 = ", nullptr, Radius3},
    {RowKind::Length, 3, "             Tangent 3 = ", nullptr, Tangent3},
    {RowKind::Length, 3, "          Arc Length 3 = ", nullptr, Length3},
    {RowKind::Gap, 2, nullptr, nullptr, nullptr},
    {RowKind::Total, 2, "     Tangent from PC to PI =  ", nullptr, PcToPi},
    {RowKind::Total, 2, "     Tangent from PI to PT =  ", nullptr, PiToPt},
    {RowKind::Rule, 2, nullptr, nullptr, nullptr},
};

std::string RowText(const ReportRow& row, const CompoundCurve& state) {
  switch (row.kind) {
    case RowKind::Rule:
      return ReportRule();
    case RowKind::Angle: {
      // As typed: the seconds are not carried into the minutes.
      const DmsAngle& a = state.*row.angle;
      return row.label + DmsText(a, 4, 2) + " ";
    }
    case RowKind::Length:
      return row.label + FormatReal(row.value(state), 9, IsMetric(state.units) ? 3 : 4) + std::string(26, ' ');
    case RowKind::Gap:
      return std::string(56, ' ');
    case RowKind::Total:
      return row.label + FormatReal(row.value(state), 9, IsMetric(state.units) ? 3 : 4) + std::string(20, ' ');
  }
  return {};
}

}  // namespace

std::vector<std::string> CompoundReportLines(const CompoundCurve& state, int arcCount) {
  std::vector<std::string> lines;
  for (const ReportRow& row : reportRows)
    if (arcCount >= row.fromArcs) lines.push_back(RowText(row, state));
  return lines;
}

std::string CompoundDefinitionNote(const CompoundCurve& state) {
  return state.degreeDefinition == DegreeDefinition::Chord ? "  Stationed along 100-ft chords (chord definition)" : "";
}

std::string CompoundReportNote(const CompoundCurve& state) {
  std::string note;
  if (state.units != Units::Feet) note = std::string("  Stations and lengths in ") + UnitsWord(state.units);
  return note + CompoundDefinitionNote(state);
}

PrintedDocument PrintedCompoundReport(const CompoundCurve& state, int arcCount) {
  const std::vector<std::string> lines = CompoundReportLines(state, arcCount);
  PrintedDocument printed;
  if (const std::string note = CompoundReportNote(state); !note.empty()) printed.Line(note);
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) printed.Line(lines[i]);
  printed.EndOfReport();
  return printed;
}

PrintedDocument PrintedArcTitle(const char* title, double offset, Units units) {
  PrintedDocument printed;
  if (offset == 0.0) return printed;
  printed.Line(title);
  printed.Line("Offset = " + FormatReal(offset, 1, LengthPlaces(units, 4)));
  return printed;
}

const CompoundArcStretch& ArcStretch(int arcCount, int arc) {
  static const CompoundArcStretch twoArcs[] = {
      {&CompoundCurve::pcStation, &CompoundCurve::pccStation, 'e', "****Arc from PC to PCC****"},
      {&CompoundCurve::pccStation, &CompoundCurve::ptStation, 'b', "****Arc from PCC to PT****"},
  };
  static const CompoundArcStretch threeArcs[] = {
      {&CompoundCurve::pcStation, &CompoundCurve::pccStation, 'e', "****Arc from PC to PCC1****"},
      {&CompoundCurve::pccStation, &CompoundCurve::pcc2Station, 'c', "****Arc from PCC1 to PCC2****"},
      {&CompoundCurve::pcc2Station, &CompoundCurve::ptStation, 'd', "****Arc from PCC2 to PT****"},
  };
  return arcCount == 3 ? threeArcs[arc] : twoArcs[arc];
}

std::vector<CompoundKeyStation> CompoundKeyStations(const CompoundCurve& s, int arcCount) {
  if (arcCount == 3)
    return {{"PC", s.pcStation}, {"PCC1", s.pccStation}, {"PCC2", s.pcc2Station}, {"PI", s.piStation},
            {"PT", s.ptStation}};
  return {{"PC", s.pcStation}, {"PCC", s.pccStation}, {"PI", s.piStation}, {"PT", s.ptStation}};
}

PrintedDocument PrintedCompoundKeyStations(const CompoundCurve& s, int arcCount) {
  PrintedDocument printed;
  for (const CompoundKeyStation& key : CompoundKeyStations(s, arcCount)) {
    std::string name = key.name;
    name.resize(4, ' ');
    printed.Line("  " + name + " Station = " + FormatStation(key.station, s.units));
  }
  return printed;
}
