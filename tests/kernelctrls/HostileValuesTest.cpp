// The kernel controls' flat functions given the values a C host may pass: counts and indices
// that the control cannot hold are refused before anything is allocated, arithmetic on extreme
// values neither overflows nor leaves the control's range, and skins past a documented limit are
// reported.
//
// The cases of the suites SanitizerArithmeticTest and SanitizerGridTest check no value of their
// own: they drive code that overflowed (signed arithmetic, a double out of the int range) at the
// int limits, which is undefined behaviour that only the sanitizer tree (build/asan, UBSan and
// ASan) stops at. The release tree runs them as well, and there they pass whatever the code does
// short of a crash. Two more cases check a fault that only the sanitizer tree sees besides what
// they check in any tree: the INT_MAX row of HostileGridTest.ScrollToARowItDoesNotHaveDoesNothing
// (row + 1 wrapped to a negative number, so the grid did not scroll, as the check expects), and
// the entries that NoControlTest.CustomListViewEntriesOfNoControlAreNotKept used to leak, which
// only the leak check reports.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdint>
#include <string>
#include <tuple>

#include <cmath>
#include <limits>
#include <vector>

#include "OneControlWindow.h"
#include "OrvelleKernelCtrls.h"
#include "ScriptCall.h"
#include "SkinForm.h"
#include "charts/DragFoldLine.h"
#include "containers/Form.h"
#include "containers/OutLookBar.h"
#include "grid/DataGrid.h"
#include "input/HScrollBar.h"
#include "input/ScrollBar.h"
#include "input/SliderBar.h"
#include "lists/CustomListView.h"
#include "lists/TextList.h"
#include "orv/Components.h"
#include "orv/Objects.h"
#include "orv/PlugInContract.h"
#include "orvengine/Inspect.h"

extern "C" {
JsonDataFun GetJsonDataFuns(const ORV::StrWrapper& name);
}

namespace {

using ORV::StrWrapper;

// The engine's handle object of a control, as a host hands it to a flat function.
const ORVEngineHandle* HandleObject(const ORV::ORVJSObject& control) {
    return ORV::CObjectBase().GetHandleObject(control);
}

// ---- counts refused before allocating ----

// A count that would take the list past the rows its int row count can report is refused whole;
// 1 << 40 used to throw std::bad_alloc out of the function, and UINT64_MAX wrapped the reserve
// size and appended until the process was killed.
TEST(HostileCountTest, TextListRefusesRowCountsPastItsCap) {
    skintest::OneControlWindow ui("ORVTextList", 300, 200);
    CORVTextList list(ui.Ctrl());
    list.InsertColumn(StrWrapper("a"), 80);
    TextList_AppendRows(&list, 3);
    // Past 16,777,216 rows in all: with the 3 there, 2^24 - 2 more is one too many.
    for (uint64_t count : {uint64_t{1} << 40, UINT64_MAX, uint64_t{INT32_MAX}, uint64_t{INT32_MAX} - 3, (uint64_t{1} << 24) - 2}) {
        TextList_AppendRows(&list, count);
        ASSERT_EQ(TextList_GetRowCount(&list), 3) << count;
    }
    TextList_AppendRows(&list, 2);
    EXPECT_EQ(TextList_GetRowCount(&list), 5);
    ui.Work();
}

// A line index past the cap, or one whose appended lines would take more points than one line
// can hold, is refused (line 200 at the last slot used to ask for 201 x 537 MB, INT_MAX lines
// grew the list until allocation failed).
TEST(HostileCountTest, LineChartRefusesLinesPastTheCaps) {
    skintest::SkinForm ui(600, 400,
                          R"([{"type": "ORVDragFoldLine", "name": "chart", "layout": {"widthValue": 600, "heightValue": 400}}])");
    CORVDragFoldLine chart(ui.Ctrl("chart"));
    const linechart::ChartLines& lines = chart.MemberVar_ArrLines();
    ASSERT_EQ(lines.size(), 1u);  // the demo line
    const struct {
        int line, slot;
    } refused[] = {{linechart::kMaxLines, 0}, {INT_MAX, 0}, {200, linechart::kMaxSlot}, {2, linechart::kMaxSlot}};
    for (const auto& c : refused) {
        DragFoldLine_AddData(&chart, c.line, c.slot, 1.0);
        DragFoldLine_AddDataLF(&chart, c.line, c.slot, 0xFF0000FF);
        ASSERT_EQ(lines.size(), 1u) << c.line << ", " << c.slot;
    }
    DragFoldLine_AddData(&chart, 2, 5, 2.0);  // two lines of six points
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].points.size(), 6u);
    DragFoldLine_AddData(&chart, linechart::kMaxLines - 1, 0, 3.0);
    EXPECT_EQ(lines.size(), static_cast<size_t>(linechart::kMaxLines));
    chart.ReSize();
    ui.Work();
}

// A prototype control goes to an insertion point of the list or to a column of the grid; a
// position past both is refused and the control left as it is (INT_MAX used to resize the list
// to 2^31 records).
TEST(HostileCountTest, DataGridCustomColumnIsBoundedByTheColumns) {
    skintest::OneControlWindow ui("ORVDataGrid", 600, 400);
    CORVDataGrid grid(ui.Ctrl());
    const ORV::ORVJSObject button = orvengine::AddControl(ui.window, ORV::ORVJSObject(), "ORVButton", "proto");
    ASSERT_FALSE(button.IsNull());
    for (int c = 0; c < 2; ++c) grid.InsertColumn(-1, StrWrapper("c" + std::to_string(c)), 100, 0);
    for (int position : {3, -1, INT_MIN, INT_MAX}) {
        DataGrid_SetCustomCol(&grid, position, HandleObject(button));
        ASSERT_TRUE(ORV::CCtrlBase(button).IsVisible()) << position;
    }
    DataGrid_SetCustomCol(&grid, 2, HandleObject(button));  // the next column's prototype
    EXPECT_FALSE(ORV::CCtrlBase(button).IsVisible());
    grid.InsertColumn(-1, StrWrapper("c2"), 100, 0);
    grid.InsertRow(-1, StrWrapper("r0"), false);
    const ORV::CArea row = grid.GetArea(StrWrapper("content"), 6).GetChildAreaByIndex(ui.control, 0, 3);
    for (int c = 0; c < 3; ++c) {
        const ORV::CArea cell = row.GetChildAreaByIndex(ui.control, c, 3);
        EXPECT_EQ(cell.GetBindCtrl(ui.control).GetJSObject().IsNull(), c != 2) << c;
    }
    ui.Work();
}

// The outlook bar's template text is the file as written: "GroupCount" and "ItemCount" carry no
// maximum, so a host's or a skin's count is the count.
TEST(OutLookBarLimit, TheTemplateGivesTheCountsNoMaximum) {
    const JsonDataFun json = GetJsonDataFuns(StrWrapper("ORVOutLookBar"));
    ASSERT_NE(json, nullptr);
    const std::string text = json().ToStdString();
    for (const char* property : {"GroupCount", "ItemCount"}) {
        const size_t at = text.find(std::string("\"") + property + "\"");
        ASSERT_NE(at, std::string::npos) << property;
        EXPECT_EQ(text.substr(at, text.find('}', at) - at).find("max"), std::string::npos) << property;
    }
    skintest::SkinForm ui(300, 400,
                          R"([{"type": "ORVOutLookBar", "name": "bar", "layout": {"widthValue": 200, "heightValue": 300}, "props": {"ItemCount": 200}}])");
    CORVOutLookBar bar(ui.Ctrl("bar"));
    EXPECT_EQ(bar.MemberVar_vecItemArray()->size(), 3u * 200u);
    bar.SetPropValue(StrWrapper("GroupCount"), CORVValue(200), true);
    EXPECT_EQ(bar.GetGroupCount(), 200);
}

// Counts whose groups and items together pass the limit (128 groups of 128 items) build nothing
// and are reported; the properties keep them (2147483647 groups used to build areas until
// std::bad_alloc ended the process).
TEST(OutLookBarLimit, CountsPastTheLimitAreReportedAndBuildNothing) {
    const struct {
        const char* props;
        int groups, items;
    } cases[] = {{R"("GroupCount": 2147483647)", 2147483647, 1},
                 {R"("GroupCount": 3, "ItemCount": 1e+308)", 3, 2147483647},
                 {R"("GroupCount": 129, "ItemCount": 128)", 129, 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.props);
        testing::internal::CaptureStderr();
        skintest::SkinForm ui(300, 400,
                              std::string(R"([{"type": "ORVOutLookBar", "name": "bar", "layout": {"widthValue": 200, "heightValue": 300}, "props": {)") +
                                  c.props + "}}]");
        const std::string reports = testing::internal::GetCapturedStderr();
        CORVOutLookBar bar(ui.Ctrl("bar"));
        EXPECT_EQ(bar.MemberVar_vecGroupArray()->size(), 0u);
        EXPECT_EQ(bar.MemberVar_vecItemArray()->size(), 0u);
        EXPECT_EQ(bar.GetGroupCount(), c.groups);
        const std::string expected = "ORVOutLookBar \"bar\": \"GroupCount\" " + std::to_string(c.groups) + " and \"ItemCount\" " +
                                     std::to_string(c.items);
        EXPECT_NE(reports.find(expected), std::string::npos) << reports;
    }
}

// ---- arithmetic on extreme values (the sanitizer tree stops at any signed overflow) ----

// The slider's offset is the gap less half the slider, held within the 32-bit range (INT_MIN
// less half the slider used to wrap to the far right).
TEST(HostileArithmeticTest, SliderGapAtTheLimits) {
    skintest::OneControlWindow ui("ORVSliderBar", 300, 40);
    CORVSliderBar slider(ui.Ctrl());
    auto offset = [&] { return ui.Ctrl().GetArea(StrWrapper("Slider"), 6).GetLayout(ui.control, true)->GetHorValue(); };
    SliderBar_SetGap(&slider, INT_MIN);
    EXPECT_EQ(offset(), double{INT_MIN});
    ui.Work();
    SliderBar_SetGap(&slider, INT_MAX);
    EXPECT_LT(offset(), double{INT_MAX});
    EXPECT_GT(offset(), double{INT_MAX} - 1000);
    ui.Work();
}

// Pressing a slider sets its drag limits from the bar's edges and the gap, whatever the gap.
TEST(SanitizerArithmeticTest, SliderPressedWithAGapAtTheLimits) {
    const struct {
        const char* type;
        const char* slider;
        const char* press;
        int width, height;
    } bars[] = {{"ORVVerSliderBar", "VerSlider", "VerSliderMouseDown", 40, 300},
                {"ORVSliderBar", "Slider", "SliderMouseDown", 300, 40}};
    for (const auto& bar : bars)
        for (const int gap : {INT_MIN, INT_MAX}) {
            SCOPED_TRACE(std::string(bar.type) + " " + std::to_string(gap));
            skintest::OneControlWindow ui(bar.type, bar.width, bar.height);
            scripttest::CallScript(ui.control, "SetGap", {CORVValue(gap)});
            ui.Work();
            const ORV::CArea slider = ui.Ctrl().GetArea(StrWrapper(bar.slider), 6);
            scripttest::CallScript(ui.control, bar.press, {CORVValue(slider.GetJSObject()), CORVValue(0), CORVValue(0)});
            ui.Work();
        }
}

// A bar whose buttons are set to any size still sizes and places its thumb: the track (the bar
// less its buttons) is computed in doubles.
// A thumb event carrying an offset at the int limits maps to a content offset without overflow
// (the near button's length was taken off it in int), for both bars.
TEST(SanitizerArithmeticTest, ScrollBarsMapThumbOffsetsAtTheLimits) {
    for (const char* type : {"ORVScrollBar", "ORVHScrollBar"}) {
        SCOPED_TRACE(type);
        skintest::OneControlWindow ui(type, 300, 300);
        for (const int offset : {INT_MIN, INT_MIN + 1, INT_MAX}) {
            ORV::ORVArray values;
            values.push_back(CORVValue(0));
            values.push_back(CORVValue(offset));
            scripttest::CallScript(ui.control, "HandleScroll", {CORVValue(), CORVValue(values)});
            ui.Work();
        }
    }
}

// The buttons' timers (a held button or track) step the thumb between the track's ends, which
// are at the int limits here.
void RunScrollTimers(const skintest::OneControlWindow& ui, std::initializer_list<const char*> timers) {
    for (const char* timer : timers)
        for (const bool byThumb : {false, true}) scripttest::CallScript(ui.control, timer, {CORVValue(byThumb)});
}

TEST(SanitizerArithmeticTest, ScrollBarsWithButtonsOfAnySize) {
    for (const int size : {INT_MIN, INT_MAX}) {
        SCOPED_TRACE(size);
        {
            skintest::OneControlWindow ui("ORVScrollBar", 20, 300);
            CORVScrollBar bar(ui.Ctrl());
            ScrollBar_SetUpButtonHeight(&bar, size);
            ScrollBar_SetDownButtonHeight(&bar, size);
            ScrollBar_SetScrollInfo(&bar, INT_MAX, 545, INT_MAX / 2);
            ui.Work();
            RunScrollTimers(ui, {"OnScrollUpTimer", "OnScrollDownTimer", "OnScrollMiddleTimer"});
            ui.Work();
        }
        {
            skintest::OneControlWindow ui("ORVHScrollBar", 300, 20);
            CORVHScrollBar bar(ui.Ctrl());
            HScrollBar_SetLeftButtonWidth(&bar, size);
            HScrollBar_SetRightButtonWidth(&bar, size);
            HScrollBar_SetScrollInfo(&bar, INT_MAX, 545, INT_MAX / 2);
            ui.Work();
            RunScrollTimers(ui, {"OnScrollLeftTimer", "OnScrollRightTimer", "OnScrollMiddleTimer"});
            ui.Work();
        }
    }
}

class HostileGridTest : public ::testing::Test {
protected:
    HostileGridTest() {
        ui.Ctrl().GetLayout()->SetHeightValue(350);
        grid.InsertColumn(-1, StrWrapper("c0"), 100, 0);
        for (int r = 0; r < 10; ++r) grid.InsertRow(-1, StrWrapper("r" + std::to_string(r)), false);
        ui.Work();
        x = ui.CentreX("content");
        y = ui.CentreY("content");
    }
    int Offset(const char* area) { return grid.GetArea(StrWrapper(area), 6).GetVerOffset(ui.control); }
    void Wheel(int delta) {
        orvengine::InjectWheel(ui.window, x, y, delta);  // where the content was laid out first
        ui.Work();
    }

    skintest::OneControlWindow ui{"ORVDataGrid", 600, 600};
    CORVDataGrid grid{ui.Ctrl()};
    int x = 0, y = 0;
};

// The same grid, for the cases only the sanitizer tree checks.
class SanitizerGridTest : public HostileGridTest {};

// A row the grid does not have does nothing: row + 1 overflowed at INT_MAX, and rows at or past
// the count scrolled into blank space (row 10^6 to -49,999,650).
TEST_F(HostileGridTest, ScrollToARowItDoesNotHaveDoesNothing) {
    for (int row : {10, 1000000, INT_MAX, -1, INT_MIN}) {
        DataGrid_ScrollToRowByIndex(&grid, row);
        EXPECT_EQ(Offset("content"), 0) << row;
        EXPECT_EQ(Offset("fixCol"), 0) << row;
    }
    DataGrid_ScrollToRowByIndex(&grid, 9);  // the last row scrolls into view
    EXPECT_LT(Offset("content"), 0);
}

// A wheel step from an offset at either end of the 32-bit range lands within the content.
TEST_F(HostileGridTest, WheelStepFromAnExtremeOffset) {
    const int bottom = ui.AreaRect("content").GetHeight() - 10 * 50;
    for (const auto& [offset, delta, expected] : {std::tuple{INT_MAX, 120, 0}, std::tuple{INT_MIN, -120, bottom},
                                                   std::tuple{INT_MAX, -120, 0}, std::tuple{INT_MIN, 120, bottom}}) {
        DataGrid_SetVerOffset(&grid, offset);
        Wheel(delta);
        EXPECT_EQ(Offset("content"), expected) << offset << " " << delta;
    }
}

// The vertical bar's drag limits of a bar pushed to the bottom of the range by a row header
// height of INT_MAX (top + the button's height overflowed).
// A column as wide as an int reaches: the mouse moving over the grid compares with the header's
// right edge without overflow (the drag margin was added to it in int).
TEST_F(SanitizerGridTest, MouseOverAColumnReachingTheRange) {
    DataGrid_SetColumnCanDrag(&grid, 1);
    const ORVStrRecord name{const_cast<char*>("wide"), 0};
    DataGrid_InsertColumn(&grid, -1, &name, INT_MAX, 0);
    ui.Work();
    orvengine::InjectMouseMove(ui.window, x, y);
    orvengine::InjectMouseMove(ui.window, x + 10, y + 10);
    ui.Work();
}

TEST_F(SanitizerGridTest, HugeHeaderHeightPaints) {
    DataGrid_SetFixHeaderHeight(&grid, INT_MAX);
    ui.Work();
    Wheel(-120);
    DataGrid_SetFixHeaderHeight(&grid, INT_MIN);
    ui.Work();
}

// A form bound to its own child bar: a 545 carrying INT64_MIN moves the children (the bar among
// them) to the end of the 32-bit range, where the bar's drag limits (top + its button) overflowed;
// the same for the horizontal bar and 273.
TEST(SanitizerArithmeticTest, FormScrolledToTheEndOfTheRangeByItsOwnBar) {
    skintest::OneControlWindow ui("ORVForm", 400, 300);
    const ORV::ORVJSObject vbar = orvengine::AddControl(ui.window, ui.control, "ORVScrollBar", "vbar");
    const ORV::ORVJSObject hbar = orvengine::AddControl(ui.window, ui.control, "ORVHScrollBar", "hbar");
    ASSERT_FALSE(vbar.IsNull());
    ASSERT_FALSE(hbar.IsNull());
    CORVForm form(ui.Ctrl());
    Form_SetScrollBar(&form, HandleObject(vbar), HandleObject(hbar));
    for (int64_t offset : {INT64_MIN, INT64_MAX}) {
        for (const auto& [bar, event] : {std::pair{vbar, 545}, std::pair{hbar, 273}}) {
            ORV::CCtrlBase(bar).DispatchCustomEvent(event, static_cast<uint64_t>(offset), 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF);
            ui.Work();
            ORV::CCtrlBase(bar).ReSize(true);
            ui.Work();
        }
    }
}

// The zoom chart's axis end saturates with a huge minimum label gap; the clip past it must not
// overflow.
TEST(SanitizerArithmeticTest, ZoomChartAxisEndAtTheLimit) {
    skintest::SkinForm ui(600, 400,
                          R"([{"type": "ORVZoomBrokenLine", "name": "chart", "layout": {"widthValue": 600, "heightValue": 400}}])");
    const ORV::ORVJSObject chart = ui.Ctrl("chart").GetJSObject();
    scripttest::CallScript(chart, "SetXGapPixelMin", {CORVValue(1e9)});
    scripttest::CallScript(chart, "ReSize");
    ui.Work();
    const std::string snapshot = testing::TempDir() + "hostile_zoom.png";
    EXPECT_TRUE(orvengine::WriteSnapshot(ui.window, snapshot.c_str()));
    std::remove(snapshot.c_str());
}

// The text list paints with every extreme a host or script can give it: rows as high as a
// uint64 allows, a percent text past any long, scroll offsets of 1e300, -1e300 and NaN, and
// column widths of INT_MIN.
TEST(SanitizerArithmeticTest, TextListPaintsExtremeValues) {
    skintest::OneControlWindow ui("ORVTextList", 300, 200);
    CORVTextList list(ui.Ctrl());
    list.InsertColumn(StrWrapper("a"), 80);
    list.InsertColumn(StrWrapper("b"), 80);
    list.AppendRows(3);
    const ORVStrRecord percent{const_cast<char*>("99999999999999999999999"), 0};
    const ORVStrRecord negative{const_cast<char*>("-99999999999999999999999"), 0};
    TextList_SetGraphic(&list, 0, 0, &percent, nullptr);
    TextList_SetGraphic(&list, 1, 1, &negative, nullptr);
    list.ReSize();
    ui.Work();
    TextList_SetRowHeight(&list, UINT64_MAX);
    TextList_SetRowHeightByIndex(&list, 1, UINT64_MAX - 1);
    ui.Work();
    TextList_SetColumnWidth(&list, 0, static_cast<uint64_t>(int64_t{INT_MIN}));
    TextList_SetColumnWidth(&list, 1, static_cast<uint64_t>(int64_t{INT_MIN}));
    ui.Work();
    for (double scroll : {1e300, -1e300, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        ORV::ORVArray values;
        values.push_back(CORVValue(545));
        values.push_back(CORVValue(scroll));
        scripttest::CallScript(ui.control, "ScrollEvent", {CORVValue(), CORVValue(values)});
        scripttest::CallScript(ui.control, "HScrollEvent", {CORVValue(), CORVValue(values)});
        list.ReSize();
        ui.Work();
        ui.Click(40, 60);
        orvengine::InjectWheel(ui.window, 40, 60, -120);
        ui.Work();
    }
}

// Columns of a header group whose widths sum past INT_MAX give the group the widest width an int
// holds, and the list lays out and paints (the sum used to overflow).
TEST(HostileArithmeticTest, TextListGroupColumnsPastTheRange) {
    skintest::OneControlWindow ui("ORVTextList", 300, 200);
    CORVTextList list(ui.Ctrl());
    ORV::CArea group = list.InsertGroup(StrWrapper("g"), 100);
    list.InsertGroupColumn(group, StrWrapper("a"), INT_MAX);
    list.InsertGroupColumn(group, StrWrapper("b"), 65536);
    list.AppendRows(2);
    list.ReSize();
    ui.Work();
    const CRelativeLayout* layout = group.GetLayout(ui.control, false);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->GetWidthValue(), INT_MAX);
}

// Grid widths that sum past INT_MAX draw the vertical grid lines without overflow.
TEST(HostileArithmeticTest, CustomListViewGridWidthsPastTheRange) {
    skintest::OneControlWindow ui("ORVCustomListView", 300, 200);
    CORVCustomListView view(ui.Ctrl());
    CustomListView_SetDrawGridLine(&view, 1);
    CustomListView_SetDrawGridVerLineAndColor(&view, 1, 0xFF000000);
    std::vector<int32_t> widths{20, INT_MAX, INT_MAX, INT_MAX, 10};
    const ORVArrayRecord record{widths.data(), static_cast<uint32_t>(widths.size())};
    CustomListView_SetGridWidthArray(&view, &record);
    const ORVStrRecord text{const_cast<char*>("x"), 0};
    CustomListView_SetGroupTempWidth(&view, 200);
    ASSERT_NE(CustomListView_InsertGroup(&view, -1, &text, 1), nullptr);
    ASSERT_NE(CustomListView_InsertGroup(&view, -1, &text, 1), nullptr);
    orvengine::RecordRenderCalls(true);
    orvengine::ClearRenderLog();
    ui.Ctrl().SetNeedDraw(true);
    ui.Ctrl().ReDraw();
    ui.Work();
    size_t lines = 0;
    for (const std::string& line : orvengine::RenderLog()) lines += line.rfind("DrawLineWithColor", 0) == 0;
    orvengine::RecordRenderCalls(false);
    EXPECT_EQ(lines, 2u);  // one line in each entry, at 20; the others lie past it
}

// ---- objects of no control ----

// An object made with a null handle, or whose control is gone, acts for nothing and keeps
// nothing: its entries used to go into the scratch value of the member variables, which nothing
// frees (the sanitizer tree's leak check reports them).
TEST(NoControlTest, CustomListViewEntriesOfNoControlAreNotKept) {
    CORVCustomListView* detached = CustomListView_New(nullptr);
    CORVCustomListView* orphan = nullptr;
    {
        skintest::OneControlWindow ui("ORVCustomListView", 300, 200);
        orphan = CustomListView_New(const_cast<ORVEngineHandle*>(HandleObject(ui.control)));
        ASSERT_NE(orphan, nullptr);
    }
    const ORVStrRecord name{const_cast<char*>("entry"), 0};
    for (CORVCustomListView* view : {detached, orphan}) {
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(CustomListView_InsertItem(view, 0, &name, 1), nullptr);
            EXPECT_EQ(CustomListView_AppendItem(view, &name, 0), nullptr);
        }
        EXPECT_EQ(CustomListView_GetItemCount(view), 0);
        CustomListView_Delete(view);
    }
}

// A grid object of no control hands out no group handle (the host owns those, and no flat
// function frees them), and inserts nothing.
TEST(NoControlTest, DataGridGroupsOfNoControlAreNotMade) {
    CORVDataGrid* grid = DataGrid_New(nullptr);
    const ORVStrRecord text{const_cast<char*>("g"), 0};
    EXPECT_EQ(DataGrid_InsertGroup(grid, 0, &text, 1), nullptr);
    EXPECT_EQ(DataGrid_GetRowCount(grid), 0);
    DataGrid_Delete(grid);
}

}  // namespace
