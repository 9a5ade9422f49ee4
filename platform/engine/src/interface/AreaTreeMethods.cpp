// Methods of the area wrapper on the area tree (children, clones, deletions), its scrolling, the
// control bound to it and its scroll bars. Each acts on the area the wrapper names; the owner
// handle is not needed to find it. A wrapper that names nothing does nothing and answers empty.
#include <algorithm>
#include <memory>
#include <unordered_map>

#include "Area.h"
#include "Control.h"
#include "Graphic.h"
#include "Scrolling.h"
#include "Skin.h"
#include "WrapperAccess.h"
#include "LongList.h"
#include "Pending.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

using orvengine::Area;
using orvengine::Control;
using orvengine::FindArea;
using orvengine::FindControl;

namespace {

// Written by SetEngineTestState and read by scripts through CORVRes::IsTestState.
bool g_testState = false;

// Null gives a wrapper that names nothing, so callers can pass on a failed lookup as it is.
ORV::CArea AreaWrapper(const Area* area) {
    ORV::CArea result;
    if (area) orvengine::WrapperAccess::SetHandle(result, area->handle);
    return result;
}

ORV::CCtrlBase ControlWrapper(const Control* control) {
    return control ? ORV::CCtrlBase(control->handle) : ORV::CCtrlBase();
}

// Reads the area's owner, so it has to be given an area that still exists, which here is the
// parent and not the removed child.
void MarkLayout(const Area* area) { orvengine::NoteLayoutChange(area->owner); }

// Deletes one listed entry; the area goes when it has no other entry.
void DeleteEntry(Area* parent, int index) {
    // A null answer means that there is no area to destroy.
    Area* child = parent->RemoveListedAt(index);
    if (!child) return;
    MarkLayout(parent);
    orvengine::DestroyDetached(child);
}

}  // namespace

namespace ORV {

// ---- the tree ----

int CArea::GetChildAreaCount(const ORVJSObject&) const {
    Area* area = FindArea(m_handle);
    return area ? area->ListedCount() : 0;
}

// Gives the range of listed children that meet the rectangle. When no flow span can be found, the
// range is the whole list, so the caller may get too many children but misses none. Both out
// pointers may be null.
void CArea::GetChildAreasInRect(const ORVJSObject&, const Rect& rect, int* first, int* count) const {
    int from = 0, number = 0;
    Area* area = FindArea(m_handle);
    if (area) orvengine::SettleLayoutOf(area->owner);
    // Looked up again because the layouts that just ran may have destroyed the area.
    if ((area = FindArea(m_handle))) {
        number = area->ListedCount();
        orvengine::FlowSpan span;
        if (orvengine::FindFlowSpan(*area, rect, span)) {
            // A span that is found but empty means that no child meets the rectangle, so the count
            // drops from the full list to 0.
            number = 0;
            if (!span.areas.empty()) {
                from = area->ListedIndexOf(span.areas.front());
                const int to = area->ListedIndexOf(span.areas.back());
                // Both ends count: first place 4 and last place 9 give 6. If an end is not listed,
                // or they are in the wrong order, the count is 0.
                number = from >= 0 && to >= from ? to - from + 1 : 0;
                if (from < 0) from = 0;
            }
        }
    }
    if (first) *first = from;
    if (count) *count = number;
}

CArea CArea::GetChildAreaByIndex(const ORVJSObject&, int index, int) const {
    Area* area = FindArea(m_handle);
    return AreaWrapper(area ? area->ListedAt(index) : nullptr);
}

CORVValue CArea::GetChildAreaItems(const ORVJSObject&, int) const {
    // Bound in the value itself: a long list's handles are written once and not copied.
    CORVValue items{ORVArray()};
    // The list is given the area's handle, not pointers to the children.
    if (Area* area = FindArea(m_handle))
        orvengine::ArrayAccess::Bind(*items.AsArray(), std::make_shared<orvengine::LiveChildList>(area->handle));
    return items;
}

// Gives -1 for an unknown area and for one without a parent.
int CArea::GetAreaIndexInParent(const ORVJSObject&, int) const {
    Area* area = FindArea(m_handle);
    return area && area->parent ? area->parent->ListedIndexOf(area) : -1;
}

// A handle that names no area goes in as null, and ReorderListed decides whether the order is
// accepted. Only an accepted order asks for a layout.
bool CArea::SetChildAreaOrder(const ORVJSObject&, const ORVArray& order) {
    Area* area = FindArea(m_handle);
    if (!area) return false;
    std::vector<Area*> children;
    children.reserve(order.GetCount());
    for (int i = 0; i < order.GetCount(); ++i) children.push_back(FindArea(order[i].AsObject()));
    if (!area->ReorderListed(children)) return false;
    MarkLayout(area);
    return true;
}

// Each number is the old place of the child that moves to that position: 2, 0, 1 turns A, B, C
// into C, A, B.
bool CArea::PermuteChildAreas(const ORVJSObject&, const std::vector<size_t>& order) {
    Area* area = FindArea(m_handle);
    if (!area) return false;
    const std::vector<Area*> listed = area->Listed();
    std::vector<Area*> children;
    children.reserve(order.size());
    // A place past the end becomes null, which makes ReorderListed refuse the whole order.
    for (size_t from : order) children.push_back(from < listed.size() ? listed[from] : nullptr);
    if (!area->ReorderListed(children)) return false;  // a repeat or a missing place changes nothing
    MarkLayout(area);
    return true;
}

void CArea::AddChildArea(const ORVJSObject&, const CArea& child) {
    orvengine::ListChild(FindArea(m_handle), FindArea(child.GetJSObject()), -1);
}

// Acts only on a direct child of this area. With destroy the child is removed for good; otherwise
// ParkArea takes it out and it lives on.
void CArea::RemoveChildArea(const ORVJSObject&, const CArea& child, int, bool destroy) {
    Area* area = FindArea(m_handle);
    Area* removed = FindArea(child.GetJSObject());
    if (!area || !removed || removed->parent != area) return;
    MarkLayout(area);
    if (destroy) {
        orvengine::RemoveArea(removed);
    } else {
        orvengine::ParkArea(removed);
    }
}

void CArea::DeleteAreaByIndex(const ORVJSObject&, int index, int) {
    if (Area* area = FindArea(m_handle)) DeleteEntry(area, index);
}

// Searches the subtree of each child in turn, so the match may lie deeper than a direct child; the
// area itself is never matched. Only the first match goes.
void CArea::DeleteAreaByName(const ORVJSObject&, const StrWrapper& name, int) {
    Area* area = FindArea(m_handle);
    if (!area) return;
    const std::string wanted = name.ToStdString();
    for (Area* child : area->children) {
        Area* found = child->FindByName(wanted);
        if (!found) continue;
        MarkLayout(area);
        orvengine::RemoveArea(found);
        // The loop must end here, as the removal may have changed the list being walked.
        return;
    }
}

void CArea::DeleteAllAreas(const ORVJSObject&, int) {
    Area* area = FindArea(m_handle);
    if (!area) return;
    // In one step: the list is cut once and only what goes is visited, once.
    if (area->DestroyListedRange(0, area->ListedCount()) > 0) MarkLayout(area);
}

// Copies an area within its own control: a source and parent with different owners give an empty
// wrapper. The copy is made and named, gets its bindings, and only then joins the parent's list.
CArea CArea::Clone(const ORVJSObject&, const StrWrapper& name, const CArea& parentArea, bool, int position) {
    Area* source = FindArea(m_handle);
    Area* parent = FindArea(parentArea.GetJSObject());
    if (!source || !parent || !source->owner || parent->owner != source->owner) return CArea();
    Control* control = source->owner;
    orvengine::IdMap copied;
    orvengine::SharedBoundList bound;
    Area* copy = source->CloneLazily(control, &copied, &bound);
    // Cleared so that the test after InsertListed can tell whether the parent took the copy.
    copy->attached = false;
    copy->name = name.ToStdString();
    copy->templateArea = false;
    copy->isClone = true;
    copy->needResize = true;
    {
        const orvengine::ObjectTable::Reading reading;  // the source is read, not written
        control->CopyBindings(copied, &bound, source, copy);
    }
    parent->InsertListed(copy, position);
    if (!copy->attached) {  // the parent is inside the copy's source subtree and refused it: cannot be
        // A refused copy belongs to no list, so it is freed here.
        delete copy;
        return CArea();
    }
    MarkLayout(parent);
    return AreaWrapper(copy);
}

// A template handle that names no area turns virtual rows off for this area.
void CArea::SetVirtualRows(const ORVJSObject&, const CArea& rowTemplate, int count, const StrWrapper& fill) {
    Area* area = FindArea(m_handle);
    Area* row = FindArea(rowTemplate.GetJSObject());
    if (!area) return;
    if (!row) return orvengine::StopVirtualRows(area);
    orvengine::SetVirtualRows(area, row, count, fill.ToStdString());
}

int CArea::GetVirtualRowIndex(const ORVJSObject&) const {
    const int64_t position = orvengine::VirtualRowPosition(FindArea(m_handle));
    // Positions are 64 bits wide; one that doesn't fit an int is answered with -1 and not cut off.
    return position > INT32_MAX ? -1 : static_cast<int>(position);
}

bool CArea::IsCloneArea(const ORVJSObject&) const {
    Area* area = FindArea(m_handle);
    return area && area->isClone;
}

// ---- scrolling ----

int CArea::GetVerOffset(const ORVJSObject&) const {
    Area* area = FindArea(m_handle);
    return area ? area->Offset(true) : 0;
}
// Differs from SetVerScroll only in the last argument, which is false here and true there; the
// horizontal pair does the same.
void CArea::SetVerOffset(const ORVJSObject&, int offset) { orvengine::SetDisplacement(FindArea(m_handle), true, offset, false); }
int CArea::GetHorOffset(const ORVJSObject&) const {
    Area* area = FindArea(m_handle);
    return area ? area->Offset(false) : 0;
}
void CArea::SetHorOffset(const ORVJSObject&, int offset) { orvengine::SetDisplacement(FindArea(m_handle), false, offset, false); }

namespace {
int Pixels(double offset) {
    if (!(offset == offset)) return 0;  // NaN
    return static_cast<int>(std::max(-2147483648.0, std::min(2147483647.0, offset)));
}
}  // namespace

void CArea::SetVerScroll(const ORVJSObject&, double offset) { orvengine::SetDisplacement(FindArea(m_handle), true, Pixels(offset), true); }
void CArea::SetHorScroll(const ORVJSObject&, double offset) { orvengine::SetDisplacement(FindArea(m_handle), false, Pixels(offset), true); }

// ---- attached controls ----

void CArea::SetBindCtrl(const ORVJSObject&, const CObjectBase& control) {
    Area* area = FindArea(m_handle);
    if (!area) return;
    if (Control* old = FindControl(area->Extras().bindCtrl)) old->boundArea.SetNull();
    // The area's own extras are asked for only when there is a binding to clear.
    if (area->Extras().bindCtrl.GetId()) area->OwnExtras().bindCtrl.SetNull();
    Control* bound = FindControl(control.GetJSObject());
    // An area can't bind the control that owns it; such a call still removes the old binding.
    if (bound && bound != area->owner) {
        // The control may be bound elsewhere, and that area must let go, or two areas would name
        // the same control.
        if (Area* previous = FindArea(bound->boundArea)) previous->OwnExtras().bindCtrl.SetNull();
        bound->boundArea = area->handle;
        area->OwnExtras().bindCtrl = bound->handle;
    }
    MarkLayout(area);
}

CObjectBase CArea::GetBindCtrl(const ORVJSObject&) const {
    Area* area = FindArea(m_handle);
    Control* bound = area ? FindControl(area->Extras().bindCtrl) : nullptr;
    return bound ? CObjectBase(bound->handle) : CObjectBase();
}

void CArea::SetTopLayerDraw(const ORVJSObject&, bool topLayer) {
    Area* area = FindArea(m_handle);
    // Setting the same value again costs no layout.
    if (!area || area->topLayerDraw == topLayer) return;
    area->topLayerDraw = topLayer;
    MarkLayout(area);
}

bool CArea::IsTopLayerDraw(const ORVJSObject&) const {
    Area* area = FindArea(m_handle);
    return area && area->topLayerDraw;
}

void CArea::SetLayoutType(const ORVJSObject&, const StrWrapper& layoutType) {
    Area* area = FindArea(m_handle);
    if (!area) return;
    area->flow = orvengine::FlowOf(layoutType.ToStdString());
    // The new flow changes where the children go, so the area is marked for resizing as well as
    // for layout.
    area->needResize = true;
    area->NoteChange();
    MarkLayout(area);
}

CCtrlBase CArea::GetVerScrollBar(const ORVJSObject&) const {
    Area* area = FindArea(m_handle);
    return ControlWrapper(area ? FindControl(area->Extras().verBar) : nullptr);
}

CCtrlBase CArea::GetHorScrollBar(const ORVJSObject&) const {
    Area* area = FindArea(m_handle);
    return ControlWrapper(area ? FindControl(area->Extras().horBar) : nullptr);
}

bool CORVRes::IsTestState() { return g_testState; }

}  // namespace ORV

// ---- inspection ----

namespace orvengine {

// Searches the control's top areas in order and lists the children of the first area with the
// name. No match and a match without children both give an empty list.
std::vector<std::string> ChildAreaNames(const ORV::ORVJSObject& handle, const char* name) {
    std::vector<std::string> names;
    Control* control = FindControl(handle);
    if (!control) return names;
    for (Area* top : control->areas)
        if (Area* area = top->FindByName(name ? name : "")) {
            for (Area* child : area->Listed()) names.push_back(child->name.str());
            return names;
        }
    return names;
}

void SetEngineTestState(bool on) { g_testState = on; }

}  // namespace orvengine
