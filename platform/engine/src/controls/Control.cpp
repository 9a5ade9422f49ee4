#include "Control.h"

#include <algorithm>
#include <array>

#include "Area.h"
#include "ComponentHooks.h"
#include "Components.h"
#include "Graphic.h"
#include "DestroyHooks.h"
#include "Skin.h"
#include "Template.h"
#include "MemberVars.h"
#include "LayoutHooks.h"

namespace orvengine {

Control::Control(IORVCtrlPlugIn* object, std::string type)
    : EngineObject(ObjectKind::Control), plugIn(object), typeName(std::move(type)), wrapper(handle) {
    attached = true;
    memberVarStorage = std::make_unique<MemberVarStorage>(handle);
    if (plugIn) {
        AddObjectInstance(plugIn);
        definitionIndex = plugIn->GetMemberVarDefIndex();
        memberVars = MakeInstanceValues(definitionIndex, memberVarStorage.get());
    }
}

Control::~Control() {
    for (auto& value : memberVars) ReleaseValue(*value);
    std::vector<Area*> owned = std::move(areas);
    owned.insert(owned.end(), parkedAreas.begin(), parkedAreas.end());
    parkedAreas.clear();
    for (Area* area : owned) delete area;
    ForgetCacheImages(handle.GetId());
    EndObjectInstance(plugIn);  // the last instance of a factory's object takes it along
}

bool Control::CallScript(const std::string& function, std::vector<CORVValue> args, CORVValue* result) {
    return Invoke(function, args.data(), args.size(), result);
}

bool Control::CallScript(const std::string& function, std::initializer_list<CORVValue> args, CORVValue* result) {
    // The function gets arguments of its own to read (and, as scripts may, to change).
    constexpr size_t kInline = 4;
    if (args.size() > kInline) return CallScript(function, std::vector<CORVValue>(args), result);
    std::array<CORVValue, kInline> copies;
    std::copy(args.begin(), args.end(), copies.begin());
    return Invoke(function, copies.data(), args.size(), result);
}

bool Control::Invoke(const std::string& function, CORVValue* args, size_t count, CORVValue* result) {
    if (!scripts || !plugIn) return false;
    ORV::ScriptFunctionMap* map = scripts();
    auto it = map ? map->find(function) : ORV::ScriptFunctionMap::iterator();
    if (!map || it == map->end()) return false;
    CORVValue ignored;
    WithPlugIn([&](IORVCtrlPlugIn* object) {
        it->second(object, static_cast<int>(count), args, result ? result : &ignored);
    });
    return true;
}

Property* Control::FindProperty(const std::string& propertyName) {
    // The properties set by name (those before the template's run first, as they were made
    // first), then the template's, each found through an index.
    const size_t fromTemplate = propertiesOf ? propertiesOf->properties.size() : 0;
    auto position = [&](size_t other) { return other < templateFirst ? other : other + fromTemplate; };
    const size_t other = otherPropertyNames.Find(propertyName, properties.size() - fromTemplate,
                                                 [&](size_t i) -> const std::string& { return properties[position(i)]->name; });
    if (other != NameIndex::kNone) return properties[position(other)].get();
    const size_t own = fromTemplate ? propertiesOf->PositionOf(propertyName) : NameIndex::kNone;
    return own == NameIndex::kNone ? nullptr : properties[templateFirst + own].get();
}

void Control::SetProperty(const std::string& propertyName, const CORVValue& value, bool callSetter) {
    Property* property = FindProperty(propertyName);
    if (!property) {
        properties.push_back(std::make_unique<Property>());
        property = properties.back().get();
        property->name = propertyName;
    }
    property->value = property->def ? ConvertToPropertyType(*property->def, value) : value;
    CORVValue current = property->value;  // the bindings or the setter may change the property
    ApplyBindings(propertyName, current);
    if (callSetter && property->def && !property->def->setFun.empty() && !property->inSetter) {
        ORV::ORVJSObject self = handle;
        property->inSetter = true;
        CallScript(property->def->setFun, {current});
        if (FindControl(self)) property->inSetter = false;
    }
}

void Control::AddBinding(const Binding& binding) {
    if (const uint64_t object = binding.object.GetId()) {
        bindingIndex.emplace(object, bindings.size());
        if (EngineObject* named = ObjectTable::Instance().Find(object)) named->referenced = true;
        else referencesUnmarked = true;
    }
    bindings.push_back(binding);
    ++looseBindingsVersion;
}

namespace {
// The positions of the references to object in the original's order.
std::vector<size_t> BindingsOf(const Control& control, uint64_t object) {
    auto [first, last] = control.bindingIndex.equal_range(object);
    std::vector<size_t> positions;
    for (auto it = first; it != last; ++it) positions.push_back(it->second);
    std::sort(positions.begin(), positions.end());
    return positions;
}

// The cloned trees inside the tree under area (a clone of a cloned tree), with their records.
void CollectTrees(const Area* area, std::vector<Control::NestedTree>& nested) {
    if (area->copiedBindings) nested.push_back({area->copiedBindings, area->handle.GetId()});
    for (const Area* child : area->children) CollectTrees(child, nested);
}

bool SameObjects(const std::vector<uint64_t>& objects, const IdMap& idMap) {
    if (objects.size() != idMap.size()) return false;
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i] != idMap[i].first) return false;
    return true;
}

bool SameShared(const std::vector<std::pair<uint64_t, uint32_t>>& shared, const SharedBoundList* bound) {
    const size_t count = bound ? bound->size() : 0;
    if (shared.size() != count) return false;
    for (size_t i = 0; i < count; ++i)
        if (shared[i].first != (*bound)[i].graphic || shared[i].second != (*bound)[i].slot) return false;
    return true;
}

// The id of the area that holds the graphic, or 0.
uint64_t AreaOfGraphic(uint64_t graphicId) {
    const Graphic* graphic = FindGraphic(ORV::ORVJSObject(graphicId));
    return graphic && graphic->area ? graphic->area->handle.GetId() : 0;
}
}  // namespace

// The references of the objects copied (the keys of idMap, in sorted), naming those objects:
// those of cloned trees inside the copied one first (a tree's are older than any loose reference
// of its objects), then the loose ones, each object's in the order they were made. A reference
// to a graphic the copy shares (bound) names the original's area and the graphic's number in it,
// so that the block's table, which maps areas, takes it to the copy's area.
std::shared_ptr<const PoolVector<Binding>> Control::GatherOriginal(const IdMap& idMap, const IdMap& sorted,
                                                                   const SharedBoundList* bound,
                                                                   const std::vector<NestedTree>& nested) {
    auto original = std::make_shared<PoolVector<Binding>>();
    for (const NestedTree& tree : nested)
        for (const Binding& binding : *tree.record->original) {
            const uint64_t object = tree.record->ObjectOf(binding, tree.rootId);
            if (!object || !IdMapFind(sorted, object)) continue;
            original->push_back(binding);
            original->back().object = ORV::ORVJSObject(object);
        }
    // The template's references of the copied objects (object, position), each object's in their
    // order: they come before the object's loose ones, which were all made after them.
    std::vector<std::pair<uint64_t, size_t>> templated;
    if (templateBindings)
        for (size_t i = 0; i < templateBindings->original->size(); ++i) {
            const uint64_t object = templateBindings->ObjectOf((*templateBindings->original)[i]);
            if (object && IdMapFind(sorted, object)) templated.emplace_back(object, i);
        }
    std::sort(templated.begin(), templated.end());
    if (bindingIndex.empty() && templated.empty()) return original;
    for (const auto& pair : idMap) {
        auto first = std::lower_bound(templated.begin(), templated.end(), std::pair<uint64_t, size_t>(pair.first, 0));
        for (auto it = first; it != templated.end() && it->first == pair.first; ++it) {
            original->push_back((*templateBindings->original)[it->second]);
            original->back().object = ORV::ORVJSObject(pair.first);
        }
        if (!bindingIndex.empty())
            for (size_t position : BindingsOf(*this, pair.first)) original->push_back(bindings[position]);
    }
    if (!bound) return original;
    for (const SharedBound& shared : *bound) {
        const uint64_t area = AreaOfGraphic(shared.graphic);
        if (!area) continue;
        for (size_t position : BindingsOf(*this, shared.graphic)) {
            Binding& copy = original->emplace_back(bindings[position]);
            copy.target = Binding::Target::AreaGraphic;
            copy.object = ORV::ORVJSObject(area);
            copy.slot = shared.slot;
        }
    }
    return original;
}

namespace {
// Whether the copies were made with consecutive ids from the root's on, in the order the copy
// listed them (the root first).
bool ConsecutiveFromRoot(const IdMap& idMap, uint64_t rootId) {
    if (idMap.empty() || idMap[0].second != rootId) return false;
    for (size_t i = 1; i < idMap.size(); ++i)
        if (idMap[i].second != rootId + i) return false;
    return true;
}

HeldReferences MakeRecord(std::shared_ptr<const PoolVector<Binding>> original, std::shared_ptr<const IdMap> copies,
                          bool positions) {
    auto* record = new ClonedReferences;
    record->original = std::move(original);
    record->copies = std::move(copies);
    record->positions = positions;
    return HeldReferences(record);
}

// The record every copy of the gathered tree made with consecutive ids shares: the objects'
// positions (1, 2, ...) by original id, made for the first such copy.
HeldReferences SharedRecord(Control::GatheredOriginal& gathered, const IdMap& idMap) {
    if (!gathered.record) {
        auto positions = std::make_shared<IdMap>();
        positions->reserve(idMap.size());
        for (size_t i = 0; i < idMap.size(); ++i) positions->emplace_back(idMap[i].first, i + 1);
        IdMapSort(*positions);
        gathered.record = MakeRecord(gathered.references, std::move(positions), true);
    }
    return gathered.record;
}

IdMap SortedCopy(const IdMap& idMap) {
    IdMap sorted = idMap;
    IdMapSort(sorted);
    return sorted;
}
}  // namespace

void Control::CopyBindings(const IdMap& idMap, const SharedBoundList* bound, const Area* source, Area* root) {
    std::vector<NestedTree> nested;
    if (source && clonedTreeCount > goneClonedTrees) CollectTrees(source, nested);
    if (nested.empty() && bindingIndex.empty() && !templateBindings) return;
    const uint64_t rootId = root ? root->handle.GetId() : 0;
    std::shared_ptr<const PoolVector<Binding>> original;
    HeldReferences record;
    IdMap sorted;
    // A tree copied again with nothing changed since (a list's template row) shares what was
    // gathered for it before; a tree holding cloned trees is gathered anew.
    const uint64_t sourceId = root && nested.empty() && source ? source->handle.GetId() : 0;
    GatheredOriginal* gathered = nullptr;
    for (GatheredOriginal& entry : gatheredOriginals)
        if (sourceId && entry.source == sourceId) gathered = &entry;
    if (gathered && gathered->version == looseBindingsVersion && SameObjects(gathered->objects, idMap) &&
        SameShared(gathered->shared, bound)) {
        gathered->used = ++gatherings;
        original = gathered->references;
    } else {
        sorted = SortedCopy(idMap);
        original = GatherOriginal(idMap, sorted, bound, nested);
        gathered = sourceId ? &RememberOriginal(sourceId, original, idMap, bound) : nullptr;
    }
    if (original->empty()) return;
    if (gathered && ConsecutiveFromRoot(idMap, rootId)) record = SharedRecord(*gathered, idMap);
    if (!record && sorted.empty()) sorted = SortedCopy(idMap);
    if (!root) {
        for (Binding copy : *original) {
            copy.object = ORV::ORVJSObject(IdMapFind(sorted, copy.object.GetId()));
            AddBinding(copy);
        }
        return;
    }
    if (!record) record = MakeRecord(std::move(original), std::make_shared<const IdMap>(std::move(sorted)), false);
    root->copiedBindings = record.Release();
    AddClonedTree(rootId);
}

void Control::AddClonedTree(uint64_t rootId) {
    if (goneClonedTrees >= 64) CloseUpClonedTrees();
    AppendClonedTree(rootId);
}

void Control::AppendClonedTree(uint64_t rootId) {
    ++clonedTreeCount;
    if (!clonedTrees.empty()) {
        ClonedTreeRun& last = clonedTrees.back();
        const uint64_t step = rootId - last.RootAt(last.count - 1);
        if (last.count == 1 && step <= UINT32_MAX) last.stride = static_cast<uint32_t>(step);
        if (step == last.stride && last.count < UINT32_MAX) {
            ++last.count;
            return;
        }
    }
    clonedTrees.push_back({rootId, 0, 1});
}

Control::GatheredOriginal& Control::RememberOriginal(uint64_t sourceId,
                                                    const std::shared_ptr<const PoolVector<Binding>>& original,
                                                    const IdMap& idMap, const SharedBoundList* bound) {
    auto entry = std::find_if(gatheredOriginals.begin(), gatheredOriginals.end(),
                              [&](const GatheredOriginal& held) { return held.source == sourceId; });
    if (entry == gatheredOriginals.end() && gatheredOriginals.size() < kGatheredOriginals)
        entry = gatheredOriginals.emplace(gatheredOriginals.end());
    if (entry == gatheredOriginals.end())  // the least recently used goes
        entry = std::min_element(gatheredOriginals.begin(), gatheredOriginals.end(),
                                 [](const GatheredOriginal& a, const GatheredOriginal& b) { return a.used < b.used; });
    GatheredOriginal& held = *entry;
    held.used = ++gatherings;
    held.source = sourceId;
    held.references = original;
    held.objects.clear();
    for (const auto& pair : idMap) held.objects.push_back(pair.first);
    held.shared.clear();
    if (bound)
        for (const SharedBound& shared : *bound) held.shared.emplace_back(shared.graphic, shared.slot);
    held.version = looseBindingsVersion;
    held.record = HeldReferences();
    return held;
}

namespace {
bool TargetAlive(const Binding& binding) {
    switch (binding.target) {
        case Binding::Target::AreaInfo: return FindArea(binding.object) != nullptr;
        case Binding::Target::Graphic: return FindGraphic(binding.object) != nullptr;
        case Binding::Target::AreaGraphic: return FindArea(binding.object) != nullptr;
        case Binding::Target::RootDisable: return true;
    }
    return false;
}

// The references of the tree under rootId as they name its objects (those no longer in it
// left out).
template <class F>
void ForEachCopied(const ClonedReferences& record, uint64_t rootId, F&& use) {
    for (const Binding& binding : *record.original)
        if (const uint64_t object = record.ObjectOf(binding, rootId)) {
            Binding copy = binding;
            copy.object = ORV::ORVJSObject(object);
            use(copy);
        }
}

// The same for the template's block.
template <class F>
void ForEachCopied(const BindingBlock& block, F&& use) {
    for (const Binding& binding : *block.original)
        if (const uint64_t object = block.ObjectOf(binding)) {
            Binding copy = binding;
            copy.object = ORV::ORVJSObject(object);
            use(copy);
        }
}
}  // namespace

const Area* Control::LiveClonedRoot(uint64_t rootId) const {
    const Area* root = FindArea(ORV::ORVJSObject(rootId));
    return root && root->copiedBindings && root->owner == this ? root : nullptr;
}

template <class F>
void Control::ForEachClonedTree(F&& use) const {
    for (size_t r = 0; r < clonedTrees.size(); ++r)
        for (uint32_t i = 0; i < clonedTrees[r].count; ++i) {
            const uint64_t rootId = clonedTrees[r].RootAt(i);
            if (const Area* root = LiveClonedRoot(rootId)) use(rootId, root->copiedBindings);
        }
}

void DropClonedTree(Area& root) {
    ClonedReferences* record = std::exchange(root.copiedBindings, nullptr);
    if (!record) return;
    if (root.owner) root.owner->ForgetClonedTree(*record, root.handle.GetId());
    HeldReferences::Let(record);
}

void Control::NoteAreaLeftTree(uint64_t rootId) {
    auto at = std::lower_bound(treesLeftBy.begin(), treesLeftBy.end(), rootId);
    if (at == treesLeftBy.end() || *at != rootId) treesLeftBy.insert(at, rootId);
}

void Control::ForgetClonedTree(const ClonedReferences& record, uint64_t rootId) {
    ++goneClonedTrees;
    auto left = std::lower_bound(treesLeftBy.begin(), treesLeftBy.end(), rootId);
    if (left != treesLeftBy.end() && *left == rootId) {
        treesLeftBy.erase(left);
        ForEachCopied(record, rootId, [&](const Binding& binding) {
            if (binding.object.GetId() != rootId && TargetAlive(binding)) AddBinding(binding);
        });
    }
    // The last tree went (a list emptied, the control going): nothing is left to walk.
    if (goneClonedTrees == clonedTreeCount && !walkingClonedTrees) {
        clonedTrees.clear();
        clonedTreeCount = goneClonedTrees = 0;
    }
}

void Control::CloseUpClonedTrees() {
    if (walkingClonedTrees || goneClonedTrees * 2 < clonedTreeCount) return;
    // The live roots close up in their order (a gone root's record is no longer its area's).
    std::vector<ClonedTreeRun> runs = std::move(clonedTrees);
    clonedTrees.clear();
    clonedTreeCount = 0;
    goneClonedTrees = 0;
    for (const ClonedTreeRun& run : runs)
        for (uint32_t i = 0; i < run.count; ++i)
            if (LiveClonedRoot(run.RootAt(i))) AppendClonedTree(run.RootAt(i));
}

std::vector<Binding> Control::AllBindings() const {
    std::vector<Binding> all;
    ForEachClonedTree([&](uint64_t rootId, const ClonedReferences* record) {
        ForEachCopied(*record, rootId, [&](const Binding& binding) { all.push_back(binding); });
    });
    if (templateBindings) ForEachCopied(*templateBindings, [&](const Binding& binding) { all.push_back(binding); });
    for (const Binding& binding : bindings)
        if (!binding.property.empty()) all.push_back(binding);
    return all;
}

void Control::ForgetBindingsOf(const EngineObject& object) {
    if (object.referenced || referencesUnmarked) ForgetBindings(object.handle.GetId());
}

void Control::ForgetBindings(uint64_t objectId) {
    auto [first, last] = bindingIndex.equal_range(objectId);
    if (first == last) return;
    ++looseBindingsVersion;
    for (auto it = first; it != last; ++it) {
        bindings[it->second].property.clear();
        bindings[it->second].object.SetNull();
        ++deadBindings;
    }
    bindingIndex.erase(first, last);
    if (deadBindings < 256 || deadBindings * 2 < bindings.size()) return;
    // The live references close up in place, in their order, and the index follows them: nothing
    // is copied or allocated but the table of new positions.
    std::vector<size_t> moved(bindings.size());
    size_t kept = 0;
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].property.empty()) continue;
        if (kept != i) bindings[kept] = std::move(bindings[i]);
        moved[i] = kept++;
    }
    bindings.erase(bindings.begin() + static_cast<std::ptrdiff_t>(kept), bindings.end());
    for (auto& entry : bindingIndex) entry.second = moved[entry.second];
    deadBindings = 0;
}

namespace {
void ApplyBinding(Control& control, const Binding& binding, const CORVValue& value) {
    switch (binding.target) {
        case Binding::Target::RootDisable: control.disabled = value.AsBool(); break;
        case Binding::Target::AreaInfo:
            if (Area* area = FindArea(binding.object)) area->SetInfoAttr(binding.key, value);
            break;
        case Binding::Target::Graphic:
            if (Graphic* graphic = FindGraphic(binding.object)) graphic->SetAttr(binding.key, value);
            break;
        case Binding::Target::AreaGraphic:
            if (Area* area = FindArea(binding.object))
                if (Graphic* graphic = area->OwnAt(binding.slot)) graphic->SetAttr(binding.key, value);
            break;
    }
}

// The references of the template's areas: only those naming the property, a copy of each applied
// (the block itself lasts as long as the control).
void ApplyTemplateBindings(Control& control, const std::string& propertyName, const CORVValue& value) {
    const BindingBlock& block = *control.templateBindings;
    for (const Binding& reference : *block.original) {
        if (reference.property != propertyName) continue;
        const uint64_t object = block.ObjectOf(reference);
        if (!object) continue;
        Binding binding = reference;
        binding.object = ORV::ORVJSObject(object);
        ApplyBinding(control, binding, value);
    }
}
}  // namespace

// The cloned trees' references first, then the template's and the loose ones: an object's
// references are applied in the order they were made. Each is copied before it is applied: an
// attribute's effect may add some.
void Control::ApplyBindings(const std::string& propertyName, const CORVValue& value) {
    if (goneClonedTrees >= 64) CloseUpClonedTrees();
    ++walkingClonedTrees;
    ForEachClonedTree([&](uint64_t rootId, ClonedReferences* found) {
        // The record stays alive while its references are applied, its tree maybe not.
        const HeldReferences record(found);
        for (const Binding& reference : *record->original) {
            if (reference.property != propertyName || !LiveClonedRoot(rootId)) continue;
            const uint64_t object = record->ObjectOf(reference, rootId);
            if (!object) continue;
            Binding binding = reference;
            binding.object = ORV::ORVJSObject(object);
            ApplyBinding(*this, binding, value);
        }
    });
    --walkingClonedTrees;
    if (templateBindings) ApplyTemplateBindings(*this, propertyName, value);
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].property != propertyName) continue;  // most bindings name another property
        const Binding binding = bindings[i];
        ApplyBinding(*this, binding, value);
    }
    RunPropertyLinks(this, propertyName, value);
    NoteLayoutChange(this);
}

Control* FindControl(const ORV::ORVJSObject& handle) {
    return ObjectTable::Instance().Find<Control>(handle, ObjectKind::Control);
}

Control& NullControl() {
    // Never destroyed, like the object table it is not part of.
    static Control* none = [] {
        auto* control = new Control(nullptr, "");
        ObjectTable::Instance().Remove(control);
        control->handle.SetNull();
        control->wrapper = ORV::CCtrlBase();
        return control;
    }();
    return *none;
}

Control* CreateControl(IORVCtrlPlugIn* object, const std::string& typeName, const std::string& name,
                       Control* parent, ORV::ScriptFunctionMapGetter scripts) {
    auto* control = new Control(object, typeName);
    control->name = name;
    control->scripts = scripts;
    control->layout = std::make_unique<CRelativeLayout>(control->handle);
    if (parent) {
        control->parent = parent;
        parent->children.push_back(control);
    }
    // The instance's own handle is the bottom of the object's handle stack, so every later
    // push and pop returns to it.
    if (object) {
        object->PushJSObject(control->handle);
        object->InitComponents();
    }
    return control;
}

namespace {
// A popup goes with the control that opened it: the popups opened by the control or by a
// control under it are hidden before the subtree goes (their handlers still find it whole).
void HidePopupsOpenedWithin(Control* control) {
    std::vector<ORV::ORVJSObject> subtree{control->handle};
    for (size_t i = 0; i < subtree.size(); ++i)
        if (const Control* c = FindControl(subtree[i]))
            for (const Control* child : c->children) subtree.push_back(child->handle);
    for (const ORV::ORVJSObject& opener : subtree) HidePopupsOpenedBy(opener);
}

// Destroys the control with its subtree, children first. A child is looked up again before it
// goes: the plug-in's Destroy of one may have destroyed another.
void DestroyTree(Control* control) {
    std::vector<ORV::ORVJSObject> children;
    children.reserve(control->children.size());
    for (const Control* child : control->children) children.push_back(child->handle);
    for (const ORV::ORVJSObject& child : children)
        if (Control* alive = FindControl(child)) DestroyTree(alive);
    if (control->parent) {
        auto& siblings = control->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), control), siblings.end());
    }
    control->WithPlugIn([control](IORVCtrlPlugIn* object) { object->Destroy(control); });
    delete control;
}
}  // namespace

void DestroyControl(Control* control) {
    if (!control) return;
    const ORV::ORVJSObject self = control->handle;
    ReleaseFocusBeforeDestroy(control);  // its handlers may destroy controls, this one too
    if ((control = FindControl(self))) HidePopupsOpenedWithin(control);
    if ((control = FindControl(self))) DestroyTree(control);
}

}  // namespace orvengine
