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
    Put(m_v.GapTimeJson, CORVValue(Prop("nGapTime").AsInt()));
    Put(m_v.YGapJson, CORVValue(Prop("nYGap").AsInt()));
    // The drag chart computes its two densities from the strips at every re-layout.
    if (m_zoom) {
        Put(m_v.GapTimeMinJson, CORVValue(Prop("nGapTimeMin").AsDouble()));
        Put(m_v.YGapHundredJson, CORVValue(Prop("nYGapHundred").AsInt()));
    }
    Put(m_v.HorLineHeightJson, CORVValue(Prop("iHorLineHeight").AsInt()));
    Put(m_v.VerLineWidthJson, CORVValue(Prop("iVerLineWidth").AsInt()));
    if (m_zoom)
        Put(m_v.YStartNumJson, CORVValue(Prop("dYStartNum").AsDouble()));
    else
        Put(m_v.YStartNumJson, CORVValue(Prop("sYStartNum").AsString()));
}

void Chart::ReSize() {
    m_ctrl.GetCtrlBase()->ReSize(true);
    Put(m_v.CacheDraw, CORVValue(false));
    RefreshCopies();
    SetYAxesLabel(YStart(), Int(m_v.YGapJson));
    const ORV::CArea ver = m_ctrl.GetArea(StrWrapper("VerScaleLine"), kAreaChild);
    const ORV::CArea hor = m_ctrl.GetArea(StrWrapper("HorScaleLine"), kAreaChild);
    const ORV::Rect v = ver.GetRect(ver.GetJSObject());
    const ORV::Rect h = hor.GetRect(hor.GetJSObject());
    Put(m_v.VerScaleLineRect, CORVValue(v));
    Put(m_v.HorScaleLineRect, CORVValue(h));
    ORV::Rect clip;
    if (m_zoom) {
        const double unit = Dbl(m_v.YGapUnitNum);
        if (unit != 0) {
            const double labels = static_cast<double>(YLabelsDouble().size());
            clip.SetTo(v.left, Trunc(v.bottom - (labels - 1) * (Dbl(m_v.YGapJson) / unit * Dbl(m_v.YGapHundredJson)) - 6),
                       v.right, 0);
            clip.SetHeight(v.GetHeight() + 5);
            Put(m_v.ClipRect, CORVValue(clip));
        }
    } else {
        clip.SetTo(v.left, v.top, v.right, v.top);
        clip.SetHeight(Trunc(v.GetHeight() + Prop("nYGapHundred").AsDouble()));
        Put(m_v.ClipRect, CORVValue(clip));
    }
    Put(m_v.ViewWidth, CORVValue(h.GetWidth()));
    if (!m_zoom) {
        // Fit the labels into the strips; a zero count, gap or strip keeps the last density.
        const int nx = Prop("nXLabel").AsInt(), ny = Prop("nYLabel").AsInt(), gy = Prop("nYGap").AsInt();
        const double gx = Prop("nGapTime").AsDouble();
        if (nx != 0 && gx != 0 && Finite(gx)) {
            const double pixels = (h.GetWidth() / nx) / gx;
            PutProp("nGapTimeMin", CORVValue(pixels));
            Put(m_v.GapTimeMinJson, CORVValue(pixels));
        }
        if (ny != 0 && gy / 100 != 0) {
            const int pixels = (v.GetHeight() / ny) / (gy / 100);
            PutProp("nYGapHundred", CORVValue(pixels));
            Put(m_v.YGapHundredJson, CORVValue(pixels));
        }
    }
    ORV::ORVArray& triangle = Triangle();
    triangle.clear();
    const int lw = Int(m_v.LineWidth);
    triangle.push_back(CORVValue(ORV::Point(v.right - lw, v.top + 10)));
    triangle.push_back(CORVValue(ORV::Point(v.right - lw, v.top + 20)));
    triangle.push_back(CORVValue(ORV::Point(v.right - lw - 6, v.top + 20)));
    SetYValueByData();
}

void Chart::OnBgFinishCreate() {
    Put(m_v.HorLineColor, CORVValue(Prop("horLineColor").AsColor()));
    Put(m_v.VerLineColor, CORVValue(Prop("verLineColor").AsColor()));
    Put(m_v.HorFontColor, CORVValue(Prop("sHorFontColor").AsColor()));
    Put(m_v.VerFontColor, CORVValue(Prop("sVerFontColor").AsColor()));
    Put(m_v.TextSize, CORVValue(Prop("nTextSize").AsInt()));
    Put(m_v.StartTimeJson, CORVValue(Prop("sStartTime").AsString()));
    if (m_zoom) {
        Put(m_v.GapUnitMin, CORVValue(Prop("bSetXGapUnitMin").AsBool()));
        Put(m_v.YGapUnitNum, CORVValue(Prop("nYGapUnitNum").AsInt()));
        Put(m_v.DragFunctionCenter, CORVValue(Prop("bDragFunctionCenter").AsBool()));
        Put(m_v.RegionColor, CORVValue(Prop("sRegionColor").AsColor()));
        Put(m_v.ShowBrokenLineInfo, CORVValue(Prop("bShowBrokenLineInfo").AsBool()));
        Put(m_v.YScaleLineColor, CORVValue(Prop("YScaleLineColor").AsColor()));
        Put(m_v.XScaleLineColor, CORVValue(Prop("XScaleLineColor").AsColor()));
        Put(m_v.YStartNumJson, CORVValue(Prop("dYStartNum").AsDouble()));
    } else {
        Put(m_v.YStartNumJson, CORVValue(Prop("sYStartNum").AsString()));
    }
    Put(m_v.YGapJson, CORVValue(Prop("nYGap").AsInt()));
    SetYAxesLabel(YStart(), m_zoom ? Prop("nYGap").AsDouble() : Prop("nYGap").AsInt());
    Put(m_v.GapTimeJson, CORVValue(Prop("nGapTime").AsInt()));
    Put(m_v.HorLineHeightJson, CORVValue(Prop("iHorLineHeight").AsInt()));
    Put(m_v.VerLineWidthJson, CORVValue(Prop("iVerLineWidth").AsInt()));
    SetXLabels(Prop("sStartTime").AsString().ToStdString(), Prop("nGapTime").AsInt());
    // The drag chart takes its densities from the strips at the first re-layout.
    if (m_zoom) {
        Put(m_v.GapTimeMinJson, CORVValue(Prop("nGapTimeMin").AsDouble()));
        Put(m_v.YGapHundredJson, CORVValue(Prop("nYGapHundred").AsInt()));
    }
    const double divisor = m_zoom ? Dbl(m_v.YGapUnitNum) : 100.0;
    const double gy = m_zoom ? Prop("nYGap").AsDouble() : Prop("nYGap").AsInt();
    if (divisor != 0)
        Put(m_v.YGap, CORVValue(Trunc(gy / divisor * Prop("nYGapHundred").AsDouble() * Dbl(m_v.YGapHundred))));
    Put(m_v.XGap, CORVValue(Trunc(Prop("nGapTime").AsDouble() * Prop("nGapTimeMin").AsDouble() * Dbl(m_v.Scale))));
    const StrWrapper family("微软雅黑");
    struct FontSetup {
        int font, size, colour, horDrag, horZoom;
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
        if (f.font < 0) continue;
        ORV::ORVFont& font = Font(f.font);
        font.SetTo(family, Int(f.size), 0, 0, 0, 255, true, false, false, false, m_zoom ? f.horZoom : f.horDrag, 1);
        font.SetFontColor(Col(f.colour));
    }
    if (!m_zoom) CreateDemoData();
    Put(m_v.CtrlId, CORVValue(Prop("nID").AsInt()));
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

void Chart::SetColour(int var, const ORV::Color& colour) { Put(var, CORVValue(colour)); }

void Chart::SetFontColour(int var, int font, const ORV::Color& colour) {
    Put(var, CORVValue(colour));
    Font(font).SetFontColor(colour);
}

void Chart::SetFlag(int var, bool flag) { Put(var, CORVValue(flag)); }
void Chart::SetInt(int var, int value) { Put(var, CORVValue(value)); }

void Chart::IsYValueNum(bool numbers) {
    Put(m_v.YValueText, CORVValue(numbers));
    Put(m_v.CacheDraw, CORVValue(false));
}

void Chart::SetZoomScale(double scale) {
    if (!Finite(scale)) return;
    Put(m_v.Scale, CORVValue(std::clamp(scale, 1.0, kMaxZoom)));
    Put(m_v.CacheDraw, CORVValue(false));
}

double Chart::GetZoomScale() { return Dbl(m_v.Scale); }

void Chart::SetHorOffset(double offset) {
    if (!Finite(offset)) return;
    Put(m_v.OffsetX, CORVValue(offset));
    Put(m_v.CacheDraw, CORVValue(false));
}

double Chart::GetHorOffset() { return Dbl(m_v.OffsetX); }
int Chart::GetHorDocOffset() { return Int(m_v.LastOffsetX); }
int Chart::GetHorViewWidth() { return Int(m_v.ViewWidth); }

void Chart::SetTextSize(int size) {
    Put(m_v.TextSize, CORVValue(size));
    Font(m_v.FontXSet).SetFontSize(size);
    Font(m_v.FontYSet).SetFontSize(size);
}

void Chart::SetLineColour(int var, const ORV::Color& colour) {
    Put(var, CORVValue(colour));
    m_ctrl.ReDraw();
}

void Chart::SetAxisFontColour(int var, int font, const ORV::Color& colour) {
    SetFontColour(var, font, colour);
    m_ctrl.ReDraw();
}

void Chart::SetTipBgAndBorderColor(const ORV::Color& fill, const ORV::Color& border) {
    Put(m_v.TipColor, CORVValue(fill));
    Put(m_v.TipBorderColor, CORVValue(border));
}

// ---- the setters of one variable ----

void Chart::SetHorLineColor(const ORV::Color& colour) { SetLineColour(m_v.HorLineColor, colour); }
void Chart::SetVerLineColor(const ORV::Color& colour) { SetLineColour(m_v.VerLineColor, colour); }
void Chart::SetHorFontColor(const ORV::Color& colour) { SetAxisFontColour(m_v.HorFontColor, m_v.FontXSet, colour); }
void Chart::SetVerFontColor(const ORV::Color& colour) { SetAxisFontColour(m_v.VerFontColor, m_v.FontYSet, colour); }
void Chart::SetScaleLineColor(const ORV::Color& colour) { SetColour(m_v.YScaleLineColor, colour); }
void Chart::SetXScaleLineColor(const ORV::Color& colour) { SetColour(m_v.XScaleLineColor, colour); }
void Chart::SetRegionColor(const ORV::Color& colour) { SetColour(m_v.RegionColor, colour); }
void Chart::SetLineInfoColor(const ORV::Color& colour) { SetColour(m_v.LineInfoColor, colour); }
void Chart::IsShowYTriangle(bool show) { SetFlag(m_v.ShowYTriangle, show); }
void Chart::IsShowHorTickMark(bool show) { SetFlag(m_v.HorTickMark, show); }
void Chart::IsShowVerTickMark(bool show) { SetFlag(m_v.VerTickMark, show); }
void Chart::IsShowBrokenLineInfo(bool show) { SetFlag(m_v.ShowBrokenLineInfo, show); }
void Chart::IsDragFunctionCenter(bool pans) { SetFlag(m_v.DragFunctionCenter, pans); }
void Chart::IsShowTip(bool show) { SetFlag(m_v.HasTip, show); }
void Chart::SetTipRectWidth(int width) { SetInt(m_v.TipRectWidth, width); }
void Chart::SetTipRectHeight(int height) { SetInt(m_v.TipRectHeight, height); }
void Chart::SetTipFillColor(const ORV::Color& colour) { SetColour(m_v.TipColor, colour); }
void Chart::SetTipRectBorderColor(const ORV::Color& colour) { SetColour(m_v.TipBorderColor, colour); }
void Chart::SetTipTimeColor(const ORV::Color& colour) { SetFontColour(m_v.TipTimeColor, m_v.FontTipSet, colour); }
void Chart::SetTipContentColor(const ORV::Color& colour) {
    SetFontColour(m_v.TipContentColor, m_v.FontTipContent, colour);
}
void Chart::SetTipContentValueColor(const ORV::Color& colour) {
    SetFontColour(m_v.TipConnectValueColor, m_v.FontTipValue, colour);
}

}  // namespace linechart
