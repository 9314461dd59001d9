// A scene (format 1): the host, the project, what the user sets in the dialog and how
// often Apply is clicked. Parsing checks every type and names the offending place.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model.h"

namespace hostsim {

struct DialogStep {
  int32_t id = 0;
  bool isNumber = false;
  double number = 0;
  std::string text;  // the string given, or the number as the scene spells it
};

struct Scene {
  bool panels = false;
  std::vector<std::pair<std::string, int32_t>> withhold;
  std::vector<Fault> faults;
  ActiveItem active = ActiveItem::kComposition;
  int32_t width = 1920;
  int32_t height = 1080;
  HostTime time{0, 1};
  std::vector<LayerSpec> layers;
  std::vector<std::string> selectionOrder;  // every selected layer, in selection order
  std::vector<DialogStep> dialog;
  int32_t apply = 1;
};

// False with a one-line reason ("/project/layers/0/threeD: expected a boolean").
bool ParseScene(const std::string& text, Scene* scene, std::string* error);

}  // namespace hostsim
