#include "cli/command_runner.h"

nlohmann::json CommandJson(const std::vector<ReportValue>& values, const PlacementInput& placement,
                           const std::vector<CommandPart>& parts, const std::vector<PartPlace>& places) {
  nlohmann::json json = ValuesJson(values);
  if (placement.placement) json["inputs"]["placement"] = PlacementJson(placement);
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (places[i] == PartPlace::Tables) json["tables"][parts[i].name] = JsonRows(parts[i].data);
  return json;
}
