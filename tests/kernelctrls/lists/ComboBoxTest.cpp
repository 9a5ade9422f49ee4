// The combo box through the engine: items and the shown value, choosing in the real popup list
// (opened under the combo box, reporting through value events), edit mode, the popup's and its
// scroll bar's stored styles, and the appearance setters.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "EventProbe.h"
#include "TempFolder.h"
#include "ValueProbe.h"
#include "frame/CtrlAccess.h"
#include "input/ScrollBar.h"
#include "lists/ComboBox.h"
#include "lists/PopupList.h"
#include "orv/JsCppAPIs.h"
#include "orv/Skin.h"
#include "orvengine/Inspect.h"
#include "win/Window.h"

namespace {

using ORV::StrWrapper;
using ComboTexts = std::vector<std::string>;

// What a host callback is told: the event and its first two values.
struct HostCalls {
    std::vector<std::tuple<int, int, int>> calls;
    static void Record(void* context, int event, const ORV::ORVJSObject&, int a, int b) {
        static_cast<HostCalls*>(context)->calls.emplace_back(event, a, b);
    }
};

// The owner: a 400 x 300 window at screen (300, 200) with a combo box whose "BgArea" lies at
// (10, 20), 100 x 24.
class ComboBoxTest : public ::testing::Test {
protected:
    ComboBoxTest() {
        orvengine::SetScreenOrigin(window.handle, 300, 200);
        ORV::CCtrlBase(handle).SetCustomEvent_c(&host, HostCalls::Record);
        probe.Listen(handle, CORVComboBox::kChosenEvent);
        probe.Listen(handle, CORVComboBox::kEditLeftEvent);
        probe.Listen(handle, CORVComboBox::kEditReturnEvent);
    }
    ORV::ORVJSObject AddCombo(const char* name, int x, int y) {
        ORV::ORVJSObject control = window.Add("ORVComboBox", name, x, y);
        ORV::CCtrlBase(control).GetLayout()->SetHeightValue(24);
        ORV::CCtrlBase(control).ReSize(true);
        window.Work();
        return control;
    }
    orvengine::PopupInfo Popup() { return orvengine::PopupOf("popupList", 1); }
    CORVPopupList PopupObject() { return CORVPopupList(ORV::CCtrlBase(Popup().control)); }
    // Presses and releases in the middle of row k of the shown popup.
    void ChooseRow(size_t k) {
        const orvengine::PopupInfo info = Popup();
        CORVPopupList list = PopupObject();
        const ORV::CArea row = (*list.MemberVar_CloneAreas())[k];
        const ORV::Rect r = row.GetRect(row.GetJSObject());
        const int x = (r.left + r.right) / 2 + info.screenRect.left - 300;
        const int y = (r.top + r.bottom) / 2 + info.screenRect.top - 200;
        window.MoveTo(x, y);
        orvengine::InjectMouseDown(window.handle, x, y);
        orvengine::InjectMouseUp(window.handle, x, y);
    }
    // The texts of the probe's events since the last call, as "event:value1[:value2]".
    ComboTexts Seen() {
        ComboTexts seen;
        for (const auto& entry : probe.seen) {
            std::string line = std::to_string(entry.event) + ":" + entry.Text(0);
            if (entry.values.size() > 1) line += ":" + entry.Text(1);
            seen.push_back(line);
        }
        probe.seen.clear();
        return seen;
    }
    ComboTexts VisibleRows() {
        ComboTexts rows;
        CORVPopupList list = PopupObject();
        for (const ORV::CArea& row : *list.MemberVar_CloneAreas())
            if (row.IsVisible(Popup().control)) rows.push_back(row.GetName(row.GetJSObject()).ToStdString());
        return rows;
    }

    probetest::SkinWindow window{400, 300};
    ORV::ORVJSObject handle = AddCombo("combo", 10, 20);
    CORVComboBox combo{ORV::CCtrlBase(handle)};
    probetest::ValueProbe probe;
    HostCalls host;
};

TEST_F(ComboBoxTest, FreshComboBoxHasTheTemplateItems) {
    EXPECT_EQ(combo.GetTypeName().ToStdString(), "ORVComboBox");
    EXPECT_EQ(combo.GetPreStyleType(), 14);
    EXPECT_EQ(orvengine::AreaRect(handle, "BgArea"), ORV::Rect(10, 20, 110, 44));
    EXPECT_EQ(combo.GetPopupCount(), 1u);  // "aComboData" "true"
    EXPECT_EQ(combo.GetItemData(0).ToStdString(), "");
    EXPECT_EQ(combo.GetItemGap(), 0u);      // none set
    EXPECT_EQ(combo.GetNoScrollMaxCount(), UINT64_MAX);
}

// Items A (no data), B (data d), A (data x): the popup opens under "BgArea" with their rows; a
// release on the third hides it, shows A and reports every equal item, as values.
TEST_F(ComboBoxTest, ChoosingInThePopupReportsEveryEqualItem) {
    combo.RemoveAllItems();
    combo.AppendItem(StrWrapper("A"), StrWrapper(""));
    combo.AppendItem(StrWrapper("B"), StrWrapper("d"));
    combo.AppendItem(StrWrapper("A"), StrWrapper("x"));
    window.ClickArea(handle, "PopupBtn");
    ASSERT_TRUE(Popup().shown);
    EXPECT_EQ(Popup().screenRect, ORV::Rect(310, 244, 410, 321));
    EXPECT_EQ(VisibleRows().size(), 3u);
    host.calls.clear();
    ChooseRow(2);
    EXPECT_FALSE(Popup().shown);
    EXPECT_EQ(combo.GetPropValue(StrWrapper("sText")).AsString().ToStdString(), "A");
    EXPECT_EQ(combo.GetSelectedText().ToStdString(), "A");
    EXPECT_EQ(Seen(), (ComboTexts{"96:A:0", "96:x:2"}));
    EXPECT_EQ(host.calls, (std::vector<std::tuple<int, int, int>>{{96, -1, 0}, {96, -1, 2}}));
    EXPECT_EQ(combo.GetSelectItem(), 2u);
    combo.SetSelectedText(StrWrapper("Z"));
    EXPECT_EQ(combo.GetSelectItem(), UINT64_MAX);
}

// When the application stops being the active one (the Windows stand-in sends WM_ACTIVATEAPP
// with FALSE to every window when the keyboard focus leaves the process), a shown list closes;
// becoming active again opens none. The message reaches the engine through any native window
// that shows a skin window.
// A window near the end of the 32-bit screen range: the popup's place below "BgArea" is held at
// the range's end (it wrapped to the far negative end, -2^31 + 13).
TEST_F(ComboBoxTest, APopupOfAWindowAtTheScreenRangesEndStaysThere) {
    orvengine::SetScreenOrigin(window.handle, INT32_MAX - 100, INT32_MAX - 30);
    window.ClickArea(handle, "PopupBtn");
    ASSERT_TRUE(Popup().shown);
    EXPECT_EQ(Popup().screenRect.left, INT32_MAX - 90);
    EXPECT_EQ(Popup().screenRect.top, INT32_MAX);
}

TEST_F(ComboBoxTest, TheListClosesWhenTheApplicationLosesActivation) {
    const testing_support::TempFolder folder;
    const std::string skinFile = (folder.Path() / "activation.orv").string();
    std::ofstream(skinFile) << R"({"forms": {"Owner": {"width": 100, "height": 40, "controls": []}}})";
    IORVResource* skin = OpenSkin(StrWrapper(skinFile.c_str()), 0);
    ASSERT_NE(skin, nullptr);
    const win::HWND native = win::CreateWindowExW(0, u"owner", u"owner", win::WS_POPUP, 0, 0, 100, 40, nullptr, nullptr,
                                                  nullptr, nullptr);
    ASSERT_NE(native, nullptr);
    ASSERT_NE(skin->CreateSkinWindow(StrWrapper("Owner"), native, 0), nullptr);
    window.ClickArea(handle, "PopupBtn");
    ASSERT_TRUE(Popup().shown);
    win::SendMessageW(native, win::WM_ACTIVATEAPP, win::TRUE, 0);
    EXPECT_TRUE(Popup().shown) << "activation keeps it";
    win::SendMessageW(native, win::WM_ACTIVATEAPP, win::FALSE, 0);
    EXPECT_FALSE(Popup().shown);
    win::SendMessageW(native, win::WM_ACTIVATEAPP, win::TRUE, 0);
    EXPECT_FALSE(Popup().shown);
    win::DestroyWindow(native);
}

// A colour combo box ("TextItem", variable 14, off: only colour items) shows colour rows and
// reports the chosen row's colour and its text.
TEST_F(ComboBoxTest, ColourChoiceReportsTheColourText) {
    ORV::ORVJSObject colours = AddCombo("colours", 150, 20);
    CORVComboBox box{ORV::CCtrlBase(colours)};
    probe.Listen(colours, CORVComboBox::kChosenEvent);
    box.RemoveAllItems();
    ORV::WriteMemberVar(colours, 14, CORVValue(false));
    box.InsertColorItem(0, ORV::Color(0x10, 0x20, 0x30, 0xff), StrWrapper(""));
    box.InsertColorItem(1, ORV::Color(0xc0, 0x40, 0x20, 0xff), StrWrapper(""));
    window.ClickArea(colours, "PopupBtn");
    ASSERT_TRUE(Popup().shown);
    ChooseRow(1);
    EXPECT_FALSE(Popup().shown);
    EXPECT_EQ(Seen(), (ComboTexts{"96:0xffc04020:1"}));
    EXPECT_EQ(box.GetSelectedColor(), ORV::Color(0xc0, 0x40, 0x20, 0xff));
    EXPECT_EQ(box.GetSelectItem(), 1u);
}

// A press elsewhere hides the popup before it is delivered; the focus loss then finds it hidden.
TEST_F(ComboBoxTest, PressElsewhereHidesThePopup) {
    window.ClickArea(handle, "PopupBtn");
    ASSERT_TRUE(Popup().shown);
    orvengine::InjectMouseDown(window.handle, 350, 250);
    EXPECT_FALSE(Popup().shown);
    orvengine::InjectMouseUp(window.handle, 350, 250);
    combo.killFocusEvent();
    EXPECT_FALSE(Popup().shown);
    EXPECT_TRUE(Seen().empty());
}

// Ten items scroll; the bar takes the stored pictures at the opening, and only the states set.
TEST_F(ComboBoxTest, TheBarTakesTheStoredPicturesAtTheOpening) {
    ORV::ORVArray values;
    for (int i = 0; i < 10; ++i) values.push_back(CORVValue(("item" + std::to_string(i)).c_str()));
    combo.InsertItems(values);
    combo.SetScrollBgImgPath(StrWrapper("module/images/scrollbar/v_bg.png"));
    combo.SetScrollThumbImgPath(2, StrWrapper("module/images/combobox/btn_hot.png"), StrWrapper(""), StrWrapper(""));
    combo.SetScrollThumbImgPath(9, StrWrapper("ignored.png"), StrWrapper(""), StrWrapper(""));
    combo.SetItemColor(3, ORV::Color(1, 1, 1, 255));
    combo.SetItemColor(1, ORV::Color(2, 2, 2, 255));
    combo.SetItemColor(8, ORV::Color(3, 3, 3, 255));
    window.ClickArea(handle, "PopupBtn");
    ASSERT_TRUE(Popup().shown);
    EXPECT_EQ(Popup().screenRect.GetHeight(), 127);
    CORVPopupList list = PopupObject();
    const ORV::CCtrlBase bar = list.GetVerScrollBar();
    ASSERT_FALSE(bar.GetJSObject().IsNull());
    auto picture = [&](const char* area, const char* graphic, const char* state) {
        const ORV::CArea a = ORV::CCtrlBase(bar).GetArea(StrWrapper(area), 6);
        return ORV::CImageGraphic(a.GetGraphicByStateAndName(bar.GetJSObject(), StrWrapper(graphic), StrWrapper(state),
                                                             StrWrapper("DefaultValue")))
            .GetPicturePath(bar.GetJSObject())
            .ToStdString();
    };
    EXPECT_EQ(picture("Thumb", "ThumbImg", "hot"), "module/images/combobox/btn_hot.png");
    EXPECT_NE(picture("Thumb", "ThumbImg", "normal"), "");  // never written: left as it was
    // Each colour went to its own UI state of the rows.
    const ORV::CArea row = (*list.MemberVar_CloneAreas())[0];
    auto rowColour = [&](const char* state) {
        return ORV::CRectangleGraphic(row.GetGraphicByStateAndName(Popup().control, StrWrapper("itemColor"),
                                                                   StrWrapper(state), StrWrapper("DefaultValue")))
            .GetColor(Popup().control);
    };
    EXPECT_EQ(rowColour("press"), ORV::Color(1, 1, 1, 255));
    EXPECT_EQ(rowColour("normal"), ORV::Color(2, 2, 2, 255));
    EXPECT_EQ(rowColour("hot"), ORV::Color(255, 255, 255, 255));
    ORV::CJsCppAPIs::HidePopupList(handle, StrWrapper("popupList"), 1);
}

// Two combo boxes open the popup of ("popupList", 1): the second one's shows none of the first
// one's row colours, row height or bar pictures, only its own settings over the popup's template.
TEST_F(ComboBoxTest, AnotherComboBoxsPopupShowsOnlyItsOwnLook) {
    const ORV::ORVJSObject otherHandle = AddCombo("other", 150, 20);
    CORVComboBox other{ORV::CCtrlBase(otherHandle)};
    ORV::ORVArray values;
    for (int i = 0; i < 10; ++i) values.push_back(CORVValue(("item" + std::to_string(i)).c_str()));
    combo.InsertItems(values);
    other.InsertItems(values);
    combo.SetItemColor(3, ORV::Color(1, 1, 1, 255));  // press
    combo.SetItemHeight(30);
    combo.SetScrollThumbImgPath(2, StrWrapper("module/images/combobox/btn_hot.png"), StrWrapper("0 0 4 4"),
                                StrWrapper("1 1 1 1"));
    other.SetPopupFontSize(15);
    const auto look = [&] {
        CORVPopupList list = PopupObject();
        const ORV::ORVJSObject owner = Popup().control;
        const ORV::CArea row = (*list.MemberVar_ItemAreas()).at(0);
        const ORV::CCtrlBase bar = list.GetVerScrollBar();
        const ORV::CArea thumb = ORV::CCtrlBase(bar).GetArea(StrWrapper("Thumb"), 6);
        return std::tuple(ORV::CRectangleGraphic(row.GetGraphicByStateAndName(owner, StrWrapper("itemColor"),
                                                                              StrWrapper("press"), StrWrapper("DefaultValue")))
                              .GetColor(owner),
                          list.GetPropValue(StrWrapper("iRowHeight")).AsInt(),
                          ORV::CTextGraphic(row.GetArea(owner, StrWrapper("ItemText"))
                                                .GetGraphicByStateAndName(owner, StrWrapper("textItem"),
                                                                          StrWrapper("normal"), StrWrapper("DefaultValue")))
                              .GetFontSize(owner),
                          ORV::CImageGraphic(thumb.GetGraphicByStateAndName(bar.GetJSObject(), StrWrapper("ThumbImg"),
                                                                            StrWrapper("hot"), StrWrapper("DefaultValue")))
                              .GetPicturePath(bar.GetJSObject())
                              .ToStdString());
    };
    window.ClickArea(handle, "PopupBtn");
    ASSERT_TRUE(Popup().shown);
    EXPECT_EQ(look(), std::tuple(ORV::Color(1, 1, 1, 255), 30, 12, std::string("module/images/combobox/btn_hot.png")));
    orvengine::InjectMouseDown(window.handle, 390, 290);  // hides it
    orvengine::InjectMouseUp(window.handle, 390, 290);

    window.ClickArea(otherHandle, "PopupBtn");
    ASSERT_TRUE(Popup().shown);
    EXPECT_EQ(Popup().screenRect.GetHeight(), 5 * 25 + 2);
    EXPECT_EQ(look(), std::tuple(ORV::Color(255, 255, 255, 255), 25, 15, std::string("module/images/scrollbar/v_thumb_hot.png")));
    ChooseRow(1);
    EXPECT_EQ(other.GetSelectedText().ToStdString(), "item1");
}

// The gap and the row height are the combo box's own settings: set before any popup is held,
// they size the popup at each opening, also after another combo box's opening had the shared
// popup made anew for that one (which shows the template's), and GetItemGap reads the gap all
// along. (The rows' spacing follows the popup's "iItemGap" property, which the gap leaves alone:
// the gap shows in the height.)
TEST_F(ComboBoxTest, TheGapAndRowHeightSurviveAnotherComboBoxsOpening) {
    const ORV::ORVJSObject otherHandle = AddCombo("other", 150, 20);
    CORVComboBox other{ORV::CCtrlBase(otherHandle)};
    combo.InsertItems(probetest::ValueProbe::Values({"one", "two", "three"}));
    other.InsertItems(probetest::ValueProbe::Values({"red", "green", "blue"}));
    combo.SetItemHeight(30);
    // The popup's height, row height and gap at an opening by that combo box.
    const auto open = [&](const ORV::ORVJSObject& opener) {
        window.ClickArea(opener, "PopupBtn");
        EXPECT_TRUE(Popup().shown);
        CORVPopupList list = PopupObject();
        const std::tuple shown(Popup().screenRect.GetHeight(), list.GetPropValue(StrWrapper("iRowHeight")).AsInt(),
                               list.GetItemGap());
        orvengine::InjectMouseDown(window.handle, 390, 290);  // hides it
        orvengine::InjectMouseUp(window.handle, 390, 290);
        return shown;
    };
    for (const int gap : {4, -3}) {
        SCOPED_TRACE("gap " + std::to_string(gap));
        combo.SetItemGap(gap);
        EXPECT_EQ(combo.GetItemGap(), static_cast<uint64_t>(int64_t{gap}));
        const std::tuple own(3 * 30 + 2 * gap + 2, 30, gap);
        EXPECT_EQ(open(handle), own);
        EXPECT_EQ(open(otherHandle), std::tuple(3 * 25 + 2, 25, 0));
        EXPECT_EQ(open(handle), own);
        EXPECT_EQ(combo.GetItemGap(), static_cast<uint64_t>(int64_t{gap}));
        EXPECT_EQ(other.GetItemGap(), 0u);
    }
}

// Edit mode: a press on "Text" starts the edit; Enter applies the typed text (98); leaving it
// instead raises 97.
TEST_F(ComboBoxTest, EditModeEndsByEnterOrByLeaving) {
    combo.SetUseEditMode(true);
    EXPECT_TRUE(combo.GetPropValue(StrWrapper("bEditVisible")).AsBool());
    EXPECT_FALSE(combo.GetPropValue(StrWrapper("bTextVisible")).AsBool());
    window.ClickArea(handle, "Text");
    EXPECT_FALSE(Popup().shown);  // "bOnlyBtnPop": only the button opens it
    for (char c : std::string("abc")) orvengine::InjectKeyChar(window.handle, c);
    orvengine::InjectKeyChar(window.handle, 0x0D);
    EXPECT_EQ(combo.GetSelectedText().ToStdString(), "abc");
    EXPECT_EQ(Seen(), (ComboTexts{"98:abc"}));
    EXPECT_EQ(combo.GetSelectItem(), UINT64_MAX);

    window.ClickArea(handle, "Text");
    orvengine::InjectKeyChar(window.handle, 'd');
    orvengine::InjectMouseDown(window.handle, 350, 250);
    orvengine::InjectMouseUp(window.handle, 350, 250);
    EXPECT_EQ(Seen(), (ComboTexts{"97:abcd"}));
    EXPECT_EQ(combo.GetSelectedText().ToStdString(), "abcd");
}

// Two combo boxes on the default popup: the one that opened it last hears the choice.
// Mended: the shown list goes with the combo box that opened it, whether the combo box or its
// window is destroyed; another opener's list stays.
TEST_F(ComboBoxTest, TheListGoesWithItsComboBoxOrItsWindow) {
    combo.InsertItems(probetest::ValueProbe::Values({"one", "two"}));
    ORV::ORVJSObject other = AddCombo("other", 150, 20);
    // Opened by the host, not by a click: the combo box has no focus whose loss would close it.
    CORVComboBox(ORV::CCtrlBase(other)).ShowPopuList(ORV::CArea());
    ASSERT_TRUE(Popup().shown);
    ORV::CCtrlBase(orvengine::WindowRoot(window.handle)).RemoveChild(ORV::CCtrlBase(handle));
    EXPECT_TRUE(Popup().shown) << "the list of another combo box stays";
    ORV::CCtrlBase(orvengine::WindowRoot(window.handle)).RemoveChild(ORV::CCtrlBase(other));
    EXPECT_FALSE(Popup().shown);

    probetest::SkinWindow second{300, 200};
    const ORV::ORVJSObject third = second.Add("ORVComboBox", "third", 10, 10);
    CORVComboBox(ORV::CCtrlBase(third)).ShowPopuList(ORV::CArea());
    ASSERT_TRUE(Popup().shown);
    orvengine::DestroyWindow(second.handle);
    EXPECT_FALSE(Popup().shown);
}

TEST_F(ComboBoxTest, TwoComboBoxesShareThePopup) {
    ORV::ORVJSObject other = AddCombo("other", 150, 20);
    CORVComboBox second{ORV::CCtrlBase(other)};
    probetest::ValueProbe otherProbe;
    otherProbe.Listen(other, CORVComboBox::kChosenEvent);
    combo.InsertItems(probetest::ValueProbe::Values({"one", "two"}));
    second.InsertItems(probetest::ValueProbe::Values({"red", "blue"}));
    window.ClickArea(handle, "PopupBtn");
    orvengine::InjectMouseDown(window.handle, 390, 290);  // hides it
    orvengine::InjectMouseUp(window.handle, 390, 290);
    window.ClickArea(other, "PopupBtn");
    ChooseRow(1);
    EXPECT_TRUE(Seen().empty());
    EXPECT_EQ(combo.GetPropValue(StrWrapper("sText")).AsString().ToStdString().find("blue"), std::string::npos);
    ASSERT_EQ(otherProbe.seen.size(), 1u);
    EXPECT_EQ(otherProbe.seen[0].Text(0), "blue");
}

// Each opening shows the items as they are then, however they changed since the last one.
TEST_F(ComboBoxTest, AReopeningShowsTheItemsAsTheyAreNow) {
    const auto shownTexts = [&] {
        ComboTexts texts;
        CORVPopupList list = PopupObject();
        for (const ORV::CArea& row : *list.MemberVar_CloneAreas())
            if (row.IsVisible(Popup().control))
                texts.push_back(
                    ORV::CTextGraphic(row.GetArea(Popup().control, StrWrapper("ItemText"))
                                          .GetGraphicByStateAndName(Popup().control, StrWrapper("textItem"),
                                                                    StrWrapper("normal"), StrWrapper("DefaultValue")))
                        .GetText(Popup().control)
                        .ToStdString());
        return texts;
    };
    const auto reopen = [&] {
        orvengine::InjectMouseDown(window.handle, 390, 290);  // hides it
        orvengine::InjectMouseUp(window.handle, 390, 290);
        window.ClickArea(handle, "PopupBtn");
    };
    combo.RemoveAllItems();
    combo.InsertItems(probetest::ValueProbe::Values({"one", "two", "three"}));
    window.ClickArea(handle, "PopupBtn");
    EXPECT_EQ(shownTexts(), (ComboTexts{"one", "two", "three"}));
    reopen();
    EXPECT_EQ(shownTexts(), (ComboTexts{"one", "two", "three"}));
    combo.RemoveAllItems();
    combo.InsertItems(probetest::ValueProbe::Values({"x", "two"}));
    reopen();
    EXPECT_EQ(shownTexts(), (ComboTexts{"x", "two"}));
    combo.AppendItem(StrWrapper("four"), StrWrapper(""));
    combo.AppendItem(StrWrapper("five"), StrWrapper(""));
    combo.SetPopupFontSize(19);
    reopen();
    EXPECT_EQ(shownTexts(), (ComboTexts{"x", "two", "four", "five"}));
    CORVPopupList list = PopupObject();
    for (size_t k = 0; k < 4; ++k) {
        const ORV::CArea row = (*list.MemberVar_CloneAreas())[k];
        EXPECT_EQ(ORV::CTextGraphic(row.GetArea(Popup().control, StrWrapper("ItemText"))
                                        .GetGraphicByStateAndName(Popup().control, StrWrapper("textItem"),
                                                                  StrWrapper("normal"), StrWrapper("DefaultValue")))
                      .GetFontSize(Popup().control),
                  19)
            << k;
    }
    ChooseRow(2);
    EXPECT_EQ(combo.GetSelectedText().ToStdString(), "four");
}

// The 452 handlers read the value itself: a number is no address, a short array chooses nothing.
TEST_F(ComboBoxTest, ChoiceHandlersReadNoMemory) {
    combo.InsertItems(probetest::ValueProbe::Values({"12345"}));
    ORV::ORVArray number;
    number.push_back(CORVValue(452));
    number.push_back(CORVValue(static_cast<unsigned long>(0x12345678)));
    combo.SetComboText(ORV::CCtrlBase(), number);
    combo.SetComboImage(ORV::CCtrlBase(), number);
    combo.SetComboColor(ORV::CCtrlBase(), number);
    ORV::ORVArray shortArray;
    shortArray.push_back(CORVValue(452));
    combo.SetComboText(ORV::CCtrlBase(), shortArray);
    combo.SetComboColor(ORV::CCtrlBase(), ORV::ORVArray());
    EXPECT_EQ(combo.GetPropValue(StrWrapper("sText")).AsString().ToStdString(), "305419896");
    EXPECT_TRUE(Seen().empty());
}

// ---- items ----

TEST_F(ComboBoxTest, ComboDataBecomesTheItems) {
    const struct {
        const char* data;
        ComboTexts items;
    } cases[] = {{"p,,q,", {"p", "q"}}, {"", {""}}, {",a", {"", "a"}}, {"one", {"one"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        combo.RemoveAllItems();
        combo.SetPropValue(StrWrapper("aComboData"), CORVValue(c.data, CORVValue::DT_TEXT), true);
        combo.OnFinishCreate(ORV::CArea());
        ComboTexts items;
        for (uint64_t k = 0; k < combo.GetPopupCount(); ++k) {
            combo.SetSelectItem(static_cast<int>(k));
            items.push_back(combo.GetSelectedText().ToStdString());
        }
        EXPECT_EQ(items, c.items);
    }
    combo.RemoveAllItems();
    combo.SetPropValue(StrWrapper("aComboData"), CORVValue(ORV::ORVArray(probetest::ValueProbe::Values({"a", "b"}))),
                       true);
    combo.OnFinishCreate(ORV::CArea());
    EXPECT_EQ(combo.GetPopupCount(), 2u);
}

TEST_F(ComboBoxTest, TestStateGivesTheDemoItems) {
    orvengine::SetEngineTestState(true);
    ORV::ORVJSObject demo = AddCombo("demo", 150, 20);
    orvengine::SetEngineTestState(false);
    CORVComboBox box{ORV::CCtrlBase(demo)};
    ASSERT_EQ(box.GetPopupCount(), 2u);
    box.SetSelectItem(0);
    EXPECT_EQ(box.GetSelectedText().ToStdString(), "true");
    box.SetSelectItem(1);
    EXPECT_EQ(box.GetSelectedText().ToStdString(), "false");
}

TEST_F(ComboBoxTest, RemoveSelectedItems) {
    const struct {
        ComboTexts items;
        const char* shown;
        ComboTexts left;
        const char* shownAfter;
    } cases[] = {
        {{"A", "A", "B"}, "A", {"B"}, "B"},
        {{"A"}, "A", {}, ""},
        {{"A", "B"}, "", {"A", "B"}, ""},
        {{"B", "A", "C"}, "A", {"B", "C"}, "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        ORV::ORVArray values;
        for (const std::string& item : c.items) values.push_back(CORVValue(item.c_str()));
        combo.InsertItems(values);
        combo.SetSelectedText(StrWrapper(c.shown));
        combo.RemoveSelectedItems();
        EXPECT_EQ(combo.GetSelectedText().ToStdString(), c.shownAfter);
        ComboTexts left;
        for (const ComboBoxItem& item : *combo.MemberVar_Items()) left.push_back(item.text);
        EXPECT_EQ(left, c.left);
    }
    EXPECT_TRUE(Seen().empty());
}

TEST_F(ComboBoxTest, InsertsAndSelection) {
    combo.InsertItems(probetest::ValueProbe::Values({"x", "y"}));
    combo.InsertItem(0, StrWrapper("w"), StrWrapper(""));
    combo.InsertItem(99, StrWrapper("z"), StrWrapper("zd"));  // outside: appended
    combo.InsertItem(-3, StrWrapper("v"), StrWrapper(""));
    ComboTexts shown;
    for (int k = 0; k < 5; ++k) {
        combo.SetSelectItem(k);
        shown.push_back(combo.GetSelectedText().ToStdString());
    }
    EXPECT_EQ(shown, (ComboTexts{"w", "x", "y", "z", "v"}));
    EXPECT_EQ(Seen(), (ComboTexts{"96::0", "96::1", "96::2", "96:zd:3", "96::4"}));
    combo.SetSelectItem(5);
    combo.SetSelectItem(-1);
    EXPECT_TRUE(Seen().empty());
    combo.SetItemData(1, StrWrapper("xd"));
    combo.SetItemData(7, StrWrapper("nowhere"));
    EXPECT_EQ(combo.GetItemData(1).ToStdString(), "xd");
    EXPECT_EQ(combo.GetItemData(7).ToStdString(), "");
}

// ---- appearance ----

TEST_F(ComboBoxTest, ButtonWidthMovesThePicture) {
    const std::pair<int, int> cases[] = {{20, -10}, {21, -10}, {-5, 2}, {0, 0}};
    for (auto [width, hor] : cases) {
        combo.SetBtnWidth(width);
        EXPECT_EQ(combo.GetPropValue(StrWrapper("iPopBtnWidth")).AsInt(), width);
        EXPECT_EQ(combo.GetPropValue(StrWrapper("iImageHorValue")).AsInt(), hor) << width;
    }
}

TEST_F(ComboBoxTest, BorderAndBackgroundSetters) {
    combo.SetBgBorderSize(1, 3);
    combo.SetBgBorderColor(1, ORV::Color(9, 9, 9, 255));
    EXPECT_EQ(combo.GetPropValue(StrWrapper("iBottomHeight")).AsInt(), 3);
    window.Work();
    EXPECT_EQ(orvengine::AreaRect(handle, "PopupBtn"), ORV::Rect(87, 23, 107, 41));
    combo.ShowBgBorder(false);
    const ORV::CArea bg = ORV::CCtrlBase(handle).GetArea(StrWrapper("BgArea"), 6);
    EXPECT_EQ(bg.GetGraphicsByName(handle, StrWrapper("bgColor")).size(), 4u);
    combo.SetBgDrawImg(false);
    EXPECT_FALSE(combo.IsBgDrawImg());
    combo.SetBgDrawImg(true);
    EXPECT_TRUE(combo.IsBgDrawImg());
    combo.SetFontSize(17);
    for (const ORV::CGraphicBase& g : ORV::CCtrlBase(handle).GetArea(StrWrapper("Text"), 6).GetGraphicsByName(
             handle, StrWrapper("SelText")))
        EXPECT_EQ(ORV::CTextGraphic(g).GetFontSize(handle), 17);
    combo.SetShowImageSize(20, 40);
    window.Work();
    EXPECT_EQ(orvengine::AreaRect(handle, "Image").GetWidth(), 40);
    EXPECT_EQ(orvengine::AreaRect(handle, "Image").GetHeight(), 20);
}

}  // namespace

namespace {

// ---- long lists ----

// A combo box of many items and its shown popup, read as a user sees it: the rows that meet the
// list's rectangle, top to bottom.
class LongComboBoxTest : public ComboBoxTest {
protected:
    struct ShownRow {
        std::string text;
        ORV::Rect rect;
    };
    std::vector<ShownRow> ShownRows() {
        std::vector<ShownRow> rows;
        CORVPopupList list = PopupObject();
        const ORV::ORVJSObject owner = Popup().control;
        const ORV::CArea area = *list.MemberVar_ListArea();
        const ORV::Rect view = area.GetRect(area.GetJSObject());
        for (const ORV::CArea& row : *list.MemberVar_CloneAreas()) {
            if (!row.IsVisible(owner)) continue;
            const ORV::Rect r = row.GetRect(row.GetJSObject());
            if (r.bottom <= view.top || r.top >= view.bottom) continue;
            const ORV::CArea text = row.GetArea(owner, StrWrapper("ItemText"));
            rows.push_back({ORV::CTextGraphic(text.GetGraphicByStateAndName(owner, StrWrapper("textItem"), StrWrapper("normal"),
                                                                            StrWrapper("DefaultValue")))
                                .GetText(owner)
                                .ToStdString(),
                            r});
        }
        std::sort(rows.begin(), rows.end(), [](const ShownRow& a, const ShownRow& b) { return a.rect.top < b.rect.top; });
        return rows;
    }
    ComboTexts ShownTexts() {
        ComboTexts texts;
        for (const ShownRow& row : ShownRows()) texts.push_back(row.text);
        return texts;
    }
    // Presses and releases in the middle of the shown row with that text.
    void ChooseShown(const std::string& text) {
        for (const ShownRow& row : ShownRows()) {
            if (row.text != text) continue;
            const orvengine::PopupInfo info = Popup();
            const int x = (row.rect.left + row.rect.right) / 2 + info.screenRect.left - 300;
            const int y = (row.rect.top + row.rect.bottom) / 2 + info.screenRect.top - 200;
            window.MoveTo(x, y);
            orvengine::InjectMouseDown(window.handle, x, y);
            orvengine::InjectMouseUp(window.handle, x, y);
            return;
        }
        ADD_FAILURE() << text << " is not shown";
    }
    // Scrolls the shown list as its bar's drag does.
    void ScrollTo(int offset) {
        ORV::CArea area = *PopupObject().MemberVar_ListArea();
        area.SetVerScroll(Popup().control, offset);
        orvengine::RunWindowWork(Popup().window);
    }
    void Wheel(int notches) {
        for (int k = 0; k < notches; ++k) orvengine::InjectWheel(window.handle, 50, 100, -120);  // over the popup
        orvengine::RunWindowWork(Popup().window);
    }
    void Fill(const char* prefix, int count) {
        ORV::ORVArray values;
        for (int i = 0; i < count; ++i) values.push_back(CORVValue((prefix + std::to_string(i)).c_str()));
        combo.InsertItems(values);
    }
    void Reopen() {
        orvengine::InjectMouseDown(window.handle, 390, 290);  // hides it
        orvengine::InjectMouseUp(window.handle, 390, 290);
        window.ClickArea(handle, "PopupBtn");
    }
};

// 100,000 items: the popup makes areas for the rows in view only, its bar spans every row, the
// wheel and the bar's drag reach any row, a row far from the first view is chosen as any other,
// and a reopening shows the top again without making anything.
TEST_F(LongComboBoxTest, ALongListShowsAndChoosesAnyRow) {
    Fill("item", 100000);
    // The popup is the combo box's already, so the count below is what the opening makes.
    ORV::CJsCppAPIs::CreatePopListFor(StrWrapper("popupList"), 1, handle);
    const size_t before = orvengine::LiveObjects();
    window.ClickArea(handle, "PopupBtn");
    ASSERT_TRUE(Popup().shown);
    EXPECT_EQ(Popup().screenRect, ORV::Rect(310, 244, 410, 371));
    EXPECT_LT(orvengine::LiveObjects() - before, 2000u) << "only the rows in view are made";
    orvengine::RunWindowWork(Popup().window);
    CORVScrollBar bar(PopupObject().GetVerScrollBar());
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_EQ(bar.GetDocHeight(), 2500000);
    EXPECT_EQ(bar.GetVisibleHeight(), 125);
    EXPECT_EQ(ShownTexts(), (ComboTexts{"item0", "item1", "item2", "item3", "item4"}));
    EXPECT_EQ(ShownRows()[1].rect.top, 26);
    EXPECT_EQ(ShownRows()[1].rect.bottom, 51);

    Wheel(2);  // 60 px
    EXPECT_EQ(ShownTexts(), (ComboTexts{"item2", "item3", "item4", "item5", "item6", "item7"}));
    EXPECT_EQ(ShownRows()[0].rect.top, 1 + 2 * 25 - 60);
    ScrollTo(-25 * 50000);
    const size_t scrolled = orvengine::LiveObjects();
    ScrollTo(-25 * 99995);
    EXPECT_EQ(ShownTexts(), (ComboTexts{"item99995", "item99996", "item99997", "item99998", "item99999"}));
    ScrollTo(-25 * 50000);
    EXPECT_EQ(orvengine::LiveObjects(), scrolled) << "scrolling reuses the rows";
    EXPECT_EQ(ShownTexts(), (ComboTexts{"item50000", "item50001", "item50002", "item50003", "item50004"}));
    host.calls.clear();
    ChooseShown("item50002");
    EXPECT_FALSE(Popup().shown);
    EXPECT_EQ(Seen(), (ComboTexts{"96:item50002:50002"}));
    EXPECT_EQ(combo.GetSelectedText().ToStdString(), "item50002");
    EXPECT_EQ(combo.GetSelectItem(), 50002u);

    const size_t closed = orvengine::LiveObjects();
    window.ClickArea(handle, "PopupBtn");
    ASSERT_TRUE(Popup().shown);
    EXPECT_EQ(orvengine::LiveObjects(), closed);
    EXPECT_EQ(ShownTexts(), (ComboTexts{"item0", "item1", "item2", "item3", "item4"}));
}

// Items changed while the list is open leave the open list as it was opened (its rows scrolled
// into view too); the next opening shows the items as they are then, with its height and range.
TEST_F(LongComboBoxTest, ItemsEditedWhileTheListIsOpen) {
    Fill("a", 1000);
    window.ClickArea(handle, "PopupBtn");
    ASSERT_TRUE(Popup().shown);
    combo.RemoveAllItems();
    combo.InsertItems(probetest::ValueProbe::Values({"x", "y"}));
    combo.InsertItem(1, StrWrapper("w"), StrWrapper("data w"));
    ScrollTo(-(25 * 1000 - 125));
    EXPECT_EQ(ShownTexts(), (ComboTexts{"a995", "a996", "a997", "a998", "a999"}));
    ChooseShown("a998");
    EXPECT_EQ(combo.GetSelectedText().ToStdString(), "a998");
    EXPECT_TRUE(Seen().empty()) << "no item is a998 any more";

    window.ClickArea(handle, "PopupBtn");
    ASSERT_TRUE(Popup().shown);
    EXPECT_EQ(Popup().screenRect.GetHeight(), 77);
    EXPECT_EQ(ShownTexts(), (ComboTexts{"x", "w", "y"}));
    ChooseShown("w");
    EXPECT_EQ(Seen(), (ComboTexts{"96:data w:1"}));
    combo.SetItemData(1, StrWrapper("other"));
    Reopen();
    EXPECT_EQ(ShownTexts(), (ComboTexts{"x", "w", "y"}));
}

// A reopening after another combo box used the shared popup shows its own items again, styled
// as it asks, in every row scrolled into view.
TEST_F(LongComboBoxTest, AReopeningAfterAnotherComboBoxShowsItsOwnItems) {
    ORV::ORVJSObject other = AddCombo("other", 150, 20);
    CORVComboBox second{ORV::CCtrlBase(other)};
    Fill("mine", 300);
    combo.SetPopupFontSize(17);
    second.InsertItems(probetest::ValueProbe::Values({"red", "blue"}));
    window.ClickArea(handle, "PopupBtn");
    EXPECT_EQ(ShownTexts(), (ComboTexts{"mine0", "mine1", "mine2", "mine3", "mine4"}));
    window.ClickArea(other, "PopupBtn");
    EXPECT_EQ(ShownTexts(), (ComboTexts{"red", "blue"}));
    window.ClickArea(handle, "PopupBtn");
    EXPECT_EQ(ShownTexts(), (ComboTexts{"mine0", "mine1", "mine2", "mine3", "mine4"}));
    ScrollTo(-25 * 200);
    EXPECT_EQ(ShownTexts(), (ComboTexts{"mine200", "mine201", "mine202", "mine203", "mine204"}));
    CORVPopupList list = PopupObject();
    for (const ORV::CArea& row : *list.MemberVar_CloneAreas())
        EXPECT_EQ(ORV::CTextGraphic(row.GetArea(Popup().control, StrWrapper("ItemText"))
                                        .GetGraphicByStateAndName(Popup().control, StrWrapper("textItem"),
                                                                  StrWrapper("normal"), StrWrapper("DefaultValue")))
                      .GetFontSize(Popup().control),
                  17);
}

}  // namespace
