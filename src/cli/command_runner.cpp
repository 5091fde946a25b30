#include "cli/command_runner.h"

nlohmann::json CommandJson(const std::vector<ReportValue>& values, const PlacementInput& placement,
                           const std::vector<CommandPart>& parts, const std::vector<PartPlace>& places) {
  nlohmann::json json = ValuesJson(values);
  if (placement.placement) json["inputs"]["placement"] = PlacementJson(placement);
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (places[i] == PartPlace::Tables) json["tables"][parts[i].name] = JsonRows(parts[i].data);
  return json;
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
