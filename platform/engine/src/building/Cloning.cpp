// Clones of controls. A clone owns everything it holds: the engine copies the source's areas,
// graphics and (when asked) children first, then gives every member variable of every cloned
// control its own copy, made by the field's copier with the source's objects mapped to the
// clone's. No value of a clone names its source's areas or points into its source's memory.
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Area.h"
#include "Control.h"
#include "Graphic.h"
#include "MemberVars.h"
#include "LayoutHooks.h"
#include "ScrollBars.h"

namespace orvengine {

namespace {

// One clone being made: the source's objects and their copies, and the records the copiers made.
class CloneCopies final : public ORV::CloneMap {
public:
    explicit CloneCopies(const Control* source) : m_source(source) {}

    void Add(uint64_t original, uint64_t copy) { m_ids.emplace_back(original, copy); }
    void AddAll(const IdMap& ids) { m_ids.insert(m_ids.end(), ids.begin(), ids.end()); }
    void Sort() { IdMapSort(m_ids); }

    ORV::ORVJSObject Map(const ORV::ORVJSObject& handle) const override {
        const uint64_t id = handle.GetId();
        if (!id) return handle;
        if (const uint64_t copy = IdMapFind(m_ids, id)) return ORV::ORVJSObject(copy);
        return OfSource(id) ? ORV::ORVJSObject() : handle;
    }
    void NoteCopy(const void* original, void* copy) override { m_records[original] = copy; }
    void* CopyOf(const void* original) const override {
        const auto found = m_records.find(original);
        return found == m_records.end() ? nullptr : found->second;
    }
    void AfterCopies(Fix fix, void* place) override { m_fixes.emplace_back(fix, place); }

    void RunFixes() {
        for (size_t i = 0; i < m_fixes.size(); ++i) m_fixes[i].first(m_fixes[i].second, *this);
        m_fixes.clear();
    }

private:
    bool InSourceTree(const Control* control) const {
        for (; control; control = control->parent)
            if (control == m_source) return true;
        return false;
    }
    // An object of the source or of one of its descendants that the clone has no copy of.
    bool OfSource(uint64_t id) const {
        EngineObject* object = ObjectTable::Instance().Find(id);
        if (!object) return false;
        switch (object->kind) {
            case ObjectKind::Control: return InSourceTree(static_cast<const Control*>(object));
            case ObjectKind::Area: return InSourceTree(static_cast<const Area*>(object)->owner);
            case ObjectKind::Graphic: {
                const Area* area = static_cast<const Graphic*>(object)->area;
                return area && InSourceTree(area->owner);
            }
            default: return false;
        }
    }

    const Control* m_source;
    IdMap m_ids;
    std::unordered_map<const void*, void*> m_records;
    std::vector<std::pair<Fix, void*>> m_fixes;
};

struct ClonedPair {
    ORV::ORVJSObject source, clone;
};

// The engine scroll bars the clone's areas were given stand for the source's.
void MapAreaBars(const IdMap& areas, CloneCopies& copies) {
    for (const auto& [from, to] : areas) {
        const Area* original = FindArea(ORV::ORVJSObject(from));
        const Area* copy = FindArea(ORV::ORVJSObject(to));
        if (!original || !copy) continue;
        if (original->Extras().verBar.GetId() && copy->Extras().verBar.GetId())
            copies.Add(original->Extras().verBar.GetId(), copy->Extras().verBar.GetId());
        if (original->Extras().horBar.GetId() && copy->Extras().horBar.GetId())
            copies.Add(original->Extras().horBar.GetId(), copy->Extras().horBar.GetId());
    }
}

// The instance, its areas and graphics and, with withChildren, its subtree (without the engine's
// bars, which every clone gets anew). Member variables are left at their defaults.
Control* CloneTree(Control* source, Control* parent, const std::string& name, bool withChildren, CloneCopies& copies,
                   std::vector<ClonedPair>& cloned) {
    auto* clone = new Control(source->plugIn, source->typeName);
    copies.Add(source->handle.GetId(), clone->handle.GetId());
    cloned.push_back({source->handle, clone->handle});
    clone->name = name;
    clone->scripts = source->scripts;
    clone->rect = source->rect;
    clone->minWidth = source->minWidth;
    clone->minHeight = source->minHeight;
    clone->maxWidth = source->maxWidth;
    clone->maxHeight = source->maxHeight;
    clone->visible = source->visible;
    clone->disabled = source->disabled;
    clone->disposeMouse = source->disposeMouse;
    clone->tooltip = source->tooltip;
    clone->cursor = source->cursor;
    clone->layout = std::make_unique<CRelativeLayout>(clone->handle);
    clone->layout->CopyFrom(*source->layout);
    clone->tmpl = source->tmpl;
    clone->window = parent ? parent->window : source->window;
    clone->valueState = source->valueState;
    clone->propertiesOf = source->propertiesOf;
    clone->templateFirst = clone->properties.size() + source->templateFirst;
    for (const auto& property : source->properties) {
        clone->properties.push_back(std::make_unique<Property>(*property));
        clone->properties.back()->inSetter = false;
    }
    // Areas and graphics are copied; the clone's property references point at its own copies.
    IdMap idMap;
    for (const Area* area : source->areas) clone->areas.push_back(area->CloneTree(clone, &idMap, Area::CopyGraphics::OwnCopied));
    IdMapSort(idMap);
    for (Binding binding : source->AllBindings()) {
        if (binding.property.empty()) continue;
        if (const uint64_t copy = IdMapFind(idMap, binding.object.GetId())) binding.object = ORV::ORVJSObject(copy);
        clone->AddBinding(binding);
    }
    copies.AddAll(idMap);
    Control* home = parent ? parent : source->parent;
    if (home) {
        clone->parent = home;
        home->children.push_back(clone);
    }
    if (withChildren) {
        std::vector<Control*> children = source->children;
        for (Control* child : children)
            if (!child->barOfArea.GetId()) CloneTree(child, clone, child->name, true, copies, cloned);
    }
    CreateAreaScrollBars(clone);
    MapAreaBars(idMap, copies);
    return clone;
}

// A cloned child stands over the clone's copy of the area its source stands over (never over
// the source's area, which stays its source's).
void BindChildrenToCopies(const std::vector<ClonedPair>& cloned, const CloneCopies& copies) {
    for (size_t i = 1; i < cloned.size(); ++i) {
        const Control* from = FindControl(cloned[i].source);
        Control* to = FindControl(cloned[i].clone);
        if (!from || !to || !from->boundArea.GetId()) continue;
        const ORV::ORVJSObject copy = copies.Map(from->boundArea);
        Area* area = copy != from->boundArea ? FindArea(copy) : nullptr;
        if (!area || FindControl(area->Extras().bindCtrl)) continue;
        area->OwnExtras().bindCtrl = to->handle;
        to->boundArea = area->handle;
        NoteLayoutChange(area->owner);
    }
}

}  // namespace

Control* CloneControl(Control* source, Control* parent, const std::string& name, bool withChildren) {
    CloneCopies copies(source);
    std::vector<ClonedPair> cloned;
    Control* clone = CloneTree(source, parent, name, withChildren, copies, cloned);
    copies.Sort();
    // Copiers run no script: nothing is made or destroyed while the values are copied.
    for (const ClonedPair& pair : cloned) {
        Control* from = FindControl(pair.source);
        Control* to = FindControl(pair.clone);
        if (!from || !to) continue;
        const size_t count = std::min(to->memberVars.size(), from->memberVars.size());
        for (size_t i = 0; i < count; ++i)
            CopyMemberValue(*from->memberVars[i], *to->memberVars[i], to->memberVarStorage.get(), copies);
    }
    copies.RunFixes();
    BindChildrenToCopies(cloned, copies);
    return clone;
}

}  // namespace orvengine
