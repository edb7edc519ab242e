// The preferences dialog: its controls, loading from the record, the live preview of the
// heading colour and the flat switches, the test box colours, Default 1 and 2, OK and Cancel,
// context help, and the colour pickers' custom colours.
#include "core/prefs/preferenceset.h"
#include "harness/modaldriver.h"
#include "ui/controls/kvtlabel.h"
#include "ui/controls/qtcolour.h"
#include "ui/controls/testseams.h"
#include "ui/help/helpsystem.h"
#include "ui/prefs/colourpicker.h"
#include "ui/prefs/prefform.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace vezaza;

namespace {

constexpr TColor clRed = RGBColour(255, 0, 0);

// A record unlike either default set, with a custom colour and system colours.
TPreferenceSet Unusual() {
  // The fields go in the order read-only, heading, pick list, selection and selection background
  // colour, hint state 0, flat tool buttons off, flat combo boxes on and high precision on, as the
  // loading test's checks show.
  return {RGBColour(12, 34, 56),
          clRed,
          clHighlight,
          clWindow,
          RGBColour(1, 2, 3),
          0,
          false,
          true,
          true};
}

class PrefFormTest : public ::testing::Test {
protected:
  // The global record is reset for the next test, and the colour dialog seam is cleared because
  // one test's seam captures that test's locals by reference.
  void TearDown() override {
    PreferenceSet() = EnhancedDefaults();
    TestSeams().ColourDialog = nullptr;
  }
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value; a
  // missing child is reported by name and comes back null.
  template <class W> static W *Child(QWidget &form, const char *name) {
    auto *w = form.findChild<W *>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  static TColourPicker *Picker(QWidget &form, const char *name) {
    return Child<TColourPicker>(form, name);
  }
  // Going through QAbstractButton lets the same helper press push, tool, radio and check buttons,
  // and click() toggles checkable ones and emits their signals as a user's click would.
  static void Click(QWidget &form, const char *name) {
    Child<QAbstractButton>(form, name)->click();
  }
  // Runs ShowPreferencesDialog with `act` working on the open dialog, once it is the active
  // window (focus events reach the controls then); `act` ends it.
  static void Show(std::function<void(TPrefForm &)> act) {
    vezaza::test::TModalDriver driver;
    // The driver waits for the TPrefForm named "preferences" and hands it to the step; if a failed
    // check returned early and left the dialog open, reject() ends the modal run so the test
    // cannot hang.
    driver.Then<TPrefForm>("preferences", [act](TPrefForm &form) {
      act(form);
      if (form.isVisible()) // a check failed before the dialog was closed
        form.reject();
    });
    // This call is modal and returns only after the step has closed the dialog.
    ShowPreferencesDialog(PreferenceSet());
    // An empty text from Finish means the expected dialog appeared and its step ran; any other
    // text shows up in the failure.
    EXPECT_EQ(driver.Finish(), "");
  }
  // For a dialog made directly rather than through Show: setFocus only moves the focus once the
  // window is active, so the help test calls this before focusing controls.
  static void ShowActive(QWidget &form) {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  struct TListColours {
    QColor list, selected, background;
    bool operator==(const TListColours &) const = default;
  };
  static TListColours TestBoxColours(QWidget &form) {
    // The drop-down view's palette holds the three list colours: Base is the list colour,
    // HighlightedText the selection text and Highlight the selection background.
    const QPalette pal = Child<QComboBox>(form, "TestBox")->view()->palette();
    return {pal.color(QPalette::Base), pal.color(QPalette::HighlightedText),
            pal.color(QPalette::Highlight)};
  }
  static TListColours Colours(TColor list, TColor selected, TColor background) {
    // Both sides go through ToQColor, so system colours compare by the QColor they turn into
    // rather than by their stored value.
    return {ToQColor(list), ToQColor(selected), ToQColor(background)};
  }
};

TEST_F(PrefFormTest, ControlsCarryTheirCaptionsHintsAndHelpContexts) {
  TPrefForm form(PreferenceSet());
  EXPECT_EQ(form.windowTitle(), "Preferences");
  // Equal minimum and maximum sizes keep the dialog from being resized.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_GE(form.width(), TPrefForm::DesignWidth);
  EXPECT_GE(form.height(), TPrefForm::DesignHeight);
  EXPECT_EQ(HelpContextOf(&form), 6000);
  struct TControl {
    const char *name, *text, *hint;
    int help;
  };
  // Pickers and TestBox are neither buttons nor group boxes, so the loop leaves their text empty;
  // every expected text, trailing blank included, must match exactly.
  const TControl controls[] = {
      {"ROCB", "", "", 6030},
      {"HeadingCB", "", "", 6030},
      {"ListCB", "", "", 6030},
      {"SelCB", "", "", 6030},
      {"SelBGCB", "", "", 6030},
      {"TestBox", "", "", 6030},
      {"ToolTipRG", "Tool Tips ", "", 6010},
      {"FlatCB", "Flat Toolbat Buttons?", "Do you wish Tool Buttons to be flat?", 6020},
      {"FlatComboCB", "Flat ComboBoxes?", "Do you wish to use Flat comboboxes where available?",
       6020},
      {"HighPrecisionCB", "High precision answers",
       "Compute answers with high-precision algorithms (13 or more correct digits)", 6060},
      {"Def1Btn", "Default &1", "Use the Enhanced Defaults.\nMay not appear good on some Monitors.",
       6040},
      {"Def2Btn", "Default &2", "Use Conservative defaults.", 6050},
      {"HelpBtn", "", "Context Help (F1)", 0},
      {"OKBtn", "&OK", "", 6000},
      {"CancelBtn", "&Cancel", "", 6000},
  };
  for (const TControl &c : controls) {
    QWidget *w = Child<QWidget>(form, c.name);
    ASSERT_NE(w, nullptr);
    QString text;
    if (auto *button = qobject_cast<QAbstractButton *>(w))
      text = button->text();
    else if (auto *group = qobject_cast<QGroupBox *>(w))
      text = group->title();
    EXPECT_EQ(text, c.text) << c.name;
    EXPECT_EQ(w->toolTip(), c.hint) << c.name;
    EXPECT_EQ(HelpContextOf(w), c.help) << c.name;
  }
  // The radio buttons' order follows hint states 0, 1 and 2, which is why they are named
  // ToolTipRG0 to ToolTipRG2.
  const QStringList items = {"Do not show", "Use Standard", "Use Balloons"};
  const auto radios = Child<QGroupBox>(form, "ToolTipRG")->findChildren<QRadioButton *>();
  ASSERT_EQ(radios.size(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(radios[i]->text(), items[i]);
  auto *testBox = Child<QComboBox>(form, "TestBox");
  ASSERT_EQ(testBox->count(), 10);
  EXPECT_EQ(testBox->itemText(0), "Item 1");
  EXPECT_EQ(testBox->itemText(9), "Item 10");
  EXPECT_FALSE(testBox->isEditable());
  EXPECT_EQ(testBox->width(), 121);
  EXPECT_TRUE(Child<QPushButton>(form, "OKBtn")->isDefault());
  EXPECT_EQ(Child<QLabel>(form, "NoteLabel")->text(),
            "Combo Boxes will show Standard and System Colours.\n"
            "Right Click to get Advanced Colour Selecting Options");
}

TEST_F(PrefFormTest, ControlsLoadFromTheRecord) {
  // p keeps a copy of the record as it was before the dialog opened, for the last check.
  const TPreferenceSet p = PreferenceSet() = Unusual();
  TPrefForm form(PreferenceSet());
  EXPECT_EQ(Picker(form, "ROCB")->SelectedColour(), p.ReadOnlyColour);
  EXPECT_EQ(Picker(form, "HeadingCB")->SelectedColour(), p.HeadingColour);
  EXPECT_EQ(Picker(form, "ListCB")->SelectedColour(), p.PickListColour);
  EXPECT_EQ(Picker(form, "SelCB")->SelectedColour(), p.PickListSelectionColour);
  EXPECT_EQ(Picker(form, "SelBGCB")->SelectedColour(), p.PickListSelectionBGColour);
  EXPECT_TRUE(Child<QRadioButton>(form, "ToolTipRG0")->isChecked());
  EXPECT_FALSE(Child<QCheckBox>(form, "FlatCB")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>(form, "FlatComboCB")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>(form, "HighPrecisionCB")->isChecked());
  // TestBox takes its colours from the record at construction, without needing the focus.
  EXPECT_EQ(TestBoxColours(form), Colours(clHighlight, clWindow, RGBColour(1, 2, 3)));
  // The record was applied to the dialog: headings in the heading colour, flat pickers, the
  // help button raised only under the pointer when tool buttons are flat.
  EXPECT_EQ(Child<QCheckBox>(form, "FlatCB")->palette().color(QPalette::WindowText),
            ToQColor(clRed));
  // FlatComboBoxes is on in Unusual, so the pickers have no frame; FlatToolButtons is off, so the
  // help button is not auto-raised.
  EXPECT_FALSE(Picker(form, "ROCB")->hasFrame());
  EXPECT_FALSE(Child<QToolButton>(form, "HelpBtn")->autoRaise());
  EXPECT_EQ(PreferenceSet(), p); // opening changes nothing
}

TEST_F(PrefFormTest, CancelRestoresEveryFieldAfterLiveChanges) {
  const TPreferenceSet before = PreferenceSet() = Unusual();
  Show([&](TPrefForm &form) {
    Picker(form, "HeadingCB")->SetSelectedColour(clNavy);
    Click(form, "FlatCB");
    Click(form, "FlatComboCB");
    Picker(form, "ROCB")->SetSelectedColour(clWhite);
    Click(form, "ToolTipRG2");
    Click(form, "HighPrecisionCB");
    // The three previewed values are in the record while the dialog is open.
    EXPECT_EQ(PreferenceSet().HeadingColour, clNavy);
    EXPECT_TRUE(PreferenceSet().FlatToolButtons);
    EXPECT_FALSE(PreferenceSet().FlatComboBoxes);
    EXPECT_EQ(PreferenceSet().ReadOnlyColour, before.ReadOnlyColour);
    Click(form, "CancelBtn");
  });
  EXPECT_EQ(PreferenceSet(), before);
}

TEST_F(PrefFormTest, DefaultButtonsThenOkOrCancel) {
  struct TCase {
    const char *button;
    bool ok;
    TPreferenceSet start, expected;
  };
  TPreferenceSet enhanced = EnhancedDefaults(), conservative = ConservativeDefaults();
  // Both default buttons leave HighPrecision alone, so each expected set carries the start value,
  // which is true in all four cases, Unusual included.
  enhanced.HighPrecision = conservative.HighPrecision = true; // not part of either set
  const TCase cases[] = {
      {"Def1Btn", false, conservative, conservative},
      {"Def1Btn", true, conservative, enhanced},
      {"Def2Btn", true, Unusual(), conservative},
      {"Def2Btn", false, enhanced, enhanced},
  };
  for (const TCase &c : cases) {
    PreferenceSet() = c.start;
    Show([&](TPrefForm &form) {
      Click(form, c.button);
      EXPECT_TRUE(Child<QCheckBox>(form, "HighPrecisionCB")->isChecked()) << c.button;
      Click(form, c.ok ? "OKBtn" : "CancelBtn");
    });
    EXPECT_EQ(PreferenceSet(), c.expected) << c.button << (c.ok ? " then OK" : " then Cancel");
  }
}

TEST_F(PrefFormTest, OkWithoutChangesRewritesTheSameValues) {
  TPreferenceSet outOfRange = Unusual();
  // With hint state 7 no radio button is checked, so OK must leave the value alone instead of
  // writing a state taken from the buttons.
  outOfRange.HintState = 7; // no item shows it; OK keeps it
  for (const TPreferenceSet &start : {Unusual(), ConservativeDefaults(), outOfRange}) {
    PreferenceSet() = start;
    Show([](TPrefForm &form) { Click(form, "OKBtn"); });
    EXPECT_EQ(PreferenceSet(), start);
  }
}

TEST_F(PrefFormTest, OkCopiesTheHighPrecisionSwitch) {
  Show([](TPrefForm &form) {
    // The record starts as the Enhanced set from TearDown; the check expects the click to check
    // the box and OK to copy it.
    Click(form, "HighPrecisionCB");
    Click(form, "OKBtn");
  });
  EXPECT_TRUE(PreferenceSet().HighPrecision);
}

TEST_F(PrefFormTest, HeadingColourAndFlatSwitchesPreviewOnTheDialog) {
  TPrefForm form(PreferenceSet());
  auto *flat = Child<QCheckBox>(form, "FlatCB");
  Picker(form, "HeadingCB")->SetSelectedColour(clRed);
  // The picker change reaches the record at once, with no OK, because the heading colour is
  // previewed live.
  EXPECT_EQ(PreferenceSet().HeadingColour, clRed);
  EXPECT_EQ(flat->palette().color(QPalette::WindowText), ToQColor(clRed));
  EXPECT_EQ(Child<QLabel>(form, "NoteLabel")->palette().color(QPalette::WindowText),
            ToQColor(clRed));
  // The group box title is coloured through its style sheet, so the check looks for the colour's
  // name, #ff0000 for clRed.
  EXPECT_TRUE(Child<QGroupBox>(form, "ToolTipRG")->styleSheet().contains(ToQColor(clRed).name()));
  // The pickers' own labels stay bold navy.
  for (TKVTLabel *label : form.findChildren<TKVTLabel *>())
    EXPECT_EQ(label->FontColour(), ToQColor(clNavy)) << label->text().toStdString();

  auto *help = Child<QToolButton>(form, "HelpBtn");
  // The Enhanced set stores Flat Tool Buttons as 1, so the box starts checked and both false and
  // then true are real changes that emit the toggle.
  for (const bool checked : {false, true}) {
    flat->setChecked(checked);
    EXPECT_EQ(PreferenceSet().FlatToolButtons, checked);
    EXPECT_EQ(help->autoRaise(), checked);
  }
  auto *flatCombo = Child<QCheckBox>(form, "FlatComboCB");
  for (const bool checked : {false, true}) {
    flatCombo->setChecked(checked);
    EXPECT_EQ(PreferenceSet().FlatComboBoxes, checked);
    // Flat combo boxes take the frame off every picker, so hasFrame is the opposite of the check
    // box.
    for (const char *name : {"ROCB", "HeadingCB", "ListCB", "SelCB", "SelBGCB"})
      EXPECT_EQ(Picker(form, name)->hasFrame(), !checked) << name;
  }
}

TEST_F(PrefFormTest, TestBoxTriesTheListColoursWhenItTakesTheFocus) {
  const TPreferenceSet before = PreferenceSet();
  Show([&](TPrefForm &form) {
    const TListColours original = TestBoxColours(form);
    Picker(form, "ListCB")->SetSelectedColour(clWhite);
    Picker(form, "SelCB")->SetSelectedColour(clRed);
    Picker(form, "SelBGCB")->SetSelectedColour(clBlack);
    // Changing the list pickers alone leaves TestBox as it was; it takes the new colours only when
    // it gains the focus.
    EXPECT_EQ(TestBoxColours(form), original);
    Child<QComboBox>(form, "TestBox")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(TestBoxColours(form), Colours(clWhite, clRed, clBlack));
    // After the focus change, each default button repaints TestBox straight away with its set's
    // three list colours.
    Click(form, "Def2Btn");
    EXPECT_EQ(TestBoxColours(form), Colours(clWindow, clHighlightText, clHighlight));
    Click(form, "Def1Btn");
    EXPECT_EQ(TestBoxColours(form), Colours(clMoneyGreen, clNavy, clSkyBlue));
    Click(form, "CancelBtn");
  });
  // None of the list colours is previewed into the record, and Cancel restores the rest, so the
  // record ends as it began.
  EXPECT_EQ(PreferenceSet(), before);
}

TEST_F(PrefFormTest, HelpShowsTheFocusedControlsContextOrTheDialogs) {
  TPrefForm form(PreferenceSet());
  {
    THelpRequestRecorder recorder;
    // With no focused control the dialog's own context 6000 is used, even though the dialog was
    // never shown.
    Click(form, "HelpBtn"); // nothing focused: the dialog is not even shown
    ASSERT_EQ(recorder.Requests().size(), 1u);
    EXPECT_EQ(recorder.Requests()[0], (THelpRequest{hrContext, 6000, htContents}));
  }
  ShowActive(form);
  // A radio button reports its group's context, 6010, and TestBox shares the colour pickers' 6030.
  const std::pair<const char *, int> focused[] = {{"ToolTipRG1", 6010}, {"FlatCB", 6020},
                                                  {"SelBGCB", 6030},    {"TestBox", 6030},
                                                  {"Def1Btn", 6040},    {"Def2Btn", 6050}};
  for (const auto &[name, context] : focused) {
    Child<QWidget>(form, name)->setFocus(Qt::TabFocusReason);
    THelpRequestRecorder recorder;
    Click(form, "HelpBtn");
    QTest::keyClick(form.focusWidget(), Qt::Key_F1);
    // Two requests are expected, one from the help button and one from F1, each with the focused
    // control's context.
    ASSERT_EQ(recorder.Requests().size(), 2u) << name;
    for (const THelpRequest &r : recorder.Requests())
      EXPECT_EQ(r, (THelpRequest{hrContext, context, htContents})) << name;
    // If the help button took the focus, F1 would go to it and report its context 0 rather than
    // the control's.
    EXPECT_EQ(form.focusWidget(), Child<QWidget>(form, name)) << "the help button took the focus";
  }
}

TEST_F(PrefFormTest, PickersOfferStandardSystemAndCustomColours) {
  const std::pair<TColor, const char *> system[] = {{0x8000000F, "Button Face"},
                                                    {0x8000000D, "Highlight"},
                                                    {0x80000005, "Window"},
                                                    {0x8000000E, "Highlight Text"}};
  TColourPicker picker;
  for (const auto &[colour, name] : system) {
    picker.SetSelectedColour(colour);
    EXPECT_EQ(picker.currentText(), name);
    // A system colour keeps its 0x80000000-based value after selection, so saving writes it as a
    // system colour again.
    EXPECT_EQ(picker.SelectedColour(), colour); // kept as the system value, not its RGB
  }
  picker.SetSelectedColour(clNavy);
  EXPECT_EQ(picker.currentText(), "Navy");
  const int entries = picker.count();
  picker.SetSelectedColour(clReadOnlyBlue);
  picker.SetSelectedColour(clNavy);
  picker.SetSelectedColour(clReadOnlyBlue); // added once, found again
  // clReadOnlyBlue is in neither list, so selecting it adds one custom entry; selecting it again
  // finds that entry instead of adding a second.
  EXPECT_EQ(picker.count(), entries + 1);
  // A custom entry's caption is "Custom #" and the RGB value in hexadecimal; the last item stays
  // the entry that opens the colour dialog.
  EXPECT_EQ(picker.currentText(), "Custom #B5BDCC");
  EXPECT_EQ(picker.itemText(picker.count() - 1), TColourPicker::CustomEntryCaption());
}

TEST_F(PrefFormTest, CustomEntryOpensTheColourDialog) {
  std::optional<TColor> answer = RGBColour(10, 20, 30);
  std::vector<TColor> asked;
  // The seam replaces the colour dialog: it records the colour the dialog starts from and returns
  // answer, where an empty optional stands for Cancel.
  TestSeams().ColourDialog = [&](TColor initial, QWidget *) {
    asked.push_back(initial);
    return answer;
  };
  TColourPicker picker;
  picker.SetSelectedColour(clNavy);
  std::vector<TColor> changes;
  QObject::connect(&picker, &TColourPicker::ColourChanged, [&](TColor c) { changes.push_back(c); });
  // Choosing the last item opens the dialog, starting from the current selection, clNavy.
  picker.setCurrentIndex(picker.count() - 1); // the user picks "Custom…"
  EXPECT_EQ(asked, std::vector<TColor>{clNavy});
  EXPECT_EQ(picker.SelectedColour(), RGBColour(10, 20, 30));
  // RGBColour(10, 20, 30) is 0A, 14 and 1E in hexadecimal, giving the caption "Custom #0A141E".
  EXPECT_EQ(picker.currentText(), "Custom #0A141E");
  EXPECT_EQ(changes, std::vector<TColor>{RGBColour(10, 20, 30)});

  answer.reset(); // the dialog is cancelled: the selection stays, nothing changes
  picker.setCurrentIndex(picker.count() - 1);
  EXPECT_EQ(picker.SelectedColour(), RGBColour(10, 20, 30));
  EXPECT_EQ(picker.currentText(), "Custom #0A141E");
  // A cancelled dialog brings back the previous selection and emits no ColourChanged, so only the
  // first change was recorded.
  EXPECT_EQ(changes.size(), 1u);
}

} // namespace
