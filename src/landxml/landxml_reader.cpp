/*
 * Turns LandXML text into a LandXmlDocument of plain data, with no geometry worked out.
 * ReadLandXml checks the size, parses with pugixml, then walks down from the root: ReadDocument
 * reads the Units and each Alignment, and each Alignment reads its CoordGeom, AlignPIs,
 * StaEquations and ProfAligns. Any problem found during the walk throws a Refusal carrying the
 * node's byte offset. It is caught only in ReadLandXml, which turns it into "line L, column C:
 * message" and returns no document. ReadLandXmlFile loads a file under the same size limit before
 * handing it on, and PickAlignment chooses one alignment by name from a read document.
 */
#include "landxml/landxml_reader.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <sys/stat.h>

#include <pugixml.hpp>

#include "numbers/angles.h"

namespace {

// A refusal, thrown from deep in the walk and caught once at the top so that
// nothing half-read escapes.
struct Refusal {
  // The byte offset into the text, as pugixml reports it for the node, or 0 when there is no node.
  // It becomes a line and column only once the refusal is caught.
  std::ptrdiff_t offset;
  std::string message;
};

std::string LineAndColumn(std::string_view text, std::ptrdiff_t offset) {
  std::size_t end = offset < 0 ? 0 : std::min((std::size_t)offset, text.size());
  std::size_t line = 1, lineStart = 0;
  for (std::size_t i = 0; i < end; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

// The element's name without a namespace prefix: files of LandXML 1.0, 1.1
// and 1.2 are read alike, prefixed or not.
std::string_view LocalName(const pugi::xml_node& node) {
  // Only the first colon splits, so "lx:Line" becomes "Line".
  std::string_view name = node.name();
  std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Being noreturn lets callers such as ReadRotation and ReadAngularUnit end on a Refuse call
// without returning a value.
[[noreturn]] void Refuse(const pugi::xml_node& node, std::string message) {
  throw Refusal{node.offset_debug(), std::move(message)};
}

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsXmlSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsXmlSpace(s.back())) s.remove_suffix(1);
  return s;
}

// An xs:double: finite, or INF and -INF where infinity is allowed.
std::optional<double> ReadDouble(std::string_view text, bool infinityAllowed = false) {
  text = Trim(text);
  // Only these exact uppercase spellings count as infinite, and only where the caller allows it.
  if (infinityAllowed && text == "INF") return std::numeric_limits<double>::infinity();
  if (infinityAllowed && text == "-INF") return -std::numeric_limits<double>::infinity();
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || !(std::isdigit((unsigned char)text.front()) || text.front() == '-' || text.front() == '.'))
    return std::nullopt;
  double value = 0.0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// An absent attribute gives nullopt. A present but unreadable one refuses the whole read, so a bad
// optional attribute is never passed over silently.
std::optional<double> OptionalNumber(const pugi::xml_node& node, const char* name, bool infinityAllowed = false) {
  pugi::xml_attribute a = node.attribute(name);
  if (!a) return std::nullopt;
  std::optional<double> value = ReadDouble(a.value(), infinityAllowed);
  if (!value)
    Refuse(node, std::string(LocalName(node)) + " " + name + "=\"" + a.value() + "\" is not a number" +
                     (infinityAllowed ? " (or INF)" : ""));
  return value;
}

double RequiredNumber(const pugi::xml_node& node, const char* name, bool infinityAllowed = false) {
  std::optional<double> value = OptionalNumber(node, name, infinityAllowed);
  if (!value) Refuse(node, std::string(LocalName(node)) + " has no " + name + " attribute");
  return *value;
}

// A missing rot reads as an empty string and is refused, so every Curve and Spiral must state its
// rotation.
Rotation ReadRotation(const pugi::xml_node& node) {
  std::string_view rot = node.attribute("rot").value();
  if (rot == "cw") return Rotation::Clockwise;
  if (rot == "ccw") return Rotation::CounterClockwise;
  Refuse(node, std::string(LocalName(node)) + " rot=\"" + std::string(rot) + "\": cw or ccw");
}

// Whitespace-separated numbers in an element's text.
std::vector<double> ReadNumbers(const pugi::xml_node& node, std::size_t least, std::size_t most, const char* what) {
  std::vector<double> values;
  std::string_view text = node.child_value();
  // Some writers split the text around comments; take all of it.
  std::string joined;
  // When the element has more than one child node, the text and CDATA pieces are joined with
  // spaces; otherwise child_value gives the first text child directly.
  if (node.first_child() && node.first_child().next_sibling()) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
      if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) joined += std::string(c.value()) + " ";
    text = joined;
  }
  std::size_t at = 0;
  while (true) {
    while (at < text.size() && IsXmlSpace(text[at])) ++at;
    if (at >= text.size()) break;
    std::size_t end = at;
    while (end < text.size() && !IsXmlSpace(text[end])) ++end;
    std::optional<double> value = ReadDouble(text.substr(at, end - at));
    // The count is tested before the push, so a token beyond most is refused rather than stored.
    if (!value || values.size() == most)
      Refuse(node, std::string(LocalName(node)) + " must hold " + what + ", not \"" + std::string(Trim(text)) + "\"");
    values.push_back(*value);
    at = end;
  }
  if (values.size() < least)
    Refuse(node, std::string(LocalName(node)) + " must hold " + what + ", not \"" + std::string(Trim(text)) + "\"");
  return values;
}

// "northing easting", with an elevation after them passed over.
LandXmlPoint ReadPoint(const pugi::xml_node& node) {
  // There are at least two values here, since ReadNumbers refuses fewer; a third value, the
  // elevation, is dropped.
  std::vector<double> v = ReadNumbers(node, 2, 3, "a northing and an easting");
  return {v[0], v[1]};
}

std::optional<LandXmlPoint> OptionalPoint(const pugi::xml_node& parent, std::string_view name) {
  std::optional<LandXmlPoint> found;
  for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element || LocalName(c) != name) continue;
    // A second child of the same name is refused rather than overwriting the first.
    if (found) Refuse(c, std::string(LocalName(parent)) + " has more than one " + std::string(name));
    found = ReadPoint(c);
  }
  return found;
}

LandXmlPoint RequiredPoint(const pugi::xml_node& parent, std::string_view name) {
  std::optional<LandXmlPoint> p = OptionalPoint(parent, name);
  if (!p) Refuse(parent, std::string(LocalName(parent)) + " has no " + std::string(name));
  return *p;
}

// The length and dir values are only read as numbers here; nothing checks them against Start and
// End.
LandXmlLine ReadLine(const pugi::xml_node& node) {
  LandXmlLine line;
  line.start = RequiredPoint(node, "Start");
  line.end = RequiredPoint(node, "End");
  line.length = OptionalNumber(node, "length");
  line.dir = OptionalNumber(node, "dir");
  return line;
}

LandXmlCurve ReadCurve(const pugi::xml_node& node) {
  LandXmlCurve curve;
  curve.rot = ReadRotation(node);
  curve.start = RequiredPoint(node, "Start");
  curve.center = RequiredPoint(node, "Center");
  curve.end = RequiredPoint(node, "End");
  curve.pi = OptionalPoint(node, "PI");
  curve.dirStart = OptionalNumber(node, "dirStart");
  curve.dirEnd = OptionalNumber(node, "dirEnd");
  curve.delta = OptionalNumber(node, "delta");
  // The schema makes the distance from the Start to the Center the radius
  // where none is written.
  std::optional<double> radius = OptionalNumber(node, "radius");
  // Without a radius attribute, Start (100, 0) and Center (0, 0) give radius 100. A written radius
  // is kept as stated and is not compared with the coordinates here.
  curve.radius = radius ? *radius
                        : std::hypot(curve.start.northing - curve.center.northing,
                                     curve.start.easting - curve.center.easting);
  // Refuses zero or negative radii, including a zero Start-to-Center distance when no radius is
  // written.
  if (!(curve.radius > 0)) Refuse(node, "Curve radius must be positive");
  curve.length = RequiredNumber(node, "length");
  if (!(curve.length > 0)) Refuse(node, "Curve length must be positive");
  return curve;
}

LandXmlSpiral ReadSpiral(const pugi::xml_node& node) {
  // A missing spiType reads as empty and is refused along with every spiral type other than
  // clothoid.
  std::string_view type = node.attribute("spiType").value();
  if (type != "clothoid")
    Refuse(node, std::string("Spiral spiType=\"") + std::string(type) + "\": only clothoid spirals are read");
  LandXmlSpiral spiral;
  spiral.rot = ReadRotation(node);
  // Either radius may be INF. A -INF or zero radius fails the positive test below.
  spiral.radiusStart = RequiredNumber(node, "radiusStart", true);
  spiral.radiusEnd = RequiredNumber(node, "radiusEnd", true);
  if (!(spiral.radiusStart > 0) || !(spiral.radiusEnd > 0))
    Refuse(node, "Spiral radiusStart and radiusEnd must be positive (INF for a tangent's end)");
  spiral.length = RequiredNumber(node, "length");
  if (!(spiral.length > 0)) Refuse(node, "Spiral length must be positive");
  spiral.start = RequiredPoint(node, "Start");
  spiral.pi = RequiredPoint(node, "PI");
  spiral.end = RequiredPoint(node, "End");
  spiral.dirStart = OptionalNumber(node, "dirStart");
  spiral.dirEnd = OptionalNumber(node, "dirEnd");
  return spiral;
}

[[noreturn]] void Unsupported(const pugi::xml_node& node, const char* inside) {
  Refuse(node, std::string(LocalName(node)) + " in " + inside +
                   " is not supported: an alignment is read from lines, circular curves and clothoid spirals");
}

// Elements are appended in file order and Feature is skipped. Any other element refuses the whole
// read rather than dropping a piece of the chain.
void ReadCoordGeom(const pugi::xml_node& node, LandXmlAlignment& alignment) {
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    std::string_view name = LocalName(c);
    if (name == "Line") alignment.elements.emplace_back(ReadLine(c));
    else if (name == "Curve") alignment.elements.emplace_back(ReadCurve(c));
    else if (name == "Spiral") alignment.elements.emplace_back(ReadSpiral(c));
    else if (name == "Feature") continue;
    else Unsupported(c, "CoordGeom");
  }
}

// The one element of a wrapper such as InSpiral or Curve1.
pugi::xml_node OnlyChild(const pugi::xml_node& wrapper, std::string_view name) {
  // Text and comment nodes are passed over. A different element or a second match is refused, and
  // so is a wrapper with no element at all.
  pugi::xml_node found;
  for (pugi::xml_node c = wrapper.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    if (LocalName(c) != name || found) Refuse(c, std::string(LocalName(wrapper)) + " holds one " + std::string(name));
    found = c;
  }
  if (!found) Refuse(wrapper, std::string(LocalName(wrapper)) + " holds one " + std::string(name));
  return found;
}

void ReadAlignPis(const pugi::xml_node& node, LandXmlAlignment& alignment) {
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    // Every element inside AlignPIs must be an AlignPI. Several AlignPIs blocks all append to the
    // same pis list.
    if (LocalName(c) != "AlignPI") Unsupported(c, "AlignPIs");
    LandXmlAlignPi pi;
    bool havePi = false;
    for (pugi::xml_node part = c.first_child(); part; part = part.next_sibling()) {
      if (part.type() != pugi::node_element) continue;
      std::string_view name = LocalName(part);
      // Station must hold exactly one number. If Station or any other part appears twice, the
      // later one overwrites the earlier.
      if (name == "Station") {
        std::vector<double> v = ReadNumbers(part, 1, 1, "one station");
        pi.station = v[0];
      } else if (name == "PI") {
        pi.pi = ReadPoint(part);
        havePi = true;
      } else if (name == "InSpiral") {
        pi.inSpiral = ReadSpiral(OnlyChild(part, "Spiral"));
      } else if (name == "Curve1") {
        pi.curve = ReadCurve(OnlyChild(part, "Curve"));
      } else if (name == "OutSpiral") {
        pi.outSpiral = ReadSpiral(OnlyChild(part, "Spiral"));
      } else {
        Unsupported(part, "AlignPI");
      }
    }
    // Station and the spirals and curve are optional, but each AlignPI must have its PI point.
    if (!havePi) Refuse(c, "AlignPI has no PI");
    alignment.pis.push_back(std::move(pi));
  }
}

LandXmlStaEquation ReadStaEquation(const pugi::xml_node& node) {
  LandXmlStaEquation e;
  e.staBack = OptionalNumber(node, "staBack");
  e.staAhead = RequiredNumber(node, "staAhead");
  e.staInternal = RequiredNumber(node, "staInternal");
  return e;
}

// Lines and columns of offsets that only grow, found in one pass over the
// text however many are asked for.
class Places {
 public:
  explicit Places(std::string_view text) : text_(text) {}
  // Moves a cursor forward from the last offset asked for, counting newlines as it goes. At(10)
  // and then At(30) scans only bytes 10 to 29. An offset behind the cursor falls back to a full
  // scan from the start, so the answer is right either way, only slower.
  std::string At(std::ptrdiff_t offset) {
    std::size_t end = offset < 0 ? 0 : std::min((std::size_t)offset, text_.size());
    if (end < at_) return LineAndColumn(text_, offset);
    for (; at_ < end; ++at_)
      if (text_[at_] == '\n') {
        ++line_;
        lineStart_ = at_ + 1;
      }
    return "line " + std::to_string(line_) + ", column " + std::to_string(end - lineStart_ + 1);
  }

 private:
  std::string_view text_;
  // The cursor's position, the line it is on and the offset where that line starts. These persist
  // across calls for every ProfAlign of the document.
  std::size_t at_ = 0, line_ = 1, lineStart_ = 0;
};

// Every element other than Feature becomes one PVI in file order. Its text must hold exactly a
// station and an elevation.
LandXmlProfile ReadProfAlign(const pugi::xml_node& node, Places& places) {
  LandXmlProfile profile;
  profile.name = node.attribute("name").value();
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    std::string_view name = LocalName(c);
    if (name == "Feature") continue;
    ProfilePvi pvi;
    // A bare PVI keeps ProfilePvi's default shape and lengths; it only gets its station and
    // elevation below.
    if (name == "PVI") {
    } else if (name == "ParaCurve") {
      pvi.shape = VerticalCurveShape::Parabola;
      pvi.length = RequiredNumber(c, "length");
    } else if (name == "UnsymParaCurve") {
      pvi.shape = VerticalCurveShape::UnsymmetricParabola;
      pvi.lengthIn = RequiredNumber(c, "lengthIn");
      pvi.lengthOut = RequiredNumber(c, "lengthOut");
    } else if (name == "CircCurve") {
      pvi.shape = VerticalCurveShape::Circular;
      pvi.length = RequiredNumber(c, "length");
      pvi.radius = RequiredNumber(c, "radius");
    } else {
      Unsupported(c, "ProfAlign");
    }
    std::vector<double> v = ReadNumbers(c, 2, 2, "a station and an elevation");
    pvi.station = v[0];
    pvi.elevation = v[1];
    profile.pvis.push_back(pvi);
    // places is pushed in step with pvis, so index i of one names the PVI at index i of the other,
    // as BuildLandXmlProfile relies on.
    profile.places.push_back(places.At(c.offset_debug()));
  }
  return profile;
}

// The name attribute must be present, though an empty value is accepted. staStart and length are
// required numbers.
LandXmlAlignment ReadAlignment(const pugi::xml_node& node, Places& places) {
  LandXmlAlignment a;
  if (!node.attribute("name")) Refuse(node, "Alignment has no name attribute");
  a.name = node.attribute("name").value();
  a.desc = node.attribute("desc").value();
  a.staStart = RequiredNumber(node, "staStart");
  a.length = RequiredNumber(node, "length");
  bool haveGeometry = false;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    std::string_view name = LocalName(c);
    if (name == "CoordGeom") {
      // A second CoordGeom is refused, while AlignPIs, StaEquation and Profile may repeat and each
      // adds to its list.
      if (haveGeometry) Refuse(c, "Alignment \"" + a.name + "\" has more than one CoordGeom");
      haveGeometry = true;
      ReadCoordGeom(c, a);
    } else if (name == "AlignPIs") {
      ReadAlignPis(c, a);
    } else if (name == "StaEquation") {
      a.equations.push_back(ReadStaEquation(c));
    } else if (name == "Profile") {
      // Only ProfAlign children are kept; any other element inside Profile is skipped without
      // refusal.
      for (pugi::xml_node p = c.first_child(); p; p = p.next_sibling())
        if (p.type() == pugi::node_element && LocalName(p) == "ProfAlign") a.profiles.push_back(ReadProfAlign(p, places));
    }
    // Start, Cant, cross sections, superelevation and features are not used.
  }
  return a;
}

// A missing attribute means radians. Names are compared with AngularUnitName, so reading and
// writing use one spelling.
AngularUnit ReadAngularUnit(const pugi::xml_node& node, const char* name) {
  pugi::xml_attribute a = node.attribute(name);
  if (!a) return AngularUnit::Radians;
  std::string_view unit = a.value();
  for (AngularUnit u : {AngularUnit::Radians, AngularUnit::Grads, AngularUnit::DecimalDegrees, AngularUnit::DecimalDms})
    if (unit == AngularUnitName(u)) return u;
  Refuse(node, std::string(name) + "=\"" + std::string(unit) +
                   "\": the angular units read are radians, grads, decimal degrees and decimal dd.mm.ss");
}

// The first Imperial or Metric child decides all three units and the rest are not looked at. A
// missing linearUnit reads as empty and is refused.
void ReadUnits(const pugi::xml_node& node, LandXmlDocument& doc) {
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    std::string_view system = LocalName(c);
    if (system != "Imperial" && system != "Metric") continue;
    doc.angularUnit = ReadAngularUnit(c, "angularUnit");
    doc.directionUnit = ReadAngularUnit(c, "directionUnit");
    std::string_view unit = c.attribute("linearUnit").value();
    if (unit == "foot") doc.unit = LinearUnit::Foot;
    else if (unit == "USSurveyFoot") doc.unit = LinearUnit::UsSurveyFoot;
    else if (unit == "meter") doc.unit = LinearUnit::Meter;
    else Refuse(c, "linearUnit=\"" + std::string(unit) + "\": the units read are foot, USSurveyFoot and meter");
    return;
  }
  // Reached only when no child is Imperial or Metric.
  Refuse(node, "Units names neither Imperial nor Metric units");
}

// A document type declaration anywhere at the top level refuses the read. The root taken is the
// last element at the top level.
LandXmlDocument ReadDocument(const pugi::xml_document& xml, Places& places) {
  pugi::xml_node root;
  for (pugi::xml_node c = xml.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_doctype)
      Refuse(c, "a document type declaration: LandXML has none, and none is read");
    if (c.type() == pugi::node_element) root = c;
  }
  if (!root) throw Refusal{0, "no LandXML element"};
  if (LocalName(root) != "LandXML") Refuse(root, "the document is " + std::string(LocalName(root)) + ", not LandXML");
  LandXmlDocument doc;
  bool haveUnits = false;
  // Units may come before or after the Alignments, since lengths are kept as written and not
  // converted. A later Units block overwrites an earlier one.
  for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    std::string_view name = LocalName(c);
    if (name == "Units") {
      ReadUnits(c, doc);
      haveUnits = true;
    } else if (name == "Alignments") {
      for (pugi::xml_node a = c.first_child(); a; a = a.next_sibling())
        if (a.type() == pugi::node_element && LocalName(a) == "Alignment") doc.alignments.push_back(ReadAlignment(a, places));
    }
  }
  // The read is refused without Units even when alignments were read, since their lengths would
  // have no unit.
  if (!haveUnits) Refuse(root, "LandXML has no Units: the linear unit is not known");
  return doc;
}

}  // namespace

// The return after the switch covers a value outside the enum's three members.
const char* LinearUnitName(LinearUnit unit) {
  switch (unit) {
    case LinearUnit::Foot:
      return "foot";
    case LinearUnit::UsSurveyFoot:
      return "USSurveyFoot";
    case LinearUnit::Meter:
      return "meter";
  }
  return "foot";
}

const char* AngularUnitName(AngularUnit unit) {
  switch (unit) {
    case AngularUnit::Radians:
      return "radians";
    case AngularUnit::Grads:
      return "grads";
    case AngularUnit::DecimalDegrees:
      return "decimal degrees";
    case AngularUnit::DecimalDms:
      return "decimal dd.mm.ss";
  }
  return "radians";
}

// Grads take 0.9 degrees each, worked in long double, so 100 grads gives 90 degrees, or pi/2.
double AngleInRadians(double value, AngularUnit unit) {
  switch (unit) {
    case AngularUnit::Radians:
      return value;
    case AngularUnit::Grads:
      return (double)(value * 0.9L * DegToRad);
    case AngularUnit::DecimalDegrees:
      return (double)(value * DegToRad);
    case AngularUnit::DecimalDms: {
      // Whole degrees, then two digits of minutes and the seconds after
      // them; the nudge keeps 45.30 from reading as 29 minutes 99.99 seconds.
      const double magnitude = std::fabs(value);
      // The split works on the magnitude, and copysign gives back the sign at the end, so -45.3025
      // reads as the negative of 45.3025.
      const double degrees = std::floor(magnitude);
      const double minutesAndSeconds = (magnitude - degrees) * 100.0;
      const double minutes = std::floor(minutesAndSeconds + 1e-9);
      // After the nudge, minutes can exceed minutesAndSeconds by less than 1e-9; fmax clamps that
      // tiny negative remainder to zero seconds.
      const double seconds = std::fmax(0.0, (minutesAndSeconds - minutes) * 100.0);
      return std::copysign((double)(DmsToDecimal(degrees, minutes, seconds) * DegToRad), value);
    }
  }
  // Only a value outside the enum reaches here; it is returned unchanged.
  return value;
}

ProfileBuild BuildLandXmlProfile(const LandXmlProfile& profile) {
  ProfileBuild build = BuildProfile(profile.pvis);
  if (!build.profile) {
    std::string place = build.faultPvi < profile.places.size() ? profile.places[build.faultPvi] + ": " : "";
    build.error = place + "ProfAlign \"" + profile.name + "\": " + build.error;
  }
  return build;
}

// The size is checked before parsing. Parse errors and refusals both end in an error with no
// document, so a caller tests document rather than error.
LandXmlRead ReadLandXml(std::string_view text) {
  LandXmlRead read;
  if (text.size() > LandXmlSizeLimit) {
    // The limit is shown in whole MB, rounded down.
    read.error = "the LandXML text is larger than " + std::to_string(LandXmlSizeLimit / (1024 * 1024)) + " MB";
    return read;
  }
  pugi::xml_document xml;
  // The document type is parsed only to be refused; pugixml expands no
  // declared entity and opens nothing outside the text.
  const unsigned options = pugi::parse_default | pugi::parse_doctype;
  pugi::xml_parse_result parsed = xml.load_buffer(text.data(), text.size(), options, pugi::encoding_auto);
  if (!parsed) {
    read.error = LineAndColumn(text, parsed.offset) + ": not well-formed XML (" + parsed.description() + ")";
    return read;
  }
  try {
    // Places is built fresh for each read over the same text the offsets refer to.
    Places places(text);
    read.document = ReadDocument(xml, places);
  } catch (const Refusal& refusal) {
    read.error = LineAndColumn(text, refusal.offset) + ": " + refusal.message;
  }
  return read;
}

LandXmlRead ReadLandXmlFile(const std::string& path) {
  LandXmlRead read;
  struct stat info {};
  // A stat failure leaves info zeroed, so neither the directory test nor the regular-file size
  // test fires; fopen then reports the error.
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    read.error = path + ": a directory, not a LandXML file";
    return read;
  }
  // The deleter closes the file on every return below.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    read.error = path + ": cannot be opened (" + std::strerror(errno) + ")";
    return read;
  }
  const std::string tooLarge =
      path + ": larger than " + std::to_string(LandXmlSizeLimit / (1024 * 1024)) + " MB, the most a LandXML file may be";
  // Only regular files have a size worth checking before reading; pipes and other streams rely on
  // the loop below.
  if (S_ISREG(info.st_mode) && (std::size_t)info.st_size > LandXmlSizeLimit) {
    read.error = tooLarge;
    return read;
  }
  // Read in pieces up to one byte past the limit, so that a pipe or a file
  // growing as it is read is held to the limit too.
  std::string text;
  char buffer[65536];
  while (true) {
    // A short read ends the loop, at end of file or on an error, and ferror below tells the two
    // apart. The size check follows each append, so an oversized stream is stopped within one
    // buffer of the limit.
    std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
    text.append(buffer, got);
    if (text.size() > LandXmlSizeLimit) {
      read.error = tooLarge;
      return read;
    }
    if (got < sizeof buffer) break;
  }
  if (std::ferror(file.get())) {
    read.error = path + ": cannot be read";
    return read;
  }
  read = ReadLandXml(text);
  // The path is added only to a failure; a successful read's error is left as it is.
  if (!read.document) read.error = path + ": " + read.error;
  return read;
}

// The names are gathered first so every refusal can list them. An empty name picks the only
// alignment, and a repeated name picks the first. The pointer points into document.alignments, so
// it is valid only while that document is alive and its list unchanged.
LandXmlPick PickAlignment(const LandXmlDocument& document, std::string_view name) {
  LandXmlPick pick;
  std::string names;
  for (const LandXmlAlignment& a : document.alignments) {
    if (!names.empty()) names += ", ";
    names += "\"" + a.name + "\"";
  }
  if (document.alignments.empty()) {
    pick.error = "the file holds no Alignment";
    return pick;
  }
  if (name.empty()) {
    if (document.alignments.size() == 1) {
      pick.alignment = &document.alignments.front();
      return pick;
    }
    pick.error = "the file holds " + std::to_string(document.alignments.size()) + " alignments (" + names + "): name one";
    return pick;
  }
  for (const LandXmlAlignment& a : document.alignments)
    if (a.name == name) {
      pick.alignment = &a;
      return pick;
    }
  pick.error = "no alignment \"" + std::string(name) + "\" in the file; it holds " + names;
  return pick;
}
