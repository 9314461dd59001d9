/*
 * Fills a host with a fixed set of layers and tells from its undo groups whether the tool changed
 * anything. ToolChangedSomething finds the tool's groups by the menu text that ToolName reads, so
 * it has to be asked after the menu item exists.
 */
#include "standard_project.h"

namespace hostsim {

namespace {

LayerSpec Spec(const std::string& name, LayerType type, bool three_d, int32_t width, int32_t height, bool selected) {
  LayerSpec spec;
  spec.name = name;
  spec.type = type;
  spec.threeD = three_d;
  spec.sourceWidth = width;
  spec.sourceHeight = height;
  spec.selected = selected;
  return spec;
}

}  // namespace

void AddStandardLayers(Host& host) {
  host.SetComposition(1920, 1080, {0, 1});
  LayerSpec a = Spec("A", LayerType::kAV, true, 640, 480, true);
  a.position = {100, 50, 0, 0};
  host.AddLayer(a);
  LayerSpec b = Spec("B", LayerType::kAV, true, 320, 200, true);
  b.scale = {-100, 100, 100, 0};  // mirrored
  b.orientation = {10, 20, 30, 0};
  host.AddLayer(b);
  host.AddLayer(Spec("T", LayerType::kText, true, 0, 0, true));
  host.AddLayer(Spec("S", LayerType::kShape, true, 0, 0, true));
  // The one layer that is not three-dimensional.
  host.AddLayer(Spec("Flat", LayerType::kAV, false, 100, 100, true));
  // The camera alone is left unselected.
  LayerSpec camera = Spec("Cam", LayerType::kCamera, true, 0, 0, false);
  camera.position = {960, 540, -2000, 0};
  host.AddLayer(camera);
  host.AddLayer(Spec("Light", LayerType::kLight, true, 0, 0, true));
}

std::string ToolName(const Host& host) {
  std::optional<MenuItem> menu = host.Menu();
  return menu ? menu->text : std::string();
}

bool ToolChangedSomething(const Host& host) {
  std::string tool = ToolName(host);
  // A group with the tool's name but no changes does not count; the search goes on, as a later one
  // may hold some.
  for (const UndoGroup& group : host.UndoGroups())
    if (group.name == tool && group.changes > 0) return true;
  return false;
}

}  // namespace hostsim
