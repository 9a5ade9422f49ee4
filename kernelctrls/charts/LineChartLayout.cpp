// The line charts' layout, creation and the setters and getters that store one value.
#include "charts/LineChart.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include "charts/LineChartDetail.h"
#include "frame/Helpers.h"
#include "orv/MemberVars.h"

using ORV::StrWrapper;

namespace linechart {

using namespace detail;

// ---- layout and creation ----

// The member variables that copy template properties, taken again so that what setters wrote
// reaches labels, grid and points alike.
void Chart::RefreshCopies() {
    m_v.GapTimeJson.Set(m_h, ORV::PropInt(m_ctrl, "nGapTime"));
    m_v.YGapJson.Set(m_h, ORV::PropInt(m_ctrl, "nYGap"));
    // The drag chart computes its two densities from the strips at every re-layout.
    if (m_zoom) {
        m_v.GapTimeMinJson.Set(m_h, ORV::PropDouble(m_ctrl, "nGapTimeMin"));
        m_v.YGapHundredJson.Set(m_h, ORV::PropInt(m_ctrl, "nYGapHundred"));
    }
    m_v.HorLineHeightJson.Set(m_h, ORV::PropInt(m_ctrl, "iHorLineHeight"));
    m_v.VerLineWidthJson.Set(m_h, ORV::PropInt(m_ctrl, "iVerLineWidth"));
    if (m_zoom)
        m_v.YStartNumJson.Set(m_h, ORV::PropDouble(m_ctrl, "dYStartNum"));
    else
        m_v.YStartNumJson.Set(m_h, ORV::PropText(m_ctrl, "sYStartNum"));
}

// The order matters: the base is laid out before the strips are measured, and the property copies
// are refreshed before labels, clip and densities are computed from them. The recorded series is
// dropped because the plot may have changed size.
void Chart::ReSize() {
    m_ctrl.GetCtrlBase()->ReSize(true);
    m_v.CacheDraw.Set(m_h, false);
    RefreshCopies();
    SetYAxesLabel(YStart(), Trunc(m_v.YGapJson.Get(m_h)));
    const ORV::CArea ver = m_ctrl.GetArea(StrWrapper("VerScaleLine"), kAreaChild);
    const ORV::CArea hor = m_ctrl.GetArea(StrWrapper("HorScaleLine"), kAreaChild);
    const ORV::Rect v = ver.GetRect(ver.GetJSObject());
    const ORV::Rect h = hor.GetRect(hor.GetJSObject());
    m_v.VerScaleLineRect.Set(m_h, v);
    m_v.HorScaleLineRect.Set(m_h, h);
    ORV::Rect clip;
    if (m_zoom) {
        const double unit = m_v.YGapUnitNum.Get(m_h);
        // A zero unit keeps the previous clip. Otherwise it reaches from 6 pixels above the top
        // label downwards, at unzoomed scale: a gap of 50, a unit of 10 and 20 pixels give a label
        // step of 100, so 5 labels above a bottom of 500 put the top at 94.
        if (unit != 0) {
            const double labels = static_cast<double>(YLabelsDouble().size());
            const double labelStep = m_v.YGapJson.Get(m_h) / unit * m_v.YGapHundredJson.Get(m_h);
            clip.SetTo(v.left, Trunc(v.bottom - (labels - 1) * labelStep - 6), v.right, 0);
            clip.SetHeight(v.GetHeight() + 5);
            m_v.ClipRect.Set(m_h, clip);
        }
    } else {
        clip.SetTo(v.left, v.top, v.right, v.top);
        clip.SetHeight(Trunc(v.GetHeight() + ORV::PropDouble(m_ctrl, "nYGapHundred")));
        m_v.ClipRect.Set(m_h, clip);
    }
    m_v.ViewWidth.Set(m_h, h.GetWidth());
    if (!m_zoom) {
        // Fit the labels into the strips; a zero count, gap or strip keeps the last density.
        const int nx = ORV::PropInt(m_ctrl, "nXLabel"), ny = ORV::PropInt(m_ctrl, "nYLabel"),
                  gy = ORV::PropInt(m_ctrl, "nYGap");
        const double gx = ORV::PropDouble(m_ctrl, "nGapTime");
        if (nx != 0 && gx != 0 && Finite(gx)) {
            // The strip is first split into whole pixels per label, then into pixels per time
            // unit: a width of 605 with 10 labels gives 60, and a gap of 30 makes that 2.0.
            const double pixels = (h.GetWidth() / nx) / gx;
            // Property and copy are written together, since creation reads the property and
            // painting reads the copy.
            ORV::SetProp(m_ctrl, "nGapTimeMin", pixels);
            m_v.GapTimeMinJson.Set(m_h, pixels);
        }
        // The gap counts in whole hundreds, so one below 100 also keeps the last density. A height
        // of 400 with 8 labels gives 50 pixels per label, and a gap of 200 or of 250 makes that
        // 25.
        if (ny != 0 && gy / 100 != 0) {
            const int pixels = (v.GetHeight() / ny) / (gy / 100);
            ORV::SetProp(m_ctrl, "nYGapHundred", pixels);
            m_v.YGapHundredJson.Set(m_h, pixels);
        }
    }
    ORV::ORVArray& triangle = *m_v.YTrianglePointArry.Get(m_h);
    // The array outlives the call, so without clearing it each re-layout would add three more
    // corners to the polygon that DrawVerScaleLine fills.
    triangle.clear();
    const int lw = m_v.LineWidth.Get(m_h);
    triangle.push_back(CORVValue(ORV::Point(v.right - lw, v.top + 10)));
    triangle.push_back(CORVValue(ORV::Point(v.right - lw, v.top + 20)));
    triangle.push_back(CORVValue(ORV::Point(v.right - lw - 6, v.top + 20)));
    // Called last, when the strips and both densities hold their new values.
    SetYValueByData();
}

// Copies the template's properties into the member variables, then builds from them the labels,
// the first gaps and the fonts. The start number and the gap must be stored before the value axis
// is labelled, so keep that order when adding a property.
void Chart::OnBgFinishCreate() {
    m_v.HorLineColor.Set(m_h, ORV::PropColor(m_ctrl, "horLineColor"));
    m_v.VerLineColor.Set(m_h, ORV::PropColor(m_ctrl, "verLineColor"));
    m_v.HorFontColor.Set(m_h, ORV::PropColor(m_ctrl, "sHorFontColor"));
    m_v.VerFontColor.Set(m_h, ORV::PropColor(m_ctrl, "sVerFontColor"));
    m_v.TextSize.Set(m_h, ORV::PropInt(m_ctrl, "nTextSize"));
    m_v.StartTimeJson.Set(m_h, ORV::PropText(m_ctrl, "sStartTime"));
    if (m_zoom) {
        m_v.GapUnitMin.Set(m_h, ORV::PropBool(m_ctrl, "bSetXGapUnitMin"));
        m_v.YGapUnitNum.Set(m_h, ORV::PropInt(m_ctrl, "nYGapUnitNum"));
        m_v.DragFunctionCenter.Set(m_h, ORV::PropBool(m_ctrl, "bDragFunctionCenter"));
        m_v.RegionColor.Set(m_h, ORV::PropColor(m_ctrl, "sRegionColor"));
        m_v.ShowBrokenLineInfo.Set(m_h, ORV::PropBool(m_ctrl, "bShowBrokenLineInfo"));
        m_v.YScaleLineColor.Set(m_h, ORV::PropColor(m_ctrl, "YScaleLineColor"));
        m_v.XScaleLineColor.Set(m_h, ORV::PropColor(m_ctrl, "XScaleLineColor"));
        m_v.YStartNumJson.Set(m_h, ORV::PropDouble(m_ctrl, "dYStartNum"));
    } else {
        m_v.YStartNumJson.Set(m_h, ORV::PropText(m_ctrl, "sYStartNum"));
    }
    m_v.YGapJson.Set(m_h, ORV::PropInt(m_ctrl, "nYGap"));
    SetYAxesLabel(YStart(), m_zoom ? ORV::PropDouble(m_ctrl, "nYGap") : ORV::PropInt(m_ctrl, "nYGap"));
    m_v.GapTimeJson.Set(m_h, ORV::PropInt(m_ctrl, "nGapTime"));
    m_v.HorLineHeightJson.Set(m_h, ORV::PropInt(m_ctrl, "iHorLineHeight"));
    m_v.VerLineWidthJson.Set(m_h, ORV::PropInt(m_ctrl, "iVerLineWidth"));
    SetXLabels(ORV::PropText(m_ctrl, "sStartTime").ToStdString(), ORV::PropInt(m_ctrl, "nGapTime"));
    // The drag chart takes its densities from the strips at the first re-layout.
    if (m_zoom) {
        m_v.GapTimeMinJson.Set(m_h, ORV::PropDouble(m_ctrl, "nGapTimeMin"));
        m_v.YGapHundredJson.Set(m_h, ORV::PropInt(m_ctrl, "nYGapHundred"));
    }
    const double divisor = m_zoom ? m_v.YGapUnitNum.Get(m_h) : 100.0;
    const double gy = m_zoom ? ORV::PropDouble(m_ctrl, "nYGap") : ORV::PropInt(m_ctrl, "nYGap");
    // Pixels between two value labels, left alone for a zero divisor. A gap of 200 over 100, at 25
    // pixels and factor 1, gives 50. DrawVerScaleLine works the gap out again at each paint, so
    // this only serves until then.
    if (divisor != 0)
        m_v.YGap.Set(m_h, Trunc(gy / divisor * ORV::PropDouble(m_ctrl, "nYGapHundred") * m_v.YGapHundred.Get(m_h)));
    const double gapPixels = ORV::PropDouble(m_ctrl, "nGapTime") * ORV::PropDouble(m_ctrl, "nGapTimeMin");
    m_v.XGap.Set(m_h, Trunc(gapPixels * m_v.Scale.Get(m_h)));
    const StrWrapper family("微软雅黑");
    // Names the variables that one font is built from. The members are references into m_v, so
    // size and colour are read when the loop reaches the row, not when the table is made.
    struct FontSetup {
        const FontVar& font;
        const ORV::MemberVar<int>& size;
        const ColourVar& colour;
        int horDrag, horZoom;
    };
    const FontSetup fonts[] = {
        {m_v.FontXSet, m_v.TextSize, m_v.HorFontColor, 0, 1},
        {m_v.FontYSet, m_v.TextSize, m_v.VerFontColor, 2, 2},
        {m_v.FontTipSet, m_v.TipTextSize, m_v.TipTimeColor, 0, 0},
        {m_v.FontTipContent, m_v.TipTextSize, m_v.TipContentColor, 0, 0},
        {m_v.FontTipValue, m_v.TipTextSize, m_v.TipConnectValueColor, 0, 0},
        {m_v.FontLineInfoValue, m_v.TipTextSize, m_v.LineInfoColor, 0, 0},
    };
    for (const FontSetup& f : fonts) {
        if (f.font.Index() < 0) continue;  // a font the chart does not have
        ORV::ORVFont& font = *f.font.Get(m_h);
        // The last column of the table is chosen by chart kind; only the X axis font differs
        // between the two, with 0 for the drag chart and 1 for the other.
        font.SetTo(family, f.size.Get(m_h), 0, 0, 0, 255, true, false, false, false, m_zoom ? f.horZoom : f.horDrag,
                   1);
        font.SetFontColor(f.colour.Get(m_h));
    }
    // Only the drag chart starts with sample content, and it is added after the axes and fonts are
    // set up.
    if (!m_zoom) CreateDemoData();
    m_v.CtrlId.Set(m_h, ORV::PropInt(m_ctrl, "nID"));
}

void Chart::CreateDemoData() {
    AddData(0, 0, 200.2);
    AddData(0, 500, 500.2);
    AddLine(0, StrWrapper("14090 AG 功出电流"), StrWrapper("mV"), ORV::Color(36, 198, 111, 255), 2);
    AddDataLF(0, 0, ORV::Color(255, 0, 0, 255));
    AddDataLF(0, 500, ORV::Color(0, 255, 0, 255));
    AddDataLF(0, 1000, ORV::Color(0, 0, 255, 255));
    AddDataLF(0, 2000, ORV::Color(0, 0, 255, 255));
    AddLineLF(0, 12, 2);
}

// ---- setters and getters ----

void Chart::SetFontColour(const ColourVar& var, const FontVar& font, const ORV::Color& colour) {
    var.Set(m_h, colour);
    // The font object carries its own colour and is what the paint code hands to the renderer, so
    // changing the variable alone would not show.
    font.Get(m_h)->SetFontColor(colour);
}

void Chart::IsYValueNum(bool numbers) {
    // Despite its name this stores a setting. On the drag chart it also decides whether
    // RecordSeries draws the value lines or the band lines, so the recorded picture cannot be
    // kept.
    m_v.YValueText.Set(m_h, numbers);
    m_v.CacheDraw.Set(m_h, false);
}

void Chart::SetZoomScale(double scale) {
    // A NaN would pass through std::clamp unchanged and spread into every gap, so it is refused;
    // finite values are brought into range, 0.5 becoming 1.
    if (!Finite(scale)) return;
    m_v.Scale.Set(m_h, std::clamp(scale, 1.0, kMaxZoom));
    m_v.CacheDraw.Set(m_h, false);
}

double Chart::GetZoomScale() { return m_v.Scale.Get(m_h); }

void Chart::SetHorOffset(double offset) {
    if (!Finite(offset)) return;
    m_v.OffsetX.Set(m_h, offset);
    m_v.CacheDraw.Set(m_h, false);
}

double Chart::GetHorOffset() { return m_v.OffsetX.Get(m_h); }
// HorizontalDrag stores this during an axis drag: the screen x where the labels end, not an
// offset.
int Chart::GetHorDocOffset() { return m_v.LastOffsetX.Get(m_h); }
int Chart::GetHorViewWidth() { return m_v.ViewWidth.Get(m_h); }

void Chart::SetTextSize(int size) {
    m_v.TextSize.Set(m_h, size);
    // The fonts took their size when they were created, so each needs the new one as well as the
    // variable.
    m_v.FontXSet.Get(m_h)->SetFontSize(size);
    m_v.FontYSet.Get(m_h)->SetFontSize(size);
}

// Redraws without clearing CacheDraw: the two axis colours passed here are used by the strips,
// which are painted outside the recorded series.
void Chart::SetLineColour(const ColourVar& var, const ORV::Color& colour) {
    var.Set(m_h, colour);
    m_ctrl.ReDraw();
}

void Chart::SetAxisFontColour(const ColourVar& var, const FontVar& font, const ORV::Color& colour) {
    SetFontColour(var, font, colour);
    m_ctrl.ReDraw();
}

void Chart::SetTipBgAndBorderColor(const ORV::Color& fill, const ORV::Color& border) {
    // No redraw is requested here, so the new colours appear with the next paint.
    m_v.TipColor.Set(m_h, fill);
    m_v.TipBorderColor.Set(m_h, border);
}

// ---- the setters of one variable ----

void Chart::SetHorLineColor(const ORV::Color& colour) { SetLineColour(m_v.HorLineColor, colour); }
void Chart::SetVerLineColor(const ORV::Color& colour) { SetLineColour(m_v.VerLineColor, colour); }
void Chart::SetHorFontColor(const ORV::Color& colour) { SetAxisFontColour(m_v.HorFontColor, m_v.FontXSet, colour); }
void Chart::SetVerFontColor(const ORV::Color& colour) { SetAxisFontColour(m_v.VerFontColor, m_v.FontYSet, colour); }
// This setter and the plain ones below only store a value that a later paint reads.
void Chart::SetScaleLineColor(const ORV::Color& colour) { m_v.YScaleLineColor.Set(m_h, colour); }
void Chart::SetXScaleLineColor(const ORV::Color& colour) { m_v.XScaleLineColor.Set(m_h, colour); }
void Chart::SetRegionColor(const ORV::Color& colour) { m_v.RegionColor.Set(m_h, colour); }
void Chart::SetLineInfoColor(const ORV::Color& colour) { m_v.LineInfoColor.Set(m_h, colour); }
void Chart::IsShowYTriangle(bool show) { m_v.ShowYTriangle.Set(m_h, show); }
void Chart::IsShowHorTickMark(bool show) { m_v.HorTickMark.Set(m_h, show); }
void Chart::IsShowVerTickMark(bool show) { m_v.VerTickMark.Set(m_h, show); }
void Chart::IsShowBrokenLineInfo(bool show) { m_v.ShowBrokenLineInfo.Set(m_h, show); }
// Matters on the zoom chart only: true makes a press in the plot pan, false makes it select a
// range, which is deleted on release. The drag chart pans either way.
void Chart::IsDragFunctionCenter(bool pans) { m_v.DragFunctionCenter.Set(m_h, pans); }
// The lasting switch for the tip. ShowTip is the passing one, set by a mouse move and cleared by
// the wheel, and DrawCenterImage needs both.
void Chart::IsShowTip(bool show) { m_v.HasTip.Set(m_h, show); }
void Chart::SetTipRectWidth(int width) { m_v.TipRectWidth.Set(m_h, width); }
void Chart::SetTipRectHeight(int height) { m_v.TipRectHeight.Set(m_h, height); }
void Chart::SetTipFillColor(const ORV::Color& colour) { m_v.TipColor.Set(m_h, colour); }
void Chart::SetTipRectBorderColor(const ORV::Color& colour) { m_v.TipBorderColor.Set(m_h, colour); }
void Chart::SetTipTimeColor(const ORV::Color& colour) { SetFontColour(m_v.TipTimeColor, m_v.FontTipSet, colour); }
void Chart::SetTipContentColor(const ORV::Color& colour) {
    SetFontColour(m_v.TipContentColor, m_v.FontTipContent, colour);
}
void Chart::SetTipContentValueColor(const ORV::Color& colour) {
    SetFontColour(m_v.TipConnectValueColor, m_v.FontTipValue, colour);
}

}  // namespace linechart
