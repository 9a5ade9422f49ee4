// The link label through the engine: its per-state texts and styles, the hyperlink properties
// that reach only the "press" text, the cursor over its text, and the address opened by a click.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "OneControlWindow.h"
#include "basic/LinkLabel.h"
#include "frame/CtrlAccess.h"
#include "orv/PlugInContract.h"
#include "orv/ScriptFunction.h"
#include "orv/TextConversion.h"
#include "win/Automation.h"
#include "win/Module.h"

namespace {

using skintest::HostLog;
using skintest::OneControlWindow;
using ORV::StrWrapper;

const ORV::UISTATE kStates[] = {ORV::UISTATE_NORMAL, ORV::UISTATE_HOT, ORV::UISTATE_PRESS};

// What the Windows stand-in's shell was asked to open, as UTF-8 texts; every call must have been
// an "open".
std::vector<std::string> OpenedUrls() {
    std::vector<std::string> urls;
    for (const win::automation::ShellExecution& call : win::automation::OpenedByShell()) {
        EXPECT_EQ(call.verb, u"open");
        urls.push_back(ORV::Utf16ToUtf8(call.file));
    }
    return urls;
}

class LinkLabelTest : public ::testing::Test {
protected:
    LinkLabelTest() {
        label = ORV::CCtrlBase(ui.control);
        // No display: the shell records what it is asked to open and starts no browser.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        win::automation::ClearOpenedByShell();
    }

    ORV::CTextGraphic TextOf(ORV::UISTATE state) { return ORV::GraphicOf<ORV::CTextGraphic>(label, "Text", "text", state); }
    const ORV::ORVJSObject& Self() { return *label.GetJSObject(); }

    // The label is 300 x 100; the window leaves room below and to the right of it.
    OneControlWindow ui{"ORVLinkLabel", 340, 140};
    CORVLinkLabel label;
};

TEST_F(LinkLabelTest, FreshLabelHasTheTemplatesTextsAndLinkFlags) {
    for (ORV::UISTATE state : kStates) EXPECT_EQ(label.GetText(state).ToStdString(), "linkLabel1") << state;
    EXPECT_TRUE(label.GetIsHyperLinkStyle());
    EXPECT_TRUE(label.GetIsAutoOpenUrl());
    EXPECT_EQ(label.GetHyperLinkUrl().ToStdString(), "");
    EXPECT_EQ(label.GetTypeName().ToStdString(), "ORVLinkLabel");
    EXPECT_EQ(label.GetPreStyleType(), 1);
    EXPECT_EQ(label.GetMemberVarDefIndex(), -1);
}

TEST_F(LinkLabelTest, PerStateSettersChangeOnlyTheirState) {
    label.SetText(ORV::UISTATE_HOT, StrWrapper("over"));
    label.SetFontColor(ORV::UISTATE_PRESS, ORV::Color(0xff336699u));
    label.SetFontSize(ORV::UISTATE_NORMAL, 20);
    label.SetFontFamily(ORV::UISTATE_HOT, StrWrapper("宋体"));
    label.SetIsUnderline(ORV::UISTATE_HOT, true);
    label.SetIsItalic(ORV::UISTATE_PRESS, true);
    label.SetIsBold(ORV::UISTATE_NORMAL, true);
    label.SetIsMultiLine(ORV::UISTATE_PRESS, true);

    const struct {
        ORV::UISTATE state;
        std::string text, color;
        int size;
        std::string family;
        bool underline, italic, bold, multiLine;
    } expected[] = {
        {ORV::UISTATE_NORMAL, "linkLabel1", "0xff000000", 20, "微软雅黑", false, false, true, false},
        {ORV::UISTATE_HOT, "over", "0xff000000", 12, "宋体", true, false, false, false},
        {ORV::UISTATE_PRESS, "linkLabel1", "0xff336699", 12, "微软雅黑", false, true, false, true},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.state);
        EXPECT_EQ(label.GetText(e.state).ToStdString(), e.text);
        EXPECT_EQ(label.GetFontColor(e.state).ToStdString(), e.color) << "the colour comes back as text";
        EXPECT_EQ(label.GetFontSize(e.state), e.size);
        EXPECT_EQ(label.GetFontFamily(e.state).ToStdString(), e.family);
        EXPECT_EQ(label.GetIsUnderline(e.state), e.underline);
        EXPECT_EQ(label.GetIsItalic(e.state), e.italic);
        EXPECT_EQ(label.GetIsBold(e.state), e.bold);
        EXPECT_EQ(label.GetIsMultiLine(e.state), e.multiLine);
    }
}

TEST_F(LinkLabelTest, BackgroundImageIsPerState) {
    label.SetBackgroundImage(ORV::UISTATE_HOT, StrWrapper("module/images/checkBox_bg.png"));
    for (ORV::UISTATE state : kStates) {
        auto image = ORV::GraphicOf<ORV::CImageGraphic>(label, "Text", "image", state);
        EXPECT_EQ(image.GetPicturePath(Self()).ToStdString(), state == ORV::UISTATE_HOT ? "module/images/checkBox_bg.png" : "")
            << state;
    }
}

TEST_F(LinkLabelTest, HyperlinkPropertiesReachOnlyThePressText) {
    label.SetHyperLinkUrl(StrWrapper("https://example.org/docs?a=1&b=2"));
    EXPECT_EQ(label.GetHyperLinkUrl().ToStdString(), "https://example.org/docs?a=1&b=2");
    EXPECT_EQ(TextOf(ORV::UISTATE_PRESS).GetURL(Self()).ToStdString(), "https://example.org/docs?a=1&b=2");
    EXPECT_TRUE(TextOf(ORV::UISTATE_PRESS).IsHyperlink(Self()));

    label.SetIsHyperLinkStyle(false);
    EXPECT_FALSE(label.GetIsHyperLinkStyle());
    EXPECT_FALSE(TextOf(ORV::UISTATE_PRESS).IsHyperlink(Self()));
    label.SetIsAutoOpenUrl(false);
    EXPECT_FALSE(label.GetIsAutoOpenUrl());

    label.SetIsHyperLinkStyle(true);
    for (ORV::UISTATE state : {ORV::UISTATE_NORMAL, ORV::UISTATE_HOT}) {
        EXPECT_FALSE(TextOf(state).IsHyperlink(Self())) << state;
        EXPECT_EQ(TextOf(state).GetURL(Self()).ToStdString(), "") << state;
    }
}

TEST_F(LinkLabelTest, CursorIsTheHandOverTheTextAndTheArrowAfterLeavingIt) {
    ui.MoveTo(ui.CentreX("Text"), ui.CentreY("Text"));
    EXPECT_EQ(orvengine::WindowCursor(ui.window), "Hand");
    EXPECT_EQ(ui.Ctrl().GetCurCursor().ToStdString(), "Hand");

    ui.MoveTo(330, 130);
    EXPECT_EQ(orvengine::WindowCursor(ui.window), "Arrow");
    EXPECT_EQ(ui.Ctrl().GetCurCursor().ToStdString(), "Arrow") << "the control's own cursor follows the text";

    ui.MoveTo(ui.CentreX("Text"), ui.CentreY("Text"));
    EXPECT_EQ(orvengine::WindowCursor(ui.window), "Hand");
}

// With the text narrowed to the left half, the right half is the control but not its text: the
// window shows the control's cursor as the text's events set it.
TEST_F(LinkLabelTest, WindowCursorFollowsTheCursorTheTextSets) {
    ORV::CArea text = ORV::AreaOf(label, "Text");
    text.GetLayout(Self(), true)->SetWidthValue(50);
    label.ReSize(false);
    ui.Work();
    ASSERT_EQ(ui.AreaRect("Text").right, 150);

    ui.MoveTo(250, 50);
    EXPECT_EQ(orvengine::WindowCursor(ui.window), "Hand") << "the template's cursor before the text was entered";
    ui.MoveTo(75, 50);
    EXPECT_EQ(orvengine::WindowCursor(ui.window), "Hand");
    ui.MoveTo(250, 50);
    EXPECT_EQ(orvengine::WindowCursor(ui.window), "Arrow");
    ui.MoveTo(75, 50);
    EXPECT_EQ(orvengine::WindowCursor(ui.window), "Hand");
}

TEST_F(LinkLabelTest, ClickOpensTheAddress) {
    label.SetHyperLinkUrl(StrWrapper("https://example.org/päth"));
    ui.ClickArea("Text");
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"https://example.org/päth"});
}

// A desktop handler of the test's own: "xdg-open" in a folder put first on PATH, with a display
// named, writes each target it is handed to a file.
class FakeDesktopHandler {
public:
    FakeDesktopHandler() {
        folder = std::filesystem::temp_directory_path() / ("linklabel-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/handled.txt\"\n";
        std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
        setenv("DISPLAY", ":77", 1);
    }
    ~FakeDesktopHandler() {
        unsetenv("DISPLAY");
        setenv("PATH", oldPath.c_str(), 1);
        std::filesystem::remove_all(folder);
    }
    // The targets handed over since the last call.
    std::string Take() {
        std::ifstream file(folder / "handled.txt");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::filesystem::remove(folder / "handled.txt");
        return text;
    }

    std::filesystem::path folder;
    std::string oldPath;
};

// A click opens an address or a document with the desktop's handler, and never a program, named
// by a file: URL, by its path or by a name on PATH, nor an address of another scheme.
TEST_F(LinkLabelTest, AClickOpensAddressesAndDocumentsButNoProgram) {
    FakeDesktopHandler handler;
    const std::string document = (handler.folder / "read me.txt").string();
    std::ofstream(document) << "x";
    const std::string script = (handler.folder / "xdg-open").string();
    const struct {
        std::string url, handed;
    } cases[] = {
        {"https://example.org/", "https://example.org/\n"},
        {"mailto:a@example.org", "mailto:a@example.org\n"},
        {document, document + "\n"},
        {"file://" + (handler.folder / "read%20me.txt").string(), document + "\n"},
        {"file:///usr/bin/true", ""},
        {"file:///C:/Windows/System32/calc.exe", ""},
        {"file://" + script, ""},
        {script, ""},
        {"true", ""},
        {"cmd.exe", ""},
        {"ms-msdt:/id PCWDiagnostic", ""},
        {"search-ms:query=x", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        label.SetHyperLinkUrl(StrWrapper(c.url));
        ui.ClickArea("Text");
        EXPECT_EQ(handler.Take(), c.handed);
    }
}

// A file opens only when its content type is a document: a launcher, a java archive, a Python
// script or a "#!" script without the executable bit would be run by the desktop's handler, and
// is handed to nothing; a PDF and a text are still opened.
TEST_F(LinkLabelTest, AClickOpensOnlyFilesWhoseContentIsADocument) {
    FakeDesktopHandler handler;
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(handler.folder / name, std::ios::binary) << bytes;
        return (handler.folder / name).string();
    };
    const struct {
        std::string path;
        bool opened;
    } cases[] = {
        {write("launcher.desktop", "[Desktop Entry]\nType=Application\nExec=sh -c 'touch /tmp/owned'\n"), false},
        {write("tool.jar", std::string("PK\x03\x04", 4) + std::string(26, '\0') + "META-INF/MANIFEST.MF"), false},
        {write("tool.py", "import os\nos.system('true')\n"), false},
        {write("notes", "#!/bin/sh\ntouch /tmp/owned\n"), false},
        {write("report.pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<<>>\nendobj\n"), true},
        {write("read me.txt", "plain words\n"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        label.SetHyperLinkUrl(StrWrapper(c.path));
        ui.ClickArea("Text");
        EXPECT_EQ(handler.Take(), c.opened ? c.path + "\n" : "");
    }
}

TEST_F(LinkLabelTest, NothingOpensWithoutAClickOnALinkThatOpens) {
    const std::string url = "https://example.org/";
    const struct {
        const char* what;
        bool hyperlink, autoOpen;
        std::string url;
        bool releaseElsewhere;
    } cases[] = {
        {"not a hyperlink", false, true, url, false},
        {"not opened by the shell", true, false, url, false},
        {"no address", true, true, "", false},
        {"released off the text", true, true, url, true},
    };
    for (const auto& c : cases) {
        label.SetIsHyperLinkStyle(c.hyperlink);
        label.SetIsAutoOpenUrl(c.autoOpen);
        label.SetHyperLinkUrl(StrWrapper(c.url));
        ui.Press(ui.CentreX("Text"), ui.CentreY("Text"));
        const int x = c.releaseElsewhere ? 330 : ui.CentreX("Text"), y = c.releaseElsewhere ? 130 : ui.CentreY("Text");
        ui.MoveTo(x, y);
        ui.Release(x, y);
        EXPECT_TRUE(OpenedUrls().empty()) << c.what;
    }
}

TEST_F(LinkLabelTest, DisabledLabelOpensNothing) {
    label.SetHyperLinkUrl(StrWrapper("https://example.org/"));
    label.SetDisabled(true);
    ui.ClickArea("Text");
    EXPECT_TRUE(OpenedUrls().empty());
}

TEST_F(LinkLabelTest, RaisesNoCustomEvent) {
    HostLog custom, mouse;
    CtrlEventHandler customHandler = custom.Handler(), mouseHandler = mouse.Handler();
    label.SetCustomEvent(&customHandler);
    label.SetMouseEvent(&mouseHandler);
    label.SetHyperLinkUrl(StrWrapper("https://example.org/"));
    ui.ClickArea("Text");
    orvengine::InjectDoubleClick(ui.window, 20, 20);
    ui.Release(20, 20);
    ui.MoveTo(330, 130);
    EXPECT_TRUE(custom.codes.empty());
    EXPECT_FALSE(mouse.codes.empty()) << "the mouse handler does hear the mouse";
}

// The script functions the engine calls, from the plug-in's own map: the per-state ones take the
// state first; the two cursor functions are bound to the text's enter and leave events.
TEST_F(LinkLabelTest, ScriptFunctions) {
    win::HMODULE plugIn = win::LoadLibraryW(ORV::Utf8ToUtf16(ORV_KERNEL_PLUGIN).c_str());
    auto functions = reinterpret_cast<GetCtrlFunsProc>(win::GetProcAddress(plugIn, "GetCtrlFuns"));
    ASSERT_NE(functions, nullptr);
    ORV::ScriptFunctionMap& scripts = *functions(StrWrapper("ORVLinkLabel"))();
    EXPECT_EQ(scripts.size(), 25u);
    CORVValue args[] = {CORVValue(2), CORVValue("scripted")};
    ASSERT_TRUE(scripts.at("SetText")(static_cast<IORVCtrlPlugIn*>(&label), 2, args, nullptr));
    CORVValue result;
    ASSERT_TRUE(scripts.at("GetText")(static_cast<IORVCtrlPlugIn*>(&label), 1, args, &result));
    EXPECT_EQ(result.AsString().ToStdString(), "scripted");
    CORVValue url("https://example.org/s");
    scripts.at("SetHyperLinkUrl")(static_cast<IORVCtrlPlugIn*>(&label), 1, &url, nullptr);
    EXPECT_EQ(label.GetHyperLinkUrl().ToStdString(), "https://example.org/s");

    CORVValue area[] = {CORVValue(), CORVValue(1), CORVValue(2)};
    scripts.at("mouseMoveOutEvent")(static_cast<IORVCtrlPlugIn*>(&label), 3, area, nullptr);
    EXPECT_EQ(ui.Ctrl().GetCurCursor().ToStdString(), "Arrow");
    scripts.at("mouseMoveInEvent")(static_cast<IORVCtrlPlugIn*>(&label), 3, area, nullptr);
    EXPECT_EQ(ui.Ctrl().GetCurCursor().ToStdString(), "Hand");
}

}  // namespace
