// The null-object and missing-window conventions, item lookup and notifier types.
#include <cstring>
#include <string>

#include "fake_host.h"
#include "test_windows.h"

namespace {

class CallConventionsTest : public ToolkitTest {};

// A dialog that has neither a window nor a container: every item lacks a control.
ADMDialogObject* WindowlessDialog(DialogProbe& probe) { return CreateProbedPanel(probe, nullptr); }

}  // namespace

TEST_F(CallConventionsTest, NullObjectsDoNothingAndReadZero) {
  // Distinct starting values, so that a getter that wrote zeros or anything else for a null object
  // would show in the checks after the calls.
  ADMRect rect{1, 2, 3, 4};
  ADMSize size{5, 6};
  ADMDialogDestroy(nullptr);
  ADMDialogSetNotifyProc(nullptr, nullptr);
  ADMDialogSetDestroyProc(nullptr, nullptr);
  ADMDialogSetDrawProc(nullptr, nullptr);
  ADMDialogSetTrackProc(nullptr, nullptr);
  ADMDialogSetUserData(nullptr, &rect);
  ADMDialogShow(nullptr, 1);
  ADMDialogSetBoundsRect(nullptr, &rect);
  ADMDialogSetLocalRect(nullptr, &rect);
  ADMDialogSetText(nullptr, "x");
  ADMDialogGetBoundsRect(nullptr, &rect);
  ADMDialogDefaultNotify(nullptr, nullptr);
  ADMItemSetText(nullptr, "x");
  ADMItemSetFont(nullptr, 6);
  ADMItemGetBestSizeAndFont(nullptr, &size);
  ADMItemSetLocalRect(nullptr, &rect);
  ADMItemEnable(nullptr, 0);
  ADMItemSetBooleanValue(nullptr, 1);
  ADMItemSetFloatValue(nullptr, 1);
  ADMItemSetMinFloatValue(nullptr, 1);
  ADMItemSetMaxFloatValue(nullptr, 1);
  ADMListRemoveEntry(nullptr, 0);
  ADMEntrySelect(nullptr, 1);
  ADMEntrySetText(nullptr, "x");
  EXPECT_EQ(rect.left, 1);
  EXPECT_EQ(rect.bottom, 4);
  EXPECT_EQ(size.x, 5);
  EXPECT_EQ(size.y, 6);

  EXPECT_EQ(ADMDialogGetUserData(nullptr), nullptr);
  EXPECT_EQ(ADMDialogIsVisible(nullptr), 0);
  EXPECT_EQ(ADMDialogIsEnabled(nullptr), 0);
  EXPECT_EQ(ADMDialogGetItem(nullptr, 3), nullptr);
  EXPECT_EQ(ADMDialogGetNextItem(nullptr, nullptr), nullptr);
  // The type string is a known one, so the null dialog is the reason for the refusal; the process
  // goes on.
  EXPECT_EQ(ADMItemCreate(nullptr, 3, kADMTextEditType, &rect), nullptr);
  EXPECT_EQ(ADMItemGetID(nullptr), 0);
  EXPECT_EQ(ADMItemIsEnabled(nullptr), 0);
  EXPECT_EQ(ADMItemGetBooleanValue(nullptr), 0);
  EXPECT_EQ(ADMItemGetFloatValue(nullptr), 0.0f);
  EXPECT_EQ(ADMItemGetIntValue(nullptr), 0);
  EXPECT_EQ(ADMItemGetList(nullptr), nullptr);
  EXPECT_EQ(ADMListNumberOfEntries(nullptr), 0);
  EXPECT_EQ(ADMListInsertEntry(nullptr, 0), nullptr);
  EXPECT_EQ(ADMListIndexEntry(nullptr, 0), nullptr);
  EXPECT_EQ(ADMListGetActiveEntry(nullptr), nullptr);
  EXPECT_EQ(ADMEntryGetIndex(nullptr), 0);
  EXPECT_EQ(ADMNotifierGetItem(nullptr), nullptr);
  EXPECT_EQ(ADMNotifierIsNotifierType(nullptr, kADMUserChangedNotifier), 0);
  EXPECT_EQ(ADMPanelSnapSizes(nullptr, nullptr, nullptr), 0);
}

// Without a control an item keeps what has a field in its record, such as a number or the disabled
// flag, while a check box's state reads 0 even after it was set.
TEST_F(CallConventionsTest, MissingWindowsKeepGeometryAndNumbersInTheRecord) {
  DialogProbe probe;
  ADMDialogObject* dialog = WindowlessDialog(probe);
  ASSERT_NE(dialog, nullptr);
  const ADMRect bounds = At(0, 0, 120, 80);

  ADMItemObject* edit = ADMItemCreate(dialog, 10, kADMTextEditType, &bounds);
  ADMItemObject* check = ADMItemCreate(dialog, 11, kADMCheckBoxType, &bounds);
  ADMItemObject* popup = ADMItemCreate(dialog, 12, kADMPopupListType, &bounds);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->control, nullptr);
  EXPECT_EQ(edit->font, nullptr);

  // Geometry: the dialog lives on `bounds`.
  ADMRect read{9, 9, 9, 9};
  // The 9 in right turns to 0, which shows that the getter writes the rectangle even for a dialog
  // that was never placed.
  ADMDialogGetBoundsRect(dialog, &read);
  EXPECT_EQ(read.right, 0);
  ADMDialogSetBoundsRect(dialog, &bounds);
  ADMDialogGetBoundsRect(dialog, &read);
  EXPECT_EQ(read.right, 120);
  EXPECT_EQ(read.bottom, 80);
  ADMDialogShow(dialog, 1);
  EXPECT_EQ(ADMDialogIsVisible(dialog), 0);
  EXPECT_EQ(ADMDialogIsEnabled(dialog), 0);

  // Numbers: stored only, read back from the record.
  ADMItemSetMinFloatValue(edit, 0);
  ADMItemSetMaxFloatValue(edit, 100);
  ADMItemSetFloatValue(edit, 7.9f);
  EXPECT_EQ(ADMItemGetFloatValue(edit), 7.9f);
  // The integer read drops the fraction: 7.9 gives 7, where rounding would give 8.
  EXPECT_EQ(ADMItemGetIntValue(edit), 7);
  EXPECT_EQ(edit->value, 7.9f);

  // States read 0, the record still takes `disabled`; popups have no entries.
  ADMItemSetBooleanValue(check, 1);
  EXPECT_EQ(ADMItemGetBooleanValue(check), 0);
  ADMItemEnable(check, 0);
  EXPECT_EQ(check->disabled, 1);
  // An item with no control reads as not enabled, so this 0 says little; the disabled field above
  // proves that the call was kept.
  EXPECT_EQ(ADMItemIsEnabled(check), 0);
  ADMListObject* list = ADMItemGetList(popup);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->control, nullptr);
  // The list itself comes back as the entry, so a caller that goes on to use the result has a
  // non-null pointer although the list still counts no entries.
  ADMListObject* entry = ADMListInsertEntry(list, 0);
  EXPECT_EQ(entry, list);
  EXPECT_EQ(ADMEntryGetIndex(entry), 0);
  EXPECT_EQ(ADMListNumberOfEntries(list), 0);
  EXPECT_EQ(ADMListGetActiveEntry(list), nullptr);

  // Best size: width 80 only; the font is still made and kept.
  ADMSize size{-1, -1};
  // Starting from -1 tells a written field from an untouched one: x becomes 80 and y stays -1.
  ADMItemGetBestSizeAndFont(check, &size);
  EXPECT_EQ(size.x, 80);
  EXPECT_EQ(size.y, -1);
  EXPECT_NE(check->font, nullptr);
  ADMItemSetFont(edit, 6);
  EXPECT_NE(edit->font, nullptr);

  ADMDialogDestroy(dialog);
}

TEST_F(CallConventionsTest, AnAbsentIdReadsAsNothing) {
  DialogProbe probe;
  ADMDialogObject* dialog = WindowlessDialog(probe);
  // Callers may pass a lookup's result straight on: the missing item is a null pointer, which the
  // item calls read as 0 or ignore.
  ADMItemObject* absent = ADMDialogGetItem(dialog, 265);
  EXPECT_EQ(absent, nullptr);
  EXPECT_EQ(ADMItemGetBooleanValue(absent), 0);
  EXPECT_EQ(ADMItemGetFloatValue(absent), 0.0f);
  ADMItemEnable(absent, 0);
  ADMDialogDestroy(dialog);
}

TEST_F(CallConventionsTest, LookupWalksItemsInCreationOrder) {
  DialogProbe probe;
  ADMDialogObject* dialog = WindowlessDialog(probe);
  const ADMRect r = At(0, 0, 10, 10);
  EXPECT_EQ(ADMDialogGetNextItem(dialog, nullptr), nullptr);  // empty dialog
  // The ids 7, -4, 7 are neither sorted nor unique, so a walk by id or a lookup that skipped
  // negative ids would fail below.
  ADMItemObject* first = ADMItemCreate(dialog, 7, kADMTextStaticType, &r);
  ADMItemObject* negative = ADMItemCreate(dialog, -4, kADMTextStaticType, &r);
  ADMItemObject* twin = ADMItemCreate(dialog, 7, kADMTextStaticType, &r);

  EXPECT_EQ(ADMDialogGetItem(dialog, 7), first);  // of two with one id, the earlier
  EXPECT_EQ(ADMDialogGetItem(dialog, -4), negative);
  EXPECT_EQ(ADMDialogGetItem(dialog, 8), nullptr);
  EXPECT_EQ(ADMItemGetID(twin), 7);
  EXPECT_EQ(ADMDialogGetNextItem(dialog, nullptr), first);
  EXPECT_EQ(ADMDialogGetNextItem(dialog, first), negative);
  EXPECT_EQ(ADMDialogGetNextItem(dialog, negative), twin);
  EXPECT_EQ(ADMDialogGetNextItem(dialog, twin), nullptr);
  // An item that is not one of this dialog's has no successor; the walk does not start over at the
  // first item.
  ADMItemObject foreign{};
  EXPECT_EQ(ADMDialogGetNextItem(dialog, &foreign), nullptr);
  ADMDialogDestroy(dialog);
}

TEST_F(CallConventionsTest, AHundredItemsFitAndTheNextIsRefused) {
  DialogProbe probe;
  ADMDialogObject* dialog = WindowlessDialog(probe);
  const ADMRect r = At(0, 0, 10, 10);
  // The first item is made outside the loop to keep its pointer; the loop adds ids 1 to
  // kADMMaxItems - 1, which fills the dialog.
  ADMItemObject* firstItem = ADMItemCreate(dialog, 0, kADMTextStaticType, &r);
  for (int32_t id = 1; id < kADMMaxItems; ++id) {
    ASSERT_NE(ADMItemCreate(dialog, id, kADMTextStaticType, &r), nullptr) << id;
  }
  // The full dialog answers with null rather than ending the process, and the refused id must not
  // be found afterwards.
  EXPECT_EQ(ADMItemCreate(dialog, 100, kADMTextStaticType, &r), nullptr);
  EXPECT_EQ(ADMDialogGetItem(dialog, 0), firstItem);  // records did not move
  EXPECT_EQ(ADMDialogGetItem(dialog, 100), nullptr);
  ADMDialogDestroy(dialog);
}

TEST_F(CallConventionsTest, NotifierTypesCompareByContent) {
  char copy[64];
  // The copy has the same characters at another address, so a comparison of pointers would fail
  // here. The shortened string after it shows that a matching prefix is not enough.
  std::strcpy(copy, "ADM User Changed Notifier");
  ADMNotifierObject notifier{nullptr, copy, 0};
  EXPECT_EQ(ADMNotifierIsNotifierType(&notifier, kADMUserChangedNotifier), 1);
  EXPECT_EQ(ADMNotifierIsNotifierType(&notifier, "ADM User Changed"), 0);
  EXPECT_EQ(ADMNotifierIsNotifierType(&notifier, kADMCloseHitNotifier), 0);
  EXPECT_EQ(ADMNotifierIsNotifierType(&notifier, nullptr), 0);
}

TEST_F(CallConventionsTest, DefaultNotifyActsOnTheNotifierAlone) {
  ADMNotifierObject notifier{nullptr, kADMUserChangedNotifier, 0};
  // A null dialog is enough, because the request is a flag in the notifier, which starts at 0 and
  // ends at 1.
  ADMDialogDefaultNotify(nullptr, &notifier);
  EXPECT_EQ(notifier.defaultRequested, 1);
}

TEST_F(CallConventionsTest, StoredProceduresAndUserDataAreKept) {
  DialogProbe probe;
  ADMDialogObject* dialog = WindowlessDialog(probe);
  EXPECT_EQ(ADMDialogGetUserData(dialog), &probe);
  // Lambdas without captures convert to plain function pointers; the casts below name the
  // procedure type so that the stored pointers can be compared.
  const auto draw = [](ADMDialogObject*, void*) {};
  const auto track = [](ADMDialogObject*, void*) -> int32_t { return 0; };
  ADMDialogSetDrawProc(dialog, draw);
  ADMDialogSetTrackProc(dialog, track);
  EXPECT_EQ(dialog->drawProc, static_cast<ADMDialogDrawProc>(draw));
  EXPECT_EQ(dialog->trackProc, static_cast<ADMDialogTrackProc>(track));
  int other = 0;
  ADMDialogSetUserData(dialog, &other);
  EXPECT_EQ(ADMDialogGetUserData(dialog), &other);
  // Puts the probe back so that the dialog is not destroyed with user data that points at an int.
  ADMDialogSetUserData(dialog, &probe);
  ADMDialogDestroy(dialog);
}
