// The two line charts in skin windows: time arithmetic and labels, the series operations with
// their fillers, layout against the axis copies, the tip, panning with its limit, wheel zoom with
// its clamps and resets, the zoom chart's range deletion, and the unsafe inputs.
//
// DragChartTest.UnsafeDataDrawsWithoutFault checks what is stored, not what is drawn: a value of
// 1e300, NaN or infinity taken into the int range unguarded is undefined behaviour that only the
// sanitizer tree (UBSan) reports; the release tree draws it without a word.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "SkinForm.h"
#include "ValueProbe.h"
#include "charts/DragFoldLine.h"
#include "charts/ZoomBrokenLine.h"
#include "orvengine/Inspect.h"
#include "orv/ScriptFunction.h"

extern "C" ORV::ScriptFunctionMapGetter GetCtrlFuns(const ORV::StrWrapper& name);

namespace {

using linechart::ChartLine;
using linechart::ChartPoint;
using ORV::StrWrapper;
using skintest::SkinForm;

std::string ChartSkin(const char* type, const std::string& props = "") {
    return std::string(R"([{"type": ")") + type +
           R"(", "name": "chart", "layout": {"widthValue": 600, "heightValue": 400}, "props": {)" + props + "}}]";
}

std::string Time(CORVDragFoldLine& chart, const char* start, unsigned slot) {
    return chart.GetTimebyStartTime(StrWrapper(start), slot).ToStdString();
}

// Drag chart 600 x 400: value strip (0,0)-(70,370), time strip (70,370)-(570,400), plot
// (70,0)-(570,370).
class DragChartTest : public ::testing::Test {
protected:
    DragChartTest() : ui(600, 400, ChartSkin("ORVDragFoldLine")), chart(ui.Ctrl("chart")) {
        chart.ReSize();
        ui.Work();
    }
    ORV::ORVJSObject Handle() { return ui.Ctrl("chart").GetJSObject(); }
    ORV::CArea Area(const char* name) { return ui.Ctrl("chart").GetArea(StrWrapper(name), 6); }
    double Var(const char* name) { return chart.MemberVar(name).AsDouble(); }
    bool Flag(const char* name) { return chart.MemberVar(name).AsBool(); }
    std::vector<std::string> Labels() { return chart.MemberVar_XAxesLabel(); }

    SkinForm ui;
    CORVDragFoldLine chart;
};

TEST(LineChartTime, SlotTimesWrapAtMidnight) {
    CORVDragFoldLine chart;
    const struct {
        const char* start;
        unsigned slot;
        const char* time;
    } cases[] = {
        {"17:12:00", 0, "17:12:00"},   {"17:12:00", 5, "17:12:05"},   {"17:12:00", 125, "17:14:05"},
        {"23:59:59", 1, "00:00:00"},   {"23:30:00", 3700, "00:31:40"}, {"23:00:00", 7200, "01:00:00"},
        {"17:12", 61, "17:13:01"},     {"", 3661, "01:01:01"},         {"::", 0, "00:00:00"},
        {"23:59:59", 4294967295u, "06:28:14"},
    };
    for (const auto& c : cases) EXPECT_EQ(Time(chart, c.start, c.slot), c.time) << c.start << " + " << c.slot;
}

// Mended: a negative field is malformed and reads 0, as a field without digits does, in slot
// times, offsets and the labels after the first.
TEST_F(DragChartTest, NegativeTimeFieldsReadZero) {
    const struct {
        const char* start;
        unsigned slot;
        const char* time;
    } cases[] = {
        {"17:-1:00", 0, "17:00:00"}, {"17:xx:00", 0, "17:00:00"}, {"-5:10:00", 0, "00:10:00"},
        {"17:12:-30", 5, "17:12:05"}, {"-1:-1:-1", 61, "00:01:01"}, {"17:-2147483648:00", 60, "17:01:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Time(chart, c.start, c.slot), c.time) << c.start << " + " << c.slot;
    EXPECT_DOUBLE_EQ(chart.GetMinByDataTime(StrWrapper("17:12:00"), StrWrapper("17:-1:00")), -12.0);
    chart.SetXAxesLabel(StrWrapper("-3:-1:-7"), 15);
    EXPECT_EQ(Labels()[1], "00:15:00");
    EXPECT_EQ(Labels()[0], "-3:-1:-7");  // the first label is the start as given
}

TEST_F(DragChartTest, MinutesBetweenTimesAndLabels) {
    EXPECT_DOUBLE_EQ(chart.GetMinByDataTime(StrWrapper("17:12:00"), StrWrapper("17:14:30")), 2.5);
    EXPECT_EQ(Labels().size(), 12u);
    EXPECT_EQ(Labels()[1], "17:14:00");
    chart.SetXAxesLabel(StrWrapper("17:50:00"), 15);
    EXPECT_EQ(Labels()[1], "18:05:00");
    EXPECT_EQ(Labels()[2], "18:20:00");
    chart.SetXAxesLabel(StrWrapper("23:50:00"), 15);
    EXPECT_EQ(Labels()[1], "24:05:00");  // the drag chart's labels run on past midnight
    chart.SetXAxesLabel(StrWrapper("17:12:00"), 90);
    EXPECT_EQ(Labels()[1], "18:42:00");
    EXPECT_EQ(Labels()[2], "20:12:00");
    chart.SetXAxesLabel(StrWrapper("7"), 1);  // fewer than three fields
    EXPECT_EQ(Labels()[1], "7:01:");
}

TEST_F(DragChartTest, NewChartHoldsTheDemoLines) {
    ASSERT_EQ(chart.MemberVar_ArrLines().size(), 1u);
    ASSERT_EQ(chart.MemberVar_ArrLinesLF().size(), 1u);
    const ChartLine& line = chart.MemberVar_ArrLines()[0];
    EXPECT_EQ(line.points.size(), 501u);
    EXPECT_DOUBLE_EQ(line.points[499].value, 200.2);
    EXPECT_FALSE(line.points[499].isData);
    EXPECT_DOUBLE_EQ(line.points[500].value, 500.2);
    EXPECT_EQ(line.name, "14090 AG 功出电流");
    const ChartLine& band = chart.MemberVar_ArrLinesLF()[0];
    EXPECT_EQ(band.points.size(), 2001u);
    EXPECT_EQ(band.points[499].colour, ORV::Color(255, 0, 0));
    EXPECT_EQ(band.points[999].colour, ORV::Color(0, 255, 0));
    EXPECT_EQ(band.points[1000].colour, ORV::Color(0, 0, 255));
    EXPECT_DOUBLE_EQ(chart.GetZoomScale(), 1.0);
    EXPECT_EQ(chart.GetHorDocOffset(), 1);
    EXPECT_EQ(chart.GetHorViewWidth(), 500);
}

TEST_F(DragChartTest, AddDataFillsSkippedSlotsAndTimesNewLinesBySlot) {
    chart.RemoveAll();
    chart.AddData(0, 2, 7.0);
    chart.AddData(0, 5, 1.5);
    const std::vector<ChartPoint>& points = chart.MemberVar_ArrLines()[0].points;
    ASSERT_EQ(points.size(), 6u);
    for (int slot : {3, 4}) {
        EXPECT_DOUBLE_EQ(points[slot].value, 7.0);
        EXPECT_FALSE(points[slot].isData);
        EXPECT_EQ(points[slot].slot, slot);
        EXPECT_EQ(points[slot].dataSlot, 2);  // carries the data time of slot 2
        EXPECT_DOUBLE_EQ(points[slot].offset, slot);
    }
    EXPECT_DOUBLE_EQ(points[5].value, 1.5);
    EXPECT_TRUE(points[5].isData);

    chart.RemoveAll();
    chart.AddData(0, 0, 1.0);
    chart.AddData(2, 1, 4.0);
    const linechart::ChartLines& lines = chart.MemberVar_ArrLines();
    ASSERT_EQ(lines.size(), 3u);
    for (int l : {1, 2}) {
        ASSERT_EQ(lines[l].points.size(), 2u);
        for (int s : {0, 1}) {
            EXPECT_EQ(lines[l].points[s].slot, s);
            EXPECT_DOUBLE_EQ(lines[l].points[s].offset, s);
            EXPECT_TRUE(lines[l].points[s].isData);
            EXPECT_DOUBLE_EQ(lines[l].points[s].value, 4.0);
        }
    }
    chart.AddLine(3, StrWrapper("none"), StrWrapper(""), ORV::Color(), 1);  // no such line
    EXPECT_TRUE(lines[2].name.empty());
    chart.RemovelineByIndex(1);
    EXPECT_EQ(lines.size(), 2u);
}

// Offsets are seconds from the first label, unwrapped across midnight.
TEST_F(DragChartTest, OffsetsRunOnPastMidnight) {
    chart.RemoveAll();
    chart.SetXStartTime(StrWrapper("23:59:00"));
    chart.AddData(0, 120, 1.0);
    const std::vector<ChartPoint>& points = chart.MemberVar_ArrLines()[0].points;
    EXPECT_DOUBLE_EQ(points[120].offset, 120.0);
    EXPECT_EQ(Time(chart, "23:59:00", points[120].slot), "00:01:00");
}

TEST_F(DragChartTest, ReSizeTakesWhatSettersWrote) {
    chart.RemoveAll();
    chart.AddData(0, 1, 100.0);
    chart.SetYStartValue(100);
    chart.SetYGapValue(300);
    chart.ReSize();
    ui.Work();
    EXPECT_EQ(chart.MemberVar_YAxesLabel()[0], 100);
    EXPECT_EQ(chart.MemberVar_YAxesLabel()[1], 400);
    // The value 100 stands on the label "100", centred at the strip's bottom.
    const ChartLine& line = chart.MemberVar_ArrLines()[0];
    EXPECT_DOUBLE_EQ(line.ScreenY(line.points[1]), 370.0);
    chart.AddData(0, 2, 400.0);
    EXPECT_DOUBLE_EQ(line.ScreenY(line.points[2]), 370.0 - Var("YGap"));
    EXPECT_DOUBLE_EQ(chart.GetYValueByData(100, 400), Var("YGap"));
}

TEST_F(DragChartTest, ZeroCountsGapsAndBadNumbersKeepThePreviousValues) {
    const double pixels = Var("GapTimeMinJson");
    chart.SetXLabelCount(0);
    chart.SetYLabelCount(0);
    chart.SetYGapValue(50);  // 50 / 100 is 0 in whole hundreds
    chart.ReSize();
    EXPECT_DOUBLE_EQ(Var("GapTimeMinJson"), pixels);
    chart.SetXGapTime(0);
    chart.SetXLabelCount(2000000000);  // a count no axis can show builds at most kMaxLabels labels
    EXPECT_EQ(Labels().size(), static_cast<size_t>(linechart::kMaxLabels));
    chart.SetXLabelCount(12);
    chart.SetZoomScale(std::numeric_limits<double>::quiet_NaN());
    chart.SetHorOffset(std::numeric_limits<double>::infinity());
    chart.SetXGapPixelMin(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(chart.GetZoomScale(), 1.0);
    EXPECT_DOUBLE_EQ(chart.GetHorOffset(), 0.0);
    chart.SetZoomScale(0.5);
    EXPECT_DOUBLE_EQ(chart.GetZoomScale(), 1.0);
    chart.SetZoomScale(1e9);
    EXPECT_DOUBLE_EQ(chart.GetZoomScale(), 10000.0);
    ui.Work();
}

// The drawing calls of one paint of the chart, those of one kind.
std::vector<std::string> Painted(SkinForm& ui, const char* kind) {
    orvengine::RecordRenderCalls(true);
    orvengine::ClearRenderLog();
    ui.Ctrl("chart").ReDraw();
    ui.Work();
    std::vector<std::string> calls;
    for (const std::string& line : orvengine::RenderLog())
        if (line.rfind(std::string(kind) + " ", 0) == 0) calls.push_back(line);
    orvengine::RecordRenderCalls(false);
    return calls;
}

// A skipped slot grows the line geometrically: a point every 30 slots does not move the whole
// line to a new block each time.
TEST_F(DragChartTest, SkippingPointsGrowTheLineGeometrically) {
    chart.RemoveAll();
    const std::vector<ChartPoint>* points = nullptr;
    const ChartPoint* block = nullptr;
    int moves = 0;
    for (int k = 0; k < 2000; ++k) {
        chart.AddData(0, 30 * k, k);
        points = &chart.MemberVar_ArrLines()[0].points;
        if (points->data() != block) ++moves;
        block = points->data();
    }
    EXPECT_LE(moves, 40);
    ASSERT_EQ(points->size(), 30u * 1999 + 1);
    EXPECT_DOUBLE_EQ((*points)[30 * 1999].value, 1999);
    EXPECT_DOUBLE_EQ((*points)[30 * 1999 - 1].value, 1998);
    EXPECT_FALSE((*points)[30 * 1999 - 1].isData);
}

// The left and right edges of a drawing call's rectangle ("rect=l,t,r,b").
std::pair<int, int> Edges(const std::string& call) {
    int left = 0, top = 0, right = 0, bottom = 0;
    std::sscanf(call.c_str() + call.find("rect=") + 5, "%d,%d,%d,%d", &left, &top, &right, &bottom);
    return {left, right};
}

// Mended: 65,536 labels on each axis. All of them are read back, yet a frame draws only the
// labels and scale lines in view (one more each side at most).
TEST(LineChartLabels, AFrameDrawsOnlyTheLabelsInView) {
    const std::string many = R"("nXLabel": 65536, "nYLabel": 65536)";
    {
        // Zoom chart: labels 70 px apart from x 35; its value labels stand far above the clip.
        SkinForm ui(600, 400, ChartSkin("ORVZoomBrokenLine", many));
        CORVZoomBrokenLine chart(ui.Ctrl("chart"));
        chart.ReSize();
        ui.Work();
        EXPECT_EQ(chart.MemberVar_XAxesLabel().size(), 65536u);
        const std::vector<std::string> texts = Painted(ui, "DrawORVText");
        int inView = 0, farOut = 0;
        for (const std::string& text : texts) {
            const auto [left, right] = Edges(text);
            if (left < 600 && right > 0) ++inView;
            if (left >= 600 + 2 * 70 || right <= -2 * 70) ++farOut;
        }
        EXPECT_EQ(inView, 9);
        EXPECT_EQ(farOut, 0);
        EXPECT_LE(texts.size(), 12u);
        ASSERT_FALSE(texts.empty());
        EXPECT_NE(texts.front().find("text=17:12:00"), std::string::npos);
        EXPECT_LE(Painted(ui, "DrawLineWithColor").size(), 40u);

        // A density below a whole pixel is none: every label at one place, one drawn.
        chart.SetXGapPixelMin(0.01);
        chart.ReSize();
        ui.Work();
        EXPECT_EQ(Painted(ui, "DrawORVText").size(), 1u);
        EXPECT_LE(Painted(ui, "DrawLineWithColor").size(), 40u);
        EXPECT_EQ(chart.MemberVar_XAxesLabel().size(), 65536u);
    }
    {
        // Drag chart: labels no strip can part (0 px apart) stand at one place: one is drawn.
        SkinForm ui(600, 400, ChartSkin("ORVDragFoldLine", many));
        CORVDragFoldLine chart(ui.Ctrl("chart"));
        chart.ReSize();
        ui.Work();
        EXPECT_EQ(chart.MemberVar_XAxesLabel().size(), 65536u);
        const std::vector<std::string> texts = Painted(ui, "DrawORVText");
        ASSERT_EQ(texts.size(), 2u);  // one time label, one value label
        EXPECT_NE(texts[0].find("text=17:12:00"), std::string::npos);
        EXPECT_LE(Painted(ui, "DrawLineWithColor").size(), 4u);
    }
}

TEST_F(DragChartTest, UnsafeDataDrawsWithoutFault) {
    chart.AddData(0, linechart::kMaxSlot + 1, 1.0);
    chart.AddData(-1, 0, 1.0);
    chart.AddData(0, -1, 1.0);
    EXPECT_EQ(chart.MemberVar_ArrLines()[0].points.size(), 501u);
    chart.AddData(0, 501, std::numeric_limits<double>::quiet_NaN());
    chart.AddData(0, 502, 1e300);
    chart.AddData(0, 503, -1e300);
    chart.AddData(0, 504, std::numeric_limits<double>::infinity());
    chart.ReSize();
    ui.MoveTo(300, 200);
    ui.Work();
    orvengine::InjectWheel(ui.window, 300, 200, 120);
    ui.Work();
    // A chart object bound to no control, and times with missing fields.
    CORVDragFoldLine unbound;
    unbound.AddData(0, 3, 1.0);
    unbound.SetXStartTime(StrWrapper(":"));
    EXPECT_DOUBLE_EQ(unbound.GetMinByDataTime(StrWrapper(""), StrWrapper("1")), 60.0);
}

TEST_F(DragChartTest, TipCountsEveryLine) {
    chart.AddData(1, 500, 300.0);
    chart.SetTipRectHeight(50);
    EXPECT_EQ(chart.MemberVar("TipRectHeight").AsInt(), 50);
    ui.MoveTo(120, 200);
    ui.Work();
    EXPECT_TRUE(Flag("ShowTip"));
    EXPECT_EQ(chart.MemberVar("TipRectHeight").AsInt(), 60);
}

TEST_F(DragChartTest, WheelOverTheValueStripZoomsOnlyItsAxis) {
    probetest::ValueProbe probe;
    probe.Listen(Handle(), CORVDragFoldLine::kZoomEvent);
    orvengine::InjectWheel(ui.window, 35, 200, 120);
    EXPECT_DOUBLE_EQ(Var("YGapHundred"), 1.2);
    EXPECT_DOUBLE_EQ(Var("Scale"), 1.0);
    EXPECT_DOUBLE_EQ(Var("OffsetY"), -(200.0 - 370.0) * 0.2);
    EXPECT_DOUBLE_EQ(Var("OffsetX"), 0.0);
    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_EQ(probe.seen[0].values[0].AsUInt64(), 1u);  // 1.0 truncated
    EXPECT_EQ(probe.seen[0].values[1].AsUInt64(), 1u);  // 1.2 truncated
}

TEST_F(DragChartTest, WheelOutAtZoomOneKeepsZoomAndOffset) {
    orvengine::InjectWheel(ui.window, 300, 200, -120);
    EXPECT_DOUBLE_EQ(Var("Scale"), 1.0);
    EXPECT_DOUBLE_EQ(Var("YGapHundred"), 1.0);
    EXPECT_DOUBLE_EQ(Var("OffsetX"), 0.0);
    EXPECT_DOUBLE_EQ(Var("OffsetY"), 0.0);
}

TEST_F(DragChartTest, PositiveOffsetResetsTheZoom) {
    chart.SetZoomScale(2.0);
    orvengine::InjectWheel(ui.window, 300, 385, -120);  // out, over the time strip
    EXPECT_DOUBLE_EQ(Var("Scale"), 1.0);
    EXPECT_DOUBLE_EQ(Var("OffsetX"), 0.0);
    EXPECT_DOUBLE_EQ(Var("MouseUpOffsetX"), (300.0 - 70.0) * 0.2 / 1.2);
}

TEST_F(DragChartTest, PlotDragStopsAtThePanLimit) {
    probetest::ValueProbe probe;
    probe.Listen(Handle(), CORVDragFoldLine::kPanEvent);
    ui.Press(500, 200);
    ui.MoveTo(490, 200);  // the axis already ends inside the strip: the limit holds -10
    ui.MoveTo(100, 200);
    EXPECT_DOUBLE_EQ(chart.GetHorOffset(), -10.0);
    ASSERT_EQ(probe.seen.size(), 2u);
    EXPECT_EQ(probe.seen[1].values[0].AsUInt64(), static_cast<uint64_t>(int64_t{-10}));
    // Released outside the window: the capture still ends the drag.
    ui.Release(900, 900);
    EXPECT_FALSE(Flag("XCanDrag"));
    ui.MoveTo(300, 200);
    EXPECT_DOUBLE_EQ(chart.GetHorOffset(), -10.0);
    EXPECT_DOUBLE_EQ(Var("MouseUpOffsetX"), -10.0);
    // The limit holds until a wheel turn; then a drag right stops at 0 (no negative time).
    orvengine::InjectWheel(ui.window, 300, 200, -120);
    ui.Press(100, 200);
    ui.MoveTo(400, 200);
    EXPECT_DOUBLE_EQ(chart.GetHorOffset(), 0.0);
    ui.Release(400, 200);
}

TEST_F(DragChartTest, BandModeDrawsTheBandLines) {
    chart.IsYValueNum(false);
    ui.Ctrl("chart").ReDraw();
    ui.Work();
    const ChartLine& band = chart.MemberVar_ArrLinesLF()[0];
    EXPECT_TRUE(band.bandLine);
    EXPECT_DOUBLE_EQ(band.ScreenY(band.points[0]), band.ScreenY(band.points[2000]));
    // Outside both strips the wheel does nothing in band mode.
    orvengine::InjectWheel(ui.window, 300, 200, 120);
    EXPECT_DOUBLE_EQ(Var("Scale"), 1.0);
}

// Zoom chart 600 x 400: value strip (0,50)-(70,370), time strip (0,370)-(600,400), plot
// (70,50)-(600,370); seconds at 35 pixels each from x 70.
class ZoomChartTest : public ::testing::Test {
protected:
    ZoomChartTest() : ui(600, 400, ChartSkin("ORVZoomBrokenLine")), chart(ui.Ctrl("chart")) {
        for (int slot = 0; slot < 10; ++slot) chart.AddData(0, slot, 100.0 * slot);
        chart.ReSize();
        ui.Work();
    }
    std::vector<double> Offsets() {
        std::vector<double> offsets;
        for (const ChartPoint& point : chart.MemberVar_ArrLines()[0].points) offsets.push_back(point.offset);
        return offsets;
    }
    std::vector<double> Values() {
        std::vector<double> values;
        for (const ChartPoint& point : chart.MemberVar_ArrLines()[0].points) values.push_back(point.value);
        return values;
    }

    SkinForm ui;
    CORVZoomBrokenLine chart;
};

TEST_F(ZoomChartTest, SecondsLabelsAndOffsets) {
    EXPECT_EQ(chart.GetTypeName().ToStdString(), "ORVZoomBrokenLine");
    EXPECT_DOUBLE_EQ(chart.GetMinByDataTime(StrWrapper("17:12:00"), StrWrapper("17:14:30")), 150.0);
    chart.SetXAxesLabel(StrWrapper("17:12:58"), 5);
    EXPECT_EQ(chart.MemberVar_XAxesLabel()[1], "17:13:03");
    EXPECT_EQ(chart.MemberVar_XAxesLabel()[2], "17:13:08");
    chart.IsGapUnitMin(true);
    chart.SetXAxesLabel(StrWrapper("23:50:00"), 15);
    EXPECT_EQ(chart.MemberVar_XAxesLabel()[1], "0:05:00");
    EXPECT_DOUBLE_EQ(chart.GetMinByDataTime(StrWrapper("17:12:00"), StrWrapper("17:14:30")), 2.5);
    // The unit changes where offsets are read, not in the points.
    EXPECT_EQ(Offsets()[3], 3.0);
}

TEST_F(ZoomChartTest, DragAcrossThePlotDeletesTheRange) {
    ui.Press(300, 200);
    ui.MoveTo(200, 200);
    ui.Release(200, 200);
    // x = 70 + 35 k: slots 4, 5 and 6 (210, 245, 280) lie in [200, 300].
    EXPECT_EQ(Values(), (std::vector<double>{0, 100, 200, 300, 700, 800, 900}));
    EXPECT_EQ(Offsets(), (std::vector<double>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(chart.MemberVar("CenterMouseDown").AsBool());
    ui.Work();
}

TEST_F(ZoomChartTest, ClickThenHoverDeletesNothing) {
    ui.Click(300, 200);
    ui.MoveTo(200, 200);
    chart.ImgBgMouseUp(ORV::CArea(), 200, 200);
    EXPECT_EQ(Values().size(), 10u);
    EXPECT_FALSE(chart.MemberVar("CenterMouseDown").AsBool());
}

// Both charts register their variables from one table: the shared ones with one default, each
// chart's own only for it ("YAxesLabel" holds the drag chart's integer labels and the zoom
// chart's decimal ones).
TEST(LineChartVariables, EachChartRegistersItsOwnRowsOfTheSharedTable) {
    SkinForm ui(600, 400, R"([{"type": "ORVDragFoldLine", "name": "drag", "layout": {"widthValue": 600, "heightValue": 400}},
        {"type": "ORVZoomBrokenLine", "name": "zoom", "layout": {"widthValue": 600, "heightValue": 400}}])");
    CORVDragFoldLine drag(ui.Ctrl("drag"));
    CORVZoomBrokenLine zoom(ui.Ctrl("zoom"));
    const struct {
        const char* name;
        bool inDrag, inZoom;
    } variables[] = {
        {"HorLineColor", true, true},   {"StandardScale", true, true},     {"ContentMouseDownX", true, true},
        {"TipArticle", true, true},     {"YAxesLabel", true, true},        {"ArrLines", true, true},
        {"XScaleLineColor", false, true}, {"LineInfoColor", false, true},  {"RegionColor", false, true},
        {"YGapUnitNum", false, true},   {"RegionRect", false, true},       {"HorTickMark", false, true},
        {"GapUnitMin", false, true},    {"ShowBrokenLineInfo", false, true}, {"FontLineInfoValue", false, true},
        {"ArrLinesLF", true, false},    {"NoSuchVariable", false, false},
    };
    for (const auto& v : variables) {
        EXPECT_EQ(!drag.MemberVar(v.name).IsNull(), v.inDrag) << v.name;
        EXPECT_EQ(!zoom.MemberVar(v.name).IsNull(), v.inZoom) << v.name;
    }
    // Defaults that creation leaves alone, alike in both.
    const auto expectUntouchedDefaults = [](auto& chart) {
        EXPECT_EQ(chart.MemberVar("StandardScale").AsColor(), ORV::Color(136, 79, 144, 255));
        EXPECT_EQ(chart.MemberVar("TipArticle").AsInt(), 20);
        EXPECT_DOUBLE_EQ(chart.MemberVar("ContentMouseDownX").AsDouble(), -1.0);
    };
    expectUntouchedDefaults(drag);
    expectUntouchedDefaults(zoom);
}

TEST_F(ZoomChartTest, CreateDemoDataDoesNothing) {
    ORV::ScriptFunctionMap& scripts = *GetCtrlFuns(StrWrapper("ORVZoomBrokenLine"))();
    ASSERT_EQ(scripts.count("CreateDemoData"), 1u);
    CORVValue result;
    EXPECT_TRUE(scripts["CreateDemoData"](static_cast<IORVCtrlPlugIn*>(&chart), 0, nullptr, &result));
    EXPECT_EQ(chart.MemberVar_ArrLines().size(), 1u);
    EXPECT_EQ(scripts.size(), 65u);
    EXPECT_EQ(GetCtrlFuns(StrWrapper("ORVDragFoldLine"))()->size(), 61u);
}

}  // namespace
