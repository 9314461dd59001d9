/*
 * Turns the text of a scene into a Scene, or into one line naming the first place that is wrong.
 * ParseScene parses the JSON strictly, then walks it from the top: ReadHost, ReadProject, the
 * dialog steps and the apply count, with Reader's typed reads checking each value on the way.
 * Every check that fails throws a SceneError through Fail, so the helpers need no error returns,
 * and ParseScene alone turns it into false and a message. The scene is built in a local and moved
 * out at the end, so a failure leaves the caller's Scene as it was.
 */
#include "scene.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "offered_suites.h"
#include "strict_json.h"

namespace hostsim {

namespace {

using nlohmann::json;

// The largest "apply" a scene may ask for: 1000 is taken, 1001 is refused. The session clicks
// Apply and keeps one pair of clock readings for each.
constexpr int32_t kMaxApply = 1000;

// A type of its own, so that ParseScene catches a scene's mistakes and lets other exceptions, such
// as a failed allocation, pass through.
struct SceneError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The path is a JSON pointer, empty for the whole document, which is shown as "/". Because this
// does not return, callers may use a pointer right after a check such as "if (!name) Fail(...)".
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw SceneError((path.empty() ? "/" : path) + ": " + what);
}

// "a, b and c".
std::string Listing(const std::vector<std::string>& words) {
  std::string text;
  // The test for the first word comes before the test for the last, so a single word, which is
  // both, gets no " and " before it. An empty list gives an empty text.
  for (size_t i = 0; i < words.size(); ++i)
    text += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + words[i];
  return text;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// "\"AEGP Layer Suite\" 5, 8 and 10" for each suite name, in the host's order.
std::string OfferedListing(bool with_basic) {
  // Holds the names in the order they are first met, which the map below loses because it sorts
  // its keys.
  std::vector<std::string> names;
  std::map<std::string, std::vector<std::string>> versions;
  for (const OfferedSuite& suite : OfferedSuites()) {
    const bool basic = std::string(suite.name) == kBasicSuiteLabel;
    if (basic && !with_basic) continue;
    if (versions.find(suite.name) == versions.end()) names.push_back(suite.name);
    // The basic suite is matched by name, so its number would tell the reader nothing.
    versions[suite.name].push_back(basic ? "(any version)" : std::to_string(suite.version));
  }
  std::vector<std::string> entries;
  for (const std::string& name : names) entries.push_back(Quoted(name) + " " + Listing(versions[name]));
  return Listing(entries);
}

// A scene may name only what the host has: a misspelt suite would be withheld or made to
// fail in vain, and the scene would test nothing. The suite the pair names; fails at the
// name or the version when the host has none, listing what it has.
const OfferedSuite& OfferedSuiteAt(const std::string& name, int32_t version, bool with_basic,
                                   const std::string& name_at, const std::string& version_at) {
  // The name is judged before the version, so that the message points at the element that is
  // wrong. The basic suite counts as known only where the caller allows it, for a fault; in a
  // withhold pair it ends in the first failure below, with the reason added.
  const bool basic = name == kBasicSuiteLabel;
  bool known_name = with_basic && basic;
  std::vector<std::string> versions;
  for (const OfferedSuite& suite : OfferedSuites()) {
    // The basic suite is skipped because the line above has already settled whether it is known;
    // its version must not enter the list.
    if (name != suite.name || std::string(suite.name) == kBasicSuiteLabel) continue;
    known_name = true;
    versions.push_back(std::to_string(suite.version));
  }
  if (!known_name)
    Fail(name_at, "the host has no suite " + Quoted(name) + (basic ? " to withhold: it hands it over at entry" : "") +
                      " (it offers " + OfferedListing(with_basic) + ")");
  const OfferedSuite* suite = FindOfferedSuite(name, version);
  // The name is right and the version is not. For a suite offered as 5, 8 and 10, asking for 7
  // gives "it offers versions 5, 8 and 10", reported at version_at.
  if (!suite)
    Fail(version_at, "the host has no " + Quoted(name) + " " + std::to_string(version) + " (it offers version" +
                         (versions.size() == 1 ? " " : "s ") + Listing(versions) + ")");
  return *suite;
}

// Finds the suite first, which fails by itself on a wrong name or version, and only then looks for
// the place among that suite's operations. A wrong place is answered with the full list of places
// and operation names.
void CheckOffered(const Fault& fault, const std::string& at) {
  const OfferedSuite& suite = OfferedSuiteAt(fault.suite, fault.version, true, at + "/suite", at + "/version");
  if (FindOfferedOperation(suite, fault.place)) return;
  std::vector<std::string> places;
  for (const OfferedOperation& operation : suite.operations)
    places.push_back(std::to_string(operation.place) + " " + operation.name);
  const bool basic = fault.suite == kBasicSuiteLabel;
  Fail(at + "/place", Quoted(fault.suite) + (basic ? "" : " " + std::to_string(fault.version)) +
                          " has no operation at place " + std::to_string(fault.place) + " (it has " + Listing(places) +
                          ")");
}

// Typed reads of one scene document, each naming its path when the type is wrong.
class Reader {
 public:
  // The spellings map the path of a number with a fraction or exponent, such as "/dialog/0/1", to
  // its text in the scene. Step alone needs them, which is why the other reads are static.
  explicit Reader(std::map<std::string, std::string> spellings) : spellings_(std::move(spellings)) {}

  // Null means the key is absent, and the caller then keeps its default or fails. A key given as
  // JSON null is present, so the typed read that follows refuses it. The pointer leads into the
  // document and is good only as long as that lives.
  static const json* Field(const json& object, const std::string& path, const char* key) {
    if (!object.is_object()) Fail(path, "expected an object");
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
  }

  // A key the format does not define would be ignored, and the scene would play without
  // what its writer asked for (a misspelt "apply" still clicks once).
  static void OnlyKeys(const json& object, const std::string& path, const char* what,
                       std::initializer_list<const char*> keys) {
    if (!object.is_object()) Fail(path, "expected an object");
    for (const auto& member : object.items()) {
      if (std::find(keys.begin(), keys.end(), member.key()) != keys.end()) continue;
      Fail(path + "/" + PointerToken(member.key()),
           "unknown key \"" + member.key() + "\" (" + what + " has " + Listing(keys) + ")");
    }
  }

  static std::string Listing(std::initializer_list<const char*> words) {
    return hostsim::Listing(std::vector<std::string>(words.begin(), words.end()));
  }

  // Both bounds are inclusive. The high bound must not be negative and must lie below the largest
  // int64_t, because the next step compares it as unsigned and may add 1 to it. A number written
  // as 1.0 is a float to the JSON library and is refused.
  static int64_t Integer(const json& j, const std::string& path, int64_t low, int64_t high) {
    if (!j.is_number_integer()) Fail(path, "expected an integer");
    // A huge unsigned value would wrap when read as int64_t: 18446744073709551615 would become -1
    // and pass as an Int32. It is replaced by high + 1, here 2147483648, which the range check
    // below refuses.
    int64_t v = j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(high) ? high + 1 : j.get<int64_t>();
    if (v < low || v > high) Fail(path, "expected an integer from " + std::to_string(low) + " to " + std::to_string(high));
    return v;
  }

  static int32_t Int32(const json& j, const std::string& path) {
    return static_cast<int32_t>(
        Integer(j, path, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  }

  static bool Bool(const json& j, const std::string& path) {
    if (!j.is_boolean()) Fail(path, "expected true or false");
    return j.get<bool>();
  }

  static std::string String(const json& j, const std::string& path) {
    if (!j.is_string()) Fail(path, "expected a string");
    return j.get<std::string>();
  }

  static const json& Array(const json& j, const std::string& path, size_t min_size, size_t max_size) {
    if (!j.is_array()) Fail(path, "expected an array");
    // Callers with no upper limit pass 0 and SIZE_MAX, which let every size through, so those
    // numbers never reach a message.
    if (j.size() < min_size || j.size() > max_size)
      Fail(path, min_size == max_size ? "expected " + std::to_string(min_size) + " elements"
                                      : "expected " + std::to_string(min_size) + " to " + std::to_string(max_size) +
                                            " elements");
    return j;
  }

  // A fourth element is optional and stays 0 when left out: [10, 20, 30] gives {10, 20, 30, 0}.
  static Vec4 Vector(const json& j, const std::string& path) {
    Array(j, path, 3, 4);
    Vec4 v{0, 0, 0, 0};
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) Fail(path + "/" + std::to_string(i), "expected a number");
      v[i] = j[i].get<double>();
    }
    return v;
  }

  static HostTime Time(const json& j, const std::string& path) {
    Array(j, path, 2, 2);
    HostTime t;
    t.value = Int32(j[0], path + "/0");
    // The scale starts at 1, so no time read from a scene has a zero scale; its upper bound is the
    // whole uint32_t range.
    t.scale = static_cast<uint32_t>(Integer(j[1], path + "/1", 1, std::numeric_limits<uint32_t>::max()));
    return t;
  }

  // Reads one [id, value] pair. A string leaves isNumber false, even "1", so the session will type
  // it into a text edit but will not tick a check box with it.
  DialogStep Step(const json& j, const std::string& path) const {
    Array(j, path, 2, 2);
    DialogStep step;
    step.id = Int32(j[0], path + "/0");
    const json& value = j[1];
    if (value.is_string()) {
      step.text = value.get<std::string>();
    } else if (value.is_number()) {
      step.isNumber = true;
      step.number = value.get<double>();
      auto spelt = spellings_.find(path + "/1");
      // A text edit receives this text, so it must be what the scene's writer wrote: dumping the
      // double would turn 1.50 into 1.5. Integers are not looked up, since their dump serves.
      step.text = value.is_number_float() && spelt != spellings_.end() ? spelt->second : value.dump();
    } else {
      Fail(path + "/1", "expected a number or a string");
    }
    return step;
  }

 private:
  std::map<std::string, std::string> spellings_;
};

void ReadHost(const json& host, Scene* scene) {
  const std::string path = "/host";
  Reader::OnlyKeys(host, path, "the host", {"panels", "withhold", "faults"});
  if (const json* p = Reader::Field(host, path, "panels")) scene->panels = Reader::Bool(*p, path + "/panels");
  if (const json* w = Reader::Field(host, path, "withhold")) {
    Reader::Array(*w, path + "/withhold", 0, SIZE_MAX);
    for (size_t i = 0; i < w->size(); ++i) {
      std::string at = path + "/withhold/" + std::to_string(i);
      const json& pair = Reader::Array((*w)[i], at, 2, 2);
      scene->withhold.push_back({Reader::String(pair[0], at + "/0"), Reader::Int32(pair[1], at + "/1")});
      // Checked right after it is stored, which is harmless because a failure discards the whole
      // parsed scene. The false keeps the basic suite from being withheld.
      OfferedSuiteAt(scene->withhold.back().first, scene->withhold.back().second, false, at + "/0", at + "/1");
    }
  }
  if (const json* f = Reader::Field(host, path, "faults")) {
    Reader::Array(*f, path + "/faults", 0, SIZE_MAX);
    for (size_t i = 0; i < f->size(); ++i) {
      std::string at = path + "/faults/" + std::to_string(i);
      const json& entry = (*f)[i];
      Reader::OnlyKeys(entry, at, "a fault", {"suite", "version", "place", "nth", "code", "always"});
      Fault fault;
      const json* suite = Reader::Field(entry, at, "suite");
      const json* version = Reader::Field(entry, at, "version");
      const json* place = Reader::Field(entry, at, "place");
      // These three say which operation is meant and have no sensible default; nth, code and
      // always keep those of Fault when left out.
      if (!suite || !version || !place) Fail(at, "a fault needs suite, version and place");
      fault.suite = Reader::String(*suite, at + "/suite");
      fault.version = Reader::Int32(*version, at + "/version");
      fault.place = static_cast<int32_t>(Reader::Integer(*place, at + "/place", 0, 255));
      if (const json* nth = Reader::Field(entry, at, "nth"))
        fault.nth = static_cast<int32_t>(Reader::Integer(*nth, at + "/nth", 1, std::numeric_limits<int32_t>::max()));
      if (const json* code = Reader::Field(entry, at, "code")) fault.code = Reader::Int32(*code, at + "/code");
      if (const json* always = Reader::Field(entry, at, "always")) fault.always = Reader::Bool(*always, at + "/always");
      // Comes after all fields are read and before the fault is stored, so each stored fault names
      // an operation the host offers. The session's report on faults that never fired looks them
      // up again and counts on this.
      CheckOffered(fault, at);
      scene->faults.push_back(fault);
    }
  }
}

// Reads one layer; an optional key that is absent leaves the default of LayerSpec in place. A new
// key must be added to the OnlyKeys list too, or scenes that use it are refused.
LayerSpec ReadLayer(const json& layer, const std::string& at) {
  LayerSpec spec;
  Reader::OnlyKeys(layer, at, "a layer",
                   {"name", "type", "threeD", "selected", "source", "anchor", "position", "scale", "orientation",
                    "rotation"});
  const json* name = Reader::Field(layer, at, "name");
  if (!name) Fail(at, "a layer needs a name");
  spec.name = Reader::String(*name, at + "/name");
  if (spec.name.empty()) Fail(at + "/name", "a layer name cannot be empty");
  if (const json* type = Reader::Field(layer, at, "type")) {
    std::string text = Reader::String(*type, at + "/type");
    if (!ParseLayerType(text, &spec.type))
      Fail(at + "/type", "unknown layer type \"" + text + "\" (av, text, shape, camera or light)");
  }
  if (const json* v = Reader::Field(layer, at, "threeD")) spec.threeD = Reader::Bool(*v, at + "/threeD");
  if (const json* v = Reader::Field(layer, at, "selected")) spec.selected = Reader::Bool(*v, at + "/selected");
  const json* source = Reader::Field(layer, at, "source");
  // The type has to be read before this, because it decides whether a source is required or
  // forbidden. A layer that gives no type is judged by the default type of LayerSpec.
  if (spec.type == LayerType::kAV) {
    if (!source) Fail(at, "an av layer needs a source [width, height]");
    Reader::Array(*source, at + "/source", 2, 2);
    // A source side may be 0, unlike a side of the composition, which starts at 1; both end at
    // 1048576.
    spec.sourceWidth = static_cast<int32_t>(Reader::Integer((*source)[0], at + "/source/0", 0, 1 << 20));
    spec.sourceHeight = static_cast<int32_t>(Reader::Integer((*source)[1], at + "/source/1", 0, 1 << 20));
  } else if (source) {
    Fail(at + "/source", "only av layers have a source");
  }
  // Pairs each key with the member it fills, so that the five vectors share one read and one form
  // of path.
  struct VectorField {
    const char* key;
    Vec4* value;
  } fields[] = {{"anchor", &spec.anchor},
                {"position", &spec.position},
                {"scale", &spec.scale},
                {"orientation", &spec.orientation},
                {"rotation", &spec.rotation}};
  for (const VectorField& f : fields)
    if (const json* v = Reader::Field(layer, at, f.key)) *f.value = Reader::Vector(*v, at + "/" + f.key);
  return spec;
}

// Every selected layer: those named first, in that order, then the rest in layer order.
std::vector<std::string> SelectionOrder(const json* order, const std::vector<LayerSpec>& layers,
                                        const std::unordered_map<std::string, size_t>& index_of) {
  std::vector<std::string> names;
  // One flag per layer, by its index in the layers. It catches a name listed twice and tells the
  // second pass which layers are already placed.
  std::vector<bool> listed(layers.size(), false);
  if (order) {
    Reader::Array(*order, "/project/selectionOrder", 0, SIZE_MAX);
    for (size_t i = 0; i < order->size(); ++i) {
      std::string at = "/project/selectionOrder/" + std::to_string(i);
      std::string name = Reader::String((*order)[i], at);
      auto found = index_of.find(name);
      if (found == index_of.end()) Fail(at, "no layer is named \"" + name + "\"");
      if (!layers[found->second].selected) Fail(at, "layer \"" + name + "\" is not selected");
      if (listed[found->second]) Fail(at, "\"" + name + "\" is listed twice");
      listed[found->second] = true;
      names.push_back(name);
    }
  }
  // With layers A, B and C all selected and an order of just ["C"], the result is C, A, B. With no
  // order given, it is the selected layers in layer order.
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].selected && !listed[i]) names.push_back(layers[i].name);
  return names;
}

void ReadProject(const json& project, Scene* scene) {
  const std::string path = "/project";
  Reader::OnlyKeys(project, path, "the project", {"active", "composition", "layers", "selectionOrder"});
  if (const json* active = Reader::Field(project, path, "active")) {
    std::string text = Reader::String(*active, path + "/active");
    if (text == "composition") scene->active = ActiveItem::kComposition;
    else if (text == "footage") scene->active = ActiveItem::kFootage;
    else if (text == "none") scene->active = ActiveItem::kNone;
    else Fail(path + "/active", "expected \"composition\", \"footage\" or \"none\"");
  }
  if (const json* comp = Reader::Field(project, path, "composition")) {
    std::string at = path + "/composition";
    Reader::OnlyKeys(*comp, at, "the composition", {"width", "height", "time"});
    if (const json* w = Reader::Field(*comp, at, "width"))
      scene->width = static_cast<int32_t>(Reader::Integer(*w, at + "/width", 1, 1 << 20));
    if (const json* h = Reader::Field(*comp, at, "height"))
      scene->height = static_cast<int32_t>(Reader::Integer(*h, at + "/height", 1, 1 << 20));
    if (const json* t = Reader::Field(*comp, at, "time")) scene->time = Reader::Time(*t, at + "/time");
  }
  // Maps each name to its index in scene->layers; SelectionOrder finds the layers by it.
  std::unordered_map<std::string, size_t> index_of;  // layer names are unique
  if (const json* layers = Reader::Field(project, path, "layers")) {
    Reader::Array(*layers, path + "/layers", 0, SIZE_MAX);
    for (size_t i = 0; i < layers->size(); ++i) {
      std::string at = path + "/layers/" + std::to_string(i);
      LayerSpec spec = ReadLayer((*layers)[i], at);
      // The size before the push is the index this layer is about to get. emplace does not replace
      // an entry, so a second layer of the same name shows up as a failed insertion.
      if (!index_of.emplace(spec.name, scene->layers.size()).second)
        Fail(at + "/name", "two layers are named \"" + spec.name + "\"");
      scene->layers.push_back(std::move(spec));
    }
  }
  // Runs last, since it needs all layers and their indexes, and runs even without the key, so that
  // selectionOrder holds every selected layer in any case.
  scene->selectionOrder = SelectionOrder(Reader::Field(project, path, "selectionOrder"), scene->layers, index_of);
}

}  // namespace

bool ParseScene(const std::string& text, Scene* scene, std::string* error) {
  StrictJson document;
  if (!ParseStrictJson(text, &document, error)) return false;
  const json& root = document.root;
  try {
    Scene parsed;
    // Takes only the spellings out of the document; root still refers to the part that stays, so
    // the document must live until the end of the function.
    Reader reader(std::move(document.floatSpellings));
    Reader::OnlyKeys(root, "", "a scene", {"format", "host", "project", "dialog", "apply"});
    const json* format = Reader::Field(root, "", "format");
    if (!format) Fail("", "the scene has no \"format\"");
    if (!format->is_number_integer() || format->get<int64_t>() != 1) Fail("/format", "only format 1 is known");
    if (const json* host = Reader::Field(root, "", "host")) ReadHost(*host, &parsed);
    if (const json* project = Reader::Field(root, "", "project")) ReadProject(*project, &parsed);
    if (const json* dialog = Reader::Field(root, "", "dialog")) {
      Reader::Array(*dialog, "/dialog", 0, SIZE_MAX);
      for (size_t i = 0; i < dialog->size(); ++i)
        parsed.dialog.push_back(reader.Step((*dialog)[i], "/dialog/" + std::to_string(i)));
    }
    // 0 is allowed and plays a session in which Apply is not clicked; without the key the count
    // stays 1.
    if (const json* apply = Reader::Field(root, "", "apply"))
      parsed.apply = static_cast<int32_t>(Reader::Integer(*apply, "/apply", 0, kMaxApply));
    *scene = std::move(parsed);
    return true;
  } catch (const SceneError& e) {
    *error = e.what();
    return false;
  }
}

}  // namespace hostsim
