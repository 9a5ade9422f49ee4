// Methods of the engine control wrapper: they act on the control its handle names; on a handle
// that names no control they do nothing and give empty answers.
#include <algorithm>

#include "Area.h"
#include "Components.h"
#include "Build.h"
#include "Control.h"
#include "Events.h"
#include "Graphic.h"
#include "Input.h"
#include "Layout.h"
#include "NativeWindow.h"
#include "Pending.h"
#include "Render.h"
#include "Skin.h"
#include "WrapperAccess.h"
#include "orv/Objects.h"
#include "orv/EventListeners.h"

using orvengine::Area;
using orvengine::Control;

namespace ORV {

namespace {

// Looked up at each call, because the wrapper holds only a handle and the control may be gone
// since the last one.
Control* Self(const CCtrlBase* wrapper) { return orvengine::FindControl(wrapper->GetJSObject()); }

// A change that needs the window drawn (and, with layout, laid out) again.
void MarkWindow(Control* c, bool layout) {
    // Only sets flags; the layout and the drawing happen later in the window's work. A control
    // outside a window is left alone.
    if (orvengine::SkinWindow* window = orvengine::WindowOf(c)) {
        window->needDraw = true;
        if (layout) window->needLayout = true;
    }
}

CCtrlBase WrapperOf(const Control* control) { return control ? CCtrlBase(control->handle) : CCtrlBase(); }

// Goes depth first and doesn't test the root itself. With children A and B, and C inside A, the
// order is A, C, B, so a deep match under A comes before B.
Control* FindInTree(Control* root, const std::string& name) {
    for (Control* child : root->children) {
        if (child->name == name) return child;
        if (Control* found = FindInTree(child, name)) return found;
    }
    return nullptr;
}

// The same walk as FindInTree, but comparing the type name, which has to match exactly.
Control* FindTypeInTree(Control* root, const std::string& type) {
    for (Control* child : root->children) {
        if (child->typeName == type) return child;
        if (Control* found = FindTypeInTree(child, type)) return found;
    }
    return nullptr;
}

Area* FindOwnArea(Control* control, const std::string& name) { return orvengine::FindNamedArea(control, name); }

// The position in each table is the number that scripts pass: UI state 2 is "hot", value state 2
// is "Checked". Entries can't be reordered without changing those answers.
const char* const kUIStateNames[] = {"", "normal", "hot", "press", "disable", "focus", "selected"};
const char* const kValueStateNames[] = {"DefaultValue", "Unchecked", "Checked", "HalfChecked"};
const char* const kHorAlignNames[] = {"left", "center", "right"};
const char* const kVerAlignNames[] = {"top", "middle", "bottom"};

// The array's length comes from its type, so the check follows when a table grows. Number 3 in the
// three horizontal names gives an empty string.
template <size_t N>
StrWrapper NameAt(const char* const (&names)[N], int index) {
    return StrWrapper(index >= 0 && index < int(N) ? names[index] : "");
}

}  // namespace

// ---- identity and geometry ----

StrWrapper CCtrlBase::GetType() const {
    Control* c = Self(this);
    return StrWrapper(c ? c->typeName : std::string());
}

// The control's rectangle once the layouts pending in its window have run.
static ORV::Rect SettledRect(const CCtrlBase* self) {
    Control* c = Self(self);
    orvengine::SettleLayoutOf(c);
    // The layouts may have destroyed the control, so the pointer taken before them is replaced.
    return (c = Self(self)) ? c->rect : ORV::Rect();
}

// Reading a size or position can run waiting layouts, so keep no control or area pointers across
// these four getters.
int CCtrlBase::GetWidth() const { return SettledRect(this).GetWidth(); }
int CCtrlBase::GetHeight() const { return SettledRect(this).GetHeight(); }
int CCtrlBase::GetX() const { return SettledRect(this).left; }
int CCtrlBase::GetY() const { return SettledRect(this).top; }
// A size or position set directly also goes into the control's layout, so the next layout pass
// keeps it (fixed sizes; offsets from the near edge).
void CCtrlBase::SetWidth(int width) {
    // Negative widths count as 0. The rectangle changes at once, so a read before the next layout
    // pass already sees the new width.
    Control* c = Self(this);
    if (!c) return;
    c->rect.SetWidth(std::max(width, 0));
    // Only a fixed size is written to the layout; a percentage or other kind is left as it is.
    if (c->layout->GetHorSpaceType() == CRelativeLayout::SPACE_FASTNESS) c->layout->SetWidthValue(std::max(width, 0));
    MarkWindow(c, true);
}
void CCtrlBase::SetHeight(int height) {
    Control* c = Self(this);
    if (!c) return;
    c->rect.SetHeight(std::max(height, 0));
    if (c->layout->GetVerSpaceType() == CRelativeLayout::SPACE_FASTNESS) c->layout->SetHeightValue(std::max(height, 0));
    MarkWindow(c, true);
}
void CCtrlBase::SetX(int x) {
    Control* c = Self(this);
    if (!c) return;
    // The layout holds an offset and not a position, so it is moved by the difference. From left
    // 10 with offset 4, setting x to 25 adds 15 and makes the offset 19.
    int offset = x - c->rect.left;
    // Passes the old width and height along, so the control moves without changing size.
    c->rect.SetRect(x, c->rect.top, c->rect.GetWidth(), c->rect.GetHeight());
    if (c->layout->GetHorAlign() == CRelativeLayout::ALIGN_NEAR) c->layout->SetHorValue(c->layout->GetHorValue() + offset);
    MarkWindow(c, true);
}
void CCtrlBase::SetY(int y) {
    Control* c = Self(this);
    if (!c) return;
    int offset = y - c->rect.top;
    c->rect.SetRect(c->rect.left, y, c->rect.GetWidth(), c->rect.GetHeight());
    // With another alignment the layout keeps its value and only the rectangle moves here.
    if (c->layout->GetVerAlign() == CRelativeLayout::ALIGN_NEAR) c->layout->SetVerValue(c->layout->GetVerValue() + offset);
    MarkWindow(c, true);
}
int CCtrlBase::GetMaxWidth() const { Control* c = Self(this); return c ? c->maxWidth : 0; }
// The four limits are only stored; none of their setters asks for a layout or a redraw.
void CCtrlBase::SetMaxWidth(int width) { if (Control* c = Self(this)) c->maxWidth = width; }
int CCtrlBase::GetMaxHeight() const { Control* c = Self(this); return c ? c->maxHeight : 0; }
void CCtrlBase::SetMaxHeight(int height) { if (Control* c = Self(this)) c->maxHeight = height; }
int CCtrlBase::GetMinWidth() const { Control* c = Self(this); return c ? c->minWidth : 0; }
void CCtrlBase::SetMinWidth(int width) { if (Control* c = Self(this)) c->minWidth = width; }
int CCtrlBase::GetMinHeight() const { Control* c = Self(this); return c ? c->minHeight : 0; }
void CCtrlBase::SetMinHeight(int height) { if (Control* c = Self(this)) c->minHeight = height; }

// The control owns the layout, so the caller must not delete it or keep it after the control has
// gone.
CRelativeLayout* CCtrlBase::GetLayout() const {
    Control* c = Self(this);
    return c ? c->layout.get() : nullptr;
}
void CCtrlBase::SetLayout(CRelativeLayout* layout) {
    Control* c = Self(this);
    // Copies the values into the control's own layout object and takes no ownership of the one
    // given. Passing the control's own layout changes nothing.
    if (c && layout && layout != c->layout.get()) c->layout->SetRelayout(layout->GetRelayout());
}
void CCtrlBase::SetReLayout(const ORVReLayout& layout) {
    if (Control* c = Self(this)) c->layout->SetRelayout(layout);
}
bool CCtrlBase::IsLayoutChanged() const {
    Control* c = Self(this);
    return c && c->layout->IsChanged();
}

// ---- state ----

void CCtrlBase::SetVisible(bool visible) {
    Control* c = Self(this);
    // An unchanged value returns early, without a new layout or a focus check.
    if (!c || c->visible == visible) return;
    c->visible = visible;
    MarkWindow(c, true);
    // Has to follow the change of the flag, since the focus may be on this control or on something
    // inside it.
    if (!visible) orvengine::CheckFocusShown(orvengine::WindowOf(c));
}
bool CCtrlBase::IsVisible() const { Control* c = Self(this); return c && c->visible; }
void CCtrlBase::SetDisabled(bool disabled) {
    Control* c = Self(this);
    if (!c) return;
    c->disabled = disabled;
    // Being disabled changes the look but not the size, so a redraw is enough.
    MarkWindow(c, false);
}
bool CCtrlBase::IsDisabled() const { Control* c = Self(this); return c && c->disabled; }
void CCtrlBase::SetTooltip(const StrWrapper& tooltip) { if (Control* c = Self(this)) c->tooltip = tooltip.ToStdString(); }
StrWrapper CCtrlBase::GetTooltip() const {
    Control* c = Self(this);
    return StrWrapper(c ? c->tooltip : std::string());
}
void CCtrlBase::SetDisposeMouse(bool dispose) { if (Control* c = Self(this)) c->disposeMouse = dispose; }
bool CCtrlBase::DisposeMouse() const { Control* c = Self(this); return c && c->disposeMouse; }
// Sets the control's own flag and does not mark the window, unlike ReDraw.
void CCtrlBase::SetNeedDraw(bool needDraw) { if (Control* c = Self(this)) c->needDraw = needDraw; }
void CCtrlBase::SetCurCursor(const StrWrapper& cursor) { if (Control* c = Self(this)) c->cursor = cursor.ToStdString(); }
// Both pointer endings share EndPointer: true for a release, false when the mouse only leaves. The
// coordinates are not used.
void CCtrlBase::mouseUp(int, int) { if (Control* c = Self(this)) orvengine::EndPointer(c, true); }
void CCtrlBase::mouseMoveOut(int, int) { if (Control* c = Self(this)) orvengine::EndPointer(c, false); }
void CCtrlBase::SetDragMoving(bool moving) { if (Control* c = Self(this)) c->dragMoving = moving; }
bool CCtrlBase::IsDragMoving() const { Control* c = Self(this); return c && c->dragMoving; }

// ---- properties ----

void CCtrlBase::SetPropValue(const StrWrapper& name, const CORVValue& value, bool callSetter) {
    if (Control* c = Self(this)) c->SetProperty(name.ToStdString(), value, callSetter);
}

// The pointers lead into the control's own properties, so writing through them changes the control
// without going through SetPropValue. They end with the properties they point to.
std::vector<CORVValueEx*> CCtrlBase::GetAllProps() {
    std::vector<CORVValueEx*> values;
    if (Control* c = Self(this))
        for (auto& property : c->properties) values.push_back(&property->value);
    return values;
}

void CCtrlBase::SetCurValueState(const StrWrapper& valueState) {
    Control* c = Self(this);
    if (!c) return;
    c->valueState = valueState.ToStdString();
    // A value state affects drawing only, so no layout is asked for.
    if (orvengine::SkinWindow* window = orvengine::WindowOf(c)) window->needDraw = true;
}

StrWrapper CCtrlBase::GetCurValueState() const {
    Control* c = Self(this);
    return StrWrapper(c ? c->valueState : std::string());
}

StrWrapper CCtrlBase::GetCurCursor() const {
    Control* c = Self(this);
    return StrWrapper(c ? c->cursor : std::string());
}

void CCtrlBase::FinishCreate() {
    if (Control* c = Self(this)) orvengine::CompleteTree(c);
}

// Returns a copy, so changing it doesn't touch the property. A missing property and a missing
// control both give an empty value.
CORVValue CCtrlBase::GetPropValue(const StrWrapper& name) const {
    Control* c = Self(this);
    orvengine::Property* property = c ? c->FindProperty(name.ToStdString()) : nullptr;
    return property ? CORVValue(property->value) : CORVValue();
}

// ---- areas ----

CArea CCtrlBase::GetArea(const StrWrapper& name, int) const {
    CArea result;
    Control* c = Self(this);
    if (Area* area = c ? FindOwnArea(c, name.ToStdString()) : nullptr)
        orvengine::WrapperAccess::SetHandle(result, area->handle);
    return result;
}

// Finds the area first and then the graphic for the given UI state in it; if either is missing,
// the wrapper names nothing.
CGraphicBase CCtrlBase::GetGraphicByAreaAndName(const StrWrapper& areaName, const StrWrapper& graphic, int uiState,
                                                int) const {
    CGraphicBase result;
    Control* c = Self(this);
    Area* area = c ? FindOwnArea(c, areaName.ToStdString()) : nullptr;
    if (orvengine::Graphic* found = area ? area->FindGraphic(graphic.ToStdString(), uiState) : nullptr)
        orvengine::WrapperAccess::SetHandle(result, found->handle);
    return result;
}

void CCtrlBase::RemoveChildArea(const CArea& area, int) { RemoveArea(area); }

void CCtrlBase::AddArea(const CArea& wrapper) {
    Control* c = Self(this);
    Area* area = orvengine::FindArea(wrapper.GetJSObject());
    if (c && area) orvengine::AttachTopArea(c, area);
}

// The owner check keeps one control from removing an area of another.
void CCtrlBase::RemoveArea(const CArea& wrapper) {
    Control* c = Self(this);
    Area* area = orvengine::FindArea(wrapper.GetJSObject());
    if (c && area && area->owner == c) orvengine::RemoveArea(area);
}

StrWrapper CCtrlBase::GetUIStateNameByNumber(int state) const { return NameAt(kUIStateNames, state); }
StrWrapper CCtrlBase::GetValueStateNameByNumber(int state) const { return NameAt(kValueStateNames, state); }
StrWrapper CCtrlBase::GetTabUIStateNameByNumber(int state) const { return NameAt(kUIStateNames, state); }
// The same number reads differently in each direction: 1 is "center" horizontally and "middle"
// vertically.
StrWrapper CCtrlBase::GetAlignTypeByNumber(bool horizontal, int align) const {
    return horizontal ? NameAt(kHorAlignNames, align) : NameAt(kVerAlignNames, align);
}

// ---- tree ----

CCtrlBase CCtrlBase::GetParent() const {
    Control* c = Self(this);
    return WrapperOf(c ? c->parent : nullptr);
}

// Moves the control with everything under it. A parent handle that names no control leaves it
// without a parent. Setting the present parent again does nothing, so its place among its siblings
// stays.
void CCtrlBase::SetParent(const CCtrlBase& parent) {
    Control* c = Self(this);
    Control* p = orvengine::FindControl(parent.GetJSObject());
    if (!c || p == c->parent) return;
    // Walks from the new parent up to its root. Without this check a loop could form, and the
    // walks up the tree in this file would never end.
    for (Control* up = p; up; up = up->parent)
        if (up == c) return;  // a control cannot become its own descendant
    // Leaves the old list before it joins the new one, so it is never a child of two parents.
    if (c->parent) {
        auto& siblings = c->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), c), siblings.end());
    }
    c->parent = p;
    // Goes in last, which in drawing order means on top of its new siblings.
    if (p) p->children.push_back(c);
}

// The answer is an array inside this wrapper, filled again by each call; copy it to keep it past
// the next one.
ORVArray& CCtrlBase::GetChilds() {
    m_children.clear();
    if (Control* c = Self(this))
        for (Control* child : c->children) m_children.push_back(CORVValue(child->handle));
    return m_children;
}

CCtrlBase CCtrlBase::GetChildByIndex(int index) const {
    Control* c = Self(this);
    if (!c || index < 0 || index >= static_cast<int>(c->children.size())) return CCtrlBase();
    return WrapperOf(c->children[index]);
}

// Looks at direct children only; GetControlBaseByName searches deeper.
CCtrlBase CCtrlBase::GetChildByName(const StrWrapper& name) const {
    Control* c = Self(this);
    if (!c) return CCtrlBase();
    std::string wanted = name.ToStdString();
    for (Control* child : c->children)
        if (child->name == wanted) return WrapperOf(child);
    return CCtrlBase();
}

int CCtrlBase::GetChildCount() const {
    Control* c = Self(this);
    return c ? static_cast<int>(c->children.size()) : 0;
}

// Goes through SetParent, so its rules hold here too: the child leaves its old parent, and adding
// an ancestor of this control does nothing.
void CCtrlBase::AddChild(const CCtrlBase& child) {
    CCtrlBase(child.GetJSObject()).SetParent(*this);
}

// The focus handlers that a destruction runs may destroy controls: everything is looked up again.
bool CCtrlBase::RemoveChild(const CCtrlBase& child) {
    // Destroys the child rather than just detaching it, and only if it is a direct child.
    // SetParent is the way to take a control out and keep it.
    Control* c = Self(this);
    Control* removed = orvengine::FindControl(child.GetJSObject());
    if (!c || !removed || removed->parent != c) return false;
    orvengine::DestroyControl(removed);
    if ((c = Self(this))) MarkWindow(c, true);  // what it covered shows again
    return true;
}

// A name that matches no child gives an empty wrapper, for which RemoveChild answers false.
bool CCtrlBase::RemoveChildByName(const StrWrapper& name) { return RemoveChild(GetChildByName(name)); }

void CCtrlBase::RemoveAllChild() {
    Control* c = Self(this);
    if (!c || c->children.empty()) return;
    // Handles are gathered first, because each destruction changes the child list and its handlers
    // may destroy further children. The check below passes over those that have gone or moved to
    // another parent.
    std::vector<ORVJSObject> children;
    for (const Control* child : c->children) children.push_back(child->handle);
    for (const ORVJSObject& handle : children)
        if (Control* child = orvengine::FindControl(handle); child && child->parent == Self(this))
            orvengine::DestroyControl(child);
    if ((c = Self(this))) MarkWindow(c, true);
}

// The control's own subtree first: a clone made with its children has controls of the same names
// as its source's, and names its own.
CCtrlBase CCtrlBase::GetControlBaseByName(const StrWrapper& name) const {
    Control* c = Self(this);
    if (!c) return CCtrlBase();
    std::string wanted = name.ToStdString();
    // Looks below this control first, then at the root, then through the whole tree. The root
    // needs its own test because FindInTree never compares the control it starts from.
    if (Control* own = FindInTree(c, wanted)) return WrapperOf(own);
    Control* root = c;
    while (root->parent) root = root->parent;
    if (root->name == wanted) return WrapperOf(root);
    return WrapperOf(FindInTree(root, wanted));
}

CCtrlBase CCtrlBase::GetFirstControlBaseByType(const StrWrapper& type) const {
    Control* c = Self(this);
    // Searches below the control only: its own type is not tested, and there is no second search
    // from the root.
    return WrapperOf(c ? FindTypeInTree(c, type.ToStdString()) : nullptr);
}

// Input's hit test, so that what a control finds at a point is what a press there would hit.
CCtrlBase CCtrlBase::GetControlBaseByPt(int x, int y) const {
    // The hit test reads rectangles, so waiting layouts must run first. They may destroy the
    // control, which is why it is looked up again for the test.
    orvengine::SettleLayoutOf(Self(this));
    return WrapperOf(orvengine::ControlAt(Self(this), x, y));
}

// Without finishCreate the copy is left incomplete, so that the caller can change it first and
// then call FinishCreate.
CCtrlBase CCtrlBase::Clone(const StrWrapper& name, const CCtrlBase& parent, bool withChildren, bool finishCreate) {
    Control* c = Self(this);
    if (!c) return CCtrlBase();
    Control* clone = orvengine::CloneControl(c, orvengine::FindControl(parent.GetJSObject()), name.ToStdString(),
                                             withChildren);
    if (finishCreate) orvengine::CompleteTree(clone);
    return WrapperOf(clone);
}

CCtrlBase CCtrlBase::CreateCtrlByType(const StrWrapper& type, const StrWrapper& name) {
    Control* c = Self(this);
    if (!c) return CCtrlBase();
    // A failure gives an empty wrapper and no message, as no place for the error text is passed.
    // The new control becomes a child of this one, and its tree is not completed here.
    Control* created = orvengine::CreateControlOfType(type.ToStdString(), name.ToStdString(), c, c->window, nullptr);
    return WrapperOf(created);
}
CCtrlBase CCtrlBase::CreateCtrlByJsonStr(const StrWrapper&, bool) { return CCtrlBase(); }

namespace {
// Moves the control within its parent's children (the drawing order, last on top).
bool MoveInSiblings(Control* c, int step) {
    if (!c || !c->parent) return false;
    auto& siblings = c->parent->children;
    auto it = std::find(siblings.begin(), siblings.end(), c);
    int from = static_cast<int>(it - siblings.begin());
    int last = static_cast<int>(siblings.size()) - 1;
    // The two extreme steps mean the ends and are handled apart, since adding them to a position
    // could overflow. Other steps are limited to the list: moving up from the last place stays
    // there and answers false.
    int to = step == INT32_MAX ? last : step == INT32_MIN ? 0 : std::clamp(from + step, 0, last);
    if (to == from) return false;
    siblings.erase(it);
    // The target place counts in the list without the control. Moving B to the top of A, B, C, D
    // leaves A, C, D, and inserting at 3 gives A, C, D, B.
    siblings.insert(siblings.begin() + to, c);
    return true;
}
}  // namespace

bool CCtrlBase::MoveTop() { return MoveInSiblings(Self(this), INT32_MAX); }
bool CCtrlBase::MoveBottom() { return MoveInSiblings(Self(this), INT32_MIN); }
bool CCtrlBase::MoveUp() { return MoveInSiblings(Self(this), 1); }
bool CCtrlBase::MoveDown() { return MoveInSiblings(Self(this), -1); }

// A control without a parent is its own root and gives its own id; 0 means that the handle names
// no control.
int CCtrlBase::GetRootORVId() const {
    Control* c = Self(this);
    if (!c) return 0;
    while (c->parent) c = c->parent;
    return static_cast<int>(c->handle.GetId());
}

StrWrapper CCtrlBase::ToJsonStr() const { return StrWrapper(""); }

// ---- drawing and layout ----

// A redraw that a control asks for while its own draw function runs is dropped: the frame being
// drawn already shows it, and asking again from every draw would repaint without end.
void CCtrlBase::ReDraw() {
    Control* c = Self(this);
    if (c && !orvengine::InOwnDraw(c)) MarkWindow(c, false);
}

// Only asks for a layout, which runs later. The getters for size and position settle it earlier if
// they are called first.
void CCtrlBase::ReSize(bool) {
    Control* c = Self(this);
    // Inside the control's own ReSize operation called after a pass, the pass has laid it out.
    if (!c || c->inResizeOperation) return;
    orvengine::RequestLayout(c, false);
}

void CCtrlBase::ReDrawImmediately() {
    Control* c = Self(this);
    // Running the window's work from inside the control's draw function would start another
    // drawing within the present one.
    if (c && orvengine::InOwnDraw(c)) return;
    if (orvengine::SkinWindow* window = orvengine::WindowOf(c)) {
        window->needDraw = true;
        // Does the waiting work of the whole window before returning, not just this control's
        // drawing, so look up pointers again after the call.
        orvengine::WindowWork(window);
    }
}

// ---- events ----

void CCtrlBase::SetMouseEvent(const CORVValue& record) { orvengine::AddHostHandler(Self(this), orvengine::HandlerKind::Mouse, record); }
void CCtrlBase::SetKeyEvent(const CORVValue& record) { orvengine::AddHostHandler(Self(this), orvengine::HandlerKind::Key, record); }
void CCtrlBase::SetCustomEvent(const CORVValue& record) { orvengine::AddHostHandler(Self(this), orvengine::HandlerKind::Custom, record); }
void CCtrlBase::SetMouseEvent_c(void* context, EventCallback callback) {
    orvengine::AddHostCallback(Self(this), orvengine::HandlerKind::Mouse, context, callback);
}
void CCtrlBase::SetCustomEvent_c(void* context, EventCallback callback) {
    orvengine::AddHostCallback(Self(this), orvengine::HandlerKind::Custom, context, callback);
}
void CCtrlBase::DispatchMouseEvent(int type, int x, int y) { orvengine::DispatchMouse(Self(this), type, x, y); }
void CCtrlBase::DispatchKeyEvent(int type, int key, int flags) { orvengine::DispatchKey(Self(this), type, key, flags); }
void CCtrlBase::DispatchCustomEvent(int event, uint64_t a, uint64_t b, uint64_t c, uint64_t d) {
    orvengine::DispatchCustom(Self(this), event, {a, b, c, d});
}
void CCtrlBase::DispatchValueEvent(int event, const ORVArray& values) { orvengine::DispatchValues(Self(this), event, values); }
bool HasCustomEventListeners(const CCtrlBase& control, int event) {
    return orvengine::HasCustomListeners(Self(&control), event);
}
// The overloads with fewer values fill the rest with kUnusedEventValue, so a dispatch always
// carries four. Event 7 with 1 and 2 is sent as 1, 2, unused, unused.
void CCtrlBase::DispatchORVEvent(int event, uint64_t a, uint64_t b, uint64_t c, uint64_t d) {
    orvengine::DispatchCustom(Self(this), event, {a, b, c, d});
}
void CCtrlBase::DispatchORVEvent(int event, uint64_t a, uint64_t b, uint64_t c) {
    orvengine::DispatchCustom(Self(this), event, {a, b, c, orvengine::kUnusedEventValue});
}
void CCtrlBase::DispatchORVEvent(int event, uint64_t a, uint64_t b) {
    orvengine::DispatchCustom(Self(this), event, {a, b, orvengine::kUnusedEventValue, orvengine::kUnusedEventValue});
}
void CCtrlBase::DispatchORVEvent(int event, uint64_t a) {
    orvengine::DispatchCustom(Self(this), event,
                              {a, orvengine::kUnusedEventValue, orvengine::kUnusedEventValue, orvengine::kUnusedEventValue});
}
void CCtrlBase::DispatchORVEvent(int event) {
    orvengine::DispatchCustom(Self(this), event,
                              {orvengine::kUnusedEventValue, orvengine::kUnusedEventValue,
                               orvengine::kUnusedEventValue, orvengine::kUnusedEventValue});
}

CORVValue CCtrlBase::GetFunctionHandle(const StrWrapper& name) const {
    Control* c = Self(this);
    ScriptFunction function = c ? orvengine::FindScript(c, name.ToStdString()) : nullptr;
    // The function travels as a plain pointer in the value, and whoever takes it out must cast it
    // back to ScriptFunction before calling it. An unknown name gives an empty value.
    return function ? CORVValue(reinterpret_cast<void*>(function)) : CORVValue();
}

void CCtrlBase::SetEventHandle(int event, const CORVValue& function, bool add, const CORVValue& target) {
    orvengine::Subscribe(Self(this), event, function, add, target);
}

}  // namespace ORV
