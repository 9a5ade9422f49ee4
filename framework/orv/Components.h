#pragma once
// Engine components: objects attached to an engine object that carry part of its behaviour
// (property groups, relative layouts, member-variable storage), and the engine's records of
// registered fields.
#include <cstdint>

#include "orv/Export.h"
#include "orv/Handle.h"
#include "orv/StrWrapper.h"
#include "orv/Types.h"
#include "orv/Value.h"

namespace ORV {
class CCtrlBase;
class CBase;
}  // namespace ORV

class ORV_ENGINE_API CORVComponentBase {
public:
    virtual ~CORVComponentBase();

    const ORV::StrWrapper& GetName() const { return m_name; }
    const ORV::StrWrapper& GetComponentType() const { return m_type; }
    const ORV::ORVJSObject& GetOwner() const { return m_owner; }
    // The component's own engine handle.
    const ORV::ORVJSObject& GetJSObject() const { return m_self; }

    // Stores a member-variable value of the instance that handle names (the instance's own
    // member-variable storage is used whatever component this is called on). Returns the stored
    // value, or null when the handle or the index names nothing.
    CORVValueEx* SetVarPropValue(const ORV::ORVJSObject& handle, int index, const CORVValue& value,
                                 bool notify, bool markChanged);

protected:
    CORVComponentBase(const ORV::ORVJSObject& owner, const ORV::StrWrapper& name,
                      const ORV::StrWrapper& type);
    CORVComponentBase(const CORVComponentBase&) = delete;
    CORVComponentBase& operator=(const CORVComponentBase&) = delete;

    ORV::ORVJSObject m_owner;
    ORV::ORVJSObject m_self;
    ORV::StrWrapper m_name;
    ORV::StrWrapper m_type;
};

// A named group of properties with a title, in a tree of groups under a control's "Root" group.
class ORV_ENGINE_API CPropGroup : public CORVComponentBase {
public:
    // Creates a group for the control that handle names; parent null makes a top group.
    static CPropGroup* CreatePropGroup(const ORV::ORVJSObject& handle, CPropGroup* parent,
                                       const ORV::StrWrapper& name, const ORV::StrWrapper& title);

    const ORV::StrWrapper& GetTitle() const { return m_title; }
    CPropGroup* GetParentGroup() const { return m_pParent; }
    int GetSubGroupCount() const;
    CPropGroup* GetSubGroup(int index) const;

    ~CPropGroup() override;

private:
    CPropGroup(const ORV::ORVJSObject& owner, CPropGroup* parent, const ORV::StrWrapper& name,
               const ORV::StrWrapper& title);
    void AddSubGroup(CPropGroup* group);

    ORV::StrWrapper m_title;
    CPropGroup* m_pParent;
    struct SubGroups;
    SubGroups* m_pSubGroups;
};

// A relative layout: alignment, offset, space type and size per direction.
class ORV_ENGINE_API CRelativeLayout : public CORVComponentBase {
public:
    enum Align { ALIGN_NEAR = 0, ALIGN_CENTER = 1, ALIGN_FAR = 2 };  // left/top, centre, right/bottom
    enum SpaceType {
        SPACE_FASTNESS = 0,  // fixed size in pixels
        SPACE_PERCENT = 1,   // percent of the parent's size
        SPACE_FAR = 2,       // "rightWidth"/"bottomHeight": margin to the parent's far edge
        SPACE_LEFTWIDTH = 3, // margin to the parent's near edge; the value sets the far margin
    };

    CRelativeLayout(const ORV::ORVJSObject& owner, const ORV::StrWrapper& name);

    int GetHorAlign() const { return m_layout.horAlign; }
    int GetVerAlign() const { return m_layout.verAlign; }
    int GetHorSpaceType() const { return m_layout.horSpaceType; }
    int GetVerSpaceType() const { return m_layout.verSpaceType; }
    double GetHorValue() const { return m_horValue; }
    double GetVerValue() const { return m_verValue; }
    double GetWidthValue() const { return m_widthValue; }
    double GetHeightValue() const { return m_heightValue; }

    void SetHorAlign(int align);
    void SetVerAlign(int align);
    // Alignment names of the template format; an unknown name changes nothing and gives false.
    bool SetHorAlignString(const ORV::StrWrapper& align);
    bool SetVerAlignString(const ORV::StrWrapper& align);
    void SetHorSpaceType(int type);
    void SetVerSpaceType(int type);
    void SetHorValue(double value);
    void SetVerValue(double value);
    void SetWidthValue(double value);
    void SetHeightValue(double value);

    ORV::ORVReLayout GetRelayout() const;
    void SetRelayout(const ORV::ORVReLayout& layout);
    // Takes every value of other, fractions included.
    void CopyFrom(const CRelativeLayout& other);
    // True once a value changed since the owner was last laid out.
    bool IsChanged() const { return m_bChanged; }
    void SetChanged(bool changed) { m_bChanged = changed; }

private:
    void Touch();

    ORV::ORVReLayout m_layout;  // the integer form; the four values below keep their fractions
    double m_horValue = 0, m_verValue = 0, m_widthValue = 0, m_heightValue = 0;
    bool m_bChanged = true;
};

// A registered field: a member variable of a control class or a template property.
class ORV_ENGINE_API CPropFieldBase {
public:
    virtual ~CPropFieldBase();
    const ORV::StrWrapper& GetName() const { return m_name; }
    // Data-type code (CORVValue::DataType numbering).
    int GetDataType() const { return m_dataType; }
    const CORVValue& GetDefault() const { return m_default; }

protected:
    CPropFieldBase(const ORV::StrWrapper& name, const CORVValue& defaultValue, int dataType);

    ORV::StrWrapper m_name;
    CORVValue m_default;
    int m_dataType;
};

// The field list of one control class's member variables, in registration order.
class ORV_ENGINE_API CAutoVarPropRelease {
public:
    CAutoVarPropRelease();
    ~CAutoVarPropRelease();  // releases the engine's fields
    CAutoVarPropRelease(const CAutoVarPropRelease&) = delete;
    CAutoVarPropRelease& operator=(const CAutoVarPropRelease&) = delete;

    void push_back(CPropFieldBase* field);
    int size() const;
    CPropFieldBase* operator[](int index) const;

private:
    struct Fields;
    Fields* m_pFields;
};

// What a stored property value refers back to: its template default.
class ORV_ENGINE_API CPropsReference {
public:
    virtual ~CPropsReference();
    virtual const CORVValue* GetTemplateVar() const = 0;
};
