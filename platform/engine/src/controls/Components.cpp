// Components, property groups, relative layouts and field lists.
#include "Components.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ComponentHooks.h"
#include "Control.h"
#include "LayoutHooks.h"
#include "Pool.h"

// ---- CORVComponentBase ----

CORVComponentBase::CORVComponentBase(const ORV::ORVJSObject& owner, Name name, Name type)
    : m_owner(owner), m_name(std::move(name)), m_type(std::move(type)) {}

// The handle object exists only if GetJSObject was ever called, which a nonzero id in m_self
// shows. It is found again by that id because the component keeps the handle, not a pointer to the
// object.
CORVComponentBase::~CORVComponentBase() {
    if (m_self.GetId()) delete orvengine::ObjectTable::Instance().Find(m_self.GetId());
}

// The handle object is made at the first call and reused afterwards, so a component nobody asks
// for a handle never gets one. The const_cast is needed because ComponentObject stores a non-const
// pointer to its component.
const ORV::ORVJSObject& CORVComponentBase::GetJSObject() const {
    if (!m_self.GetId()) m_self = (new orvengine::ComponentObject(const_cast<CORVComponentBase*>(this)))->handle;
    return m_self;
}

// Copies the text into an immutable shared string from the engine's pool, one for each call. Names
// that recur in many components come from SharedName instead.
CORVComponentBase::Name CORVComponentBase::MakeName(const ORV::StrWrapper& text) {
    return std::allocate_shared<const ORV::StrWrapper>(orvengine::PoolAllocator<ORV::StrWrapper>(), text);
}

// Derived components inherit this operator, so size is that of the whole derived object, not of
// the base.
void* CORVComponentBase::operator new(size_t size) { return orvengine::PoolTake(size); }
void CORVComponentBase::operator delete(void* block, size_t size) noexcept { orvengine::PoolGive(block, size); }

// ---- CPropGroup ----

struct CPropGroup::SubGroups : orvengine::Pooled {
    // Not owning: the groups belong to the control's component list, and a parent only points to
    // its subgroups.
    std::vector<CPropGroup*> groups;
};

namespace {
const std::shared_ptr<const ORV::StrWrapper>& PropGroupType() {
    static const auto& type = orvengine::SharedName("PropGroup");  // controls make groups as they are built
    return type;
}
}  // namespace

// Only stores the parent. CreatePropGroup is what enters the new group in the parent's list, so a
// group constructed directly would know its parent without being counted by it.
CPropGroup::CPropGroup(const ORV::ORVJSObject& owner, CPropGroup* parent, const ORV::StrWrapper& name,
                       const ORV::StrWrapper& title)
    : CORVComponentBase(owner, MakeName(name), PropGroupType()), m_title(title), m_pParent(parent),
      m_pSubGroups(new SubGroups) {}

CPropGroup::~CPropGroup() { delete m_pSubGroups; }

// Returns null, with nothing allocated, when the handle names no control. A null parent makes a
// group that no other group lists.
CPropGroup* CPropGroup::CreatePropGroup(const ORV::ORVJSObject& handle, CPropGroup* parent,
                                        const ORV::StrWrapper& name, const ORV::StrWrapper& title) {
    orvengine::Control* control = orvengine::FindControl(handle);
    if (!control) return nullptr;
    // The control keeps every group it makes; AddComponent only lists it among the components.
    auto* group = new CPropGroup(handle, parent, name, title);
    control->components.emplace_back(group);
    if (parent) parent->AddSubGroup(group);
    return group;
}

void CPropGroup::AddSubGroup(CPropGroup* group) { m_pSubGroups->groups.push_back(group); }
int CPropGroup::GetSubGroupCount() const { return static_cast<int>(m_pSubGroups->groups.size()); }
// An index outside the list gives null: with two subgroups, 0 and 1 are found while -1 and 2 are
// not.
CPropGroup* CPropGroup::GetSubGroup(int index) const {
    const auto& groups = m_pSubGroups->groups;
    return index >= 0 && index < static_cast<int>(groups.size()) ? groups[index] : nullptr;
}

// ---- CRelativeLayout ----

namespace {
// Every area has a layout: their shared names are looked up once.
const std::shared_ptr<const ORV::StrWrapper>& LayoutName() {
    static const auto& name = orvengine::SharedName("layout");
    return name;
}
const std::shared_ptr<const ORV::StrWrapper>& LayoutType() {
    static const auto& type = orvengine::SharedName("RelativeLayout");
    return type;
}
}  // namespace

CRelativeLayout::CRelativeLayout(const ORV::ORVJSObject& owner, const ORV::StrWrapper& name)
    : CORVComponentBase(owner, MakeName(name), LayoutType()) {}

// The form for the engine's own layouts, such as the one CreateControl makes. Both strings are
// shared, so no name is copied.
CRelativeLayout::CRelativeLayout(const ORV::ORVJSObject& owner)
    : CORVComponentBase(owner, LayoutName(), LayoutType()) {}

// A changed value is laid out at the owner's next layout, which the change asks for.
void CRelativeLayout::Touch() {
    m_bChanged = true;
    orvengine::NoteLayoutChangeOf(m_owner);
}

// Out-of-range numbers are pulled to the nearest end, not refused: 7 is stored as 2 and -1 as 0.
// Update then decides whether that is a change.
void CRelativeLayout::SetHorAlign(int align) { Update(m_horAlign, std::clamp(align, 0, 2)); }
void CRelativeLayout::SetVerAlign(int align) { Update(m_verAlign, std::clamp(align, 0, 2)); }

namespace {
// The match is exact and case-sensitive, so "Left" gives -1, which the caller takes as an unknown
// name.
int HorAlignFromName(const char* name) {
    if (!std::strcmp(name, "left")) return CRelativeLayout::ALIGN_NEAR;
    if (!std::strcmp(name, "center")) return CRelativeLayout::ALIGN_CENTER;
    if (!std::strcmp(name, "right")) return CRelativeLayout::ALIGN_FAR;
    return -1;
}
int VerAlignFromName(const char* name) {
    if (!std::strcmp(name, "top")) return CRelativeLayout::ALIGN_NEAR;
    if (!std::strcmp(name, "middle") || !std::strcmp(name, "center")) return CRelativeLayout::ALIGN_CENTER;
    if (!std::strcmp(name, "bottom")) return CRelativeLayout::ALIGN_FAR;
    return -1;
}
}  // namespace

// An unknown name leaves the alignment as it was and returns false. A known one returns true even
// when that alignment was already set.
bool CRelativeLayout::SetHorAlignString(const ORV::StrWrapper& align) {
    int value = HorAlignFromName(align.GetText());
    if (value < 0) return false;
    SetHorAlign(value);
    return true;
}
bool CRelativeLayout::SetVerAlignString(const ORV::StrWrapper& align) {
    int value = VerAlignFromName(align.GetText());
    if (value < 0) return false;
    SetVerAlign(value);
    return true;
}
void CRelativeLayout::SetHorSpaceType(int type) { Update(m_horSpaceType, std::clamp(type, 0, 3)); }
void CRelativeLayout::SetVerSpaceType(int type) { Update(m_verSpaceType, std::clamp(type, 0, 3)); }

namespace {
// Rounds toward zero: 2.9 becomes 2 and -2.9 becomes -2. NaN is answered first and the rest
// clamped before the cast, because converting a double that does not fit an int32_t is undefined;
// 1e12 gives 2147483647.
int32_t Truncate(double v) {
    if (!(v == v)) return 0;
    return static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}
}  // namespace

void CRelativeLayout::SetHorValue(double value) {
    // Comparing bits also means that going from 0.0 to -0.0 counts as a change and asks for a
    // layout.
    if (std::memcmp(&m_horValue, &value, sizeof value) == 0) return;  // bitwise: a NaN is no change
    m_horValue = value;
    Touch();
}
void CRelativeLayout::SetVerValue(double value) {
    if (std::memcmp(&m_verValue, &value, sizeof value) == 0) return;  // bitwise: a NaN is no change
    m_verValue = value;
    Touch();
}
void CRelativeLayout::SetWidthValue(double value) {
    if (std::memcmp(&m_widthValue, &value, sizeof value) == 0) return;  // bitwise: a NaN is no change
    m_widthValue = value;
    Touch();
}
void CRelativeLayout::SetHeightValue(double value) {
    if (std::memcmp(&m_heightValue, &value, sizeof value) == 0) return;  // bitwise: a NaN is no change
    m_heightValue = value;
    Touch();
}

// Callers clamp the value first: the comparison sees the full int, but the cast keeps only eight
// bits, so 256 would be stored as 0.
void CRelativeLayout::Update(uint8_t& field, int value) {
    if (field == value) return;
    field = static_cast<uint8_t>(value);
    Touch();
}

// The four measures lose their fractions here. A width of 10.75 is reported as 10, and passing the
// result back to SetRelayout would store 10.
ORV::ORVReLayout CRelativeLayout::GetRelayout() const {
    return ORV::ORVReLayout{m_horAlign, Truncate(m_horValue), m_horSpaceType, Truncate(m_widthValue),
                            m_verAlign, Truncate(m_verValue), m_verSpaceType, Truncate(m_heightValue)};
}

// Going through the setters keeps the clamping and means that a layout equal to the current one
// asks for no new layout.
void CRelativeLayout::SetRelayout(const ORV::ORVReLayout& layout) {
    SetHorAlign(layout.horAlign);
    SetVerAlign(layout.verAlign);
    SetHorSpaceType(layout.horSpaceType);
    SetVerSpaceType(layout.verSpaceType);
    SetHorValue(layout.horValue);
    SetVerValue(layout.verValue);
    SetWidthValue(layout.widthValue);
    SetHeightValue(layout.heightValue);
}

// The fields are assigned directly, as the other layout's setters have already clamped them, with
// a single Touch at the end even if nothing differed. Owner and name stay this layout's own.
void CRelativeLayout::CopyFrom(const CRelativeLayout& other) {
    m_horAlign = other.m_horAlign;
    m_verAlign = other.m_verAlign;
    m_horSpaceType = other.m_horSpaceType;
    m_verSpaceType = other.m_verSpaceType;
    m_horValue = other.m_horValue;
    m_verValue = other.m_verValue;
    m_widthValue = other.m_widthValue;
    m_heightValue = other.m_heightValue;
    Touch();
}

// ---- fields ----

CPropFieldBase::CPropFieldBase(const ORV::StrWrapper& name, const CORVValue& defaultValue, int dataType)
    : m_name(name), m_default(defaultValue), m_dataType(dataType) {}
CPropFieldBase::~CPropFieldBase() = default;

struct CAutoVarPropRelease::Fields {
    std::vector<CPropFieldBase*> fields;
};

CAutoVarPropRelease::CAutoVarPropRelease() : m_pFields(new Fields) {}
// The fields stay with the engine's definitions, which may outlive the plug-in's list.
CAutoVarPropRelease::~CAutoVarPropRelease() { delete m_pFields; }
// Null fields are dropped, so size() and the indexes count only real ones.
void CAutoVarPropRelease::push_back(CPropFieldBase* field) {
    if (field) m_pFields->fields.push_back(field);
}
int CAutoVarPropRelease::size() const { return static_cast<int>(m_pFields->fields.size()); }
CPropFieldBase* CAutoVarPropRelease::operator[](int index) const {
    const auto& fields = m_pFields->fields;
    return index >= 0 && index < static_cast<int>(fields.size()) ? fields[index] : nullptr;
}

CPropsReference::~CPropsReference() = default;

namespace orvengine {

// The returned reference stays valid for the process, since map nodes do not move when others are
// added. Callers may therefore keep it in a static. The transparent comparison lets the lookup run
// without building a std::string.
const std::shared_ptr<const ORV::StrWrapper>& SharedName(const char* text) {
    // Never destroyed: components may go during static teardown.
    static auto* names = new std::map<std::string, std::shared_ptr<const ORV::StrWrapper>, std::less<>>;
    auto it = names->find(std::string_view(text));
    if (it == names->end()) it = names->emplace(text, std::make_shared<const ORV::StrWrapper>(text)).first;
    return it->second;
}

CORVComponentBase* MakeComponent(const ORV::ORVJSObject& owner, const ORV::StrWrapper& name,
                                 const ORV::StrWrapper& type) {
    Control* control = FindControl(owner);
    if (!control) return nullptr;
    // Returns before the control's list is touched: a component added there would go with the
    // control, while UI-state components have to outlive it.
    if (type == "UIStateComponent") return MakeUIStateComponent(owner, name);
    CORVComponentBase* component = nullptr;
    // Both type names make the same class, and the component reports "RelativeLayout" as its type
    // either way. Other names leave component null, so nothing is listed.
    if (type == "RelativeLayout" || type == "RelativeLayoutComponent") component = new CRelativeLayout(owner, name);
    if (component) control->components.emplace_back(component);
    return component;
}

}  // namespace orvengine
