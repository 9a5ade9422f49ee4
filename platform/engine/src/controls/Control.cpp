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
    for (auto& property : properties)
        if (property->name == propertyName) return property.get();
    return nullptr;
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

// The blocks of references held by areas of the tree under area (a clone of a cloned tree).
void CollectBlocks(const Area* area, std::vector<const BindingBlock*>& blocks) {
    if (area->copiedBindings) blocks.push_back(area->copiedBindings);
    for (const Area* child : area->children) CollectBlocks(child, blocks);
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
// those in blocks of trees inside the copied one first (a block is older than any loose reference
// of its objects), then the loose ones, each object's in the order they were made. A reference
// to a graphic the copy shares (bound) names the original's area and the graphic's number in it,
// so that the block's table, which maps areas, takes it to the copy's area.
std::shared_ptr<const PoolVector<Binding>> Control::GatherOriginal(const IdMap& idMap, const IdMap& sorted,
                                                                   const SharedBoundList* bound,
                                                                   const std::vector<const BindingBlock*>& blocks) {
    auto original = std::make_shared<PoolVector<Binding>>();
    for (const BindingBlock* block : blocks)
        for (const Binding& binding : *block->original) {
            const uint64_t object = block->ObjectOf(binding);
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
// Whether the copies were made with consecutive ids, in the order the copy listed them.
bool ConsecutiveCopies(const IdMap& idMap) {
    for (size_t i = 1; i < idMap.size(); ++i)
        if (idMap[i].second != idMap[0].second + i) return false;
    return !idMap.empty();
}

std::shared_ptr<const IdMap> PositionsOf(const IdMap& idMap) {
    auto positions = std::make_shared<IdMap>();
    positions->reserve(idMap.size());
    for (size_t i = 0; i < idMap.size(); ++i) positions->emplace_back(idMap[i].first, i + 1);
    IdMapSort(*positions);
    return positions;
}
}  // namespace

void Control::CopyBindings(const IdMap& idMap, const SharedBoundList* bound, const Area* source, Area* root) {
    std::vector<const BindingBlock*> blocks;
    if (source && bindingBlocks.size() > goneBindingBlocks) CollectBlocks(source, blocks);
    if (blocks.empty() && bindingIndex.empty() && !templateBindings) return;
    std::shared_ptr<const PoolVector<Binding>> original;
    std::shared_ptr<const IdMap> positions;
    IdMap sorted;
    // A tree copied again with nothing changed since (a list's template row) shares what was
    // gathered for it before; a tree holding blocks is gathered anew.
    const uint64_t sourceId = root && blocks.empty() && source ? source->handle.GetId() : 0;
    auto gathered = std::find_if(gatheredOriginals.begin(), gatheredOriginals.end(),
                                 [&](const GatheredOriginal& entry) { return sourceId && entry.source == sourceId; });
    if (gathered != gatheredOriginals.end() && gathered->version == looseBindingsVersion &&
        SameObjects(gathered->objects, idMap) && SameShared(gathered->shared, bound)) {
        original = gathered->references;
        if (!original->empty() && ConsecutiveCopies(idMap)) {
            if (!gathered->positions) gathered->positions = PositionsOf(idMap);
            positions = gathered->positions;
        }
        std::rotate(gatheredOriginals.begin(), gathered, gathered + 1);
    } else {
        sorted = idMap;
        IdMapSort(sorted);
        original = GatherOriginal(idMap, sorted, bound, blocks);
        if (sourceId) RememberOriginal(sourceId, original, idMap, bound);
    }
    if (original->empty()) return;
    if (!positions && sorted.empty()) {
        sorted = idMap;
        IdMapSort(sorted);
    }
    if (!root) {
        for (Binding copy : *original) {
            copy.object = ORV::ORVJSObject(IdMapFind(sorted, copy.object.GetId()));
            AddBinding(copy);
        }
        return;
    }
    auto block = std::make_unique<BindingBlock>();
    block->original = std::move(original);
    if (positions) {
        block->copies = std::move(positions);
        block->base = idMap[0].second - 1;
    } else {
        block->copies = std::make_shared<const IdMap>(std::move(sorted));
    }
    block->place = bindingBlocks.size();
    root->copiedBindings = block.get();
    bindingBlocks.push_back(std::move(block));
}

void Control::RememberOriginal(uint64_t sourceId, const std::shared_ptr<const PoolVector<Binding>>& original,
                               const IdMap& idMap, const SharedBoundList* bound) {
    auto entry = std::find_if(gatheredOriginals.begin(), gatheredOriginals.end(),
                              [&](const GatheredOriginal& held) { return held.source == sourceId; });
    if (entry == gatheredOriginals.end()) {
        if (gatheredOriginals.size() < kGatheredOriginals) gatheredOriginals.emplace_back();
        entry = gatheredOriginals.end() - 1;  // a new one, or the least recent
    }
    std::rotate(gatheredOriginals.begin(), entry, entry + 1);
    GatheredOriginal& held = gatheredOriginals.front();
    held.source = sourceId;
    held.references = original;
    held.objects.clear();
    for (const auto& pair : idMap) held.objects.push_back(pair.first);
    held.shared.clear();
    if (bound)
        for (const SharedBound& shared : *bound) held.shared.emplace_back(shared.graphic, shared.slot);
    held.version = looseBindingsVersion;
    held.positions.reset();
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

// The block's references as they name its tree's objects (those no longer in it left out).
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

void Control::DropBindingBlock(BindingBlock* block, uint64_t rootId) {
    if (!block || block->place >= bindingBlocks.size() || bindingBlocks[block->place].get() != block) return;
    const std::unique_ptr<BindingBlock> gone = std::move(bindingBlocks[block->place]);
    ++goneBindingBlocks;
    if (gone->areaLeft)
        ForEachCopied(*gone, [&](const Binding& binding) {
            if (binding.object.GetId() != rootId && TargetAlive(binding)) AddBinding(binding);
        });
    if (goneBindingBlocks < 64 || goneBindingBlocks * 2 < bindingBlocks.size()) return;
    std::erase_if(bindingBlocks, [](const std::unique_ptr<BindingBlock>& held) { return !held; });
    for (size_t i = 0; i < bindingBlocks.size(); ++i) bindingBlocks[i]->place = i;
    goneBindingBlocks = 0;
}

std::vector<Binding> Control::AllBindings() const {
    std::vector<Binding> all;
    for (const auto& block : bindingBlocks)
        if (block) ForEachCopied(*block, [&](const Binding& binding) { all.push_back(binding); });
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

// The blocks' references first, then the loose ones: an object's references are applied in the
// order they were made. Each is copied before it is applied: an attribute's effect may add some.
void Control::ApplyBindings(const std::string& propertyName, const CORVValue& value) {
    for (size_t b = 0; b < bindingBlocks.size(); ++b) {
        if (!bindingBlocks[b]) continue;
        // The block's original stays alive while its references are applied.
        const std::shared_ptr<const PoolVector<Binding>> original = bindingBlocks[b]->original;
        for (const Binding& reference : *original) {
            if (reference.property != propertyName || !bindingBlocks[b]) continue;
            const uint64_t object = bindingBlocks[b]->ObjectOf(reference);
            if (!object) continue;
            Binding binding = reference;
            binding.object = ORV::ORVJSObject(object);
            ApplyBinding(*this, binding, value);
        }
    }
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
