#include "support/svg_reader.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

std::vector<SvgElement> ParseSvg(const std::string& svg) {
  std::vector<SvgElement> elements;
  xmlDocPtr doc = xmlReadMemory(svg.data(), (int)svg.size(), "drawing.svg", "UTF-8", XML_PARSE_NONET);
  EXPECT_NE(doc, nullptr) << "not well-formed XML";
  if (doc == nullptr) return elements;
  using Inherited = std::map<std::string, std::string>;
  auto walk = [&](auto&& self, xmlNodePtr node, const Inherited& around) -> void {
    for (; node != nullptr; node = node->next) {
      if (node->type != XML_ELEMENT_NODE) continue;
      SvgElement element;
      element.name = (const char*)node->name;
      if (node->ns != nullptr && node->ns->href != nullptr && element.name == "svg")
        element.attributes["xmlns"] = (const char*)node->ns->href;
      for (xmlAttrPtr a = node->properties; a != nullptr; a = a->next) {
        xmlChar* value = xmlNodeListGetString(doc, a->children, 1);
        element.attributes[(const char*)a->name] = value != nullptr ? (const char*)value : "";
        xmlFree(value);
      }
      element.inherited = around;
      for (const char* name : {"font-size", "font-weight", "text-anchor"})
        if (element.attributes.count(name)) element.inherited[name] = element.attributes.at(name);
      xmlChar* content = xmlNodeGetContent(node);
      element.text = content != nullptr ? (const char*)content : "";
      xmlFree(content);
      elements.push_back(element);
      self(self, node->children, element.inherited);
    }
  };
  walk(walk, xmlDocGetRootElement(doc), Inherited{});
  xmlFreeDoc(doc);
  return elements;
}

const SvgElement* FindSvgId(const std::vector<SvgElement>& elements, const std::string& id) {
  for (const SvgElement& e : elements)
    if (e.attributes.count("id") && e.attributes.at("id") == id) return &e;
  return nullptr;
}

double SvgAttribute(const SvgElement& e, const std::string& name) {
  EXPECT_TRUE(e.attributes.count(name)) << name;
  return e.attributes.count(name) ? std::stod(e.attributes.at(name)) : 0.0;
}

std::vector<std::pair<double, double>> SvgPolylinePoints(const SvgElement& polyline) {
  std::vector<std::pair<double, double>> points;
  EXPECT_TRUE(polyline.attributes.count("points"));
  std::istringstream in(polyline.attributes.count("points") ? polyline.attributes.at("points") : "");
  double x = 0, y = 0;
  char comma = 0;
  while (in >> x >> comma >> y) points.push_back({x, y});
  return points;
}

PlanScale PlanScaleOf(const std::vector<SvgElement>& elements) {
  const SvgElement* plan = FindSvgId(elements, "plan");
  EXPECT_NE(plan, nullptr);
  if (plan == nullptr) return {};
  return {SvgAttribute(*plan, "data-px-per-foot"), SvgAttribute(*plan, "data-north"), SvgAttribute(*plan, "data-east"),
          SvgAttribute(*plan, "data-x"), SvgAttribute(*plan, "data-y")};
}

std::string SvgTexts(const std::vector<SvgElement>& elements) {
  std::string text = "\n";
  for (const SvgElement& e : elements)
    if (e.name == "text") text += e.text + "\n";
  return text;
}

void ExpectSelfContainedAndFinite(const std::string& svg) {
  const std::vector<SvgElement> elements = ParseSvg(svg);
  ASSERT_FALSE(elements.empty());
  EXPECT_EQ(elements[0].name, "svg");
  EXPECT_EQ(elements[0].attributes.at("xmlns"), "http://www.w3.org/2000/svg");
  for (const SvgElement& e : elements) {
    EXPECT_NE(e.name, "script");
    EXPECT_NE(e.name, "image");
    EXPECT_NE(e.name, "foreignObject");
    for (const auto& [name, value] : e.attributes) {
      EXPECT_EQ(name.find("href"), std::string::npos) << name;
      EXPECT_NE(name.rfind("on", 0), 0u) << name;
      if (value.find("url(") != std::string::npos) {
        EXPECT_EQ(value.rfind("url(#", 0), 0u) << value;
      }
    }
  }
  EXPECT_FALSE(std::regex_search(svg, std::regex("(^|[^A-Za-z])(nan|inf)([^A-Za-z]|$)", std::regex::icase)));
}

std::string RenderedPng(const std::string& svg) {
  char directory[] = "/tmp/curvecalc-svg-XXXXXX";
  if (mkdtemp(directory) == nullptr) {
    ADD_FAILURE() << "no directory for the render";
    return {};
  }
  const std::string svgPath = std::string(directory) + "/drawing.svg";
  const std::string pngPath = std::string(directory) + "/drawing.png";
  std::ofstream(svgPath) << svg;
  const std::string command = RSVG_CONVERT " -o " + pngPath + " " + svgPath;
  std::string bytes;
  if (std::system(command.c_str()) == 0) {
    std::ifstream png(pngPath, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(png), std::istreambuf_iterator<char>());
  } else {
    ADD_FAILURE() << command;
  }
  std::remove(svgPath.c_str());
  std::remove(pngPath.c_str());
  rmdir(directory);
  return bytes;
}
