// The engine's hyperlinks of text graphics, seen through the label: its one text is drawn in the
// normal state (its area takes no mouse state of its own), and a click opens the address when
// the text is a hyperlink that the shell opens, while the label still raises its click event.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "OneControlWindow.h"
#include "orv/TextConversion.h"
#include "win/Automation.h"

namespace {

using skintest::HostLog;
using skintest::OneControlWindow;
using ORV::StrWrapper;

class TextHyperlinkTest : public ::testing::Test {
protected:
    TextHyperlinkTest() {
        unsetenv("DISPLAY");  // the shell records what it opens and starts no browser
        unsetenv("WAYLAND_DISPLAY");
        win::automation::ClearOpenedByShell();
    }

    void SetLink(bool hyperlink, bool shellOpens, const char* url) {
        ORV::CCtrlBase label = ui.Ctrl();
        label.SetPropValue(StrWrapper("bHyperLink"), CORVValue(hyperlink), true);
        label.SetPropValue(StrWrapper("bAutoOpenUrl"), CORVValue(shellOpens), true);
        label.SetPropValue(StrWrapper("sHyperLinkUrl"), CORVValue(url), true);
    }

    std::vector<std::string> Opened() {
        std::vector<std::string> files;
        for (const auto& call : win::automation::OpenedByShell()) files.push_back(ORV::Utf16ToUtf8(call.file));
        return files;
    }

    OneControlWindow ui{"ORVLabel", 340, 140};
};

TEST_F(TextHyperlinkTest, ClickOnALinkOpensItsAddressOnce) {
    // A document opens only when it exists.
    const std::string document = "/tmp/tarnby notes " + std::to_string(getpid()) + ".txt";
    std::ofstream(document) << "notes";
    SetLink(true, true, ("file://" + document).c_str());
    HostLog custom;
    CtrlEventHandler handler = custom.Handler();
    ui.Ctrl().SetCustomEvent(CORVValue(static_cast<void*>(&handler)));

    ui.ClickArea("Text");

    EXPECT_EQ(Opened(), std::vector<std::string>{"file://" + document});
    EXPECT_EQ(custom.codes, std::vector<int>{880}) << "the label's own click event is raised as well";
    std::remove(document.c_str());
}

TEST_F(TextHyperlinkTest, OnlyALinkThatTheShellOpensOpens) {
    const struct {
        bool hyperlink, shellOpens;
        const char* url;
    } cases[] = {{false, true, "https://example.org/"}, {true, false, "https://example.org/"}, {true, true, ""},
                 // not addresses: a link never starts a program or the command processor
                 {true, true, "true"}, {true, true, "/bin/true"}, {true, true, "cmd.exe"},
                 {true, true, "C:\\Windows\\notepad.exe"}, {true, true, "/tmp"}};
    for (const auto& c : cases) {
        SetLink(c.hyperlink, c.shellOpens, c.url);
        ui.ClickArea("Text");
        EXPECT_TRUE(Opened().empty()) << c.hyperlink << c.shellOpens << c.url;
    }
}

// The link is the one shown at the press; a press that leaves the text before the release is
// no click.
TEST_F(TextHyperlinkTest, PressDraggedOffTheTextOpensNothing) {
    SetLink(true, true, "https://example.org/");
    ui.Press(ui.CentreX("Text"), ui.CentreY("Text"));
    ui.MoveTo(335, 135);
    ui.Release(335, 135);
    EXPECT_TRUE(Opened().empty());
}

}  // namespace
