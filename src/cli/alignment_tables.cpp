/*
 * Turns an AlignmentSolved into the alignment command's tables and point file. Each part fills a
 * DataTable for csv and json and, when printed is true, matching text lines. The positions are
 * already computed in AlignmentSolved, so these functions mostly format them, looking up profile
 * elevations as they go. Stations are written through StationOf or StationRefText so that
 * equations and regions show. Coordinates get four places, and lengths get two in feet or three in
 * metric units. StakedPoints and PnezdText walk the stake rows in the same order: the centre line,
 * then each offset left and right, then the --at points.
 */
#include <cmath>
#include <string>

#include "cli/alignment_answers.h"
#include "cli/cli_errors.h"
#include "cli/coordinate_list.h"
#include "numbers/angles.h"
#include "numbers/dms_text.h"
#include "numbers/number_text.h"
#include "numbers/real_format.h"
#include "numbers/station_notation.h"
#include "cli/json_writer.h"
#include "plan/bearing.h"
#include "plan/coordinate_table.h"

namespace {

// Lengths to the hundredth of a foot or the thousandth of a metre;
// coordinates to four places in every unit, as the coordinate lists.
int LengthPlaces(Units units) { return IsMetric(units) ? 3 : 2; }
constexpr int CoordinatePlaces = 4;

// Feet keeps a plain station column. Any other unit appends its short name, so that the column
// name states the unit.
std::string StationColumn(Units units) {
  return units == Units::Feet ? std::string("station") : std::string("station_") + UnitsShortName(units);
}

// The DmsWidths pad degrees, minutes and seconds to fixed widths, so angles line up in the printed
// text.
std::string AngleText(long double degrees) {
  DmsAngle dms;
  DecimalToDms((double)degrees, dms.degrees, dms.minutes, dms.seconds);
  return DmsText(dms, DmsWidths{1, 2, 5, 2});
}

// Degrees and the azimuth written d m s, for the text.
std::string AzimuthText(long double degrees) {
  DmsAngle dms;
  // The value is wrapped into the full circle before conversion, so a negative or overlarge
  // azimuth still reads as a bearing from north.
  DecimalToDms((double)FullCircle(degrees), dms.degrees, dms.minutes, dms.seconds);
  // Keeps the written degrees under 360 should the conversion produce 360.
  if (dms.degrees >= 360.0) dms.degrees -= 360.0;
  return DmsText(dms, DmsWidths{3, 2, 5, 2});
}

// Text at or past the width is returned whole, never cut: a long value pushes the columns along
// rather than losing digits.
std::string Padded(const std::string& text, std::size_t width, bool right = true) {
  if (text.size() >= width) return text;
  return right ? std::string(width - text.size(), ' ') + text : text + std::string(width - text.size(), ' ');
}

struct Stationed {
  double station;
  std::string text;
};

Stationed StationOf(const Alignment& a, long double distance, Units units) {
  // The distance is clamped to the alignment before its station is looked up. Past the POE, the
  // excess is added on: a PI 30 beyond a POE at station 2500 reads 2530. A negative distance is
  // clamped to the POB with nothing added.
  StationRef ref = StationAt(a.stationing, std::fmax(0.0L, std::fmin(distance, a.length)));
  // A PI past the POE (a wide curve at the last leg) counts on from there.
  if (distance > a.length) ref.station += (double)(distance - a.length);
  return {ref.station, StationRefText(a.stationing, ref, units)};
}

// The size a located point's offset is reckoned against: its coordinates.
double Scale(const PlanPoint& p) { return std::fmax(1.0, std::fmax(std::fabs((double)p.north), std::fabs((double)p.east))); }

// PI rows (element -1) get an empty element name.
const char* ElementName(const StakeRow& row) { return row.element < 0 ? "" : ElementKindName(row.kind); }

// Empty both when there is no profile and when the profile's At has no point for the station.
std::optional<ProfilePoint> ProfileAt(const AlignmentSolved& s, double station) {
  if (!s.in.profile) return std::nullopt;
  return s.in.profile->At(station);
}

std::string Length(double value, Units units) { return FormatReal(value, 0, LengthPlaces(units)); }

// The point names of the report: the first and last rows are the ends.
const char* PointName(std::size_t i, std::size_t count) { return i == 0 ? "POB" : i + 1 == count ? "POE" : "PI"; }

// An alignment of elements without PIs (a file's CoordGeom): each element
// with its stations, length, radii and direction.
CommandPart ElementsReport(const AlignmentSolved& s, bool printed) {
  // Reports a LandXML CoordGeom that has no PIs. Each element gets a data row with its stations,
  // length, radii (empty for a zero curvature), turn and start direction, and, when printed, a
  // text line with INF for a straight end.
  const Alignment& a = s.in.alignment;
  const Units units = s.in.units;
  const char* unit = UnitsShortName(units);
  CommandPart part;
  DataTable& data = part.data;
  data.columns = {"element", "kind", StationColumn(units), "station_text", "length",
                  "start_radius", "end_radius", "turn", "start_azimuth", "start_bearing", "north", "east"};
  if (printed) {
    part.printed.Line("Alignment of " + std::to_string(a.elements.size()) + " elements: length " +
                      Length((double)a.length, units) + " " + unit + ", " + StationOf(a, 0.0L, units).text + " to " +
                      StationOf(a, a.length, units).text);
    part.printed.Line();
  }
  // Zero curvature is a straight end, with no finite radius: an empty cell in the data, INF in the
  // text.
  auto radius = [](long double curvature) {
    return curvature == 0.0L ? DataCell() : DataCell((double)(1.0L / std::fabs(curvature)));
  };
  auto radiusText = [&](long double curvature) {
    return curvature == 0.0L ? std::string("INF") : Length((double)(1.0L / std::fabs(curvature)), units);
  };
  for (std::size_t i = 0; i < a.elements.size(); ++i) {
    const Element& e = a.elements[i];
    // startDistance is indexed with elements, and the start azimuth is turned to degrees and
    // wrapped into the full circle.
    const long double begin = a.startDistance[i], azimuth = FullCircle(e.startAzimuth * RadToDeg);
    const Stationed from = StationOf(a, begin, units), to = StationOf(a, begin + e.length, units);
    // A positive turn is written as right and any other as left; lines get no turn.
    const long double turn = TurnOf(e);
    data.rows.push_back({(double)(i + 1), ElementKindName(e.kind), from.station, from.text,
                         (double)e.length, radius(e.startCurvature), radius(e.endCurvature),
                         e.kind == ElementKind::Line ? DataCell() : DataCell(turn > 0.0L ? "right" : "left"),
                         (double)azimuth, BearingText(azimuth), (double)e.start.north, (double)e.start.east});
    if (!printed) continue;
    std::string line = std::to_string(i + 1) + " " + ElementKindName(e.kind) + "  " + from.text + " to " + to.text +
                       "  length " + Length((double)e.length, units) + " " + unit + "  from " + BearingText(azimuth);
    if (e.kind == ElementKind::Arc) line += "  R " + radiusText(e.startCurvature);
    if (e.kind == ElementKind::Spiral) line += "  R " + radiusText(e.startCurvature) + " to " + radiusText(e.endCurvature);
    if (e.kind != ElementKind::Line) line += turn > 0.0L ? " right" : " left";
    part.printed.Line(line);
  }
  return part;
}

}  // namespace

CommandPart ReportPart(const AlignmentSolved& s, bool printed) {
  const Alignment& a = s.in.alignment;
  const Units units = s.in.units;
  // An alignment with neither PI rows nor curves can only be described element by element, so it
  // goes to ElementsReport.
  if (s.in.pis.empty() && a.curves.empty()) return ElementsReport(s, printed);
  // The PIs from the alignment itself (a file's alignment has no PI rows):
  // its ends, and the PI of each curve between.
  std::vector<PiRow> pis;
  // The POB and POE come from the first and last key points. Their names come from the CSV's first
  // and last rows when a PI CSV was read, and are empty otherwise.
  pis.push_back({s.in.pis.empty() ? "" : s.in.pis.front().name, a.keyPoints.front().point.north,
                 a.keyPoints.front().point.east, 0, 0, 0});
  for (const PiCurve& c : a.curves) pis.push_back({c.name, c.pi.north, c.pi.east, 0, 0, 0});
  pis.push_back({s.in.pis.empty() ? "" : s.in.pis.back().name, a.keyPoints.back().point.north,
                 a.keyPoints.back().point.east, 0, 0, 0});
  const std::size_t n = pis.size();
  const char* unit = UnitsShortName(units);
  auto distanceOf = [&](std::size_t i) -> long double {
    // The POB sits at 0 and the POE at the length. An interior row i reads piPoints[i - 1], whose
    // distance can lie past the POE; StationOf counts on for that.
    return i == 0 ? 0.0L : i + 1 == n ? a.length : a.piPoints[i - 1].distance;
  };
  // Where the tangent before row i begins and ends.
  auto tangentFrom = [&](std::size_t i) { return i == 1 ? 0.0L : a.curves[i - 2].endDistance; };
  // The tangent before row i runs from the previous curve's end (0 for the first row) to this
  // curve's begin (the length at the POE). For example, with one curve ending at 400 and the next
  // beginning at 900, the tangent before that next PI is 500 long. Row i's curve is curves[i - 1].
  auto tangentTo = [&](std::size_t i) { return i + 1 == n ? a.length : a.curves[i - 1].beginDistance; };

  // A row for each PI (with its curve and the tangent before it), then a row
  // for each of its curve's points on the centre line.
  CommandPart part;
  DataTable& data = part.data;
  data.columns = {"point", "pi", "north", "east", StationColumn(units), "station_text", "tangent_length",
                  "tangent_azimuth", "tangent_bearing", "curve", "turn", "delta", "radius", "degree_of_curve",
                  "tangent_in", "tangent_out", "curve_length", "external", "middle_ordinate", "long_chord",
                  "circular_delta", "circular_length"};
  // Nine values per spiral side follow the 22 base columns, making 40 columns in all.
  for (const char* side : {"spiral_in", "spiral_out"})
    for (const char* value : {"length", "theta", "x", "y", "p", "k", "long_tangent", "short_tangent", "tangent"})
      data.columns.push_back(std::string(side) + "_" + value);
  // Every row is sized to the full column count up front, so cells further along can be set by
  // index and a row without a curve stays as wide as the others.
  auto pointRow = [&](const std::string& point, const std::string& pi, const PlanPoint& at, long double distance) {
    const Stationed st = StationOf(a, distance, units);
    std::vector<DataCell> row = {point, pi, (double)at.north, (double)at.east, st.station, st.text};
    row.resize(data.columns.size());
    return row;
  };

  PrintedDocument& doc = part.printed;
  if (printed) {
    doc.Line("Alignment of " + std::to_string(n) + " points: length " + Length((double)a.length, units) + " " + unit +
             ", " + StationOf(a, 0.0L, units).text + " to " + StationOf(a, a.length, units).text);
    doc.Line();
  }
  for (std::size_t i = 0; i < n; ++i) {
    const PlanPoint pi = {pis[i].north, pis[i].east};
    // PointName calls the first row POB, the last POE and every other row PI.
    std::vector<DataCell> row = pointRow(PointName(i, n), pis[i].name, pi, distanceOf(i));
    const std::string station = StationOf(a, distanceOf(i), units).text;
    if (i > 0) {
      // The tangent length is cleaned of round-off relative to the alignment's length before it is
      // written.
      const long double length = WithoutRoundOff((double)(tangentTo(i) - tangentFrom(i)), (double)a.length);
      const long double azimuth = AzimuthBetween({pis[i - 1].north, pis[i - 1].east}, pi);
      row[6] = (double)length;
      row[7] = (double)azimuth;
      row[8] = BearingText(azimuth);
      if (printed)
        doc.Line("  Tangent " + Length((double)length, units) + " " + unit + "  azimuth " + AzimuthText(azimuth) +
                 "  bearing " + BearingText(azimuth));
    }
    if (printed)
      doc.Line(std::string(PointName(i, n)) + " " + pis[i].name + "  N " +
               FormatReal((double)pi.north, 0, CoordinatePlaces) + "  E " +
               FormatReal((double)pi.east, 0, CoordinatePlaces) + "  station " + station);
    const bool between = i > 0 && i + 1 < n;
    const PiCurve* c = between ? &a.curves[i - 1] : nullptr;
    // An angle point still has a turn and a delta, recorded with curve none. The two ends (c null)
    // take only their coordinates and tangent.
    if (c == nullptr || !c->curve) {
      if (c != nullptr) {
        row[9] = "none";
        row[10] = c->turn == Turn::Right ? "right" : "left";
        row[11] = (double)c->delta;
        if (printed)
          doc.Line("  Delta " + AngleText(c->delta) + (c->turn == Turn::Right ? " right" : " left") +
                   ", an angle point: no curve");
      }
      data.rows.push_back(std::move(row));
      continue;
    }
    const bool spiral = c->in.length > 0.0L || c->out.length > 0.0L;
    // k walks the columns from the curve type at index 9: thirteen curve cells take it to 22, then
    // each spiral side adds nine, or skips nine when the side has no length, so the columns stay
    // aligned and k ends at 40.
    std::size_t k = 9;
    for (DataCell cell :
         {DataCell(spiral ? "spiral" : "simple"), DataCell(c->turn == Turn::Right ? "right" : "left"),
          DataCell((double)c->delta), DataCell((double)c->radius),
          IsMetric(units) ? DataCell() : DataCell((double)c->degreeOfCurve), DataCell((double)c->tangentIn),
          DataCell((double)c->tangentOut), DataCell((double)(c->endDistance - c->beginDistance)),
          DataCell((double)c->external), DataCell((double)c->middleOrdinate), DataCell((double)c->longChord),
          DataCell((double)c->circularDelta), DataCell((double)c->circularLength)})
      row[k++] = cell;
    for (const SpiralSide* side : {&c->in, &c->out}) {
      if (side->length > 0.0L)
        for (long double value : {side->length, side->theta, side->x, side->y, side->p, side->k, side->longTangent,
                                  side->shortTangent, side->tangent})
          row[k++] = (double)value;
      else
        k += 9;
    }
    data.rows.push_back(std::move(row));
    // The curve's points on the centre line: TS (or PC), SC, CS, ST (or PT).
    std::string stations;
    // A tolerance for matching key points to the curve's distance range, scaled to the road: for a
    // length of 5000 it is 5e-6, and for any road up to 1 long it is 1e-9.
    const long double slack = 1e-9L * std::fmax(1.0L, a.length);
    // Key points are kept only when they carry this curve's PI name and fall within its distances,
    // so each curve's TS, SC, CS and ST rows follow its own PI row.
    for (const KeyPoint& kp : a.keyPoints) {
      if (kp.piName != c->name || kp.distance < c->beginDistance - slack || kp.distance > c->endDistance + slack)
        continue;
      data.rows.push_back(pointRow(kp.name, c->name, kp.point, kp.distance));
      stations += "  " + kp.name + " " + StationOf(a, kp.distance, units).text;
    }
    if (!printed) continue;
    doc.Line("  Delta " + AngleText(c->delta) + (c->turn == Turn::Right ? " right" : " left") +
             (spiral ? ", a spiral curve" : ", a simple curve"));
    std::string elements = "  R " + Length((double)c->radius, units);
    if (!IsMetric(units)) elements += "  D " + AngleText(c->degreeOfCurve);
    if (spiral)
      elements += "  Lc " + Length((double)c->circularLength, units) + "  Delta c " + AngleText(c->circularDelta) +
                  "  Es " + Length((double)c->external, units);
    else
      elements += "  T " + Length((double)c->tangentIn, units) + "  L " + Length((double)c->circularLength, units) +
                  "  E " + Length((double)c->external, units) + "  M " + Length((double)c->middleOrdinate, units) +
                  "  LC " + Length((double)c->longChord, units);
    doc.Line(elements);
    const struct {
      const char* name;
      const SpiralSide& side;
    } sides[] = {{"Spiral in ", c->in}, {"Spiral out", c->out}};
    for (const auto& [name, side] : sides) {
      // A simple curve prints no spiral lines at all; on a spiral curve, a side without a spiral
      // still prints its tangent.
      if (!spiral) break;
      if (side.length <= 0.0L) {
        doc.Line(std::string("  ") + name + "  none: T " + Length((double)side.tangent, units));
        continue;
      }
      doc.Line(std::string("  ") + name + "  Ls " + Length((double)side.length, units) + "  theta s " +
               AngleText(side.theta) + "  X " + Length((double)side.x, units) + "  Y " + Length((double)side.y, units) +
               "  p " + Length((double)side.p, units) + "  k " + Length((double)side.k, units) + "  T " +
               Length((double)side.tangent, units));
    }
    doc.Line(stations);
  }
  return part;
}

CommandPart StationsPart(const AlignmentSolved& s, bool printed) {
  const Alignment& a = s.in.alignment;
  const Units units = s.in.units;
  const bool profile = s.in.profile.has_value();
  CommandPart part;
  DataTable& data = part.data;
  data.columns = {StationColumn(units), "station_text", "point", "element", "north", "east", "azimuth"};
  if (profile) data.columns.insert(data.columns.end(), {"elevation", "grade"});
  // Each offset adds five columns, numbered from 1: the distance, then the left and right northing
  // and easting.
  for (std::size_t k = 1; k <= s.offsets.size(); ++k) {
    const std::string n = std::to_string(k);
    data.columns.insert(data.columns.end(), {"offset" + n, "left" + n + "_north", "left" + n + "_east",
                                             "right" + n + "_north", "right" + n + "_east"});
  }
  std::string heading = Padded("Station", 14) + "  " + Padded("Point", 8, false) + Padded("Element", 7, false) + "  " +
                        Padded("Northing", 14) + "  " + Padded("Easting", 14) + "  " + Padded("Azimuth", 20);
  if (profile) heading += "  " + Padded("Elevation", 10) + "  " + Padded("Grade %", 8);
  for (double offset : s.offsets) {
    const std::string d = NumberText(offset);
    heading += "  " + Padded(d + "L Northing", 14) + "  " + Padded(d + "L Easting", 14) + "  " +
               Padded(d + "R Northing", 14) + "  " + Padded(d + "R Easting", 14);
  }
  if (printed) {
    if (profile) part.printed.Line("Offset points carry the centre line's elevation: cross slopes are not modelled.");
    part.printed.Line(heading);
  }
  for (const StakeRow& r : s.stake) {
    const std::string text = StationRefText(a.stationing, r.station, units);
    std::vector<DataCell> row = {r.station.station, text, r.label, ElementName(r), (double)r.point.north,
                                 (double)r.point.east};
    // PI rows from --with-pis have no element, so their azimuth cell is empty.
    row.push_back(r.element < 0 ? DataCell() : DataCell((double)r.azimuth));
    std::string line = Padded(text, 14) + "  " + Padded(r.label, 8, false) + Padded(ElementName(r), 7, false) + "  " +
                       FormatReal((double)r.point.north, 14, CoordinatePlaces) + "  " +
                       FormatReal((double)r.point.east, 14, CoordinatePlaces) + "  " +
                       Padded(r.element < 0 ? "" : AzimuthText(r.azimuth), 20);
    if (profile) {
      const std::optional<ProfilePoint> z = ProfileAt(s, r.station.station);
      row.push_back(z ? DataCell(z->elevation) : DataCell());
      row.push_back(z ? DataCell(z->gradePercent) : DataCell());
      line += "  " + (z ? FormatReal(z->elevation, 10, 3) : std::string(10, ' ')) + "  " +
              (z ? FormatReal(z->gradePercent, 8, 4) : std::string(8, ' '));
    }
    for (std::size_t k = 0; k < s.offsets.size(); ++k) {
      row.push_back(s.offsets[k]);
      // PI rows carry no offset pairs. Their missing pairs are filled with four empty cells, so
      // every row has the same number of columns.
      if (k < r.offsets.size()) {
        const OffsetPair& p = r.offsets[k];
        row.insert(row.end(), {(double)p.left.north, (double)p.left.east, (double)p.right.north, (double)p.right.east});
        for (const PlanPoint* q : {&p.left, &p.right})
          line += "  " + FormatReal((double)q->north, 14, CoordinatePlaces) + "  " +
                  FormatReal((double)q->east, 14, CoordinatePlaces);
      } else {
        row.insert(row.end(), 4, DataCell());
      }
    }
    // Trailing blanks left by empty columns are trimmed from the printed line.
    line.erase(line.find_last_not_of(' ') + 1);
    if (printed) part.printed.Line(line);
    data.rows.push_back(std::move(row));
  }
  return part;
}

CommandPart ProfilePart(const AlignmentSolved& s, bool printed) {
  // The profile part is refused outright when no profile built, giving the build error if there
  // was one, otherwise the missing --profile.
  if (!s.in.profile)
    throw CheckFailure(s.in.profileError.empty() ? "--show profile: give the profile with --profile FILE"
                                                 : s.in.profileError);
  const Profile& profile = *s.in.profile;
  const Units units = s.in.units;
  // A row for each PVI, and for each vertical curve its PVC and PVT around it.
  CommandPart part;
  DataTable& data = part.data;
  data.columns = {"pvi", "point", StationColumn(units), "station_text", "elevation", "grade_in", "grade_out",
                  "curve", "length_in", "length_out", "radius", "k", "shape"};
  if (printed)
    part.printed.Line(Padded("PVI", 4) + "  " + Padded("Point", 5, false) + Padded("Station", 12) + "  " +
                      Padded("Elevation", 10) + "  " + Padded("Grade in %", 10) + "  " + Padded("Grade out %", 11) +
                      "  " + Padded("Curve", 16, false) + Padded("Length", 10) + "  " + Padded("K", 9));
  const std::vector<ProfilePvi>& pvis = profile.pvis;
  // The grade lines between PVIs as the profile states them.
  auto grade = [&](std::size_t from) {
    // The grade in percent between PVI from and the next: from station 1000 at elevation 100 to
    // station 1500 at 105 gives (5 / 500) * 100 = 1.0.
    return (pvis[from + 1].elevation - pvis[from].elevation) / (pvis[from + 1].station - pvis[from].station) * 100.0;
  };
  auto add = [&](std::size_t pvi, const char* point, double station, double elevation) {
    std::vector<DataCell> row = {(double)(pvi + 1), point, station, FormatStation(station, units), elevation};
    row.resize(data.columns.size());
    data.rows.push_back(std::move(row));
    return Padded(std::to_string(pvi + 1), 4) + "  " + Padded(point, 5, false) +
           Padded(FormatStation(station, units), 12) + "  " + FormatReal(elevation, 10, 3);
  };
  for (std::size_t i = 0; i < pvis.size(); ++i) {
    const ProfileCurve* c = nullptr;
    // The PVI's curve is found by a scan of the curves; if two named the same PVI, the last would
    // win.
    for (const ProfileCurve& curve : profile.curves)
      if (curve.pvi == i) c = &curve;
    if (c != nullptr) {
      const std::string line = add(i, "PVC", c->pvcStation, c->pvcElevation);
      if (printed) part.printed.Line(line);
    }
    std::string line = add(i, "PVI", pvis[i].station, pvis[i].elevation);
    // Taken right after the PVI row is pushed, and used before the PVT row is added, because that
    // later push_back may reallocate rows and leave this reference dangling.
    std::vector<DataCell>& row = data.rows.back();
    if (i > 0) row[5] = grade(i - 1);
    if (i + 1 < pvis.size()) row[6] = grade(i);
    line += "  " + (i > 0 ? FormatReal(grade(i - 1), 10, 4) : std::string(10, ' ')) + "  " +
            (i + 1 < pvis.size() ? FormatReal(grade(i), 11, 4) : std::string(11, ' '));
    if (c != nullptr) {
      // The lengths in and out are measured from the PVC and PVT stations, so the printed length
      // is the whole curve, in plus out.
      const double in = c->pviStation - c->pvcStation, out = c->pvtStation - c->pviStation;
      row[7] = VerticalCurveShapeName(c->shape);
      row[8] = in;
      row[9] = out;
      if (c->shape == VerticalCurveShape::Circular) row[10] = c->radius;
      if (c->k) row[11] = *c->k;
      row[12] = c->crest ? "crest" : "sag";
      line += "  " + Padded(std::string(VerticalCurveShapeName(c->shape)) + (c->crest ? " crest" : " sag"), 16, false) +
              FormatReal(in + out, 10, LengthPlaces(units)) + "  " + (c->k ? FormatReal(*c->k, 9, 2) : "");
    }
    line.erase(line.find_last_not_of(' ') + 1);
    if (printed) part.printed.Line(line);
    if (c != nullptr) {
      const std::string end = add(i, "PVT", c->pvtStation, c->pvtElevation);
      if (printed) part.printed.Line(end);
    }
  }
  return part;
}

CommandPart AtPart(const AlignmentSolved& s, bool printed) {
  const Units units = s.in.units;
  const bool profile = s.in.profile.has_value();
  CommandPart part;
  DataTable& data = part.data;
  data.columns = {"given", StationColumn(units), "station_text", "offset", "north", "east", "azimuth", "element",
                  "element_number"};
  if (profile) data.columns.insert(data.columns.end(), {"elevation", "grade"});
  for (const AtAnswer& at : s.at) {
    const AlignmentPoint& p = at.point;
    const std::string text = StationRefText(s.in.alignment.stationing, at.station, units);
    std::vector<DataCell> row = {at.given,           at.station.station,      text,
                                 at.offset,          (double)p.point.north,   (double)p.point.east,
                                 (double)p.azimuth,  ElementKindName(p.kind), (double)(p.element + 1)};
    // An offset of zero reads CL; a positive one is right (R) and a negative one left (L), written
    // as a distance without its sign.
    std::string line = text + (at.offset == 0.0 ? std::string(" CL")
                                                : " offset " + Length(std::fabs(at.offset), units) +
                                                      (at.offset > 0.0 ? " R" : " L")) +
                       ": N " + FormatReal((double)p.point.north, 0, CoordinatePlaces) + "  E " +
                       FormatReal((double)p.point.east, 0, CoordinatePlaces) + "  tangent azimuth " +
                       AzimuthText(p.azimuth) + "  on element " + std::to_string(p.element + 1) + " (" +
                       ElementKindName(p.kind) + ")";
    if (profile) {
      const std::optional<ProfilePoint> z = ProfileAt(s, at.station.station);
      row.push_back(z ? DataCell(z->elevation) : DataCell());
      row.push_back(z ? DataCell(z->gradePercent) : DataCell());
      // A station outside the profile's range gets no elevation and reads off the profile in the
      // text.
      line += z ? "  elevation " + FormatReal(z->elevation, 0, 3) + "  grade " + FormatReal(z->gradePercent, 0, 4) + "%"
                : "  off the profile";
    }
    if (printed) part.printed.Line(line);
    data.rows.push_back(std::move(row));
  }
  return part;
}

CommandPart LocatePart(const AlignmentSolved& s, bool printed) {
  const Units units = s.in.units;
  const char* unit = UnitsShortName(units);
  const bool profile = s.in.profile.has_value();
  CommandPart part;
  DataTable& data = part.data;
  data.columns = {"point", "north", "east", "where", StationColumn(units), "station_text", "offset", "past_by",
                  "foot_north", "foot_east", "element", "element_number", "elevation"};
  if (profile) data.columns.insert(data.columns.end(), {"design_elevation", "elevation_minus_design"});
  data.columns.push_back("description");
  for (const LocatedAnswer& answer : s.located) {
    const SurveyedPoint& p = answer.point;
    const Located& l = answer.located;
    const bool on = l.where == LocatedWhere::OnAlignment;
    // A point either projects onto the alignment or lies before its start or beyond its end; only
    // the first has a station.
    const char* where = on ? "on" : l.where == LocatedWhere::BeforeStart ? "before start" : "beyond end";
    const std::string text = on ? StationRefText(s.in.alignment.stationing, l.station, units) : std::string();
    // The station cells are filled only when the point is on the alignment, and past_by only when
    // it is off. The offset is cleaned of round-off against Scale(p.at), the larger of 1 and the
    // point's absolute northing and easting (5000 for N 5000, E 2000).
    std::vector<DataCell> row = {p.name, (double)p.at.north, (double)p.at.east, where,
                                 on ? DataCell(l.station.station) : DataCell(), on ? DataCell(text) : DataCell(),
                                 WithoutRoundOff((double)l.offset, Scale(p.at)),
                                 on ? DataCell() : DataCell((double)l.distance),
                                 (double)l.foot.north, (double)l.foot.east, ElementKindName(l.kind),
                                 (double)(l.element + 1),
                                 p.elevation ? DataCell(*p.elevation) : DataCell()};
    std::string line = (p.name.empty() ? std::string() : p.name + " ") + "N " +
                       FormatReal((double)p.at.north, 0, CoordinatePlaces) + "  E " +
                       FormatReal((double)p.at.east, 0, CoordinatePlaces) + ": ";
    const std::string side = Length(std::fabs((double)l.offset), units) + " " + unit +
                             (l.offset > 0.0L ? " right" : l.offset < 0.0L ? " left" : "");
    if (on)
      line += "station " + text + ", offset " + side;
    else
      line += std::string(l.where == LocatedWhere::BeforeStart ? "before the start by " : "beyond the end by ") +
              Length((double)l.distance, units) + " " + unit + " (along the tangent there), offset " + side +
              "; no station";
    line += "; foot N " + FormatReal((double)l.foot.north, 0, CoordinatePlaces) + "  E " +
            FormatReal((double)l.foot.east, 0, CoordinatePlaces) + " on element " + std::to_string(l.element + 1) +
            " (" + ElementKindName(l.kind) + ")";
    if (profile) {
      // The design elevation is looked up only for points on the alignment; Z minus design also
      // needs the point's own elevation.
      const std::optional<ProfilePoint> z = on ? ProfileAt(s, l.station.station) : std::nullopt;
      row.push_back(z ? DataCell(z->elevation) : DataCell());
      row.push_back(z && p.elevation ? DataCell(*p.elevation - z->elevation) : DataCell());
      if (z) {
        line += "; design elevation " + FormatReal(z->elevation, 0, 3);
        if (p.elevation) line += ", Z - design " + FormatReal(*p.elevation - z->elevation, 0, 3);
      }
    }
    row.push_back(p.description);
    if (printed) part.printed.Line(line);
    data.rows.push_back(std::move(row));
  }
  return part;
}

namespace {

// Every staked point as a coordinate row: the centre line, then each offset
// left and right; then the --at points.
std::vector<CoordinateRow> StakedPoints(const AlignmentSolved& s) {
  // PI rows take an empty description and every other row CL. Left offsets carry a negative offset
  // and right ones a positive one, so the sign matches the rule that positive is right.
  std::vector<CoordinateRow> rows;
  for (const StakeRow& r : s.stake) {
    rows.push_back({r.label, r.station.station, r.element < 0 ? "" : "CL", 0.0, r.point});
    for (std::size_t k = 0; k < r.offsets.size(); ++k) {
      const std::string n = std::to_string(k + 1);
      rows.push_back({"", r.station.station, "L" + n, -s.offsets[k], r.offsets[k].left});
      rows.push_back({"", r.station.station, "R" + n, s.offsets[k], r.offsets[k].right});
    }
  }
  for (const AtAnswer& at : s.at) rows.push_back({"AT", at.station.station, "", at.offset, at.point.point});
  return rows;
}

// A station in a description: whole stations without their decimals.
std::string DescriptionStation(const AlignmentSolved& s, const StationRef& station) {
  // Whole stations lose their zero decimals, so "13+00.00" becomes "13+00" and "13+00.00:2"
  // becomes "13+00:2", while "13+00.50" is kept as it is.
  std::string text = StationRefText(s.in.alignment.stationing, station, s.in.units);
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    std::size_t end = point + 1;
    while (end < text.size() && text[end] == '0') ++end;
    // The decimals are erased only when nothing but zeros runs to the end or to the region's
    // colon.
    if (end == text.size() || text[end] == ':') text.erase(point, end - point);
  }
  return text;
}

std::string OffsetWord(double offset) {
  // 0 reads CL; 12 reads 12R and -12 reads 12L.
  if (offset == 0.0) return "CL";
  return NumberText(std::fabs(offset)) + (offset > 0.0 ? "R" : "L");
}


}  // namespace

CommandPart CoordinatesPart(const AlignmentSolved& s, bool) {
  // The printed flag is not used. s.survey lets CoordinatePart add the azimuths and distances from
  // --from and the angle from --backsight.
  return CoordinatePart(StakedPoints(s), s.survey, 0.0, 0.0, s.in.units);
}

std::string PnezdText(const AlignmentSolved& s) {
  std::string text;
  // Points are numbered from --first-point, increasing by one for each line written, in the stake
  // list's order.
  long number = s.firstPoint;
  auto add = [&](const PlanPoint& at, double station, const std::string& description) {
    // The elevation field is left empty, with its comma kept, when there is no profile or the
    // station is off it; offset points take the centre line's elevation.
    const std::optional<ProfilePoint> z = ProfileAt(s, station);
    text += std::to_string(number++) + "," + FormatReal((double)at.north, 0, CoordinatePlaces) + "," +
            FormatReal((double)at.east, 0, CoordinatePlaces) + "," +
            (z ? FormatReal(z->elevation, 0, CoordinatePlaces) : std::string()) + "," + CsvField(description) +
            "\r\n";
  };
  for (const StakeRow& r : s.stake) {
    const std::string station = DescriptionStation(s, r.station);
    // A PI row is one point described by its station and its label, with no CL and no offsets.
    if (r.element < 0) {
      add(r.point, r.station.station, station + " " + r.label);
      continue;
    }
    // A centre-line point is described as, for example, "13+00 CL", followed by its label when it
    // has one. Its offset points follow, left then right, such as "13+00 12L" and "13+00 12R".
    add(r.point, r.station.station, station + " CL" + (r.label.empty() ? "" : " " + r.label));
    for (std::size_t k = 0; k < r.offsets.size(); ++k) {
      add(r.offsets[k].left, r.station.station, station + " " + OffsetWord(-s.offsets[k]));
      add(r.offsets[k].right, r.station.station, station + " " + OffsetWord(s.offsets[k]));
    }
  }
  for (const AtAnswer& at : s.at)
    add(at.point.point, at.station.station, DescriptionStation(s, at.station) + " " + OffsetWord(at.offset));
  return text;
}
