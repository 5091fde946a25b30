#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "landxml/landxml_model.h"

// The largest LandXML file read: a larger one is refused before it is held
// in memory.
inline constexpr std::size_t LandXmlSizeLimit = 64u * 1024u * 1024u;

struct LandXmlRead {
  std::optional<LandXmlDocument> document;
  std::string error;  // names the line and column (and the file, read from one)
};

// Reads LandXML 1.x text. No entity is expanded beyond XML's five and
// character references, a document type declaration is refused, and nothing
// is fetched. Elements the program does not draw or compute (surveyed points,
// surfaces, cross sections) are passed over; geometry it cannot hold
// (IrregularLine, Chain, a spiral other than a clothoid) is refused by name.
LandXmlRead ReadLandXml(std::string_view text);

// The one engine reader of a file: the text of path, refused past
// LandXmlSizeLimit, then ReadLandXml.
LandXmlRead ReadLandXmlFile(const std::string& path);

struct LandXmlPick {
  const LandXmlAlignment* alignment = nullptr;
  std::string error;
};

// The alignment named, or the only one when no name is given; otherwise the
// refusal lists the names there are.
LandXmlPick PickAlignment(const LandXmlDocument& document, std::string_view name);
