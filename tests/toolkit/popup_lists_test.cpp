// Popup lists and their one entry handle.
#include <string>

#include "fake_host.h"
#include "test_windows.h"

namespace {

class PopupListsTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    probe.build = [](ADMDialogObject* d) {
      const ADMRect r = At(10, 10, 140, 20);
      ADMItemCreate(d, 30, kADMPopupListType, &r);
    };
    dialog = CreateProbedFloating(probe);
    ASSERT_NE(dialog, nullptr);
    popup = ADMDialogGetItem(dialog, 30);
    list = ADMItemGetList(popup);
    ASSERT_EQ(list->control, popup->control);
  }
  void TearDown() override {
    ADMDialogDestroy(dialog);
    ToolkitTest::TearDown();
  }
  // Appends the texts the way callers do: insert at the end, then name the entry.
  void Fill(std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
      ADMEntrySetText(ADMListInsertEntry(list, ADMListNumberOfEntries(list)), text);
    }
  }
  std::string EntryText(int index) {
    char text[64] = {};
    SendMessageA(popup->control, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
  }
  int Selection() { return static_cast<int>(SendMessageA(popup->control, CB_GETCURSEL, 0, 0)); }
  DialogProbe probe;
  ADMDialogObject* dialog = nullptr;
  ADMItemObject* popup = nullptr;
  ADMListObject* list = nullptr;
};

}  // namespace

TEST_F(PopupListsTest, EntriesAreInsertedNamedAndRemoved) {
  Fill({"Active Camera", "Camera 1", "Camera 2"});
  EXPECT_EQ(ADMListNumberOfEntries(list), 3);
  EXPECT_EQ(EntryText(0), "Active Camera");
  EXPECT_EQ(EntryText(2), "Camera 2");

  ADMListObject* entry = ADMListInsertEntry(list, 1);
  EXPECT_EQ(entry, list);
  EXPECT_EQ(ADMEntryGetIndex(entry), 1);
  EXPECT_EQ(EntryText(1), "");
  ADMEntrySetText(entry, "Inserted");
  EXPECT_EQ(EntryText(1), "Inserted");
  EXPECT_EQ(ADMListNumberOfEntries(list), 4);

  ADMListRemoveEntry(list, 1);
  EXPECT_EQ(ADMListNumberOfEntries(list), 3);
  EXPECT_EQ(EntryText(1), "Camera 1");
}

TEST_F(PopupListsTest, TheActiveEntryIsTheSelection) {
  EXPECT_EQ(ADMListGetActiveEntry(list), nullptr) << "no entries";
  Fill({"A", "B", "C"});
  ADMListObject* active = ADMListGetActiveEntry(list);
  ASSERT_EQ(active, list);
  EXPECT_EQ(ADMEntryGetIndex(active), -1) << "nothing selected";

  ADMEntrySelect(ADMListIndexEntry(list, 2), 1);
  EXPECT_EQ(Selection(), 2);
  EXPECT_EQ(ADMEntryGetIndex(ADMListGetActiveEntry(list)), 2);
  ADMEntrySelect(ADMListIndexEntry(list, 0), 0);
  EXPECT_EQ(Selection(), 2) << "select 0 leaves the selection";
}

TEST_F(PopupListsTest, OneHandlePerListFollowsTheLastIndex) {
  Fill({"A", "B", "C", "D", "E", "F"});
  ADMListObject* first = ADMListIndexEntry(list, 2);
  ADMListObject* second = ADMListIndexEntry(list, 5);
  EXPECT_EQ(ADMEntryGetIndex(first), 5);
  EXPECT_EQ(ADMEntryGetIndex(second), 5);
}

TEST_F(PopupListsTest, EntriesOutsideThePopupChangeNothing) {
  Fill({"A", "B"});
  ADMEntrySelect(ADMListIndexEntry(list, 1), 1);
  for (int32_t index : {-1, 2, 7}) {
    ADMListObject* entry = ADMListIndexEntry(list, index);
    EXPECT_EQ(ADMEntryGetIndex(entry), index) << "the popup is not consulted";
    ADMEntrySelect(entry, 1);
    ADMEntrySetText(entry, "X");
    EXPECT_EQ(Selection(), 1) << index;
    EXPECT_EQ(ADMListNumberOfEntries(list), 2) << index;
  }
  EXPECT_EQ(EntryText(0), "A");
  EXPECT_EQ(EntryText(1), "B");
}

TEST_F(PopupListsTest, AListThatHandedOutNoEntryIgnoresEntryCalls) {
  Fill({"A"});
  const ADMRect r = At(10, 40, 140, 20);
  ADMListObject* fresh = ADMItemGetList(ADMItemCreate(dialog, 31, kADMPopupListType, &r));
  ASSERT_EQ(fresh->list, nullptr);
  SendMessageA(fresh->control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Z"));
  ADMEntrySelect(fresh, 1);
  ADMEntrySetText(fresh, "Y");
  EXPECT_EQ(SendMessageA(fresh->control, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(ADMEntryGetIndex(fresh), 0);
}

TEST_F(PopupListsTest, ListCallsOnAnotherKindReadNothing) {
  const ADMRect r = At(10, 40, 80, 20);
  ADMListObject* notAPopup = ADMItemGetList(ADMItemCreate(dialog, 32, kADMCheckBoxType, &r));
  EXPECT_EQ(ADMListNumberOfEntries(ADMListInsertEntry(notAPopup, 0)), 0);
  EXPECT_EQ(ADMListGetActiveEntry(notAPopup), nullptr);
}
