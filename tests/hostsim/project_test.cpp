// The project model's own rules: key interpolation, duplicate naming, moves, lookups, time order.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "project.h"

namespace hostsim {
namespace {

// Checks the project model through its own calls, alongside the handle registry that it is built
// on. The fixture starts each of its tests with two layers, A above B; the other tests build their
// own projects or compare bare times. The largest test makes thousands of pseudo-random edits to a
// project and to plain containers side by side, and compares the two after each edit.
class ProjectTest : public testing::Test {
 protected:
  ProjectTest() : project(handles) {
    LayerSpec spec;
    spec.name = "A";
    a = project.AddLayer(spec, -1);
    spec.name = "B";
    b = project.AddLayer(spec, -1);
  }
  // Declared before project because members are built in this order and the project's constructor
  // takes the registry.
  HandleRegistry handles;
  Project project;
  uint64_t a, b;
};

TEST_F(ProjectTest, KeysAreHeldOutsideAndInterpolatedBetween) {
  bool added;
  project.SetValue(a, kStreamScale, {50, 50, 50, 0});
  project.InsertKey(a, kStreamScale, {1, 1}, &added);
  EXPECT_TRUE(added);
  project.SetTime({3, 1});
  project.SetValue(a, kStreamScale, {150, 50, 50, 0});  // adds the key at 3 s
  // Keys stand at 1 s (50) and 3 s (150). A time is value over scale, so {5, 2} is 2.5 s, three
  // quarters of the way: 50 + 0.75 * 100 = 125. Times before 1 s and after 3 s hold the nearest
  // key's value.
  struct Case {
    HostTime time;
    double x;
  } cases[] = {{{0, 1}, 50}, {{1, 1}, 50}, {{2, 1}, 100}, {{5, 2}, 125}, {{3, 1}, 150}, {{9, 1}, 150}};
  for (const Case& c : cases) EXPECT_EQ(project.ValueAt(a, kStreamScale, c.time)[0], c.x) << c.time.value;
  EXPECT_EQ(project.InsertKey(a, kStreamScale, {6, 2}, &added), 1);  // 3 s again
  EXPECT_FALSE(added);
  EXPECT_EQ(project.Readout(a, kStreamScale).keys.size(), 2u);
}

// Numbers are counted per source, so the copy of B made in between does not use one up and the
// second copy of A is still A*2. Copying a copy adds a second suffix.
TEST_F(ProjectTest, CopiesAreNamedPerSourceAndStandAboveIt) {
  uint64_t a1 = project.Duplicate(a);
  uint64_t b1 = project.Duplicate(b);
  uint64_t a2 = project.Duplicate(a);
  uint64_t a11 = project.Duplicate(a1);
  EXPECT_EQ(project.FindLayer(a1)->name, "A*1");
  EXPECT_EQ(project.FindLayer(a2)->name, "A*2");
  EXPECT_EQ(project.FindLayer(b1)->name, "B*1");
  EXPECT_EQ(project.FindLayer(a11)->name, "A*1*1");
  EXPECT_EQ(project.FindLayer(a11)->duplicateOfName, "A*1");
  // Each copy lands directly above its source: a2 slips between a1 and a, and a11 goes above a1.
  EXPECT_EQ(project.order(), (std::vector<uint64_t>{a11, a1, a2, a, b1, b}));
}

// A copy never takes a name a layer already has: the count of the original's name runs on
// to the next number free.
TEST(ProjectNamingTest, CopiesTakeTheNextFreeNumber) {
  struct Case {
    std::vector<std::string> layers;  // top to bottom; the first is copied twice
    std::vector<std::string> copies;
  } cases[] = {
      {{"A"}, {"A*1", "A*2"}},
      {{"A", "A*1"}, {"A*2", "A*3"}},
      {{"A", "A*2", "A*1", "A*4"}, {"A*3", "A*5"}},
      {{"A*1", "A*1*1"}, {"A*1*2", "A*1*3"}},
  };
  for (const Case& c : cases) {
    // A fresh project for each case, so that counts from one case do not reach the next.
    HandleRegistry handles;
    Project project(handles);
    std::vector<uint64_t> ids;
    for (const std::string& name : c.layers) {
      LayerSpec spec;
      spec.name = name;
      ids.push_back(project.AddLayer(spec, -1));
    }
    for (const std::string& expected : c.copies)
      EXPECT_EQ(project.FindLayer(project.Duplicate(ids[0]))->name, expected) << c.layers.size();
  }
}

// Names that become free again are not reused: A*2 was skipped while B held it, A*3 was given out,
// and the next copy is A*4 although A*1 and A*2 are free by then. LayerNamed answers 0 when no
// layer has the name.
TEST_F(ProjectTest, ACopyAvoidsNamesGivenByRenamingAndFreedByRemoving) {
  uint64_t a1 = project.Duplicate(a);  // A*1
  project.RenameLayer(b, "A*2");
  EXPECT_EQ(project.FindLayer(project.Duplicate(a))->name, "A*3");
  project.RemoveLayer(a1);
  project.RenameLayer(b, "B");
  EXPECT_EQ(project.FindLayer(project.Duplicate(a))->name, "A*4");  // the count runs on
  EXPECT_EQ(project.LayerNamed("A*1"), 0u);
  EXPECT_EQ(project.LayerNamed("A*2"), 0u);
  EXPECT_EQ(project.LayerNamed("B"), b);
}

// Every lookup against a plain list of the same edits: layers added at random places,
// removed, moved, copied and renamed, the selection replaced.
TEST(ProjectLookupTest, LookupsFollowEveryEdit) {
  HandleRegistry handles;
  Project project(handles);
  std::vector<uint64_t> order;
  std::vector<uint64_t> selection;
  std::map<uint64_t, std::string> names;
  // A fixed seed, so a failure comes back at the same step. The shift in next drops the low bits,
  // which repeat quickly in this kind of generator.
  uint32_t state = 12345;
  auto next = [&state](uint32_t below) {
    state = state * 1103515245u + 12345u;
    return below ? (state >> 8) % below : 0;
  };
  auto index_of = [&order](uint64_t id) {
    return static_cast<int32_t>(std::find(order.begin(), order.end(), id) - order.begin());
  };
  for (int step = 0; step < 3000; ++step) {
    const uint32_t size = static_cast<uint32_t>(order.size());
    const uint64_t some = size ? order[next(size)] : 0;
    // Below four layers the step is forced to add, so the other cases always have a layer to work
    // on and the order is not empty when probed.
    switch (size < 4 ? 0 : next(6)) {
      case 0: {
        LayerSpec spec;
        spec.name = "L" + std::to_string(next(40));  // names repeat
        spec.selected = next(2) == 0;
        // With five layers the index runs from -1 to 5; both ends append.
        const int32_t index = static_cast<int32_t>(next(size + 2)) - 1;  // -1 and the end add at the bottom
        const uint64_t id = project.AddLayer(spec, index);
        order.insert(index < 0 || index > static_cast<int32_t>(size) ? order.end() : order.begin() + index, id);
        if (spec.selected) selection.push_back(id);
        names[id] = spec.name;
        break;
      }
      case 1:
        project.RemoveLayer(some);
        order.erase(order.begin() + index_of(some));
        selection.erase(std::remove(selection.begin(), selection.end(), some), selection.end());
        break;
      // The target is the index after the layer is taken out: moving x in [x, y, z] to 2 gives [y,
      // z, x].
      case 2: {
        const int32_t to = static_cast<int32_t>(next(size));
        ASSERT_TRUE(project.Move(some, to));
        order.erase(order.begin() + index_of(some));
        order.insert(order.begin() + to, some);
        break;
      }
      case 3: {
        // The expected selection is left alone here, so the checks below also hold the model to
        // not selecting the copy.
        const uint64_t copy = project.Duplicate(some);
        order.insert(order.begin() + index_of(some), copy);
        names[copy] = project.FindLayer(copy)->name;
        for (uint64_t id : order) ASSERT_TRUE(id == copy || names[id] != names[copy]) << step << " " << names[id];
        break;
      }
      case 4: {
        std::string name = "L" + std::to_string(next(40));
        if (next(3) == 0) name += "*" + std::to_string(next(3) + 1);  // a name a copy would take
        project.RenameLayer(some, name);
        names[some] = name;
        break;
      }
      case 5: {
        selection.clear();
        // Each chosen layer goes in at a random place, so the model must keep the selection in the
        // order given and not in layer order.
        for (uint64_t id : order)
          if (next(3) == 0) selection.insert(selection.begin() + next(selection.size() + 1), id);
        project.SetSelection(selection);
        break;
      }
    }
    ASSERT_EQ(project.LayerCount(), static_cast<int32_t>(order.size())) << step;
    ASSERT_EQ(project.order(), order) << step;
    ASSERT_EQ(project.selection(), selection) << step;
    const uint64_t probe = order[next(order.size())];
    const int32_t index = index_of(probe);
    ASSERT_EQ(project.IndexOf(probe), index) << step;
    ASSERT_EQ(project.LayerAt(index), probe) << step;
    ASSERT_EQ(project.IsSelected(probe), std::count(selection.begin(), selection.end(), probe) == 1) << step;
    const std::string& name = names[probe];
    // Names repeat, so the lookup has to give the topmost layer with that name, also after moves
    // and renames.
    const auto topmost = std::find_if(order.begin(), order.end(), [&](uint64_t id) { return names[id] == name; });
    ASSERT_EQ(project.LayerNamed(name), *topmost) << step << " " << name;
  }
  EXPECT_EQ(project.IndexOf(order.front() + 100000), -1);
  EXPECT_EQ(project.LayerAt(static_cast<int32_t>(order.size())), 0u);
  EXPECT_EQ(project.LayerAt(-1), 0u);
}

// With two layers the valid targets are 0 and 1. A target equal to the count is refused, although
// AddLayer takes it as the bottom, and a refused move leaves the order as it was.
TEST_F(ProjectTest, MovesStayInsideTheLayerOrder) {
  EXPECT_TRUE(project.Move(a, 1));
  EXPECT_EQ(project.order(), (std::vector<uint64_t>{b, a}));
  EXPECT_FALSE(project.Move(a, 2));
  EXPECT_FALSE(project.Move(a, -1));
  EXPECT_EQ(project.IndexOf(a), 1);
}

// The registry tells three failures apart: a handle that was issued and has ended, a live one
// asked for as another kind, and a number it never issued.
TEST_F(ProjectTest, DeletedLayersLeaveSelectionAndHandlesDie) {
  project.RemoveLayer(a);
  EXPECT_EQ(project.selection(), (std::vector<uint64_t>{b}));
  EXPECT_EQ(handles.Check(a, HandleKind::kLayer), HandleRegistry::Status::kDead);
  EXPECT_EQ(handles.Check(b, HandleKind::kStream), HandleRegistry::Status::kWrongKind);
  EXPECT_EQ(handles.Check(12, HandleKind::kLayer), HandleRegistry::Status::kUnknown);
}

// The last pair guards the sign: -1/2 is later than -1, the reverse of the order without the
// minus.
TEST(TimeOrderTest, ComparesAcrossScales) {
  EXPECT_EQ(CompareTimes({1, 2}, {2, 4}), 0);
  EXPECT_LT(CompareTimes({1, 3}, {1, 2}), 0);
  EXPECT_GT(CompareTimes({-1, 2}, {-1, 1}), 0);
}

}  // namespace
}  // namespace hostsim
