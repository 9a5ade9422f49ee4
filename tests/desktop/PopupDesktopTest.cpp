// Popups on a real X display (Xvfb): a combo box near the bottom-right corner of a small skin
// window in the screen's bottom-right corner opens its list as a window of its own, kept on the
// screen, reaching outside the skin window; a click outside the list and the activation of
// another application's window close it. Real input through XTest (xdotool); the list's window
// is found by its title and its rectangle read from the X server. Skipped without a display.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "XScreen.h"
#include "lists/ComboBox.h"
#include "orv/Skin.h"
#include "orvengine/Inspect.h"
#include "win/Automation.h"
#include "win/Window.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace automation = win::automation;

constexpr int kOwnerWidth = 220;
constexpr int kOwnerHeight = 64;
constexpr const char* kPopupTitle = "popupList";  // the combo box's popup name
constexpr const char* kOtherTitle = "Another application";

// A skin beside a copy of the sample's pictures: one form with a combo box at its bottom right.
fs::path WriteSkin() {
    const fs::path folder = fs::path(ORV_DESKTOP_SCRATCH) / "popup-skin";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(fs::path(ORV_TARNBY_SAMPLE) / "module", folder / "module", fs::copy_options::recursive);
    std::ofstream(folder / "combo.orv") << R"({"forms": {"ComboForm": {"width": 220, "height": 64,
        "background": "0xff2b3038", "controls": [{"type": "ORVComboBox", "name": "combo",
        "layout": {"horAlign": "right", "verAlign": "bottom", "horValue": 10, "verValue": 8,
                   "horSpaceType": "fastness", "verSpaceType": "fastness", "widthValue": 120, "heightValue": 24}}]}}})";
    return folder / "combo.orv";
}

void Pump() {
    win::MSG msg;
    while (win::PeekMessageW(&msg, nullptr, 0, 0, win::PM_REMOVE)) win::DispatchMessageW(&msg);
    ORVMsgLookWork();
}

// Turns the loop until the predicate holds or 20 s have passed.
template <typename Predicate>
bool PumpUntil(Predicate predicate) {
    return desktop::WaitUntil(
        [&] {
            Pump();
            return predicate();
        },
        std::chrono::seconds(20));
}

// Another application's window, until the object goes.
class OtherApplication {
public:
    OtherApplication() {
        std::vector<std::string> arguments{"xmessage", "-title", kOtherTitle, "-geometry", "+20+20", "another application"};
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) m_pid = 0;
    }
    ~OtherApplication() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }

private:
    pid_t m_pid = 0;
};

struct Observed {
    std::string failure;
    desktop::ScreenRect root, owner, list;
};

TEST(PopupDesktop, AComboBoxListIsAWindowOfItsOwnOnTheScreenClosedByAPressOutsideAndByDeactivation) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    ASSERT_TRUE(automation::UsesDisplay());
    IORVResource* skin = OpenSkin(ORV::StrWrapper(WriteSkin().c_str()), 0);
    ASSERT_NE(skin, nullptr);
    win::RECT area{};
    ASSERT_TRUE(win::SystemParametersInfoW(win::SPI_GETWORKAREA, 0, &area, 0));
    const win::HWND owner =
        win::CreateWindowExW(0, u"ComboOwner", u"Combo owner", win::WS_POPUP, area.right - kOwnerWidth,
                             area.bottom - kOwnerHeight, kOwnerWidth, kOwnerHeight, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    ORV::CORVWindow* form = skin->CreateSkinWindow(ORV::StrWrapper("ComboForm"), owner, 0);
    ASSERT_NE(form, nullptr);
    CORVComboBox combo{form->GetCtrlByName(ORV::StrWrapper("combo"))};
    combo.RemoveAllItems();
    for (const char* item : {"Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn"})
        combo.AppendItem(ORV::StrWrapper(item), ORV::StrWrapper(""));
    win::ShowWindow(owner, win::SW_SHOWNORMAL);
    ASSERT_TRUE(PumpUntil([&] { return automation::LastFrame(owner).presentCount > 0; }));
    const ORV::Rect button = orvengine::AreaRect(*combo.GetJSObject(), "PopupBtn");
    const int buttonX = area.right - kOwnerWidth + button.GetCenterX();
    const int buttonY = area.bottom - kOwnerHeight + button.GetCenterY();
    const std::string picture = (fs::create_directories(ORV_DESKTOP_PICTURES), fs::path(ORV_DESKTOP_PICTURES) /
                                                                                     "popup-list-outside-its-window.png")
                                    .string();

    Observed seen;
    std::atomic<bool> done{false};
    auto script = [&]() -> std::string {
        desktop::XScreen screen;
        seen.root = screen.Root();
        const unsigned long ownerWindow = screen.WaitForWindow("Combo owner");
        if (!ownerWindow) return "the skin window's native window is not on the screen";
        seen.owner = screen.Rect(ownerWindow).value_or(desktop::ScreenRect{});
        // Open the list, read its place, press outside it (in the skin window, left of the box).
        if (!desktop::ClickAt(buttonX, buttonY)) return "xdotool could not click";
        const unsigned long list = screen.WaitForWindow(kPopupTitle);
        if (!list) return "the list did not open as a window";
        seen.list = screen.Rect(list).value_or(desktop::ScreenRect{});
        // Its rows are drawn on light backgrounds: the screen shows them once it has its picture.
        const auto drawn = [&] { return screen.Pixel(seen.list.x + seen.list.width / 2, seen.list.y + 12) > 0x808080; };
        if (!desktop::WaitUntil(drawn)) return "the list's window shows no picture";
        if (!screen.SavePng(picture)) return "cannot write " + picture;
        if (!desktop::ClickAt(seen.owner.x + 12, seen.owner.y + seen.owner.height - 12)) return "xdotool could not click";
        if (!screen.WaitUntilGone(kPopupTitle)) return "a press outside left the list open";
        // Open it again, then another application becomes the active one.
        if (!desktop::ClickAt(buttonX, buttonY) || !screen.WaitForWindow(kPopupTitle)) return "the list did not open again";
        OtherApplication other;
        const unsigned long otherWindow = screen.WaitForWindow(kOtherTitle);
        if (!otherWindow) return "xmessage did not show its window";
        if (!desktop::Xdotool({"windowfocus", "--sync", std::to_string(otherWindow)}))
            return "xdotool could not focus the other window";
        if (!screen.WaitUntilGone(kPopupTitle)) return "the list stayed open when another application became active";
        return "";
    };
    std::thread user([&] {
        seen.failure = script();
        done = true;
    });
    const bool ended = PumpUntil([&] { return done.load(); });
    user.join();
    ASSERT_TRUE(ended);
    EXPECT_EQ(seen.failure, "");
    EXPECT_TRUE(seen.list.Inside(seen.root)) << "the list stays on the screen: " << seen.list.x << "," << seen.list.y
                                             << " " << seen.list.width << "x" << seen.list.height;
    EXPECT_LT(seen.list.y, seen.owner.y) << "it reaches above its skin window";
    EXPECT_EQ(seen.list.width, 120) << "as wide as the combo box";
    EXPECT_EQ(seen.list.height, 127) << "five rows of 25 and the inset";
    win::DestroyWindow(owner);
}

}  // namespace
