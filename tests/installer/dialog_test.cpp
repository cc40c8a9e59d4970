// The program around the patch: start-up, the main dialog's set-up, its
// keys and system menu, the cancel question, the about box and painting.

#include "patch_fixture.h"

namespace brelto_test {
namespace {

// The system-menu command codes the dialog's tests send. The ones sent here by name are handled by
// the dialog as close and minimise.
constexpr unsigned kScClose = 0xF060;
constexpr unsigned kScMinimize = 0xF020;
// The exact text of the box the dialog shows before it lets itself be cancelled.
const char* const kCancelQuestion = "¿Seguro que desea cancelar?";

using DialogTest = PatchFixture;

TEST_F(DialogTest, StartUpRunsTheMainDialogOnceAndEnds) {
  ui.inputs = {Key::enter};
  // InitInstance shows dialog template 102 once and returns false, so the application then ends.
  // No main window is left behind.
  EXPECT_FALSE(app.InitInstance());
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].templateId, 102);
  EXPECT_EQ(ui.shown[0].result, fw::kIdOk);
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  EXPECT_EQ(app.Run(), 0);
}

TEST_F(DialogTest, SetUpAddsTheAboutItemAndSetsBothIcons) {
  brelto::CPatchDlg dlg(app);
  dlg.DoModal();
  const Shown& shown = ui.shown.at(0);
  // A separator (id 0, "-") comes first, then the about item with id 16. The item's text is string
  // 101 from the resources.
  EXPECT_EQ(shown.systemMenu, (std::vector<std::pair<unsigned, std::string>>{{0, "-"}, {16, "&Acerca de Brelto..."}}));
  // The same icon is set twice, once with true and once with false.
  EXPECT_EQ(shown.icons, (std::vector<std::pair<fw::Icon, bool>>{{FixtureResources::kIcon, true},
                                                                 {FixtureResources::kIcon, false}}));
  EXPECT_EQ(dlg.OnQueryDragIcon(), FixtureResources::kIcon);
}

TEST_F(DialogTest, AboutItemOnlyWhenItsStringLoadsAndASystemMenuExists) {
  struct Case {
    const char* name;
    bool systemMenu;
    std::optional<std::string> text;
  };
  for (const Case& c : {Case{"string missing", true, std::nullopt}, Case{"string empty", true, ""},
                        Case{"no system menu", false, "&Acerca de Brelto..."}}) {
    SCOPED_TRACE(c.name);
    ui.shown.clear();
    ui.hasSystemMenu = c.systemMenu;
    // String 101 is removed first, so the "string missing" case really lacks it and each case
    // starts from the same state.
    resources.strings.erase(101);
    if (c.text) resources.strings[101] = *c.text;
    brelto::CPatchDlg dlg(app);
    dlg.DoModal();
    // In none of these cases is the about item added, yet both icons are still set.
    EXPECT_TRUE(ui.shown.at(0).systemMenu.empty());
    EXPECT_EQ(ui.shown.at(0).icons.size(), 2u);
  }
}

TEST_F(DialogTest, EscapeAndTheCloseBoxAskBeforeEnding) {
  for (Key key : {Key::escape, Key::closeBox}) {
    ui.boxes.clear();
    ui.answers = {fw::kIdOk};
    ui.inputs = {key};
    brelto::CPatchDlg dlg(app);
    // Answering OK ends the dialog with the Cancel result.
    EXPECT_EQ(dlg.DoModal(), fw::kIdCancel);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, kCancelQuestion);
    EXPECT_EQ(ui.boxes[0].caption, "Brelto");
    EXPECT_EQ(ui.boxes[0].buttons, fw::Buttons::okCancel);
  }
  // The registry is never opened and no file call is made, so cancelling touches nothing.
  EXPECT_EQ(registry.opened, 0);
  EXPECT_TRUE(files.calls.empty());
}

TEST_F(DialogTest, AnsweringTheCancelQuestionWithCancelKeepsTheDialogOpen) {
  const auto before = snapshot(modules);
  ui.answers = {fw::kIdCancel};
  ui.inputs = {Key::escape};
  brelto::CPatchDlg dlg(app);
  // DoModal gives -1 when the inputs run out while the dialog is still open.
  EXPECT_EQ(dlg.DoModal(), -1) << "still open";
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{kCancelQuestion}));
  EXPECT_TRUE(files.calls.empty());
  EXPECT_EQ(snapshot(modules), before);
}

TEST_F(DialogTest, DialogKeptOpenStillPatches) {
  ui.answers = {fw::kIdCancel};
  ui.inputs = {Key::escape, Key::enter};
  brelto::CPatchDlg dlg(app);
  EXPECT_EQ(dlg.DoModal(), fw::kIdOk);
  // The question is asked first. The wait cursor is then shown only around the patching, before
  // the box that reports success.
  EXPECT_EQ(ui.log, (std::vector<std::string>{std::string("box: ") + kCancelQuestion, "wait on", "wait off",
                                              "box: El parche se ha aplicado correctamente"}));
}

TEST_F(DialogTest, AboutCommandOpensTheAboutBoxAndOtherCommandsGoToTheDefault) {
  // The command's lowest four bits do not count.
  ui.inputs = {SysCommand{0x10}, Key::enter, SysCommand{0x1F}, Key::escape, SysCommand{0x20},
               SysCommand{kScMinimize}};
  brelto::CPatchDlg dlg(app);
  EXPECT_EQ(dlg.DoModal(), -1);
  ASSERT_EQ(ui.shown.size(), 3u);
  // The about box is template 100. Closing it with Enter gives OK and with Escape gives Cancel.
  EXPECT_EQ(ui.shown[1].templateId, 100);
  EXPECT_EQ(ui.shown[1].result, fw::kIdOk);
  EXPECT_EQ(ui.shown[2].templateId, 100);
  EXPECT_EQ(ui.shown[2].result, fw::kIdCancel);
  EXPECT_EQ(ui.shown[0].defaultSysCommands, (std::vector<unsigned>{0x20, kScMinimize}));
  EXPECT_TRUE(ui.boxes.empty()) << "closing the about box asks nothing";
}

TEST_F(DialogTest, CloseCommandFromTheSystemMenuAsksTheQuestionToo) {
  ui.answers = {fw::kIdOk};
  ui.inputs = {SysCommand{kScClose}};
  brelto::CPatchDlg dlg(app);
  EXPECT_EQ(dlg.DoModal(), fw::kIdCancel);
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{kCancelQuestion}));
}

TEST_F(DialogTest, MinimisedDialogDrawsItsIconCentred) {
  struct Case {
    fw::Size client;
    fw::Size icon;
    const char* drawn;
  };
  // The divisions truncate toward zero, also when the window is smaller
  // than the icon.
  for (const Case& c : {Case{{32, 32}, {32, 32}, "icon 296 at 0,0"}, Case{{37, 36}, {32, 32}, "icon 296 at 3,2"},
                        Case{{20, 10}, {32, 32}, "icon 296 at -5,-10"}, Case{{160, 24}, {16, 16}, "icon 296 at 72,4"}}) {
    ui.shown.clear();
    ui.minimised = true;
    ui.clientSize = c.client;
    ui.systemIconSize = c.icon;
    ui.inputs = {Paint{}};
    brelto::CPatchDlg dlg(app);
    dlg.DoModal();
    EXPECT_EQ(ui.shown.at(0).painting, (std::vector<std::string>{"begin", "erase", c.drawn, "end"}));
  }
}

TEST_F(DialogTest, DialogNotMinimisedPaintsAsUsual) {
  ui.inputs = {Paint{}};
  brelto::CPatchDlg dlg(app);
  dlg.DoModal();
  // When not minimised, painting is left wholly to the default handler, with no begin, erase or
  // icon drawing.
  EXPECT_EQ(ui.shown.at(0).painting, (std::vector<std::string>{"default"}));
}

}  // namespace
}  // namespace brelto_test
