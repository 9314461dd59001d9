// fuzz: seeded random compositions and dialog settings, then Apply clicked one to three
// times with the user changing things in between, each Apply within a budget of work: no
// crash, no non-finite value written, no violation, no hang.
#include "check_group.h"
#include "dialog_fuzz.h"
#include "fuzz_project.h"
#include "protocol.h"
#include "validation_session.h"

namespace hostsim {

namespace {

constexpr const char* kName = "fuzz";

// What a user may do between two clicks on Apply.
void ChangeThings(ValidationSession& session, RoundRandom& random) {
  Host& host = session.host();
  if (random.Chance(0.3)) {
    protocol::Trace("select other layers");
    ReselectAtRandom(host, random);
  }
  std::vector<LayerHandle> layers = host.Layers();
  if (!layers.empty() && random.Chance(0.15)) {
    LayerHandle doomed = layers[static_cast<size_t>(random.Int(0, static_cast<int>(layers.size()) - 1))];
    protocol::Trace("delete layer \"" + host.Layer(doomed).name + "\"");
    host.RemoveLayer(doomed);
  }
  if (random.Chance(0.2)) {
    HostTime time{random.Int(0, 100000), 30};
    protocol::Trace("go to time " + std::to_string(time.value) + "/30");
    host.SetCurrentTime(time);
  }
  if (random.Chance(0.4)) FuzzDialog(host, random, 0.3);
  if (random.Chance(0.1)) {
    protocol::Trace("close the dialog and open it again");
    host.CloseDialog();
    host.RunIdle();
    session.OpenDialog();
  }
}

class FuzzCheck : public CheckGroup {
 public:
  explicit FuzzCheck(const ValidationSettings& settings) : settings_(settings) {}
  std::string Name() const override { return kName; }
  int CaseCount() override { return settings_.rounds; }

  std::string Label(int round) override {
    RoundRandom random(settings_.seed, kName, round);
    return Describe(MakeFuzzProject(random));
  }

  void Run(int round) override {
    RoundRandom random(settings_.seed, kName, round);
    FuzzProject project = MakeFuzzProject(random);
    ValidationSession session(settings_, project.panel);
    Host& host = session.host();
    BuildFuzzProject(project, host);
    if (!session.Start()) return;
    session.OpenDialog();
    FuzzDialog(host, random, 0.5);
    int applies = random.Int(1, 3);
    for (int i = 0; i < applies; ++i) {
      if (i > 0) ChangeThings(session, random);
      KeepApplyWithinBudget(host, kFuzzApplyBudget, CopiesByCommand(project));
      host.RunIdle();
      protocol::Tally("Applies");
      protocol::Trace("click Apply");
      if (session.Apply()) protocol::Tally("Applies that changed layers");
    }
    host.RunUpdateMenu();
    session.Finish();
  }

 private:
  const ValidationSettings& settings_;
};

}  // namespace

std::unique_ptr<CheckGroup> MakeFuzzCheck(const ValidationSettings& settings) {
  return std::make_unique<FuzzCheck>(settings);
}

}  // namespace hostsim
