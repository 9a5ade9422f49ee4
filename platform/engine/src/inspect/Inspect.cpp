// The inspection and automation interface.
#include "orvengine/Inspect.h"

#include <malloc.h>

#include <algorithm>
#include <memory>

#include "Build.h"
#include "Resize.h"
#include "Control.h"
#include "Objects.h"
#include "Pool.h"

namespace orvengine {

size_t LiveObjects() { return ObjectTable::Instance().LiveCount(); }
size_t StaleReleases() { return StaleReleaseCount(); }

// Adds glibc's allocated chunks, its separately mapped blocks and the pool's mapped memory, then
// takes off what the pool holds free. With 1000, 200 and 500 bytes and 300 free in the pool, the
// answer is 1400. The comparison keeps the unsigned difference from wrapping below zero.
size_t HeapBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    const size_t inUse = heap.uordblks + heap.hblkhd + PoolMappedBytes();
    const size_t idle = PoolFreeBytes();
    return inUse > idle ? inUse - idle : 0;
}

// Null names count as empty, and a parent handle that names no control gives a control without a
// parent. The tree is completed before the handle is returned.
ORV::ORVJSObject CreateTestControl(IORVCtrlPlugIn* object, const char* typeName, const char* name,
                                   const ORV::ORVJSObject& parent, ORV::ScriptFunctionMapGetter scripts) {
    Control* control = CreateControl(object, typeName ? typeName : "", name ? name : "", FindControl(parent), scripts);
    CompleteTree(control);
    return control->handle;
}

void DestroyTestControl(const ORV::ORVJSObject& handle) { DestroyControl(FindControl(handle)); }

}  // namespace orvengine

#include "Area.h"
#include "Layout.h"
#include "NativeWindow.h"
#include "PlugIns.h"
#include "Report.h"
#include "Skin.h"
#include "Pending.h"
#include "Template.h"
#include "Editing.h"
#include "Input.h"

namespace orvengine {


// A null path is tried as an empty one. The failure text goes to ReportError, so the caller gets
// only the flag.
bool LoadPlugIn(const char* path) {
    std::string error;
    bool ok = LoadPlugIn(std::string(path ? path : ""), &error);
    if (!ok) ReportError(error);
    return ok;
}

std::string LastError() { return LastReportedError(); }

// Builds an offscreen window with a root control, without opening a skin. Negative sizes become 0.
// The window lives until it is deleted, which DestroyWindow does through the handle returned here.
ORV::ORVJSObject CreateTestWindow(int width, int height, const char* skinFolder) {
    auto* window = new SkinWindow;
    window->width = std::max(0, width);
    window->height = std::max(0, height);
    window->skinFolder = skinFolder ? skinFolder : "";
    // A skin id of its own (below 0, apart from the opened skins' 1, 2, ...), so that pictures
    // looked up by the window's skin id (GetImageWH) are found in its folder.
    static int lastTestSkinId = 0;
    // The first test window gets -1, the second -2; ids are not used again after a window goes.
    window->skinId = --lastTestSkinId;
    window->root = CreateControl(nullptr, "ORVSkinForm", "", nullptr, nullptr);
    window->root->window = window;
    // No offsets and 100 percent both ways: in an 800 by 600 window the root fills 800 by 600.
    window->root->layout->SetRelayout(ORV::ORVReLayout{0, 0, CRelativeLayout::SPACE_PERCENT, 100, 0, 0,
                                                       CRelativeLayout::SPACE_PERCENT, 100});
    // Set by hand, because CompleteTree is not run for this root.
    window->root->finished = true;
    return window->handle;
}

ORV::ORVJSObject WindowRoot(const ORV::ORVJSObject& handle) {
    SkinWindow* window = FindWindow(handle);
    return window && window->root ? window->root->handle : ORV::ORVJSObject();
}

namespace {

// Shared by both ways of adding a control: create it, lay out the window, complete the tree, then
// send the first resize. An unknown window gives an empty handle without a report, while a failed
// creation is reported.
ORV::ORVJSObject AddControlWith(const ORV::ORVJSObject& handle, const ORV::ORVJSObject& parent, const char* type,
                                const char* name, const ControlTemplate* tmpl) {
    SkinWindow* window = FindWindow(handle);
    if (!window) return ORV::ORVJSObject();
    Control* under = FindControl(parent);
    // A parent handle that names no control puts the new one directly under the root.
    if (!under) under = window->root;
    std::string error;
    Control* control = CreateControlOfType(type ? type : "", name ? name : "", under, window, &error, tmpl);
    if (!control) {
        ReportError(error);
        return ORV::ORVJSObject();
    }
    // Kept because completing the tree may destroy the control; after that the pointer can't be
    // trusted and the handle is looked up again.
    ORV::ORVJSObject created = control->handle;
    // Must come before CompleteTree, so that the control has its rectangle by the time its tree is
    // completed.
    LayoutWindow(window);
    CompleteTree(control);
    if (Control* alive = FindControl(created)) SendInitialResize(alive);
    window->needLayout = window->needDraw = true;
    return created;
}

// Owns the templates parsed from given text. Each sits behind a unique_ptr, so the plain pointers
// passed to control creation stay valid when the vector grows.
std::vector<std::unique_ptr<ControlTemplate>>& GivenTemplates() {
    static std::vector<std::unique_ptr<ControlTemplate>> templates;
    return templates;
}

}  // namespace

ORV::ORVJSObject AddControl(const ORV::ORVJSObject& handle, const ORV::ORVJSObject& parent, const char* type,
                            const char* name) {
    return AddControlWith(handle, parent, type, name, nullptr);
}

// The type is checked before the text is parsed, so an unknown type gets its own message and not a
// parse error.
ORV::ORVJSObject AddControlFromTemplate(const ORV::ORVJSObject& handle, const ORV::ORVJSObject& parent,
                                        const char* type, const std::string& templateText, const char* name) {
    const std::string typeName = type ? type : "";
    if (!FindType(typeName)) {
        ReportError("no plug-in registers the control type \"" + typeName + "\"");
        return ORV::ORVJSObject();
    }
    std::string error;
    std::unique_ptr<ControlTemplate> tmpl = ParseTemplate(typeName, templateText, "given template", &error);
    if (!tmpl) {
        ReportError(error);
        return ORV::ORVJSObject();
    }
    // Stored before the control is made, and kept even when that fails; ReleaseGivenTemplates is
    // what frees it.
    GivenTemplates().push_back(std::move(tmpl));
    return AddControlWith(handle, parent, type, name, GivenTemplates().back().get());
}

// Ends every pointer taken from the list, so nothing that still reads a given template may be used
// after it.
void ReleaseGivenTemplates() { GivenTemplates().clear(); }

std::vector<std::string> RegisteredTypes() { return TypeNames(); }

namespace {

// Gives null both for a missing key and for a value that is not an object, so callers can walk
// down without type checks. The pointer reaches into the given JSON and lasts as long as that
// does.
const Json* MemberOf(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The input bindings of the areas (a template's "Area" or an area's "child") and their children,
// in template order: function -> "Area.event" places.
void CollectInputBindings(const Json& areas, std::vector<std::pair<std::string, std::string>>& bindings) {
    if (!areas.is_object()) return;
    for (auto area = areas.begin(); area != areas.end(); ++area) {
        const Json* info = MemberOf(*area, "info");
        if (!info) continue;
        // An area "Btn" with the event "click" bound to "onClick" gives the pair "onClick" and
        // "Btn.click". The events finishCreate and resize are left out, as they are not input. A
        // child area is listed under its own key, not under a path.
        if (const Json* events = MemberOf(*info, "events"); events && events->is_object())
            for (auto event = events->begin(); event != events->end(); ++event)
                if (event->is_string() && event.key() != "finishCreate" && event.key() != "resize")
                    bindings.emplace_back(event->get<std::string>(), area.key() + "." + event.key());
        if (const Json* children = MemberOf(*info, "child")) CollectInputBindings(*children, bindings);
    }
}

}  // namespace

// Lists, for each registered type, the script functions that input can reach, with the places that
// bind them. A function bound in two places gets one entry, such as "A.click, B.click". Types
// without a script map are passed over.
std::vector<InputHandler> InputHandlers() {
    std::vector<InputHandler> handlers;
    for (const std::string& name : TypeNames()) {
        const ControlType* type = FindType(name);
        ORV::ScriptFunctionMap* scripts = type && type->scripts ? type->scripts() : nullptr;
        if (!scripts) continue;
        // Merging looks only from here on, so the same function name in two types keeps two
        // entries.
        const size_t first = handlers.size();
        auto add = [&](const std::string& function, const std::string& where) {
            // A name that the template binds but the scripts don't have is not listed.
            if (!scripts->count(function)) return;
            for (size_t i = first; i < handlers.size(); ++i)
                if (handlers[i].function == function) {
                    handlers[i].where += ", " + where;
                    return;
                }
            handlers.push_back({name, function, where});
        };
        std::vector<std::pair<std::string, std::string>> bindings;
        if (const ControlTemplate* tmpl = TemplateOf(*type); tmpl && tmpl->body)
            if (const Json* areas = MemberOf(*tmpl->body, "Area")) CollectInputBindings(*areas, bindings);
        for (const auto& [function, where] : bindings) add(function, where);
        // These two are listed even when no template binds them; if one is bound as well, "by
        // name" is added to its places.
        for (const char* function : {"mouseUp", "wheelEvent"}) add(function, "by name");
    }
    return handlers;
}

ORV::ORVJSObject WindowOf(const ORV::ORVJSObject& control) {
    SkinWindow* window = orvengine::WindowOf(FindControl(control));
    return window ? window->handle : ORV::ORVJSObject();
}

void RunWindowWork(const ORV::ORVJSObject& handle) {
    if (SkinWindow* window = FindWindow(handle)) WindowWork(window);
}

// Deleting null does nothing, so a handle that names no window is ignored.
void DestroyWindow(const ORV::ORVJSObject& handle) { delete FindWindow(handle); }

// Empties a test window for reuse: destroys the root's children, then clears the focused edit, the
// input state and the waiting layouts. The root itself and the window's size stay.
void ResetTestWindow(const ORV::ORVJSObject& handle) {
    SkinWindow* window = FindWindow(handle);
    if (!window || !window->root) return;
    // By handle: a control's destroy handlers may destroy others, the window too.
    std::vector<ORV::ORVJSObject> children;
    for (const Control* child : window->root->children) children.push_back(child->handle);
    for (const ORV::ORVJSObject& child : children) DestroyControl(FindControl(child));
    // The handlers run above may have destroyed the window, so it is looked up again before its
    // fields are touched.
    if (!(window = FindWindow(handle))) return;
    ExchangeFocusedEdit(window, ORV::ORVJSObject());
    ForgetInputState(window);
    window->pendingLayouts.clear();
    window->needLayout = window->needDraw = true;
}

// Counts only entries whose control still exists and still has a layout flag set; an entry may
// stay in the list after either has ended.
size_t PendingLayouts(const ORV::ORVJSObject& handle) {
    const SkinWindow* window = FindWindow(handle);
    size_t pending = 0;
    if (window)
        for (const ORV::ORVJSObject& control : window->pendingLayouts)
            if (const Control* c = FindControl(control); c && (c->layoutPending || c->areaLayoutPending)) ++pending;
    return pending;
}

// Waiting layouts run first so that the rectangle is current. They may destroy the control, hence
// the second lookup. The top areas are searched in order and the first match wins; without one the
// rectangle is empty.
ORV::Rect AreaRect(const ORV::ORVJSObject& handle, const char* name) {
    SettleLayoutOf(FindControl(handle));
    Control* control = FindControl(handle);
    if (!control) return ORV::Rect();
    for (Area* area : control->areas)
        if (Area* found = area->FindByName(name ? name : "")) return found->Rect();
    return ORV::Rect();
}

}  // namespace orvengine
