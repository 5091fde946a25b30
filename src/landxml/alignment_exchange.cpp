#include "landxml/alignment_exchange.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numbers/angles.h"
#include "numbers/real_format.h"
#include "numbers/station_notation.h"

namespace {

PlanPoint Plan(const LandXmlPoint& p) { return {p.northing, p.easting}; }
LandXmlPoint Xml(const PlanPoint& p) { return {(double)p.north, (double)p.east}; }
long double Between(const PlanPoint& a, const PlanPoint& b) { return std::hypot(a.north - b.north, a.east - b.east); }
// Azimuth from a to b, radians clockwise from north.
long double Heading(const PlanPoint& a, const PlanPoint& b) { return std::atan2(b.east - a.east, b.north - a.north); }

Turn TurnOfRotation(Rotation rot) { return rot == Rotation::Clockwise ? Turn::Right : Turn::Left; }
Rotation RotationOfCurvature(long double k) { return k < 0.0L ? Rotation::CounterClockwise : Rotation::Clockwise; }
// 0 stands for an infinite radius in the engine's spirals.
long double EngineRadius(double radius) { return std::isinf(radius) ? 0.0L : radius; }
double FileRadius(long double curvature) {
  return curvature == 0.0L ? std::numeric_limits<double>::infinity() : (double)(1.0L / std::fabs(curvature));
}

// Radians brought into 0 <= a < 2 pi.
long double Normal(long double a) {
  a = std::fmod(a, 2.0L * Pi);
  return a < 0.0L ? a + 2.0L * Pi : a;
}
long double AngleApart(long double a, long double b) { return std::fabs(std::remainder(a - b, 2.0L * Pi)); }

std::string Length(long double v) { return FormatReal((double)v, 0, 4); }
std::string Degrees(long double radians) { return FormatReal((double)(radians * RadToDeg), 0, 4) + " degrees"; }

// The element as the engine lays it, from the coordinates and what the file
// states of its shape.
Element FromLine(const LandXmlLine& l) { return LineBetween(Plan(l.start), Plan(l.end)); }

Element FromCurve(const LandXmlCurve& c) {
  const Turn turn = TurnOfRotation(c.rot);
  // The tangent is square to the radius at the Start, turned toward the
  // curve's side.
  const long double radial = Heading(Plan(c.center), Plan(c.start));
  return MakeArc(Plan(c.start), radial + (long double)(int)turn * HalfPi, c.radius, c.length, turn);
}

Element FromSpiral(const LandXmlSpiral& s) {
  return MakeSpiral(Plan(s.start), Heading(Plan(s.start), Plan(s.pi)), s.length, EngineRadius(s.radiusStart),
                    EngineRadius(s.radiusEnd), TurnOfRotation(s.rot));
}

// A direction as written, and the azimuth the geometry gives there.
struct DirCheck {
  std::size_t element;  // index into the built elements
  std::string what;     // "dir", "dirStart", "dirEnd"
  double written;       // as the file states it
  long double stated;   // in radians
  long double azimuth;  // radians clockwise from north
  long double length;   // of the element, to weigh the tolerance
};

// How writers state a direction: the azimuth itself, or an angle
// counter-clockwise from east or from north.
struct DirConvention {
  const char* name;
  long double (*fromAzimuth)(long double);
};
const DirConvention Conventions[] = {
    {"azimuths clockwise from north", [](long double az) { return az; }},
    {"angles counter-clockwise from east", [](long double az) { return HalfPi - az; }},
    {"angles counter-clockwise from north", [](long double az) { return -az; }},
};

// An angle may be off by what swings an element's far end no more than the
// rounding a chain allows, or by a second of arc.
long double AngleTolerance(Units units, long double length) {
  return std::fmax(KinkTolerance, GapTolerance(units) / std::fmax(length, 1e-9L));
}

bool Agrees(const DirCheck& c, const DirConvention& convention, Units units) {
  return AngleApart(c.stated, convention.fromAzimuth(c.azimuth)) <= AngleTolerance(units, c.length);
}

class FileChecks {
 public:
  FileChecks(const LandXmlDocument& doc, Units units) : doc_(doc), units_(units) {}

  void Direction(std::size_t element, const char* what, const std::optional<double>& written, long double azimuth,
                 long double length) {
    if (written)
      dirs_.push_back({element, what, *written, AngleInRadians(*written, doc_.directionUnit), azimuth, length});
  }
  // A length or place the file states that its geometry puts elsewhere.
  void Distance(std::size_t element, const std::string& what, long double apart) {
    if (apart > GapTolerance(units_))
      others_.push_back({element, what + " by " + Length(apart) + " " + UnitsShortName(units_)});
  }
  void Angle(std::size_t element, const std::string& what, long double apart, long double length) {
    if (apart > AngleTolerance(units_, length)) others_.push_back({element, what + " by " + Degrees(apart)});
  }

  // The warnings, each led by the element and its station, in the order of
  // the elements.
  std::vector<std::string> Warnings(const Alignment& a, const std::vector<std::size_t>& fileIndex,
                                    const std::vector<const char*>& fileKind) const {
    std::vector<std::pair<std::size_t, std::string>> found = others_;
    if (!dirs_.empty()) {
      const DirConvention* best = &Conventions[0];
      std::size_t bestCount = 0;
      for (const DirConvention& convention : Conventions) {
        std::size_t count = 0;
        for (const DirCheck& c : dirs_) count += Agrees(c, convention, units_) ? 1 : 0;
        if (count > bestCount) best = &convention, bestCount = count;
      }
      for (const DirCheck& c : dirs_)
        if (!Agrees(c, *best, units_))
          found.push_back({c.element, c.what + "=\"" + FormatReal(c.written, 0, 8) + "\" (" + AngleUnitWords() +
                                          ") disagrees with the coordinates by " +
                                          Degrees(AngleApart(c.stated, best->fromAzimuth(c.azimuth))) +
                                          ", its directions read as " + best->name});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::string> lines;
    for (const auto& [element, what] : found) {
      const StationRef station = StationAt(a.stationing, a.startDistance[element]);
      lines.push_back("CoordGeom element " + std::to_string(fileIndex[element] + 1) + " (" + fileKind[element] +
                      ") at station " + StationRefText(a.stationing, station, units_) + ": " + what);
    }
    return lines;
  }

 private:
  std::string AngleUnitWords() const { return AngularUnitName(doc_.directionUnit); }

  const LandXmlDocument& doc_;
  Units units_;
  std::vector<DirCheck> dirs_;
  std::vector<std::pair<std::size_t, std::string>> others_;
};

// The stations the file numbers: each equation placed by its internal
// station (the distance along plus staStart), its back station the one the
// stretch before it reaches there.
struct Equations {
  std::vector<StationEquation> equations;
  std::vector<std::string> warnings;
};
Equations FileEquations(const LandXmlAlignment& a, Units units) {
  Equations r;
  std::vector<LandXmlStaEquation> sorted = a.equations;
  std::stable_sort(sorted.begin(), sorted.end(), [](const LandXmlStaEquation& x, const LandXmlStaEquation& y) {
    return x.staInternal < y.staInternal;
  });
  long double regionStation = a.staStart, regionInternal = a.staStart;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const LandXmlStaEquation& e = sorted[i];
    const long double back = regionStation + (e.staInternal - regionInternal);
    if (e.staBack && std::fabs(*e.staBack - back) > GapTolerance(units))
      r.warnings.push_back("StaEquation at internal station " + FormatStation(e.staInternal, units) + ": staBack " +
                           FormatStation(*e.staBack, units) + " is not the " + FormatStation((double)back, units) +
                           " the stations before it reach there; its internal station is taken");
    r.equations.push_back({(double)back, e.staAhead});
    regionStation = e.staAhead;
    regionInternal = e.staInternal;
  }
  return r;
}

Built<AlignmentFromFile> FromCoordGeom(const LandXmlDocument& doc, const LandXmlAlignment& file, Units units,
                                       const Equations& equations) {
  std::vector<Element> elements;
  std::vector<std::size_t> fileIndex;
  std::vector<const char*> fileKind;
  std::vector<std::string> passedOver;
  for (std::size_t i = 0; i < file.elements.size(); ++i) {
    const LandXmlElement& e = file.elements[i];
    if (const auto* line = std::get_if<LandXmlLine>(&e)) {
      // Some writers leave a line of no length between elements that meet.
      if (Between(Plan(line->start), Plan(line->end)) == 0.0L) {
        passedOver.push_back("CoordGeom element " + std::to_string(i + 1) + " (Line) has no length: passed over");
        continue;
      }
      elements.push_back(FromLine(*line));
      fileKind.push_back("Line");
    } else if (const auto* curve = std::get_if<LandXmlCurve>(&e)) {
      elements.push_back(FromCurve(*curve));
      fileKind.push_back("Curve");
    } else {
      elements.push_back(FromSpiral(std::get<LandXmlSpiral>(e)));
      fileKind.push_back("Spiral");
    }
    fileIndex.push_back(i);
  }
  const Built<Alignment> built = BuildFromElements(elements, file.staStart, equations.equations, units);
  if (!built.ok()) return Built<AlignmentFromFile>::Refused("alignment \"" + file.name + "\": " + built.refusal);

  FileChecks checks(doc, units);
  for (std::size_t k = 0; k < elements.size(); ++k) {
    const Element& el = elements[k];
    const LandXmlElement& e = file.elements[fileIndex[k]];
    const long double endAzimuth = ElementEndAzimuth(el);
    if (const auto* line = std::get_if<LandXmlLine>(&e)) {
      checks.Direction(k, "dir", line->dir, el.startAzimuth, el.length);
      if (line->length)
        checks.Distance(k, "its length " + Length(*line->length) + " differs from its Start to End",
                        std::fabs(*line->length - el.length));
    } else if (const auto* curve = std::get_if<LandXmlCurve>(&e)) {
      checks.Direction(k, "dirStart", curve->dirStart, el.startAzimuth, el.length);
      checks.Direction(k, "dirEnd", curve->dirEnd, endAzimuth, el.length);
      if (curve->delta)
        checks.Angle(k, "its delta differs from its length over its radius",
                     std::fabs(std::fabs(AngleInRadians(*curve->delta, doc.angularUnit)) - std::fabs(TurnOf(el))),
                     el.length);
      checks.Distance(k, "its Start lies off its radius from the Center",
                      std::fabs(Between(Plan(curve->start), Plan(curve->center)) - curve->radius));
      checks.Distance(k, "its End lies off its radius from the Center",
                      std::fabs(Between(Plan(curve->end), Plan(curve->center)) - curve->radius));
      checks.Distance(k, "its End is not where its radius and length end it",
                      Between(Plan(curve->end), ElementEnd(el)));
    } else {
      const auto& spiral = std::get<LandXmlSpiral>(e);
      checks.Direction(k, "dirStart", spiral.dirStart, el.startAzimuth, el.length);
      checks.Direction(k, "dirEnd", spiral.dirEnd, endAzimuth, el.length);
      checks.Distance(k, "its End is not where its radii and length end it", Between(Plan(spiral.end), ElementEnd(el)));
      checks.Angle(k, "its PI to End is not the direction its radii and length end it in",
                   AngleApart(Heading(Plan(spiral.pi), Plan(spiral.end)), endAzimuth), el.length);
    }
  }

  AlignmentFromFile r;
  r.alignment = *built;
  r.units = units;
  r.warnings = passedOver;
  r.warnings.insert(r.warnings.end(), equations.warnings.begin(), equations.warnings.end());
  r.warnings.insert(r.warnings.end(), r.alignment.warnings.begin(), r.alignment.warnings.end());
  for (const std::string& w : checks.Warnings(r.alignment, fileIndex, fileKind)) r.warnings.push_back(w);
  return Built<AlignmentFromFile>::Of(std::move(r));
}

// A spiral of an AlignPI runs between the tangent and the curve's radius;
// the radius it states, or the curve's.
Built<PiRow> PiRowOf(const LandXmlAlignPi& p, std::size_t i) {
  PiRow row;
  row.name = std::to_string(i + 1);
  row.north = p.pi.northing;
  row.east = p.pi.easting;
  const std::string which = "AlignPI " + row.name;
  if (p.curve)
    row.radius = p.curve->radius;
  else if (p.inSpiral)
    row.radius = EngineRadius(p.inSpiral->radiusEnd);
  else if (p.outSpiral)
    row.radius = EngineRadius(p.outSpiral->radiusStart);
  auto fits = [&](double tangentSide, double curveSide) {
    return std::isinf(tangentSide) && std::fabs(curveSide - (double)row.radius) <= 1e-9 * (double)row.radius;
  };
  if (p.inSpiral) {
    if (!fits(p.inSpiral->radiusStart, p.inSpiral->radiusEnd))
      return Built<PiRow>::Refused(which + ": its InSpiral must run from INF to the curve's radius " +
                                   Length(row.radius) + ", not from " + FormatReal(p.inSpiral->radiusStart, 0, 4) +
                                   " to " + FormatReal(p.inSpiral->radiusEnd, 0, 4));
    row.spiralIn = p.inSpiral->length;
  }
  if (p.outSpiral) {
    if (!fits(p.outSpiral->radiusEnd, p.outSpiral->radiusStart))
      return Built<PiRow>::Refused(which + ": its OutSpiral must run from the curve's radius " + Length(row.radius) +
                                   " to INF, not from " + FormatReal(p.outSpiral->radiusStart, 0, 4) + " to " +
                                   FormatReal(p.outSpiral->radiusEnd, 0, 4));
    row.spiralOut = p.outSpiral->length;
  }
  return Built<PiRow>::Of(row);
}

Built<AlignmentFromFile> FromAlignPis(const LandXmlAlignment& file, Units units, const Equations& equations) {
  std::vector<PiRow> rows;
  for (std::size_t i = 0; i < file.pis.size(); ++i) {
    const Built<PiRow> row = PiRowOf(file.pis[i], i);
    if (!row.ok()) return Built<AlignmentFromFile>::Refused("alignment \"" + file.name + "\": " + row.refusal);
    rows.push_back(*row);
  }
  const Built<Alignment> built = BuildFromPis(rows, file.staStart, equations.equations, units);
  if (!built.ok()) return Built<AlignmentFromFile>::Refused("alignment \"" + file.name + "\": " + built.refusal);
  AlignmentFromFile r;
  r.alignment = *built;
  r.units = units;
  r.warnings = equations.warnings;
  r.warnings.insert(r.warnings.end(), r.alignment.warnings.begin(), r.alignment.warnings.end());
  return Built<AlignmentFromFile>::Of(std::move(r));
}

// Where the tangents at a curved element's ends meet; none where they meet
// behind it (a half circle or more). Tangents too near one line to cross
// well meet, as near as matters, halfway along.
std::optional<PlanPoint> TangentsMeet(const Element& e) {
  if (std::fabs(TurnOf(e)) >= Pi - 1e-6L) return std::nullopt;
  const PlanPoint a = e.start, b = ElementEnd(e);
  const long double az0 = e.startAzimuth, az1 = ElementEndAzimuth(e);
  const long double u0n = std::cos(az0), u0e = std::sin(az0), u1n = std::cos(az1), u1e = std::sin(az1);
  const long double cross = u0n * u1e - u0e * u1n;
  const long double t =
      std::fabs(cross) < 1e-12L ? 0.5L * e.length : ((b.north - a.north) * u1e - (b.east - a.east) * u1n) / cross;
  return PlanPoint{a.north + t * u0n, a.east + t * u0e};
}

// A LandXML spiral turns one way and its PI must lie well ahead of it: a
// spiral whose curvature changes side is parted where it is straight, and
// one turning more than a right angle (no road's) is halved.
void AppendSpiral(std::vector<LandXmlElement>& out, const Element& e) {
  const long double k0 = e.startCurvature, k1 = e.endCurvature;
  long double split = 0.0L;
  if (k0 * k1 < 0.0L)
    split = -k0 / CurvatureRate(e);
  else if (std::fabs(TurnOf(e)) > HalfPi)
    split = 0.5L * e.length;
  if (split > 0.0L && split < e.length) {
    const long double ks = k0 + CurvatureRate(e) * split;
    Element first = e, second = e;
    first.length = split;
    first.endCurvature = ks;
    second.start = ElementPoint(e, split);
    second.startAzimuth = ElementAzimuth(e, split);
    second.length = e.length - split;
    second.startCurvature = ks;
    AppendSpiral(out, first);
    AppendSpiral(out, second);
    return;
  }
  LandXmlSpiral s;
  s.rot = RotationOfCurvature(k0 != 0.0L ? k0 : k1);
  s.radiusStart = FileRadius(k0);
  s.radiusEnd = FileRadius(k1);
  s.length = (double)e.length;
  s.start = Xml(e.start);
  s.pi = Xml(*TangentsMeet(e));
  s.end = Xml(ElementEnd(e));
  s.dirStart = (double)Normal(e.startAzimuth);
  s.dirEnd = (double)Normal(ElementEndAzimuth(e));
  out.emplace_back(s);
}

}  // namespace

Units UnitsOf(LinearUnit unit) {
  switch (unit) {
    case LinearUnit::Foot:
      return Units::Feet;
    case LinearUnit::UsSurveyFoot:
      return Units::UsFeet;
    case LinearUnit::Meter:
      return Units::Metres;
  }
  return Units::Feet;
}

LinearUnit LinearUnitOf(Units units) {
  switch (units) {
    case Units::Feet:
      return LinearUnit::Foot;
    case Units::UsFeet:
      return LinearUnit::UsSurveyFoot;
    case Units::Metres:
      return LinearUnit::Meter;
  }
  return LinearUnit::Foot;
}

Built<AlignmentFromFile> AlignmentFromLandXml(const LandXmlDocument& document, const LandXmlAlignment& alignment) {
  const Units units = UnitsOf(document.unit);
  const Equations equations = FileEquations(alignment, units);
  Built<AlignmentFromFile> built =
      !alignment.elements.empty() ? FromCoordGeom(document, alignment, units, equations)
      : !alignment.pis.empty()
          ? FromAlignPis(alignment, units, equations)
          : Built<AlignmentFromFile>::Refused("alignment \"" + alignment.name +
                                              "\" has no geometry: neither a CoordGeom nor AlignPIs");
  if (!built.ok() || alignment.profiles.empty()) return built;
  const ProfileBuild profile = BuildLandXmlProfile(alignment.profiles.front());
  built.value->profile = profile.profile;
  built.value->profileError = profile.error;
  return built;
}

LandXmlWriteInput AlignmentToLandXml(const Alignment& alignment, const Profile* profile, const std::string& name,
                                     Units units) {
  LandXmlWriteInput in;
  in.unit = LinearUnitOf(units);
  LandXmlAlignment& x = in.alignment;
  x.name = name;
  x.length = (double)alignment.length;
  const std::vector<StationRegion>& regions = alignment.stationing.regions;
  x.staStart = regions.empty() ? 0.0 : (double)regions.front().startStation;
  for (const Element& e : alignment.elements) {
    switch (e.kind) {
      case ElementKind::Line:
        x.elements.emplace_back(
            LandXmlLine{Xml(e.start), Xml(ElementEnd(e)), (double)e.length, (double)Normal(e.startAzimuth)});
        break;
      case ElementKind::Arc: {
        LandXmlCurve c;
        c.rot = RotationOfCurvature(e.startCurvature);
        c.radius = FileRadius(e.startCurvature);
        c.length = (double)e.length;
        c.start = Xml(e.start);
        c.center = Xml(CentreOf(e));
        c.end = Xml(ElementEnd(e));
        if (const std::optional<PlanPoint> pi = TangentsMeet(e)) c.pi = Xml(*pi);
        c.dirStart = (double)Normal(e.startAzimuth);
        c.dirEnd = (double)Normal(ElementEndAzimuth(e));
        c.delta = (double)std::fabs(TurnOf(e));
        x.elements.emplace_back(c);
        break;
      }
      case ElementKind::Spiral:
        AppendSpiral(x.elements, e);
        break;
    }
  }
  for (std::size_t k = 1; k < regions.size(); ++k) {
    const StationRegion& before = regions[k - 1];
    const StationRegion& r = regions[k];
    LandXmlStaEquation eq;
    eq.staInternal = x.staStart + (double)r.startDistance;
    eq.staBack = (double)(before.startStation + (r.startDistance - before.startDistance));
    eq.staAhead = (double)r.startStation;
    x.equations.push_back(eq);
  }
  if (profile) x.profiles.push_back({name, profile->pvis, {}});
  return in;
}
