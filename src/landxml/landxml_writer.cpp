#include "landxml/landxml_writer.h"

#include <cmath>
#include <ctime>
#include <sstream>

#include <pugixml.hpp>

#include "numbers/number_text.h"

namespace {

// xs:double: the shortest text that reads back to the same double, INF for
// a spiral's infinite radius.
std::string Number(double value) {
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  return NumberText(value);
}

void Attribute(pugi::xml_node node, const char* name, double value) {
  node.append_attribute(name).set_value(Number(value).c_str());
}

void OptionalAttribute(pugi::xml_node node, const char* name, const std::optional<double>& value) {
  if (value) Attribute(node, name, *value);
}

void Text(pugi::xml_node node, const std::string& text) { node.append_child(pugi::node_pcdata).set_value(text.c_str()); }

void Point(pugi::xml_node parent, const char* name, const LandXmlPoint& p) {
  Text(parent.append_child(name), Number(p.northing) + " " + Number(p.easting));
}

// A name as XML 1.0 allows it: control characters other than tab and line
// ends, which no attribute may hold even as references, become blanks.
std::string Clean(const std::string& text) {
  std::string clean = text;
  for (char& c : clean)
    if ((unsigned char)c < 0x20 && c != '\t' && c != '\n' && c != '\r') c = ' ';
  return clean;
}

const char* Rot(Rotation rot) { return rot == Rotation::Clockwise ? "cw" : "ccw"; }

void WriteLine(pugi::xml_node parent, const LandXmlLine& line) {
  pugi::xml_node node = parent.append_child("Line");
  OptionalAttribute(node, "dir", line.dir);
  OptionalAttribute(node, "length", line.length);
  Point(node, "Start", line.start);
  Point(node, "End", line.end);
}

void WriteCurve(pugi::xml_node parent, const LandXmlCurve& curve) {
  pugi::xml_node node = parent.append_child("Curve");
  node.append_attribute("rot").set_value(Rot(curve.rot));
  node.append_attribute("crvType").set_value("arc");
  OptionalAttribute(node, "delta", curve.delta);
  OptionalAttribute(node, "dirEnd", curve.dirEnd);
  OptionalAttribute(node, "dirStart", curve.dirStart);
  Attribute(node, "length", curve.length);
  Attribute(node, "radius", curve.radius);
  Point(node, "Start", curve.start);
  Point(node, "Center", curve.center);
  Point(node, "End", curve.end);
  if (curve.pi) Point(node, "PI", *curve.pi);
}

void WriteSpiral(pugi::xml_node parent, const LandXmlSpiral& spiral) {
  pugi::xml_node node = parent.append_child("Spiral");
  Attribute(node, "length", spiral.length);
  Attribute(node, "radiusEnd", spiral.radiusEnd);
  Attribute(node, "radiusStart", spiral.radiusStart);
  node.append_attribute("rot").set_value(Rot(spiral.rot));
  node.append_attribute("spiType").set_value("clothoid");
  OptionalAttribute(node, "dirEnd", spiral.dirEnd);
  OptionalAttribute(node, "dirStart", spiral.dirStart);
  Point(node, "Start", spiral.start);
  Point(node, "PI", spiral.pi);
  Point(node, "End", spiral.end);
}

void WriteAlignPis(pugi::xml_node parent, const std::vector<LandXmlAlignPi>& pis) {
  pugi::xml_node list = parent.append_child("AlignPIs");
  for (const LandXmlAlignPi& pi : pis) {
    pugi::xml_node node = list.append_child("AlignPI");
    if (pi.station) Text(node.append_child("Station"), Number(*pi.station));
    Point(node, "PI", pi.pi);
    if (pi.inSpiral) WriteSpiral(node.append_child("InSpiral"), *pi.inSpiral);
    if (pi.curve) WriteCurve(node.append_child("Curve1"), *pi.curve);
    if (pi.outSpiral) WriteSpiral(node.append_child("OutSpiral"), *pi.outSpiral);
  }
}

void WriteProfile(pugi::xml_node parent, const LandXmlProfile& profile) {
  pugi::xml_node node = parent.append_child("ProfAlign");
  node.append_attribute("name").set_value(Clean(profile.name).c_str());
  // A circular curve's length, when none was read, is the one the profile
  // solves for its radius: PVC to PVT.
  ProfileBuild build = BuildProfile(profile.pvis);
  for (std::size_t i = 0; i < profile.pvis.size(); ++i) {
    const ProfilePvi& p = profile.pvis[i];
    pugi::xml_node pvi;
    switch (p.shape) {
      case VerticalCurveShape::None:
        pvi = node.append_child("PVI");
        break;
      case VerticalCurveShape::Parabola:
        pvi = node.append_child("ParaCurve");
        Attribute(pvi, "length", p.length);
        break;
      case VerticalCurveShape::UnsymmetricParabola:
        pvi = node.append_child("UnsymParaCurve");
        Attribute(pvi, "lengthIn", p.lengthIn);
        Attribute(pvi, "lengthOut", p.lengthOut);
        break;
      case VerticalCurveShape::Circular: {
        pvi = node.append_child("CircCurve");
        double length = p.length;
        if (!(length > 0) && build.profile)
          for (const ProfileCurve& c : build.profile->curves)
            if (c.pvi == i) length = c.pvtStation - c.pvcStation;
        Attribute(pvi, "length", length);
        Attribute(pvi, "radius", p.radius);
        break;
      }
    }
    Text(pvi, Number(p.station) + " " + Number(p.elevation));
  }
}

std::string Now(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, format, &utc);
  return text;
}

}  // namespace

std::string WriteLandXml(const LandXmlWriteInput& input) {
  pugi::xml_document xml;
  pugi::xml_node declaration = xml.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value("UTF-8");

  pugi::xml_node root = xml.append_child("LandXML");
  root.append_attribute("xmlns").set_value("http://www.landxml.org/schema/LandXML-1.2");
  root.append_attribute("xmlns:xsi").set_value("http://www.w3.org/2001/XMLSchema-instance");
  root.append_attribute("xsi:schemaLocation")
      .set_value("http://www.landxml.org/schema/LandXML-1.2 http://www.landxml.org/schema/LandXML-1.2/LandXML-1.2.xsd");
  root.append_attribute("version").set_value("1.2");
  root.append_attribute("date").set_value((input.date.empty() ? Now("%Y-%m-%d") : input.date).c_str());
  root.append_attribute("time").set_value((input.time.empty() ? Now("%H:%M:%S") : input.time).c_str());

  pugi::xml_node units = root.append_child("Units");
  if (input.unit == LinearUnit::Meter) {
    pugi::xml_node metric = units.append_child("Metric");
    metric.append_attribute("areaUnit").set_value("squareMeter");
    metric.append_attribute("linearUnit").set_value("meter");
    metric.append_attribute("volumeUnit").set_value("cubicMeter");
    metric.append_attribute("temperatureUnit").set_value("celsius");
    metric.append_attribute("pressureUnit").set_value("HPA");
    metric.append_attribute("angularUnit").set_value("radians");
    metric.append_attribute("directionUnit").set_value("radians");
  } else {
    pugi::xml_node imperial = units.append_child("Imperial");
    imperial.append_attribute("areaUnit").set_value("squareFoot");
    imperial.append_attribute("linearUnit").set_value(LinearUnitName(input.unit));
    imperial.append_attribute("volumeUnit").set_value("cubicFeet");
    imperial.append_attribute("temperatureUnit").set_value("fahrenheit");
    imperial.append_attribute("pressureUnit").set_value("inHG");
    imperial.append_attribute("angularUnit").set_value("radians");
    imperial.append_attribute("directionUnit").set_value("radians");
  }

  const LandXmlAlignment& a = input.alignment;
  pugi::xml_node alignment = root.append_child("Alignments").append_child("Alignment");
  alignment.append_attribute("name").set_value(Clean(a.name).c_str());
  Attribute(alignment, "length", a.length);
  Attribute(alignment, "staStart", a.staStart);
  if (!a.desc.empty()) alignment.append_attribute("desc").set_value(Clean(a.desc).c_str());

  if (!a.elements.empty()) {
    pugi::xml_node geometry = alignment.append_child("CoordGeom");
    for (const LandXmlElement& e : a.elements) {
      if (const auto* line = std::get_if<LandXmlLine>(&e)) WriteLine(geometry, *line);
      else if (const auto* curve = std::get_if<LandXmlCurve>(&e)) WriteCurve(geometry, *curve);
      else WriteSpiral(geometry, std::get<LandXmlSpiral>(e));
    }
  }
  // The schema wants two PIs or more in a list of them.
  if (a.pis.size() >= 2) WriteAlignPis(alignment, a.pis);
  for (const LandXmlStaEquation& e : a.equations) {
    pugi::xml_node node = alignment.append_child("StaEquation");
    Attribute(node, "staAhead", e.staAhead);
    OptionalAttribute(node, "staBack", e.staBack);
    Attribute(node, "staInternal", e.staInternal);
  }
  if (!a.profiles.empty()) {
    pugi::xml_node profile = alignment.append_child("Profile");
    for (const LandXmlProfile& p : a.profiles) WriteProfile(profile, p);
  }

  std::ostringstream out;
  xml.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}
