#pragma once
// What the two time-series line charts (the drag chart CORVDragFoldLine and the zoom chart
// CORVZoomBrokenLine) share: their line and point records, the time arithmetic, one table of
// their member variables, one core that carries every operation of the two (told apart by the
// chart kind where they differ) and their base CORVLineChart, which registers the chart's
// variables from the table and hands out the core.
//
// Time. A point belongs to a one-second slot: slot k of a line stands for the start time plus k
// seconds. Its time offset (the horizontal place) is held in seconds from the first time-axis
// label, unwrapped across midnight, and converted to the axis unit (minutes, or seconds in the
// zoom chart while its gap unit is seconds) where it is read.
//
// Scale. Points are compact: no text of their own (the slot and data times are formatted from
// the slot numbers when read) and no stored screen place. A line keeps the projection of its last
// recording (x = origin + offset × scale, y = base − height) and the value-to-height mapping of
// the last re-layout, so a screen place or a height is one multiplication away. Recording the
// series draws per pixel column once a line has more visible points than columns: the first and
// last point of each column, its vertical span, and the joins between neighbouring columns,
// which paints the pixels that drawing every segment would. Visible points are found by binary
// search (screen x never decreases along an ordered line), so a frame costs in proportion to the
// plot width and the points in view, not to the whole series.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"
#include "orv/CloneMap.h"
#include "orv/CtrlPlugIn.h"
#include "orv/MemberVars.h"
#include "orv/Objects.h"
#include "orv/Render.h"
#include "orv/StrWrapper.h"
#include "orv/Types.h"

namespace linechart {

// The largest slot a point may have: a slot allocates one point per slot before it.
constexpr int32_t kMaxSlot = 16777215;
// The most lines a chart holds (line indices 0 to 1023) in each of its two line lists.
constexpr int32_t kMaxLines = 1024;
constexpr double kMaxZoom = 10000.0;
// The most labels an axis builds, however many its property asks for.
constexpr int kMaxLabels = 65536;

struct ChartPoint {
    double value = 0.0;
    double offset = 0.0;     // seconds from the first time-axis label to the slot's time
    int32_t slot = 0;        // seconds after the start time: the slot's time
    int32_t dataSlot = -1;   // the slot whose time the data carries (-1: no data time)
    ORV::Color colour;
    bool isData = false;
};

struct ChartLine {
    std::vector<ChartPoint> points;
    double level = 0.0;
    int32_t width = 0;
    double levelHeight = 0.0;
    ORV::Color colour;
    std::string name;
    std::string unit;

    // Height of a value above the value-axis start: (value − start) / divisor × factor, as the
    // last re-layout set it (0 before the first one).
    double heightStart = 0.0, heightDivisor = 1.0, heightFactor = 0.0;
    bool measured = false;
    // Projection of the last recording.
    double xOrigin = 0.0, xScale = 0.0, yBase = 0.0;
    bool bandLine = false;  // recorded at its level height
    // The offsets never decrease along the points (binary searches are valid).
    bool ordered = true;

    double ValueHeight(const ChartPoint& point) const {
        return measured ? (point.value - heightStart) / heightDivisor * heightFactor : 0.0;
    }
    double ScreenX(const ChartPoint& point) const { return xOrigin + point.offset * xScale; }
    double ScreenY(const ChartPoint& point) const { return yBase - (bandLine ? levelHeight : ValueHeight(point)); }
    // Keeps the ordered mark true only while point i's offset is not below its neighbours'.
    void NoteOffsetAt(size_t i);

    // Value range of each whole block of kBlock points, for the per-column recording; blocks
    // from the first changed point on are made again when next needed.
    static constexpr size_t kBlock = 64;
    struct Block {
        double low, high;
        bool gap;  // a value that is not finite: the block is walked point by point
    };
    std::vector<Block> blocks;
    void ValueChangedAt(size_t i) {
        if (blocks.size() > i / kBlock) blocks.resize(i / kBlock);
    }
    void Summarise();
    // Lowest and highest value of points [first, last); false when one of them is not finite.
    bool ValueRange(size_t first, size_t last, double& low, double& high);
};

using ChartLines = std::vector<ChartLine>;
// A line names no engine object: a clone's copy is the copy itself.
inline void RemapHandles(ChartLine&, ORV::CloneMap&) {}

// ---- time arithmetic (one body for both charts) ----

struct Hms {
    int64_t h = 0, m = 0, s = 0;
    int64_t Seconds() const { return h * 3600 + m * 60 + s; }
};
// The three ":"-separated fields of a time text; missing fields count 0.
Hms ParseTime(const std::string& text);
// HH:MM:SS of start + seconds, hours modulo 24.
std::string TimeAfter(const std::string& start, uint64_t seconds);
// A double truncated toward zero to 32 bits; NaN gives 0 and the range saturates.
int32_t Trunc(double value);
// The nearest integer, halves away from zero.
double Nearest(double value);

// With on, recordings draw every segment of every line however many share a pixel column: the
// picture the per-column recording must match (for comparisons; off by default).
ORVKERNEL_API void DrawEverySegment(bool on);

// The drag chart (CORVDragFoldLine) and the zoom chart (CORVZoomBrokenLine).
enum class Kind { Drag, Zoom };

// The member variables of one chart class, as typed handles: a handle of a variable the class
// does not have stays unregistered (index -1), so that reads of it give the empty value and writes
// keep nothing. "YStartNumJson" holds a text in the drag chart and a number in the zoom chart.
struct ChartVars {
    ORV::MemberVar<ORV::Color> HorLineColor, VerLineColor, HorFontColor, VerFontColor, TipColor, TipBorderColor,
        TipTimeColor, TipContentColor, StandardScale, YScaleLineColor, XScaleLineColor, TipConnectValueColor,
        LineInfoColor, RegionColor;
    ORV::MemberVar<ORV::StrWrapper> StartTimeJson;
    ORV::MemberVar<CORVValue> YStartNumJson;
    ORV::MemberVar<int> LineWidth, TextSize, TipTextSize, XAxialDownx, YAxialDowny, LastOffsetSave, LastOffsetSaveY,
        TipRectWidth, TipRectHeight, TipArticle, LastOffsetX, ViewWidth, GapTimeJson, HorLineHeightJson,
        VerLineWidthJson, CtrlId;
    ORV::MemberVar<double> XGap, YGap, StartYPixel, YGapUnitNum, OffsetX, OffsetY, MouseUpOffsetX, MouseUpOffsetY,
        ContentMouseDownX, ContentMouseDownY, YGapHundred, Scale, GapTimeMinJson, YGapJson, YGapHundredJson;
    ORV::MemberVar<ORV::Rect> ClipRect, VerScaleLineRect, HorScaleLineRect, RegionRect;
    ORV::MemberVar<bool> XCanDrag, FirstTimeX, FirstTimeY, YCanDrag, ShowTip, YValueText, ShowYTriangle, HasTip,
        HorTickMark, VerTickMark, GapUnitMin, DragFunctionCenter, CenterMouseDown, CenterMouseMouse,
        ShowBrokenLineInfo, CacheDraw;
    ORV::MemberVar<ORV::ORVFont> FontXSet, FontYSet, FontTipSet, FontTipContent, FontTipValue, FontLineInfoValue;
    ORV::MemberVar<ORV::ORVArray> YTrianglePointArry;
    ORV::MemberVar<std::vector<std::string>> XAxesLabel, YAxesTextLabel;
    // "YAxesLabel": the drag chart's integer labels, the zoom chart's decimal ones.
    ORV::MemberVar<std::vector<int32_t>> YAxesLabelInt;
    ORV::MemberVar<std::vector<double>> YAxesLabelDouble;
    ORV::MemberVar<ChartLines> ArrLines, ArrLinesLF;
};

// The member variables a chart of that kind registers, in its order, with their defaults,
// deleters and copiers: the rows of the charts' one table (LineChart.cpp) that it has, each
// bound to its handle in vars.
std::vector<ORV::MemberVarDef> MemberVarDefs(Kind kind, ChartVars& vars);

// Every operation of the two charts, acting on the chart instance that handle names. The public
// operations have the names and parameters of the charts' own methods, which pass them on.
class Chart {
public:
    Chart(IORVCtrlPlugIn& control, const ORV::ORVJSObject& handle, const ChartVars& vars,
          const ORV::MemberVarList& list, Kind kind)
        : m_ctrl(control), m_h(handle), m_v(vars), m_list(list), m_zoom(kind == Kind::Zoom) {}

    // ---- owned values, and a member variable by name (the empty value for an unknown name) ----
    ChartLines& Lines();
    ChartLines& BandLines();
    std::vector<std::string>& XLabels();
    std::vector<int32_t>& YLabelsInt();
    std::vector<double>& YLabelsDouble();
    CORVValue MemberVar(const char* name) const;

    // ---- time axis ----
    ORV::StrWrapper GetTimebyStartTime(const ORV::StrWrapper& start, unsigned slot);
    double GetMinByDataTime(const ORV::StrWrapper& first, const ORV::StrWrapper& time);
    void SetXAxesLabel(const ORV::StrWrapper& start, int gap);
    void SetXLabelCount(int count);
    void SetXStartTime(const ORV::StrWrapper& start);
    void SetXGapTime(int gap);
    void SetXGapPixelMin(double pixels);
    void IsGapUnitMin(bool minutes);

    // ---- value axis ----
    double GetYValueByData(double start, double value);
    void SetYValueByData();
    void SetYAxesLabel(double start, double gap);
    void SetYLabelCount(int count);
    void SetYStartValue(double start);
    void SetYGapValue(int gap);
    void SetYPiexlHundred(double pixels);
    void IsYValueNum(bool numbers);

    // ---- series ----
    void AddLine(int index, const ORV::StrWrapper& name, const ORV::StrWrapper& unit, const ORV::Color& colour,
                 int width);
    void AddData(int line, int slot, double value);
    void AddDataLF(int line, int slot, const ORV::Color& colour);
    void AddLineLF(int index, double level, int width);
    void RemovelineByIndex(int index);
    void RemoveAll();
    void RemoveAllLF();

    // ---- layout and creation ----
    void ReSize();
    void OnBgFinishCreate();
    void CreateDemoData();

    // ---- view ----
    void SetZoomScale(double scale);
    double GetZoomScale();
    void SetHorOffset(double offset);
    double GetHorOffset();
    int GetHorDocOffset();
    int GetHorViewWidth();

    // ---- looks ----
    void SetTextSize(int size);
    void SetHorLineColor(const ORV::Color& colour);
    void SetVerLineColor(const ORV::Color& colour);
    void SetHorFontColor(const ORV::Color& colour);
    void SetVerFontColor(const ORV::Color& colour);
    void SetScaleLineColor(const ORV::Color& colour);
    void SetXScaleLineColor(const ORV::Color& colour);
    void SetRegionColor(const ORV::Color& colour);
    void SetLineInfoColor(const ORV::Color& colour);
    void IsShowYTriangle(bool show);
    void IsShowHorTickMark(bool show);
    void IsShowVerTickMark(bool show);
    void IsShowBrokenLineInfo(bool show);
    void IsDragFunctionCenter(bool pans);

    // ---- tip ----
    void IsShowTip(bool show);
    void SetTipRectWidth(int width);
    void SetTipRectHeight(int height);
    void SetTipFillColor(const ORV::Color& colour);
    void SetTipRectBorderColor(const ORV::Color& colour);
    void SetTipBgAndBorderColor(const ORV::Color& fill, const ORV::Color& border);
    void SetTipTimeColor(const ORV::Color& colour);
    void SetTipContentColor(const ORV::Color& colour);
    void SetTipContentValueColor(const ORV::Color& colour);

    // ---- drawing ----
    void DrawHorScaleLine(ORV::CRender render, ORV::CArea);
    void DrawVerScaleLine(ORV::CRender render, ORV::CArea);
    void DrawCenterImage(ORV::CRender render, ORV::CArea area);

    // ---- pan and zoom ----
    void ImgBgMouseDown(ORV::CArea area, int x, int y);
    void ImgBgMouseMove(ORV::CArea, int x, int y);
    void ImgBgMouseUp(ORV::CArea, int, int);
    void OnAxisXMouseDown(ORV::CArea area, int x, int);
    void OnAxisXMouseMove(ORV::CArea, int x, int);
    void OnAxisXMouseUp(ORV::CArea, int, int);
    void OnAxisYMouseDown(ORV::CArea area, int, int y);
    void OnAxisYMouseMove(ORV::CArea, int, int y);
    void OnAxisYMouseUp(ORV::CArea, int, int);
    void OnBgWheelEvent(ORV::CArea, int x, int, int y, int delta);
    void mouseUp(int x, int y);

private:
    using ColourVar = ORV::MemberVar<ORV::Color>;
    using FontVar = ORV::MemberVar<ORV::ORVFont>;

    std::string StartTime() const { return m_v.StartTimeJson.Get(m_h).ToStdString(); }

    // A colour that a font draws with: stored, and given to the font.
    void SetFontColour(const ColourVar& var, const FontVar& font, const ORV::Color& colour);
    // A line or axis font colour: stored, then redrawn.
    void SetLineColour(const ColourVar& var, const ORV::Color& colour);
    void SetAxisFontColour(const ColourVar& var, const FontVar& font, const ORV::Color& colour);

    void SetXLabels(const std::string& start, int gap);
    double YStart();
    // Seconds per unit of the time axis.
    double UnitSeconds();
    double FirstLabelSeconds();
    // Seconds from the first label to the start time: a slot's offset is this plus the slot.
    double SlotBase();
    void SetPoint(ChartPoint& point, int slot, double base, bool timeOnly);
    template <class Apply>
    void AddPoint(ChartLines& lines, int line, int slot, Apply apply);
    void Measure(ChartLine& line, double start, double divisor, double factor);
    void RefreshCopies();
    void RecordSeries(ORV::CRender& render, const ORV::Rect& clip);
    void DrawLine(ORV::CRender& render, ChartLine& line, const ORV::Rect& clip);
    void DrawTip(ORV::CRender& render, const ORV::Rect& plot);
    void HorizontalDrag(int x, bool onAxis);
    void VerticalDrag(int y, bool onAxis);
    void DeleteRange();
    void Capture(const ORV::CArea& area);

    IORVCtrlPlugIn& m_ctrl;
    ORV::ORVJSObject m_h;
    const ChartVars& m_v;
    const ORV::MemberVarList& m_list;
    bool m_zoom;
};

}  // namespace linechart

// The charts' methods, each a script function, and a flat function of the drag chart where the
// public header has one (frame/MethodList.h): M(...) for both charts, DRAG(...) for the drag
// chart alone and ZOOM(...) for the zoom chart alone. Each chart declares them under its own
// name, so that a C++ host links against every method as the chart's (docs/plugins.md), and
// defines each as passing the call on to the core (ORV_KC_FORWARD).
#define ORV_KC_LINECHART_METHODS(M, DRAG, ZOOM)                                                                \
    M(script_flat, OUT(ORV::StrWrapper, time), GetTimebyStartTime, (const ORV::StrWrapper&, start),            \
        (unsigned, slot, int32_t))                                                                             \
    M(script_flat, double, GetMinByDataTime, (const ORV::StrWrapper&, first), (const ORV::StrWrapper&, time))  \
    M(script_flat, double, GetYValueByData, (double, start), (double, value))                                  \
    M(script_flat, void, SetScaleLineColor, (const ORV::Color&, colour))                                       \
    ZOOM(script, void, SetXScaleLineColor, (const ORV::Color&, colour))                                        \
    M(script_flat, void, IsShowYTriangle, (bool, show))                                                        \
    M(script_flat, void, SetTipRectWidth, (int, width))                                                        \
    M(script_flat, void, SetTipRectHeight, (int, height))                                                      \
    M(script_flat, void, SetTipFillColor, (const ORV::Color&, colour))                                         \
    M(script_flat, void, SetTipRectBorderColor, (const ORV::Color&, colour))                                   \
    M(script_flat, void, SetTipTimeColor, (const ORV::Color&, colour))                                         \
    M(script_flat, void, SetTipContentColor, (const ORV::Color&, colour))                                      \
    M(script_flat, void, SetTipContentValueColor, (const ORV::Color&, colour))                                 \
    DRAG(script_flat, void, IsYValueNum, (bool, numbers))                                                      \
    M(script_flat, void, IsShowTip, (bool, show))                                                              \
    ZOOM(script, void, IsShowHorTickMark, (bool, show))                                                        \
    ZOOM(script, void, IsShowVerTickMark, (bool, show))                                                        \
    ZOOM(script, void, IsGapUnitMin, (bool, minutes))                                                          \
    ZOOM(script, void, IsDragFunctionCenter, (bool, pans))                                                     \
    M(script_flat, void, SetXLabelCount, (int, count))                                                         \
    M(script_flat, void, SetXStartTime, (const ORV::StrWrapper&, start))                                       \
    M(script_flat, void, SetXGapTime, (int, gap))                                                              \
    M(script_flat, void, SetXGapPixelMin, (double, pixels))                                                    \
    M(script_flat, void, SetYLabelCount, (int, count))                                                         \
    DRAG(script_flat, void, SetYStartValue, (int, start))                                                      \
    ZOOM(script, void, SetYStartValue, (double, start))                                                        \
    M(script_flat, void, SetYGapValue, (int, gap))                                                             \
    M(script_flat, void, SetYPiexlHundred, (double, pixels))                                                   \
    M(script_flat, void, RemovelineByIndex, (int, line))                                                       \
    M(script_flat, void, RemoveAll)                                                                            \
    M(script_flat, void, SetTipBgAndBorderColor, (const ORV::Color&, fill), (const ORV::Color&, border))       \
    M(script_flat, void, AddData, (int, line), (int, slot), (double, value))                                   \
    DRAG(script_flat, void, AddDataLF, (int, line), (int, slot), (const ORV::Color&, colour))                  \
    DRAG(script_flat, void, AddLineLF, (int, line), (double, level), (int, width))                             \
    DRAG(script_flat, void, RemoveAllLF)                                                                       \
    M(script_flat, void, AddLine, (int, line), (const ORV::StrWrapper&, name), (const ORV::StrWrapper&, unit), \
        (const ORV::Color&, colour), (int, width))                                                             \
    M(script_flat, void, SetZoomScale, (double, scale))                                                        \
    M(script_flat, double, GetZoomScale)                                                                       \
    M(script_flat, void, SetHorOffset, (double, offset))                                                       \
    M(script_flat, double, GetHorOffset)                                                                       \
    M(script_flat, int, GetHorDocOffset)                                                                       \
    M(script_flat, int, GetHorViewWidth)                                                                       \
    M(script_flat, void, SetTextSize, (int, size))                                                             \
    M(script_flat, void, SetHorLineColor, (const ORV::Color&, colour))                                         \
    M(script_flat, void, SetVerLineColor, (const ORV::Color&, colour))                                         \
    M(script_flat, void, SetHorFontColor, (const ORV::Color&, colour))                                         \
    M(script_flat, void, SetVerFontColor, (const ORV::Color&, colour))                                         \
    ZOOM(script, void, SetRegionColor, (const ORV::Color&, colour))                                            \
    ZOOM(script, void, IsShowBrokenLineInfo, (bool, show))                                                     \
    M(script_flat, void, SetXAxesLabel, (const ORV::StrWrapper&, start), (int, gap))                           \
    DRAG(script_flat, void, SetYAxesLabel, (int, start), (int, gap))                                           \
    ZOOM(script, void, SetYAxesLabel, (double, start), (double, gap))                                          \
    M(script, void, SetYValueByData)                                                                           \
    M(script_flat, void, ReSize)                                                                               \
    M(script, void, ImgBgMouseDown, (ORV::CArea, area), (int, x), (int, y))                                    \
    M(script, void, ImgBgMouseMove, (ORV::CArea, area), (int, x), (int, y))                                    \
    M(script, void, ImgBgMouseUp, (ORV::CArea, area), (int, x), (int, y))                                      \
    M(script, void, OnAxisXMouseDown, (ORV::CArea, area), (int, x), (int, y))                                  \
    M(script, void, OnAxisXMouseMove, (ORV::CArea, area), (int, x), (int, y))                                  \
    M(script, void, OnAxisXMouseUp, (ORV::CArea, area), (int, x), (int, y))                                    \
    M(script, void, OnAxisYMouseDown, (ORV::CArea, area), (int, x), (int, y))                                  \
    M(script, void, OnAxisYMouseMove, (ORV::CArea, area), (int, x), (int, y))                                  \
    M(script, void, OnAxisYMouseUp, (ORV::CArea, area), (int, x), (int, y))                                    \
    M(script, void, OnBgWheelEvent, (ORV::CArea, area), (int, x), (int, xDelta), (int, y), (int, delta))       \
    M(script, void, mouseUp, (int, x), (int, y))                                                               \
    M(script, void, OnBgFinishCreate)                                                                          \
    DRAG(script, void, CreateDemoData)                                                                         \
    M(script, void, DrawHorScaleLine, (ORV::CRender, render), (ORV::CArea, area))                              \
    M(script, void, DrawVerScaleLine, (ORV::CRender, render), (ORV::CArea, area))                              \
    ZOOM(script, void, SetLineInfoColor, (const ORV::Color&, colour))                                          \
    M(script, void, DrawCenterImage, (ORV::CRender, render), (ORV::CArea, area))

// The base of the two charts, between ORV::CORVCtrl and the chart class T, which names its kind
// (T::kKind) and keeps its member-variable handles (T::s_vars, private to T, whose friend the
// base is). It registers T's variables from the charts' one table and gives T's methods the core
// acting on the instance. Defined in LineChart.cpp and instantiated there for the two charts
// alone, so that only the plug-in's code reads the handles.
template <class T>
class ORVKERNEL_API CORVLineChart : public ORV::CORVCtrl<T> {
public:
    CORVLineChart() = default;
    explicit CORVLineChart(const ORV::CCtrlBase& control) : ORV::CORVCtrl<T>(control) {}
    CORVLineChart(const CORVLineChart& other) = default;

protected:
    // T's member variables: the table's rows for its kind, bound to T::s_vars, registered once.
    ORVKERNEL_LOCAL static ORV::MemberVarList& ChartMemberVars();
    ORVKERNEL_LOCAL linechart::Chart Core();
};
