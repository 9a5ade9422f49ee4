#pragma once
// Engine components: objects attached to an engine object that carry part of its behaviour
// (property groups, relative layouts, member-variable storage), and the engine's records of
// registered fields.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "orv/Export.h"
#include "orv/Handle.h"
#include "orv/StrWrapper.h"
#include "orv/Types.h"
#include "orv/Value.h"

namespace ORV {
class CCtrlBase;
class CBase;
class CObjectBase;
class CArea;
class CGraphicBase;
}  // namespace ORV
class CPropGroup;
namespace orvengine {
struct LayoutAccess;  // the engine's reading and writing of layout values
}

class ORV_ENGINE_API CORVComponentBase {
public:
    virtual ~CORVComponentBase();

    const ORV::StrWrapper& GetName() const { return *m_name; }
    const ORV::StrWrapper& GetComponentType() const { return *m_type; }
    const ORV::ORVJSObject& GetOwner() const { return m_owner; }
    // The component's own engine handle (made when first asked for: most components, the
    // layouts of areas, are never reached through one).
    const ORV::ORVJSObject& GetJSObject() const;

    // Stores a member-variable value of the instance that handle names (the instance's own
    // member-variable storage is used whatever component this is called on). Returns the stored
    // value, or null when the handle or the index names nothing.
    CORVValueEx* SetVarPropValue(const ORV::ORVJSObject& handle, int index, const CORVValue& value,
                                 bool notify, bool markChanged);

    // The component's operations for one control instance. A component may serve several
    // instances (clones share their source's components through their member variables); it
    // keeps one component object per instance, which these operations take. The defaults do
    // nothing; GetComponentObject's default is the component's own handle.
    virtual void HandleMouseEvent(const ORV::ORVJSObject& object, int type, int x, int y);
    virtual void SetComponentDisabled(const ORV::ORVJSObject& object, bool disabled);
    // The handle of the component object for the instance; with existingOnly false it is made
    // when the instance has none yet. A null handle for no instance.
    virtual ORV::ORVJSObject GetComponentObject(tagInstance* instance, bool existingOnly);

    // An engine function by name, as a value to attach to a property (CPropComp::AddObjORVFun);
    // a null value for a name the engine does not have. "SetShowVisible" shows or hides the area
    // of a UI-state component's object as the property's value says.
    static CORVValue GetORVFun(const ORV::StrWrapper& name);

    // The engine makes components by the thousand (every area has a layout): they come from its
    // pool of small blocks.
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size) noexcept;

protected:
    // Names are shared between components: the engine's own names (every area's layout is
    // "layout" of type "RelativeLayout") are made once.
    using Name = std::shared_ptr<const ORV::StrWrapper>;
    static Name MakeName(const ORV::StrWrapper& text);

    CORVComponentBase(const ORV::ORVJSObject& owner, Name name, Name type);
    CORVComponentBase(const CORVComponentBase&) = delete;
    CORVComponentBase& operator=(const CORVComponentBase&) = delete;

    ORV::ORVJSObject m_owner;
    mutable ORV::ORVJSObject m_self;  // null until GetJSObject makes it
    Name m_name;
    Name m_type;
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
        SPACE_LEFTWIDTH = 2, // "leftWidth"/"topHeight": margin to the parent's near edge; the value sets the far margin
        SPACE_FAR = 3,       // "rightWidth"/"bottomHeight": margin to the parent's far edge
    };

    CRelativeLayout(const ORV::ORVJSObject& owner, const ORV::StrWrapper& name);
    // A layout named "layout", as every area's and control's own layout is.
    explicit CRelativeLayout(const ORV::ORVJSObject& owner);

    int GetHorAlign() const { return m_horAlign; }
    int GetVerAlign() const { return m_verAlign; }
    int GetHorSpaceType() const { return m_horSpaceType; }
    int GetVerSpaceType() const { return m_verSpaceType; }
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

    // The layout of area, which is laid out in parent (the control or the area's parent area),
    // set up by mode and renamed name; the area keeps it (its GetLayout gives it). Modes: 0 fills
    // the parent, value pixels free on every side; 10 is a value x value square at the parent's
    // left edge, centred vertically; any other mode counts as 0. Null when handle names no
    // control or area is none of its areas.
    static CRelativeLayout* CreateRelativeLayoutComponent(const ORV::ORVJSObject& handle, const ORV::StrWrapper& name,
                                                          int mode, int value, ORV::CObjectBase* parent,
                                                          ORV::CArea* area);
    // Declares the property prop (titled title; value is its first value unless the instance has
    // it already) of the instance, which drives the layout's attribute attr by its template key
    // ("horValue", "verValue", "widthValue", "heightValue", the alignments, the space types).
    // Returns the property's stored value; null when the layout is not an area's of the instance.
    CORVValueEx* SetPropNameAndValue(tagInstance* instance, const ORV::StrWrapper& attr, const ORV::StrWrapper& prop,
                                     const ORV::StrWrapper& title, const CORVValue& value, bool show,
                                     CPropGroup* group);

private:
    friend struct orvengine::LayoutAccess;
    void Touch();
    void Update(uint8_t& field, int value);

    // Every area has a layout: it keeps the four values with their fractions (GetRelayout gives
    // their integer form) and each alignment and space type (0 to 3) in a byte.
    double m_horValue = 0, m_verValue = 0, m_widthValue = 0, m_heightValue = 0;
    uint8_t m_horAlign = 0, m_verAlign = 0, m_horSpaceType = 0, m_verSpaceType = 0;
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

// The design field of a template property as the plug-ins read it: a view of the field that a
// stored property value carries (CORVValueEx::GetDesignPropField).
class ORV_ENGINE_API CDesignerPropField {
public:
    explicit CDesignerPropField(const CPropFieldBase* field) : m_pField(field) {}

    // The data-type code of the template type (0 for no field).
    int GetDataType() const { return m_pField ? m_pField->GetDataType() : 0; }
    // The name of the script function that applies the property (its "setFun"); "" for a field
    // that is no template property's, or a property without one.
    ORV::StrWrapper GetSetFun() const;

private:
    const CPropFieldBase* m_pField;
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

// The text style of a text graphic, reached through its style object's handle
// (CObjectBase::GetStyleObject); each method acts on the style that handle names.
class ORV_ENGINE_API CTextStyle {
public:
    // The text style that a style object's handle leads to; null for a handle of anything else.
    static CTextStyle* FromHandle(const ORV::ORVJSObject& handle);

    // The offsets of the text within its area, in pixels.
    void SetHorzOffset(const ORV::ORVJSObject& handle, int offset);
    int GetHorzOffset(const ORV::ORVJSObject& handle) const;
    void SetVertOffset(const ORV::ORVJSObject& handle, int offset);
    int GetVertOffset(const ORV::ORVJSObject& handle) const;

protected:
    CTextStyle() = default;
    ~CTextStyle() = default;
    CTextStyle(const CTextStyle&) = delete;
    CTextStyle& operator=(const CTextStyle&) = delete;
};

// A property's stored value (as CObjectBase::SetPropNameAndValue returns it) as the source of
// links: engine functions that run whenever the property is set.
class ORV_ENGINE_API CPropComp {
public:
    explicit CPropComp(CORVValueEx* value) : m_pValue(value) {}

    // From now on function (a value of CORVComponentBase::GetORVFun) runs with the component
    // object and the property's new value whenever the instance's property is set; it also runs
    // once now, so the object starts as the value says. The two flags are accepted and not used.
    void AddObjORVFun(const ORV::ORVJSObject& object, const CORVValue& function, bool, bool);

private:
    CORVValueEx* m_pValue;
};

// One per-state property of a UI-state component: a property for each of the component's UI
// states, each driving one attribute of that state's graphic.
struct tagState_PropItem {
    ORV::StrWrapper names;        // the properties' names in the component's state order, ";" between
    ORV::StrWrapper title;
    ORV::StrWrapper styleAttr;    // "imageStyle" (the picture), "textStyle" (the packed text style),
                                  // "fillColor", or a graphic attribute by its template key
    ORV::StrWrapper graphicKind;  // "Image", "Text", "Rectangle"; "" for the component's first graphic
    bool colorGraphic = false;    // the colour graphic of the state (whatever graphicKind says)
    CORVValue defaultValue;       // one value for every state, or an array of one per state
    int typeCode = 0;             // the property's type code (12 picture, 13 text style, 5 colour)
};

struct tagState_Group {
    std::vector<tagState_PropItem> items;
};

// A UI-state component (type "UIStateComponent"): per-state graphics in the area that its object
// is attached to (CArea::AddRectObj), switched between the UI states 1 normal, 2 hot, 3 press and
// 4 disable by the mouse events and the disabled state it is given.
class ORV_ENGINE_API CUIStateComp : public CORVComponentBase {
public:
    CUIStateComp(const ORV::ORVJSObject& owner, const ORV::StrWrapper& name);
    ~CUIStateComp() override;

    // Mouse event codes as the host handlers get them: press, click, move, move in and move out
    // change the object's state (press over its rectangle; hot while the mouse is over it).
    void HandleMouseEvent(const ORV::ORVJSObject& object, int type, int x, int y) override;
    // Disabled: state 4 until enabled again (then normal).
    void SetComponentDisabled(const ORV::ORVJSObject& object, bool disabled) override;
    ORV::ORVJSObject GetComponentObject(tagInstance* instance, bool existingOnly) override;

    // What the object of the instance that handle names places its graphics in, for
    // CArea::AddRectObj: the object itself.
    ORV::ORVJSObject GetRectObj(const ORV::ORVJSObject& handle);
    // Makes a graphic of type ("Image", "Color", "Text"; shape for a colour graphic) named name
    // for each of the count states, in the area the object is attached to; the states become the
    // component's states, in this order. isIcon marks pictures as icons.
    void CreateGraphicBases(const ORV::ORVJSObject& object, const ORV::StrWrapper& type, const ORV::StrWrapper& shape,
                            const ORV::StrWrapper& name, const int* states, int count, bool isIcon);
    // The graphic of a UI state (of the instance that made the component): with color, the colour
    // graphic; otherwise the first other graphic. A null wrapper when there is none.
    ORV::CGraphicBase GetGraphicBaseById(int state, bool color);
    // The same among the graphics of the component object object (GetComponentObject): a clone's
    // object has the clone's copies of the graphics.
    ORV::CGraphicBase GetGraphicBaseById(const ORV::ORVJSObject& object, int state, bool color);

    // Declares the per-state properties of every item of group (index and show are accepted;
    // the properties go at the end). Each one takes its default and drives its state's graphic.
    void SetPropNameAndValue(const ORV::ORVJSObject& object, CPropGroup* group, const tagState_Group* items,
                             int index, bool show);
    // A property of the component as a whole: attr "stateDrawColor" chooses between the colour
    // graphics (true) and the pictures of the object's area. Returns the stored value.
    CORVValueEx* SetPropNameAndValue(const ORV::ORVJSObject& object, const ORV::StrWrapper& attr,
                                     const ORV::StrWrapper& prop, const ORV::StrWrapper& title, const CORVValue& value,
                                     bool show, CPropGroup* group);
    // Per-state properties of one graphic attribute (names separated by ";"), all with the same
    // default; color picks the colour graphics, else the component's first graphics.
    void SetPropNameAndValue(const ORV::ORVJSObject& object, CPropGroup* group, const ORV::StrWrapper& names,
                             int index, bool show, const ORV::StrWrapper& attr, const CORVValue& value, bool color);

private:
    struct Objects;
    Objects* m_pObjects;
};
