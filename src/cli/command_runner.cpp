#include "cli/command_runner.h"

#include <algorithm>

namespace {

// A CSV names a station column by its unit outside feet (station_m); in JSON
// a station is "station" in every unit, the unit standing at the top.
DataTable JsonColumns(DataTable&& table) {
  for (std::string& column : table.columns)
    for (Units units : {Units::UsFeet, Units::Metres})
      if (column == std::string("station_") + UnitsShortName(units)) column = "station";
  return std::move(table);
}

}  // namespace

JsonValue CommandJson(std::vector<ReportValue>&& values, JsonValue&& placement, std::vector<CommandPart>& parts,
                      const std::vector<PartPlace>& places) {
  JsonValue json = ValuesJson(std::move(values));
  if (placement.kind() != JsonValue::Kind::Null) json["inputs"]["placement"] = std::move(placement);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (places[i] != PartPlace::Tables) continue;
    if (parts[i].name == "coordinates") {
      json["coordinates"] = JsonValue::Rows(JsonColumns(std::move(parts[i].data)));
      continue;
    }
    std::string name = parts[i].name;
    std::replace(name.begin(), name.end(), '-', '_');
    json["tables"][name] = JsonValue::Rows(JsonColumns(std::move(parts[i].data)));
  }
  JsonValue ordered = JsonValue::Object();
  ordered["version"] = JsonShapeVersion;
  ordered["command"] = std::move(json["command"]);
  // The unit in force: a command outside feet names it at /units.
  ordered["units"] = "feet";
  for (auto& [name, member] : json.members())
    if (name == "units") ordered["units"] = std::move(member);
  for (const char* key : {"inputs", "elements", "stations", "tables", "coordinates"})
    for (auto& [name, member] : json.members())
      if (name == key) ordered[name] = std::move(member);
  return ordered;
}

std::string ShowHelp(const PartNames& names) {
  std::string known, defaults;
  for (const std::string& name : names.known) known += (known.empty() ? "" : ", ") + name;
  for (const std::string& name : names.defaults) defaults += (defaults.empty() ? "" : ",") + name;
  if (names.known.size() == 1) return known + " (the one output; default " + defaults + ")";
  return known + " (comma list; default " + defaults + "; --format csv: name exactly one)";
}

PrintedDocument Titled(const char* title, const PrintedDocument& printed) {
  PrintedDocument titled;
  titled.Line(title);
  titled.Append(printed);
  titled.headingEntries = printed.headingEntries == 0 ? 0 : printed.headingEntries + 1;
  return titled;
}
