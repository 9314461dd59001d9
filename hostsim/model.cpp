/*
 * Translates between layer types and their names through one table, so both directions agree; a
 * type without a row reads as "?", and a name must match exactly, case included.
 */
#include "model.h"

namespace hostsim {

namespace {
struct LayerTypeRow {
  LayerType type;
  const char* name;
};
constexpr LayerTypeRow kLayerTypes[] = {
    {LayerType::kAV, "av"},         {LayerType::kText, "text"},   {LayerType::kShape, "shape"},
    {LayerType::kCamera, "camera"}, {LayerType::kLight, "light"},
};
}  // namespace

const char* LayerTypeName(LayerType type) {
  for (const auto& row : kLayerTypes)
    if (row.type == type) return row.name;
  return "?";
}

// On an unknown name *type keeps its old value.
bool ParseLayerType(const std::string& name, LayerType* type) {
  for (const auto& row : kLayerTypes) {
    if (name == row.name) {
      *type = row.type;
      return true;
    }
  }
  return false;
}

}  // namespace hostsim
