#include "Pending.h"

#include <utility>
#include <vector>

#include "Area.h"
#include "Resize.h"
#include "Control.h"
#include "Layout.h"
#include "LongList.h"
#include "Skin.h"

namespace orvengine {

namespace {

// Settling runs handlers that may ask for layouts again; each round lays out what the previous
// one's handlers asked for. A handler that asks on every round ends the settling here: its
// request waits for the next paint or read. A whole-window layout runs in the first round only
// (one per paint, as a window asked to be laid out again from a "resize" handler waits for the
// next).
constexpr int kMaxRounds = 8;

int g_settleDepth = 0;

// The open batches, and the layouts they hold back: the control's handle, and whether only its
// areas are to be laid out.
int g_batchDepth = 0;
std::vector<std::pair<ORV::ORVJSObject, bool>> g_batched;

void Settle(SkinWindow* window, bool whole);

bool AncestorPendingWhole(const Control* control) {
    for (const Control* up = control->parent; up; up = up->parent)
        if (up->layoutPending) return true;
    return false;
}

// One round: every pending control whose ancestors are not pending themselves (their pass
// covers it), in the order they asked.
void LayOutPending(SkinWindow* window, LayoutChanges& changes) {
    std::vector<ORV::ORVJSObject> pending = std::move(window->pendingLayouts);
    window->pendingLayouts.clear();
    std::vector<Control*> run;
    for (const ORV::ORVJSObject& handle : pending) {
        Control* control = FindControl(handle);
        if (!control || !(control->layoutPending || control->areaLayoutPending)) continue;
        if (!AncestorPendingWhole(control)) run.push_back(control);
    }
    std::vector<std::pair<ORV::ORVJSObject, bool>> order;  // handle, whole subtree
    for (Control* control : run) order.emplace_back(control->handle, control->layoutPending);
    for (const ORV::ORVJSObject& handle : pending)
        if (Control* control = FindControl(handle)) control->layoutPending = control->areaLayoutPending = false;
    for (const auto& [handle, whole] : order) {
        Control* control = FindControl(handle);
        if (!control) continue;
        if (whole) RelayoutControl(control, &changes);
        else LayoutAreas(control, &changes);
    }
}

// The layout that a control with a live rectangle (or one outside any window) gets at once.
void LayOutNow(Control* control, bool areasOnly) {
    LayoutChanges changes;
    if (areasOnly) LayoutAreas(control, &changes);
    else RelayoutControl(control, &changes);
    SendResizeEvents(changes);
}

void HoldForBatch(const Control* control, bool areasOnly) {
    for (auto& [handle, onlyAreas] : g_batched)
        if (handle == control->handle) {
            onlyAreas = onlyAreas && areasOnly;
            return;
        }
    g_batched.emplace_back(control->handle, areasOnly);
}

// Runs what the batches held back (each may ask for more, which runs at once or is held again).
void RunBatched() {
    while (!g_batched.empty()) {
        std::vector<std::pair<ORV::ORVJSObject, bool>> held = std::move(g_batched);
        g_batched.clear();
        for (const auto& [handle, areasOnly] : held)
            if (Control* control = FindControl(handle)) LayOutNow(control, areasOnly);
    }
}

void ClearPending(SkinWindow* window) {
    for (const ORV::ORVJSObject& handle : window->pendingLayouts)
        if (Control* control = FindControl(handle)) control->layoutPending = control->areaLayoutPending = false;
    window->pendingLayouts.clear();
}

}  // namespace

void RequestLayout(Control* control, bool areasOnly) {
    if (!control) return;
    SkinWindow* window = WindowOf(control);
    if (!window || control->holdsRectPointer) {
        if (g_batchDepth > 0)
            HoldForBatch(control, areasOnly);
        else
            LayOutNow(control, areasOnly);
        return;
    }
    window->needDraw = true;
    if (control->layoutPending || (areasOnly && control->areaLayoutPending)) return;
    if (!control->areaLayoutPending) window->pendingLayouts.push_back(control->handle);
    (areasOnly ? control->areaLayoutPending : control->layoutPending) = true;
}

void NoteLayoutChange(Control* control) {
    if (!control) return;
    ++control->layoutVersion;
    if (WindowOf(control)) RequestLayout(control, false);
}

void NoteLayoutChangeOf(const ORV::ORVJSObject& controlOrArea) {
    if (Control* control = FindControl(controlOrArea)) return NoteLayoutChange(control);
    if (Area* area = FindArea(controlOrArea)) {
        area->NoteChange();  // a long flow holding it places it again
        GiveChangedFlowAdvance(area);
        NoteLayoutChange(area->owner);
    }
}

void BeginLayoutBatch() { ++g_batchDepth; }

void EndLayoutBatch() {
    if (--g_batchDepth == 0) RunBatched();
}

void SettleLayout(SkinWindow* window) { Settle(window, false); }
void SettleWindowLayout(SkinWindow* window) { Settle(window, true); }

namespace {

void Settle(SkinWindow* window, bool whole) {
    RunBatched();  // what is read or painted next sees the batch's changes
    if (!window || g_settleDepth >= kMaxRounds) return;
    const ORV::ORVJSObject handle = window->handle;
    ++g_settleDepth;
    for (int round = 0; round < kMaxRounds; ++round) {
        if (!(window = FindWindow(handle))) break;
        LayoutChanges changes;
        if (whole && round == 0 && window->needLayout) {
            ClearPending(window);  // the whole window's pass places every control
            LayoutWindow(window, &changes);
        } else if (!window->pendingLayouts.empty()) {
            LayOutPending(window, changes);
        } else {
            break;
        }
        SendResizeEvents(changes);
    }
    --g_settleDepth;
}

}  // namespace

void SettleLayoutOf(const Control* control) {
    if (control) SettleLayout(WindowOf(control));
}

void SettleLayoutOf(const ORV::ORVJSObject& controlOrArea) {
    if (const Control* control = FindControl(controlOrArea)) return SettleLayoutOf(control);
    if (const Area* area = FindArea(controlOrArea)) SettleLayoutOf(area->owner);
}

bool LayoutPending(const Control* control) {
    if (!control) return false;
    return control->layoutPending || control->areaLayoutPending || AncestorPendingWhole(control);
}

}  // namespace orvengine
