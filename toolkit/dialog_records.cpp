// Dialog records are owned here, from creation to the end of their teardown. Knowing which
// records are alive lets host callbacks and window messages that arrive late be refused.
#include <algorithm>
#include <memory>
#include <vector>

#include "dialog_internal.h"

namespace {

std::vector<std::unique_ptr<ADMDialogObject>>& LiveDialogs() {
  static std::vector<std::unique_ptr<ADMDialogObject>> dialogs;
  return dialogs;
}

}  // namespace

void ADMDialogConstruct(ADMDialogObject* dialog) {
  if (dialog) *dialog = ADMDialogObject{};
}

ADMDialogObject* NewDialog() {
  auto dialog = std::make_unique<ADMDialogObject>();
  ADMDialogConstruct(dialog.get());
  LiveDialogs().push_back(std::move(dialog));
  return LiveDialogs().back().get();
}

void FreeDialog(ADMDialogObject* dialog) {
  auto& dialogs = LiveDialogs();
  dialogs.erase(std::remove_if(dialogs.begin(), dialogs.end(),
                               [dialog](const auto& live) { return live.get() == dialog; }),
                dialogs.end());
}

bool IsLiveDialog(const void* dialog) {
  if (!dialog) return false;
  const auto& dialogs = LiveDialogs();
  return std::any_of(dialogs.begin(), dialogs.end(),
                     [dialog](const auto& live) { return live.get() == dialog; });
}
