// The editor page asks for its callbacks itself: in a plain run (no message posted by the test)
// the page's 选择颜色 and 选择模型 open their dialogs and the answers reach the page.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PageActions.h"
#include "TarnbyRun.h"
#include "win/Window.h"

namespace tarnby_test {
namespace {

namespace automation = win::automation;
using automation::DialogKind;

TEST_F(TarnbyRun, ThePlainPageRegistersItsRequestsAndItsButtonsOpenTheDialogs) {
    const std::u16string work = Windows(WorkFolder());
    std::string calls;
    app.Then(WaitUntilShown())
        .Then(WaitForPageCallbacks())
        .Then(Do([] { RecordPageCalls({"SetModelColor", "SetModelPath"}); }))
        .Then(Do([] { automation::AnswerNextColorDialog(win::RGB(0x33, 0x66, 0xCC)); }))
        .Then(ClickPageColorButton())
        .Then(Do([&] { automation::AnswerNextFileDialog(work + u"\\model\\duck\\duck.gltf"); }))
        .Then(ClickPageModelButton())
        .Then(Do([&] { calls = RecordedPageCalls(); }))
        .Then(ClickControl("ORVButton_8"));
    EXPECT_EQ(app.RunApp(), 0);

    EXPECT_EQ(calls, R"x(["SetModelColor(\"#3366cc\")","SetModelPath(\"model//duck//duck.gltf\")"])x");
    EXPECT_EQ(Shown(DialogKind::ColorDialog).size(), 1u);
    EXPECT_EQ(Shown(DialogKind::FileDialog).size(), 1u);
}

// The new project's page has the editor that the sample page has: after 新建 its inspector's
// 选择颜色 opens the colour dialog.
TEST_F(TarnbyRun, TheNewProjectsPageKeepsTheEditorAndItsColourButton) {
    app.Then(WaitUntilShown())
        .Then(WaitForPageCallbacks())
        .Then(Do([] { EXPECT_EQ(PageEval("var tarnbyNewMarker = 1; true"), "true"); }))
        .Then(Do([] { automation::AnswerNextMessageBox(win::IDYES); }))
        .Then(ClickControl("ORVButton_Create"))
        .Then(WaitFor([] { return PageEval("typeof tarnbyNewMarker") == "undefined"; }))
        .Then(WaitUntilShown())
        .Then(WaitForPageCallbacks())
        .Then(Do([] { automation::AnswerNextColorDialog(win::RGB(0x33, 0x66, 0xCC)); }))
        .Then(ClickPageColorButton())
        .Then(WaitTurns(10))
        .Then(ClickControl("ORVButton_8"));
    EXPECT_EQ(app.RunApp(), 0);

    EXPECT_EQ(Shown(DialogKind::ColorDialog).size(), 1u) << "the new page's inspector asked for the colour";
}

}  // namespace
}  // namespace tarnby_test
