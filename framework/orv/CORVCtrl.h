/*
 * Lets one C++ object act for different engine controls by switching the handle it holds. A
 * forwarded call runs through Ctrl(), which asks the virtual GetCtrlBase to resolve m_handle at
 * that moment, so no engine control pointer is kept between calls. PushJSObject and PopJSObject
 * switch the handle in nested fashion, while SetJSObject and the assignments replace it directly.
 * A handle therefore has to be in place before a forwarding method runs, and InitComponents has to
 * run before GetRootGroup has a group to return. The event handlers do nothing by default, and the
 * property helpers reach the engine through the same interface as outside callers.
 */
#pragma once
// The control template class: implements every operation of the control interface, nearly all by
// forwarding to the engine control that the object's current handle names. A control class
// derives from CORVCtrl<itself> and overrides what it needs.
#include <cstdint>
#include <vector>

#include "orv/CtrlPlugIn.h"
#include "orv/MemberVars.h"

namespace ORV {

// A control's properties by name: typed reads (the empty value of the type when the value has no
// such form), and the write a script makes, which calls the property's setFun. Control classes
// call them as members (PropInt("iItemHeight")); code that holds the control interface passes it.
inline bool PropBool(IORVCtrlPlugIn& control, const char* name) {
    // The read goes through the virtual GetPropValue, so a control class that overrides it also
    // changes what these helpers return.
    return control.GetPropValue(StrWrapper(name)).AsBool();
}
inline int PropInt(IORVCtrlPlugIn& control, const char* name) { return control.GetPropValue(StrWrapper(name)).AsInt(); }
inline uint64_t PropUInt64(IORVCtrlPlugIn& control, const char* name) {
    return control.GetPropValue(StrWrapper(name)).AsUInt64();
}
inline double PropDouble(IORVCtrlPlugIn& control, const char* name) {
    return control.GetPropValue(StrWrapper(name)).AsDouble();
}
inline StrWrapper PropText(IORVCtrlPlugIn& control, const char* name) {
    return control.GetPropValue(StrWrapper(name)).AsString();
}
inline Color PropColor(IORVCtrlPlugIn& control, const char* name) {
    return control.GetPropValue(StrWrapper(name)).AsColor();
}
inline void SetProp(IORVCtrlPlugIn& control, const char* name, const CORVValue& value) {
    // The last argument is callSetter. Code that must write a value with that argument false has
    // to call SetPropValue itself.
    control.SetPropValue(StrWrapper(name), value, true);
}

// T must be the deriving class itself, since it selects the MemberVarRegistration whose
// definitions and index this object uses. Naming another class here would tie the control to that
// class's member variables.
template <class T>
class CORVCtrl : public IORVCtrlPlugIn {
public:
    // Leaves the handle as ORVJSObject's own default makes it. The object is pointed at a control
    // later, by PushJSObject, SetJSObject or an assignment.
    CORVCtrl() { MemberVarRegistration<T>::RegisterDefinitionsOnce(); }
    // Wraps an existing control without running the registration done by the default constructor.
    // The handle does not go on the stack, so a later push and pop ends with a null handle and not
    // with this one.
    explicit CORVCtrl(const CCtrlBase& control) : m_handle(control.GetJSObject()) {}
    // A copy shares the handle and bookkeeping, never the source's handle stack.
    CORVCtrl(const CORVCtrl& other)
        : IORVCtrlPlugIn(other),
          m_handle(other.m_handle),
          m_pRootGroup(other.m_pRootGroup),
          m_bFlag(other.m_bFlag),
          m_nWord(other.m_nWord) {}
    // Assignment likewise takes the other's handle and bookkeeping and keeps this object's own
    // handle stack (copying the pointer would free it twice).
    CORVCtrl& operator=(const CORVCtrl& other) {
        // The stack stays as it was, so the next PopJSObject replaces the handle taken here with
        // whatever is then on top. Unlike the copy constructor, this does not copy the interface
        // base.
        m_handle = other.m_handle;
        m_pRootGroup = other.m_pRootGroup;
        m_bFlag = other.m_bFlag;
        m_nWord = other.m_nWord;
        return *this;
    }
    CORVCtrl& operator=(const CCtrlBase& control) {
        // Only the handle changes. The root group, flag and word keep the values they had for the
        // previous control.
        m_handle = control.GetJSObject();
        return *this;
    }
    // Deleting a null stack is fine for an object that had no push. The root group is not deleted
    // here: it was handed to the engine control, and copies of this object hold the same pointer.
    ~CORVCtrl() { delete m_pHandleStack; }

    // Answered here and not by the engine, unlike GetType: the text is empty until a control class
    // overrides it.
    StrWrapper GetTypeName() override { return StrWrapper(""); }
    StrWrapper GetType() override { return Ctrl()->GetType(); }
    StrWrapper GetName() override { return Ctrl()->GetName(m_handle); }
    void SetName(const StrWrapper& name) override { Ctrl()->SetName(m_handle, name); }
    void Reserved4(uint64_t word) override { m_nWord = word; }
    bool Reserved5() override { return m_bFlag; }
    int GetMemberVarDefIndex() override { return MemberVarRegistration<T>::DefinitionIndex(); }
    bool Reserved7() override { return false; }

    bool PushJSObject(const ORVJSObject& handle) override {
        // The stack is created on the first push, so objects that merely wrap a control allocate
        // nothing for it.
        if (!m_pHandleStack) m_pHandleStack = new std::vector<ORVJSObject>;
        // Equal handles are not merged. Pushing the same one twice adds two entries, and each
        // needs its own pop.
        m_pHandleStack->push_back(handle);
        m_handle = handle;
        return true;
    }
    void PopJSObject() override {
        if (m_pHandleStack && !m_pHandleStack->empty()) m_pHandleStack->pop_back();
        // Cleared first so that an emptied stack leaves a null handle and not the popped one.
        // After pushing A and then B, the first pop makes A current and the second leaves null. A
        // pop with nothing on the stack also clears the handle.
        m_handle.SetNull();
        if (m_pHandleStack && !m_pHandleStack->empty()) m_handle = m_pHandleStack->back();
    }

    void Destroy(tagInstance*) override {}
    void SetDisposeMouse(bool dispose) override { Ctrl()->SetDisposeMouse(dispose); }
    bool DisposeMouse() override { return Ctrl()->DisposeMouse(); }
    void InitComponents() override {
        // The handle must already be set, because the group is created for it and then added to
        // the control it names. The null parent makes this the top group. A second call would make
        // another group and replace the pointer. An override that skips this version leaves
        // GetRootGroup returning null.
        m_pRootGroup = CPropGroup::CreatePropGroup(m_handle, nullptr, StrWrapper("Root"),
                                                   StrWrapper("Ctrl Root Prop"));
        Ctrl()->AddComponent(m_pRootGroup);
    }
    void AccessConfig(bool, CORVValue, bool) override {}

    Rect GetRect() override { return Ctrl()->GetRect(m_handle); }
    void SetRect(int x, int y, int width, int height) override { Ctrl()->SetRect(m_handle, x, y, width, height); }
    int GetWidth() override { return Ctrl()->GetWidth(); }
    void SetWidth(int width) override { Ctrl()->SetWidth(width); }
    int GetHeight() override { return Ctrl()->GetHeight(); }
    void SetHeight(int height) override { Ctrl()->SetHeight(height); }
    int GetX() override { return Ctrl()->GetX(); }
    void SetX(int x) override { Ctrl()->SetX(x); }
    int GetY() override { return Ctrl()->GetY(); }
    void SetY(int y) override { Ctrl()->SetY(y); }

    CArea GetArea(const StrWrapper& name, int areaType) override { return Ctrl()->GetArea(name, areaType); }
    CGraphicBase GetGraphicByAreaAndName(const StrWrapper& area, const StrWrapper& graphic, int uiState,
                                         int areaType) override {
        return Ctrl()->GetGraphicByAreaAndName(area, graphic, uiState, areaType);
    }
    StrWrapper GetUIStateNameByNumber(int state) override { return Ctrl()->GetUIStateNameByNumber(state); }
    StrWrapper GetValueStateNameByNumber(int state) override { return Ctrl()->GetValueStateNameByNumber(state); }
    StrWrapper GetTabUIStateNameByNumber(int state) override { return Ctrl()->GetTabUIStateNameByNumber(state); }
    // The interface has no area type parameter here, so the removal is always made with AREA_CTRL.
    void RemoveChildArea(CArea area) override { Ctrl()->RemoveChildArea(area, AREA_CTRL); }
    int GetRootORVId() override { return Ctrl()->GetRootORVId(); }
    // Goes through the virtual GetORVWindow, so a class that overrides that method also changes
    // the skin id reported here.
    int GetSkinId() override { return GetORVWindow().GetSkinId(); }
    StrWrapper GetAlignTypeByNumber(bool horizontal, int align) override {
        return Ctrl()->GetAlignTypeByNumber(horizontal, align);
    }
    void SetNeedDraw(bool needDraw) override { Ctrl()->SetNeedDraw(needDraw); }
    void SetCaptureArea(CArea area) override { Ctrl()->SetCaptureArea(area); }
    void SetCurCursor(const StrWrapper& cursor) override { Ctrl()->SetCurCursor(cursor); }
    CPropGroup* CreatePropGroup(CPropGroup* parent, const StrWrapper& name, const StrWrapper& title) override {
        // Uses m_handle directly and not Ctrl(), so overriding GetCtrlBase does not redirect it.
        // CreateArea and CreateComponent work the same way.
        return CPropGroup::CreatePropGroup(m_handle, parent, name, title);
    }
    void SetPropValue(const StrWrapper& name, CORVValue value, bool callSetter) override {
        Ctrl()->SetPropValue(name, value, callSetter);
    }
    CORVValue GetPropValue(const StrWrapper& name) override { return Ctrl()->GetPropValue(name); }

    // The control's properties by name (above).
    bool PropBool(const char* name) { return ORV::PropBool(*this, name); }
    // The ORV:: qualifier is required: inside the class the plain name finds the member, which
    // hides the free function of the same name.
    int PropInt(const char* name) { return ORV::PropInt(*this, name); }
    uint64_t PropUInt64(const char* name) { return ORV::PropUInt64(*this, name); }
    double PropDouble(const char* name) { return ORV::PropDouble(*this, name); }
    StrWrapper PropText(const char* name) { return ORV::PropText(*this, name); }
    Color PropColor(const char* name) { return ORV::PropColor(*this, name); }
    void SetProp(const char* name, const CORVValue& value) { ORV::SetProp(*this, name, value); }

    // The unused values of the short form are a zero-extended 32-bit all-ones word.
    static constexpr uint64_t kUnusedEventValue = 0xFFFFFFFFu;
    void DispatchCustomEvent(int event, uint64_t a, uint64_t b) override {
        // Passes through the virtual long form, so a class that overrides only that one sees both
        // kinds of call. An event 5 with values 1 and 2 arrives there as 5, 1, 2, 4294967295,
        // 4294967295. A handler must compare with that number, since a 64-bit minus one is not
        // equal to it.
        DispatchCustomEvent(event, a, b, kUnusedEventValue, kUnusedEventValue);
    }
    void DispatchCustomEvent(int event, uint64_t a, uint64_t b, uint64_t c, uint64_t d) override {
        Ctrl()->DispatchCustomEvent(event, a, b, c, d);
    }

    void SetDisabled(bool disabled) override { Ctrl()->SetDisabled(disabled); }
    bool IsDisabled() override { return Ctrl()->IsDisabled(); }
    void SetTooltip(const StrWrapper& tooltip) override { Ctrl()->SetTooltip(tooltip); }
    StrWrapper GetTooltip() override { return Ctrl()->GetTooltip(); }
    void SetLayout(CRelativeLayout* layout) override { Ctrl()->SetLayout(layout); }
    CRelativeLayout* GetLayout() override { return Ctrl()->GetLayout(); }
    void SetReLayout(const ORVReLayout& layout) override { Ctrl()->SetReLayout(layout); }
    ORVReLayout GetReLayout() override {
        CRelativeLayout* layout = GetLayout();
        // A control without a layout yields a value-initialized ORVReLayout, so callers need no
        // null check of their own. They also cannot tell this case from a layout that holds the
        // same values.
        return layout ? layout->GetRelayout() : ORVReLayout{};
    }

    CCtrlBase GetParent() override { return Ctrl()->GetParent(); }
    void SetParent(const CCtrlBase& parent) override { Ctrl()->SetParent(parent); }
    ORVArray& GetChilds() override { return Ctrl()->GetChilds(); }
    CCtrlBase GetChildByIndex(int index) override { return Ctrl()->GetChildByIndex(index); }
    CCtrlBase GetChildByName(const StrWrapper& name) override { return Ctrl()->GetChildByName(name); }
    int GetChildCount() override { return Ctrl()->GetChildCount(); }
    // Replaces the current handle without touching the stack. After pushing A and setting B here,
    // one pop drops both and leaves null.
    void SetJSObject(const ORVJSObject& handle) override { m_handle = handle; }
    // Points into this object, so it is valid only as long as the object lives. What it points to
    // changes with every push, pop or assignment, and a write through it changes the current
    // control.
    ORVJSObject* GetJSObject() override { return &m_handle; }
    // Has the same body as GetCtrlBase but is a separate virtual, so overriding GetCtrlBase leaves
    // this one resolving m_handle.
    CCtrlBase* GetCtrlBaseAlt() override { return m_handle.GetCtrlHandle()->GetCtrlBase(false); }
    // Ctrl() relies on this lookup. It requires a handle that names a control, because the result
    // of GetCtrlHandle is used at once. After the last pop the handle is null and that condition
    // no longer holds.
    CCtrlBase* GetCtrlBase() override { return m_handle.GetCtrlHandle()->GetCtrlBase(false); }
    CCtrlBase* GetCtrlBaseWithFlag() override { return m_handle.GetCtrlHandle()->GetCtrlBase(true); }
    void SetVisible(bool visible) override { Ctrl()->SetVisible(visible); }
    bool IsVisible() override { return Ctrl()->IsVisible(); }
    void SetUserData(void* data) override { Ctrl()->SetUserData(m_handle, data); }
    void* GetUserData() override { return Ctrl()->GetUserData(m_handle); }
    CCtrlBase GetControlBaseByPt(int x, int y) override { return Ctrl()->GetControlBaseByPt(x, y); }
    CCtrlBase Clone(const CCtrlBase& parent, bool withChildren, bool finishCreate, const StrWrapper& name) override {
        // The argument order differs: the name comes last in this interface but first in the
        // engine's call.
        return Ctrl()->Clone(name, parent, withChildren, finishCreate);
    }
    CCtrlBase GetControlBaseByName(const StrWrapper& name) override { return Ctrl()->GetControlBaseByName(name); }
    CCtrlBase CreateCtrlByType(const StrWrapper& type, const StrWrapper& name) override {
        return Ctrl()->CreateCtrlByType(type, name);
    }
    CCtrlBase CreateCtrlByJsonStr(const StrWrapper& json, bool finishCreate) override {
        return Ctrl()->CreateCtrlByJsonStr(json, finishCreate);
    }
    void AddChild(const CCtrlBase& child) override { Ctrl()->AddChild(child); }
    bool RemoveChild(const CCtrlBase& child) override { return Ctrl()->RemoveChild(child); }
    bool RemoveChildByName(const StrWrapper& name) override { return Ctrl()->RemoveChildByName(name); }
    void RemoveAllChild() override { Ctrl()->RemoveAllChild(); }
    CORVWindow GetORVWindow() override { return Ctrl()->GetORVWindow(); }
    void ReDraw() override { Ctrl()->ReDraw(); }
    void ReSize(bool force) override { Ctrl()->ReSize(force); }
    void ReDrawImmediately() override { Ctrl()->ReDrawImmediately(); }

    // The handlers from here to OnReserved96 are empty and do not call the engine, so an override
    // has no base behavior to preserve.
    void OnReserved78() override {}
    void OnFinishCreate() override {}
    void OnMouseMove(int, int) override {}
    void OnLButtonDown(int, int) override {}
    void OnLButtonUp(int, int) override {}
    void OnReserved83(int, int) override {}
    void OnReserved84(int, int) override {}
    void OnReserved85(int, int) override {}
    void OnReserved86(int, int) override {}
    void OnReserved87(int, int) override {}
    void OnMouseOut(int, int) override {}
    void OnReserved89(int, int) override {}
    void OnReserved90(int, int) override {}
    void OnReserved91(int, int) override {}
    void OnReserved92(int, int) override {}
    void OnReserved93(int, int) override {}
    void OnReserved94(int, int) override {}
    void OnKeyUp(int, int, int) override {}
    void OnReserved96(int, int) override {}

    bool MoveTop() override { return Ctrl()->MoveTop(); }
    bool MoveBottom() override { return Ctrl()->MoveBottom(); }
    bool MoveDown() override { return Ctrl()->MoveDown(); }
    bool MoveUp() override { return Ctrl()->MoveUp(); }
    int GetMaxWidth() override { return Ctrl()->GetMaxWidth(); }
    void SetMaxWidth(int width) override { Ctrl()->SetMaxWidth(width); }
    int GetMaxHeight() override { return Ctrl()->GetMaxHeight(); }
    void SetMaxHeight(int height) override { Ctrl()->SetMaxHeight(height); }
    int GetMinWidth() override { return Ctrl()->GetMinWidth(); }
    void SetMinWidth(int width) override { Ctrl()->SetMinWidth(width); }
    int GetMinHeight() override { return Ctrl()->GetMinHeight(); }
    void SetMinHeight(int height) override { Ctrl()->SetMinHeight(height); }
    void SetMaxSize(int width, int height) override {
        // The control is looked up once for both values. They go straight to the engine, so an
        // overridden SetMaxWidth or SetMaxHeight is not called from here. SetMinSize follows the
        // same pattern.
        CCtrlBase* ctrl = Ctrl();
        ctrl->SetMaxWidth(width);
        ctrl->SetMaxHeight(height);
    }
    void SetMinSize(int width, int height) override {
        CCtrlBase* ctrl = Ctrl();
        ctrl->SetMinWidth(width);
        ctrl->SetMinHeight(height);
    }

    void SetMouseEvent(CtrlEventHandler* handler) override {
        // The parameter has already converted the argument to a CtrlEventHandler pointer, so the
        // void pointer holds the address of that base. Code that takes it out of the value must
        // cast it back to CtrlEventHandler and not to a derived class. This object keeps no copy
        // of the pointer.
        Ctrl()->SetMouseEvent(CORVValue(static_cast<void*>(handler)));
    }
    void SetMouseEvent_c(void* context, CCtrlBase::EventCallback callback) override {
        Ctrl()->SetMouseEvent_c(context, callback);
    }
    void SetKeyEvent(CtrlEventHandler* handler) override {
        Ctrl()->SetKeyEvent(CORVValue(static_cast<void*>(handler)));
    }
    void SetCustomEvent(CtrlEventHandler* handler) override {
        Ctrl()->SetCustomEvent(CORVValue(static_cast<void*>(handler)));
    }
    void SetCustomEvent_c(void* context, CCtrlBase::EventCallback callback) override {
        Ctrl()->SetCustomEvent_c(context, callback);
    }
    void DispatchMouseEvent(int type, int x, int y) override { Ctrl()->DispatchMouseEvent(type, x, y); }
    void DispatchKeyEvent(int type, int key, int flags) override { Ctrl()->DispatchKeyEvent(type, key, flags); }
    void DispatchORVEvent(int event, uint64_t a, uint64_t b, uint64_t c, uint64_t d) override {
        Ctrl()->DispatchORVEvent(event, a, b, c, d);
    }
    // The shorter forms call the engine's matching overloads and do not fill in missing values as
    // DispatchCustomEvent does. Overriding the longest form therefore does not catch them.
    void DispatchORVEvent(int event, uint64_t a, uint64_t b, uint64_t c) override {
        Ctrl()->DispatchORVEvent(event, a, b, c);
    }
    void DispatchORVEvent(int event, uint64_t a, uint64_t b) override { Ctrl()->DispatchORVEvent(event, a, b); }
    void DispatchORVEvent(int event, uint64_t a) override { Ctrl()->DispatchORVEvent(event, a); }
    void DispatchORVEvent(int event) override { Ctrl()->DispatchORVEvent(event); }
    CCtrlBase GetFirstControlBaseByType(const StrWrapper& type) override {
        return Ctrl()->GetFirstControlBaseByType(type);
    }
    void Reserved124(CArea, CORVValue) override {}
    bool GenerateTemplateJson(bool, CORVValue) override { return false; }
    StrWrapper ToJsonStr() override { return Ctrl()->ToJsonStr(); }
    int GetPreStyleType() override { return 0; }
    CORVValueEx* SetPropNameAndValue(const StrWrapper& attr, const StrWrapper& prop, const StrWrapper& title,
                                     CORVValue value, bool show, CPropGroup* group) override {
        // Adds the current handle as the first argument; the returned pointer comes from the
        // engine and this object does not keep it.
        return Ctrl()->SetPropNameAndValue(m_handle, attr, prop, title, value, show, group);
    }
    CArea CreateArea(const StrWrapper& name, const ORVJSObject& parent) override {
        return CORVRes::CreateArea(m_handle, name, parent);
    }
    void AddArea(const CArea& area) override { Ctrl()->AddArea(area); }
    void RemoveArea(const CArea& area) override { Ctrl()->RemoveArea(area); }
    CORVComponentBase* CreateComponent(const StrWrapper& name, const StrWrapper& type) override {
        return GetPlatform()->CreateComponent(m_handle, name, type);
    }

    // The group made by InitComponents.
    CPropGroup* GetRootGroup() const { return m_pRootGroup; }
    // Number of handles on the stack (for diagnostics and tests).
    size_t GetHandleStackDepth() const { return m_pHandleStack ? m_pHandleStack->size() : 0; }

protected:
    // Every forwarding default goes through the control interface's GetCtrlBase, so a class that
    // overrides it redirects all of them.
    CCtrlBase* Ctrl() { return GetCtrlBase(); }
    // Sets the value that Reserved5 reports. Being protected, it can be called by the control
    // class but not by its users.
    void SetFlag(bool flag) { m_bFlag = flag; }

    // Matches the top of the stack right after a push or a pop that leaves entries, but
    // SetJSObject and the assignments change it alone.
    ORVJSObject m_handle;
    // Owned by this object and null until the first push. It is a raw pointer, so both copy
    // operations must leave it out.
    std::vector<ORVJSObject>* m_pHandleStack = nullptr;
    // Null until InitComponents runs. It is shared with copies and not owned.
    CPropGroup* m_pRootGroup = nullptr;
    bool m_bFlag = false;
    // Written by Reserved4 and carried along by copies; nothing in this class acts on its value.
    uint64_t m_nWord = 0;
};

}  // namespace ORV
