// The project model's own rules: key interpolation, duplicate naming, moves, time order.
#include <gtest/gtest.h>

#include "project.h"

namespace hostsim {
namespace {

class ProjectTest : public testing::Test {
 protected:
  ProjectTest() : project(handles) {
    LayerSpec spec;
    spec.name = "A";
    a = project.AddLayer(spec, -1);
    spec.name = "B";
    b = project.AddLayer(spec, -1);
  }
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
  struct Case {
    HostTime time;
    double x;
  } cases[] = {{{0, 1}, 50}, {{1, 1}, 50}, {{2, 1}, 100}, {{5, 2}, 125}, {{3, 1}, 150}, {{9, 1}, 150}};
  for (const Case& c : cases) EXPECT_EQ(project.ValueAt(a, kStreamScale, c.time)[0], c.x) << c.time.value;
  EXPECT_EQ(project.InsertKey(a, kStreamScale, {6, 2}, &added), 1);  // 3 s again
  EXPECT_FALSE(added);
  EXPECT_EQ(project.Readout(a, kStreamScale).keys.size(), 2u);
}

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
  EXPECT_EQ(project.order(), (std::vector<uint64_t>{a11, a1, a2, a, b1, b}));
}

TEST_F(ProjectTest, MovesStayInsideTheLayerOrder) {
  EXPECT_TRUE(project.Move(a, 1));
  EXPECT_EQ(project.order(), (std::vector<uint64_t>{b, a}));
  EXPECT_FALSE(project.Move(a, 2));
  EXPECT_FALSE(project.Move(a, -1));
  EXPECT_EQ(project.IndexOf(a), 1);
}

TEST_F(ProjectTest, DeletedLayersLeaveSelectionAndHandlesDie) {
  project.RemoveLayer(a);
  EXPECT_EQ(project.selection(), (std::vector<uint64_t>{b}));
  EXPECT_EQ(handles.Check(a, HandleKind::kLayer), HandleRegistry::Status::kDead);
  EXPECT_EQ(handles.Check(b, HandleKind::kStream), HandleRegistry::Status::kWrongKind);
  EXPECT_EQ(handles.Check(12, HandleKind::kLayer), HandleRegistry::Status::kUnknown);
}

TEST(TimeOrderTest, ComparesAcrossScales) {
  EXPECT_EQ(CompareTimes({1, 2}, {2, 4}), 0);
  EXPECT_LT(CompareTimes({1, 3}, {1, 2}), 0);
  EXPECT_GT(CompareTimes({-1, 2}, {-1, 1}), 0);
}

}  // namespace
}  // namespace hostsim
