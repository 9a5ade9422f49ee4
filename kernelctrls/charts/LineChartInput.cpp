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

// The offset is worked out afresh from the press at each move rather than accumulated, and it
// never goes above 0, so the first label cannot be pulled right of its origin. With a stored
// offset of -50, a press at 200 and the pointer at 170 it becomes -80. The caller redraws.
void Chart::HorizontalDrag(int x, bool onAxis) {
    if (onAxis) m_ctrl.SetCurCursor(StrWrapper("Hand"));
    double offset = std::min(0.0, static_cast<double>(x) + m_v.MouseUpOffsetX.Get(m_h) - m_v.XAxialDownx.Get(m_h));
    const ORV::Rect h = m_v.HorScaleLineRect.Get(m_h);
    const int nX = static_cast<int>(XLabels().size());
    const double xGap = m_v.XGap.Get(m_h);
    const double end = h.left + (nX - 1) * xGap + xGap * 0.5 + offset;
    // The labels' end, half a gap past the last one, has come inside the strip. The first offset
    // to get there is saved and replaces later ones until FirstTimeX is cleared. With left 0,
    // right 400, 11 labels and a gap of 50 the end is 525 + offset, so if -130 is saved, a pull to
    // -200 still gives -130.
    if (nX > 0 && h.right >= end) {
        if (!m_v.FirstTimeX.Get(m_h)) {
            m_v.LastOffsetSave.Set(m_h, Trunc(offset));
            m_v.FirstTimeX.Set(m_h, true);
        }
        offset = m_v.LastOffsetSave.Get(m_h);
    }
    m_v.OffsetX.Set(m_h, offset);
    if (onAxis) m_v.LastOffsetX.Set(m_h, Trunc(end));
    m_v.CacheDraw.Set(m_h, false);
    // Converting a negative double straight to an unsigned type is undefined, so the offset passes
    // through int64_t first.
    m_ctrl.DispatchCustomEvent(kPanEvent, static_cast<uint64_t>(static_cast<int64_t>(std::trunc(offset))), kUnused,
                               kUnused, kUnused);
}

// The counterpart of HorizontalDrag for an axis that grows upwards: the offset never falls below
// 0, and the limit is held through FirstTimeY. It sends no event.
void Chart::VerticalDrag(int y, bool onAxis) {
    m_ctrl.SetCurCursor(StrWrapper("Hand"));
    double offset = std::max(0.0, static_cast<double>(y) + m_v.MouseUpOffsetY.Get(m_h) - m_v.YAxialDowny.Get(m_h));
    const ORV::Rect v = m_v.VerScaleLineRect.Get(m_h);
    const int nY = static_cast<int>(m_zoom ? YLabelsDouble().size() : YLabelsInt().size());
    const double top = v.bottom - nY * m_v.YGap.Get(m_h) + offset;
    // An axis drag is held slightly later than a plot drag. With v.top at 0 and top equal to -200
    // + offset, the plot stops from offset 200, the axis only beyond it.
    if (onAxis ? top > v.top : top >= v.top) {
        if (!m_v.FirstTimeY.Get(m_h)) {
            m_v.LastOffsetSaveY.Set(m_h, Trunc(offset));
            m_v.FirstTimeY.Set(m_h, true);
        }
        offset = m_v.LastOffsetSaveY.Get(m_h);
    }
    m_v.OffsetY.Set(m_h, offset);
    m_v.CacheDraw.Set(m_h, false);
}

void Chart::ImgBgMouseDown(ORV::CArea area, int x, int y) {
    Capture(area);
    if (!m_zoom || m_v.DragFunctionCenter.Get(m_h)) {
        m_v.XCanDrag.Set(m_h, true);
        m_v.XAxialDownx.Set(m_h, x);
        m_v.YCanDrag.Set(m_h, true);
        m_v.YAxialDowny.Set(m_h, y);
        return;
    }
    // The press starts a selection along x here, so a pan must not run beside it.
    m_v.XCanDrag.Set(m_h, false);
    m_v.YCanDrag.Set(m_h, false);
    m_v.CenterMouseDown.Set(m_h, true);
    // A selection counts only moves made since its own press.
    m_v.CenterMouseMouse.Set(m_h, false);
    ORV::Rect region = m_v.RegionRect.Get(m_h);
    region.SetLeft(x);
    region.SetRight(x);
    m_v.RegionRect.Set(m_h, region);
}

void Chart::ImgBgMouseMove(ORV::CArea, int x, int y) {
    m_v.ShowTip.Set(m_h, true);
    // Kept relative to the content; DrawTip adds OffsetX back to get the screen position.
    m_v.ContentMouseDownX.Set(m_h, x - m_v.OffsetX.Get(m_h));
    m_v.ContentMouseDownY.Set(m_h, y - m_v.OffsetY.Get(m_h));
    if (m_v.YCanDrag.Get(m_h)) VerticalDrag(y, false);
    if (m_v.XCanDrag.Get(m_h)) HorizontalDrag(x, false);
    if (m_zoom && !m_v.DragFunctionCenter.Get(m_h) && m_v.CenterMouseDown.Get(m_h)) {
        m_v.CenterMouseMouse.Set(m_h, true);
        ORV::Rect region = m_v.RegionRect.Get(m_h);
        region.SetRight(x);
        m_v.RegionRect.Set(m_h, region);
    }
    m_ctrl.ReDraw();
}

// Removes the points whose screen x lies in the selection, both edges included, and closes the gap
// it leaves. If the points at offsets 1 and 2 out of 0 to 4 are removed, those at 3 and 4 move to
// 1 and 2. Points left of the selection keep their offsets.
void Chart::DeleteRange() {
    const ORV::Rect region = m_v.RegionRect.Get(m_h);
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
        // The blocks hold value ranges over the old point indexes, so they are stale once points
        // have moved.
        line.blocks.clear();
    }
}

void Chart::ImgBgMouseUp(ORV::CArea, int, int) {
    if (!m_zoom || m_v.DragFunctionCenter.Get(m_h)) {
        m_v.XCanDrag.Set(m_h, false);
        // The next press adds its movement to this value, so a second drag continues where this
        // one ended.
        m_v.MouseUpOffsetX.Set(m_h, m_v.OffsetX.Get(m_h));
        m_v.YCanDrag.Set(m_h, false);
        m_v.MouseUpOffsetY.Set(m_h, m_v.OffsetY.Get(m_h));
        m_ctrl.SetCurCursor(StrWrapper("Arrow"));
        m_v.CacheDraw.Set(m_h, true);
        return;
    }
    // A click without a move deletes nothing.
    const bool moved = m_v.CenterMouseDown.Get(m_h) && m_v.CenterMouseMouse.Get(m_h);
    if (moved) DeleteRange();
    m_v.CenterMouseMouse.Set(m_h, false);
    m_v.RegionRect.Set(m_h, ORV::Rect(0, 0, 0, 0));
    m_v.CenterMouseDown.Set(m_h, false);
    if (moved) m_v.CacheDraw.Set(m_h, false);
    m_ctrl.ReDraw();
}

void Chart::OnAxisXMouseDown(ORV::CArea area, int x, int) {
    Capture(area);
    m_v.XCanDrag.Set(m_h, true);
    m_v.XAxialDownx.Set(m_h, x);
}

void Chart::OnAxisXMouseMove(ORV::CArea, int x, int) {
    if (!m_v.XCanDrag.Get(m_h)) return;
    HorizontalDrag(x, true);
    m_ctrl.ReDraw();
}

void Chart::OnAxisXMouseUp(ORV::CArea, int, int) {
    m_v.XCanDrag.Set(m_h, false);
    m_v.MouseUpOffsetX.Set(m_h, m_v.OffsetX.Get(m_h));
    m_ctrl.SetCurCursor(StrWrapper("Arrow"));
    m_v.CacheDraw.Set(m_h, true);
}

void Chart::OnAxisYMouseDown(ORV::CArea area, int, int y) {
    Capture(area);
    m_v.YCanDrag.Set(m_h, true);
    m_v.YAxialDowny.Set(m_h, y);
}

void Chart::OnAxisYMouseMove(ORV::CArea, int, int y) {
    if (!m_v.YCanDrag.Get(m_h)) return;
    VerticalDrag(y, true);
    m_ctrl.ReDraw();
}

void Chart::OnAxisYMouseUp(ORV::CArea, int, int) {
    m_v.YCanDrag.Set(m_h, false);
    m_v.MouseUpOffsetY.Set(m_h, m_v.OffsetY.Get(m_h));
    m_ctrl.SetCurCursor(StrWrapper("Arrow"));
    m_v.CacheDraw.Set(m_h, true);
}

void Chart::OnBgWheelEvent(ORV::CArea, int x, int, int y, int delta) {
    // The saved drag limits belong to the old scale, so the next drag has to find them again.
    m_v.FirstTimeX.Set(m_h, false);
    m_v.FirstTimeY.Set(m_h, false);
    m_v.ShowTip.Set(m_h, false);
    const bool in = delta > 0;
    double offX = m_v.OffsetX.Get(m_h), offY = m_v.OffsetY.Get(m_h);
    double scale = m_v.Scale.Get(m_h), yh = m_v.YGapHundred.Get(m_h);
    const ORV::Rect h = m_v.HorScaleLineRect.Get(m_h), v = m_v.VerScaleLineRect.Get(m_h);
    // 0.2 is kWheelStep - 1, which keeps the content under the pointer in place. For a pointer 100
    // pixels from the content's origin, zooming in moves the offset by -20 and the distance
    // becomes 120; zooming out moves it by 16.7 and leaves 83.3.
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
        if (!m_zoom && !m_v.YValueText.Get(m_h)) return;
        step(yh, offY, dy);
        step(scale, offX, dx);
    }
    m_v.MouseUpOffsetX.Set(m_h, offX);
    m_v.MouseUpOffsetY.Set(m_h, offY);
    // Zooming out has pulled the content past its origin on one axis, so both axes return to the
    // unzoomed state. An offX of -10 moved by 16.7 ends at 6.7 and triggers this.
    if (offX > 0 || offY < 0) {
        yh = 1.0;
        scale = 1.0;
        offX = 0.0;
        offY = 0.0;
    }
    m_v.YGapHundred.Set(m_h, yh);
    m_v.Scale.Set(m_h, scale);
    m_v.OffsetX.Set(m_h, offX);
    m_v.OffsetY.Set(m_h, offY);
    SetYValueByData();
    m_v.CacheDraw.Set(m_h, false);
    m_ctrl.ReDraw();
    m_ctrl.DispatchCustomEvent(kZoomEvent, static_cast<uint64_t>(static_cast<int64_t>(scale)),
                               static_cast<uint64_t>(static_cast<int64_t>(yh)), kUnused, kUnused);
}

void Chart::mouseUp(int x, int y) {
    if (ORV::CCtrlBase* control = m_ctrl.GetCtrlBaseWithFlag()) control->mouseUp(x, y);
    m_v.XCanDrag.Set(m_h, false);
    m_v.YCanDrag.Set(m_h, false);
    m_ctrl.SetCurCursor(StrWrapper("Arrow"));
    if (!m_zoom || m_v.DragFunctionCenter.Get(m_h)) m_v.CacheDraw.Set(m_h, true);
}

}  // namespace linechart
