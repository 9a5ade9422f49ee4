// The line charts' input: pan and zoom by drag, by the axes and by the wheel.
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

// ---- pan and zoom ----

// The drag keeps the mouse: its release reaches the area's up handler wherever it happens.
void Chart::Capture(const ORV::CArea& area) {
    if (!area.GetJSObject().IsNull()) m_ctrl.SetCaptureArea(ORV::CArea(area));
}

void Chart::HorizontalDrag(int x, bool onAxis) {
    if (onAxis) m_ctrl.SetCurCursor(StrWrapper("Hand"));
    double offset = std::min(0.0, static_cast<double>(x) + Dbl(m_v.MouseUpOffsetX) - Int(m_v.XAxialDownx));
    const ORV::Rect h = RectVar(m_v.HorScaleLineRect);
    const int nX = static_cast<int>(XLabels().size());
    const double xGap = Dbl(m_v.XGap);
    const double end = h.left + (nX - 1) * xGap + xGap * 0.5 + offset;
    if (nX > 0 && h.right >= end) {
        if (!Flag(m_v.FirstTimeX)) {
            Put(m_v.LastOffsetSave, CORVValue(Trunc(offset)));
            Put(m_v.FirstTimeX, CORVValue(true));
        }
        offset = Int(m_v.LastOffsetSave);
    }
    Put(m_v.OffsetX, CORVValue(offset));
    if (onAxis) Put(m_v.LastOffsetX, CORVValue(Trunc(end)));
    Put(m_v.CacheDraw, CORVValue(false));
    m_ctrl.DispatchCustomEvent(kPanEvent, static_cast<uint64_t>(static_cast<int64_t>(std::trunc(offset))), kUnused,
                               kUnused, kUnused);
}

void Chart::VerticalDrag(int y, bool onAxis) {
    m_ctrl.SetCurCursor(StrWrapper("Hand"));
    double offset = std::max(0.0, static_cast<double>(y) + Dbl(m_v.MouseUpOffsetY) - Int(m_v.YAxialDowny));
    const ORV::Rect v = RectVar(m_v.VerScaleLineRect);
    const int nY = static_cast<int>(m_zoom ? YLabelsDouble().size() : YLabelsInt().size());
    const double top = v.bottom - nY * Dbl(m_v.YGap) + offset;
    if (onAxis ? top > v.top : top >= v.top) {
        if (!Flag(m_v.FirstTimeY)) {
            Put(m_v.LastOffsetSaveY, CORVValue(Trunc(offset)));
            Put(m_v.FirstTimeY, CORVValue(true));
        }
        offset = Int(m_v.LastOffsetSaveY);
    }
    Put(m_v.OffsetY, CORVValue(offset));
    Put(m_v.CacheDraw, CORVValue(false));
}

void Chart::ImgBgMouseDown(ORV::CArea area, int x, int y) {
    Capture(area);
    if (!m_zoom || Flag(m_v.DragFunctionCenter)) {
        Put(m_v.XCanDrag, CORVValue(true));
        Put(m_v.XAxialDownx, CORVValue(x));
        Put(m_v.YCanDrag, CORVValue(true));
        Put(m_v.YAxialDowny, CORVValue(y));
        return;
    }
    Put(m_v.XCanDrag, CORVValue(false));
    Put(m_v.YCanDrag, CORVValue(false));
    Put(m_v.CenterMouseDown, CORVValue(true));
    // A selection counts only moves made since its own press.
    Put(m_v.CenterMouseMouse, CORVValue(false));
    ORV::Rect region = RectVar(m_v.RegionRect);
    region.SetLeft(x);
    region.SetRight(x);
    Put(m_v.RegionRect, CORVValue(region));
}

void Chart::ImgBgMouseMove(ORV::CArea, int x, int y) {
    Put(m_v.ShowTip, CORVValue(true));
    Put(m_v.ContentMouseDownX, CORVValue(x - Dbl(m_v.OffsetX)));
    Put(m_v.ContentMouseDownY, CORVValue(y - Dbl(m_v.OffsetY)));
    if (Flag(m_v.YCanDrag)) VerticalDrag(y, false);
    if (Flag(m_v.XCanDrag)) HorizontalDrag(x, false);
    if (m_zoom && !Flag(m_v.DragFunctionCenter) && Flag(m_v.CenterMouseDown)) {
        Put(m_v.CenterMouseMouse, CORVValue(true));
        ORV::Rect region = RectVar(m_v.RegionRect);
        region.SetRight(x);
        Put(m_v.RegionRect, CORVValue(region));
    }
    m_ctrl.ReDraw();
}

void Chart::DeleteRange() {
    const ORV::Rect region = RectVar(m_v.RegionRect);
    const double lo = std::min(region.left, region.right), hi = std::max(region.left, region.right);
    for (ChartLine& line : Lines()) {
        std::vector<ChartPoint>& points = line.points;
        double removed = 0;
        size_t kept = 0;
        for (size_t j = 0; j < points.size(); ++j) {
            const double x = line.ScreenX(points[j]);
            if (lo <= x && x <= hi) {
                ++removed;
                continue;
            }
            if (x > hi) points[j].offset -= removed;  // seconds: one per slot removed
            points[kept++] = points[j];
        }
        points.resize(kept);
        line.blocks.clear();
    }
}

void Chart::ImgBgMouseUp(ORV::CArea, int, int) {
    if (!m_zoom || Flag(m_v.DragFunctionCenter)) {
        Put(m_v.XCanDrag, CORVValue(false));
        Put(m_v.MouseUpOffsetX, Var(m_v.OffsetX));
        Put(m_v.YCanDrag, CORVValue(false));
        Put(m_v.MouseUpOffsetY, Var(m_v.OffsetY));
        m_ctrl.SetCurCursor(StrWrapper("Arrow"));
        Put(m_v.CacheDraw, CORVValue(true));
        return;
    }
    const bool moved = Flag(m_v.CenterMouseDown) && Flag(m_v.CenterMouseMouse);
    if (moved) DeleteRange();
    Put(m_v.CenterMouseMouse, CORVValue(false));
    Put(m_v.RegionRect, CORVValue(ORV::Rect(0, 0, 0, 0)));
    Put(m_v.CenterMouseDown, CORVValue(false));
    if (moved) Put(m_v.CacheDraw, CORVValue(false));
    m_ctrl.ReDraw();
}

void Chart::OnAxisXMouseDown(ORV::CArea area, int x, int) {
    Capture(area);
    Put(m_v.XCanDrag, CORVValue(true));
    Put(m_v.XAxialDownx, CORVValue(x));
}

void Chart::OnAxisXMouseMove(ORV::CArea, int x, int) {
    if (!Flag(m_v.XCanDrag)) return;
    HorizontalDrag(x, true);
    m_ctrl.ReDraw();
}

void Chart::OnAxisXMouseUp(ORV::CArea, int, int) {
    Put(m_v.XCanDrag, CORVValue(false));
    Put(m_v.MouseUpOffsetX, Var(m_v.OffsetX));
    m_ctrl.SetCurCursor(StrWrapper("Arrow"));
    Put(m_v.CacheDraw, CORVValue(true));
}

void Chart::OnAxisYMouseDown(ORV::CArea area, int, int y) {
    Capture(area);
    Put(m_v.YCanDrag, CORVValue(true));
    Put(m_v.YAxialDowny, CORVValue(y));
}

void Chart::OnAxisYMouseMove(ORV::CArea, int, int y) {
    if (!Flag(m_v.YCanDrag)) return;
    VerticalDrag(y, true);
    m_ctrl.ReDraw();
}

void Chart::OnAxisYMouseUp(ORV::CArea, int, int) {
    Put(m_v.YCanDrag, CORVValue(false));
    Put(m_v.MouseUpOffsetY, Var(m_v.OffsetY));
    m_ctrl.SetCurCursor(StrWrapper("Arrow"));
    Put(m_v.CacheDraw, CORVValue(true));
}

void Chart::OnBgWheelEvent(ORV::CArea, int x, int, int y, int delta) {
    Put(m_v.FirstTimeX, CORVValue(false));
    Put(m_v.FirstTimeY, CORVValue(false));
    Put(m_v.ShowTip, CORVValue(false));
    const bool in = delta > 0;
    double offX = Dbl(m_v.OffsetX), offY = Dbl(m_v.OffsetY), scale = Dbl(m_v.Scale), yh = Dbl(m_v.YGapHundred);
    const ORV::Rect h = RectVar(m_v.HorScaleLineRect), v = RectVar(m_v.VerScaleLineRect);
    const double dx = (x - h.left - offX) * 0.2, dy = (y - h.top - offY) * 0.2;
    // One step of one axis; a step that would leave [1, kMaxZoom] leaves the axis as it is.
    auto step = [in](double& factor, double& offset, double d) {
        const double next = in ? factor * kWheelStep : factor / kWheelStep;
        if (next < 1.0 || next > kMaxZoom) return;
        factor = next;
        offset = in ? offset - d : offset + d / kWheelStep;
    };
    const bool overV = v.PtInRect(x, y, true), overH = h.PtInRect(x, y, true);
    if (overV) {
        step(yh, offY, dy);
    } else if (overH) {
        step(scale, offX, dx);
    } else {
        if (!m_zoom && !Flag(m_v.YValueText)) return;
        step(yh, offY, dy);
        step(scale, offX, dx);
    }
    Put(m_v.MouseUpOffsetX, CORVValue(offX));
    Put(m_v.MouseUpOffsetY, CORVValue(offY));
    if (offX > 0 || offY < 0) {
        yh = 1.0;
        scale = 1.0;
        offX = 0.0;
        offY = 0.0;
    }
    Put(m_v.YGapHundred, CORVValue(yh));
    Put(m_v.Scale, CORVValue(scale));
    Put(m_v.OffsetX, CORVValue(offX));
    Put(m_v.OffsetY, CORVValue(offY));
    SetYValueByData();
    Put(m_v.CacheDraw, CORVValue(false));
    m_ctrl.ReDraw();
    m_ctrl.DispatchCustomEvent(kZoomEvent, static_cast<uint64_t>(static_cast<int64_t>(scale)),
                               static_cast<uint64_t>(static_cast<int64_t>(yh)), kUnused, kUnused);
}

void Chart::mouseUp(int x, int y) {
    if (ORV::CCtrlBase* control = m_ctrl.GetCtrlBaseWithFlag()) control->mouseUp(x, y);
    Put(m_v.XCanDrag, CORVValue(false));
    Put(m_v.YCanDrag, CORVValue(false));
    m_ctrl.SetCurCursor(StrWrapper("Arrow"));
    if (!m_zoom || Flag(m_v.DragFunctionCenter)) Put(m_v.CacheDraw, CORVValue(true));
}

}  // namespace linechart
