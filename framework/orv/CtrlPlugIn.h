/*
 * Lets the engine drive a control object through one fixed table of pure virtual functions, so the
 * position of a function in the table is as much a part of the contract as its signature. Creation
 * runs through it in order: the object is bound to its instance, InitComponents builds the
 * content, the window is laid out, and OnFinishCreate completes the control. After that, input
 * arrives through the On... functions, while properties, layout, children and areas are reached
 * through the remaining entries. Host code listens by registering a callback together with a
 * context pointer.
 */
#pragma once
// The control interface: the operations the engine calls on every control object a plug-in
// hands it, in table order. ORV::CORVCtrl implements all of them by forwarding to the engine.
#include <cstdint>

#include "orv/Components.h"
#include "orv/Handle.h"
#include "orv/Objects.h"
#include "orv/StrWrapper.h"
#include "orv/Types.h"
#include "orv/Value.h"

// A host's event handler: the engine keeps a copy made at registration and calls
// function(context, event code, sending control).
struct CtrlEventHandler {
    // Handed back as the first argument of each call. Only the pointer is in the engine's copy, so
    // the handler struct may be a temporary, but what context points to must stay valid as long as
    // events can arrive.
    void* context;
    // A plain function pointer: a static member or a lambda without captures fits, and any state
    // has to travel through context.
    void (*function)(void* context, int code, const ORV::CCtrlBase& sender);
};

// Inserting, removing or moving a declaration shifts the entries after it, and code built against
// the old order then calls the wrong function. Keep overloads of one name together and in this
// order too, since their placement in the table can depend on it. No function here is const, so an
// implementation that adds const declares a new function instead of overriding.
class IORVCtrlPlugIn {
public:
    // CreateCtrlByPlugIn takes the type of the new control from this function, not from GetType.
    virtual ORV::StrWrapper GetTypeName() = 0;                                  // 1
    virtual ORV::StrWrapper GetType() = 0;                                      // 2
    virtual ORV::StrWrapper GetName() = 0;                                      // 3
    virtual void SetName(const ORV::StrWrapper& name) = 0;                      // 4
    // The trailing numbers count table positions from 1, while the numbers in reserved names count
    // from 0: Reserved4 is entry 5 and OnReserved96 is entry 97. Reserved entries hold their place
    // in the table and must still be implemented, because they are pure virtual.
    virtual void Reserved4(uint64_t word) = 0;                                  // 5
    virtual bool Reserved5() = 0;                                               // 6
    virtual int GetMemberVarDefIndex() = 0;                                     // 7
    virtual bool Reserved7() = 0;                                               // 8
    virtual bool PushJSObject(const ORV::ORVJSObject& handle) = 0;              // 9
    virtual void PopJSObject() = 0;                                             // 10
    // Works on the instance it is given and is not a C++ destructor: the control object itself
    // cannot be deleted through this interface.
    virtual void Destroy(tagInstance* instance) = 0;                            // 11
    virtual void SetDisposeMouse(bool dispose) = 0;                             // 12
    virtual bool DisposeMouse() = 0;                                            // 13
    // Under CreateCtrlByPlugIn this runs after the object is bound to its instance but before the
    // window is laid out. Areas and properties can be created here; work that needs the final size
    // belongs in OnFinishCreate.
    virtual void InitComponents() = 0;                                          // 14
    // CORVValue is taken by value here and in the other entries that receive one, except where a
    // signature says otherwise. Changing it to a reference would change how the argument is
    // passed, so both sides would have to change together.
    virtual void AccessConfig(bool write, CORVValue value, bool full) = 0;      // 15
    virtual ORV::Rect GetRect() = 0;                                            // 16
    // Takes a size, not a far corner: SetRect(10, 20, 100, 30) puts the right edge at x 110 and
    // the bottom edge at y 50.
    virtual void SetRect(int x, int y, int width, int height) = 0;              // 17
    virtual int GetWidth() = 0;                                                 // 18
    virtual void SetWidth(int width) = 0;                                       // 19
    virtual int GetHeight() = 0;                                                // 20
    virtual void SetHeight(int height) = 0;                                     // 21
    virtual int GetX() = 0;                                                     // 22
    virtual void SetX(int x) = 0;                                               // 23
    virtual int GetY() = 0;                                                     // 24
    virtual void SetY(int y) = 0;                                               // 25
    virtual ORV::CArea GetArea(const ORV::StrWrapper& name, int areaType) = 0;  // 26
    // The area name comes before the graphic name; both are StrWrapper, so swapped arguments still
    // compile. UI states are numbered 1 normal, 2 hot, 3 press and 4 disable.
    virtual ORV::CGraphicBase GetGraphicByAreaAndName(const ORV::StrWrapper& area,
                                                      const ORV::StrWrapper& graphic, int uiState,
                                                      int areaType) = 0;        // 27
    virtual ORV::StrWrapper GetUIStateNameByNumber(int state) = 0;              // 28
    virtual ORV::StrWrapper GetValueStateNameByNumber(int state) = 0;           // 29
    virtual ORV::StrWrapper GetTabUIStateNameByNumber(int state) = 0;           // 30
    virtual void RemoveChildArea(ORV::CArea area) = 0;                          // 31
    virtual int GetRootORVId() = 0;                                             // 32
    virtual int GetSkinId() = 0;                                                // 33
    // The flag is needed because one number serves both directions. In the numbering of
    // CRelativeLayout::Align, 2 is the far side: right when horizontal is true, bottom when it is
    // false.
    virtual ORV::StrWrapper GetAlignTypeByNumber(bool horizontal, int align) = 0;  // 34
    virtual void SetNeedDraw(bool needDraw) = 0;                                // 35
    virtual void SetCaptureArea(ORV::CArea area) = 0;                           // 36
    virtual void SetCurCursor(const ORV::StrWrapper& cursor) = 0;               // 37
    virtual CPropGroup* CreatePropGroup(CPropGroup* parent, const ORV::StrWrapper& name,
                                        const ORV::StrWrapper& title) = 0;      // 38
    virtual void SetPropValue(const ORV::StrWrapper& name, CORVValue value, bool callSetter) = 0;  // 39
    virtual CORVValue GetPropValue(const ORV::StrWrapper& name) = 0;            // 40
    // The words are untyped 64-bit values, so sender and receiver must agree on their meaning for
    // each event code. A negative int is sign-extended on the way in: -1 arrives as all 64 bits
    // set and must be cast back to a signed type. There are forms for two and four words only; a
    // call with three does not compile.
    virtual void DispatchCustomEvent(int event, uint64_t a, uint64_t b) = 0;    // 41
    virtual void DispatchCustomEvent(int event, uint64_t a, uint64_t b, uint64_t c, uint64_t d) = 0;  // 42
    virtual void SetDisabled(bool disabled) = 0;                                // 43
    virtual bool IsDisabled() = 0;                                              // 44
    virtual void SetTooltip(const ORV::StrWrapper& tooltip) = 0;                // 45
    virtual ORV::StrWrapper GetTooltip() = 0;                                   // 46
    virtual void SetLayout(CRelativeLayout* layout) = 0;                        // 47
    // Gives the layout object itself, whose double values keep their fractions.
    virtual CRelativeLayout* GetLayout() = 0;                                   // 48
    // ORVReLayout carries the integer form of the layout values. A width of 33.5 percent therefore
    // does not survive GetReLayout followed by SetReLayout; use the object from GetLayout, or
    // CRelativeLayout::CopyFrom, where fractions matter.
    virtual void SetReLayout(const ORV::ORVReLayout& layout) = 0;               // 49
    virtual ORV::ORVReLayout GetReLayout() = 0;                                 // 50
    virtual ORV::CCtrlBase GetParent() = 0;                                     // 51
    virtual void SetParent(const ORV::CCtrlBase& parent) = 0;                   // 52
    // Returns a reference, so an implementation needs an array that outlives the call; a local one
    // would dangle.
    virtual ORV::ORVArray& GetChilds() = 0;                                     // 53
    virtual ORV::CCtrlBase GetChildByIndex(int index) = 0;                      // 54
    virtual ORV::CCtrlBase GetChildByName(const ORV::StrWrapper& name) = 0;     // 55
    virtual int GetChildCount() = 0;                                            // 56
    virtual void SetJSObject(const ORV::ORVJSObject& handle) = 0;               // 57
    // Returns a pointer, as the GetCtrlBase variants below do, so the handle must live in storage
    // that outlasts the call and not in a temporary.
    virtual ORV::ORVJSObject* GetJSObject() = 0;                                // 58
    virtual ORV::CCtrlBase* GetCtrlBaseAlt() = 0;                               // 59
    virtual ORV::CCtrlBase* GetCtrlBase() = 0;                                  // 60
    virtual ORV::CCtrlBase* GetCtrlBaseWithFlag() = 0;                          // 61
    virtual void SetVisible(bool visible) = 0;                                  // 62
    virtual bool IsVisible() = 0;                                               // 63
    // The pointer comes without a type or a release function, so whoever sets it has to free what
    // it points to and cast it back to the right type.
    virtual void SetUserData(void* data) = 0;                                   // 64
    virtual void* GetUserData() = 0;                                            // 65
    virtual ORV::CCtrlBase GetControlBaseByPt(int x, int y) = 0;                // 66
    // Areas and graphics are copied before the pointer-valued member variables, whose copiers look
    // up the clone's objects in a CloneMap. With withChildren false the child controls have no
    // copy, so a variable that names a child of the source maps to a null handle.
    virtual ORV::CCtrlBase Clone(const ORV::CCtrlBase& parent, bool withChildren, bool finishCreate,
                                 const ORV::StrWrapper& name) = 0;              // 67
    virtual ORV::CCtrlBase GetControlBaseByName(const ORV::StrWrapper& name) = 0;  // 68
    // Type first, then name, the reverse of CreateComponent below; both are StrWrapper, so the
    // compiler does not catch a mix-up.
    virtual ORV::CCtrlBase CreateCtrlByType(const ORV::StrWrapper& type, const ORV::StrWrapper& name) = 0;  // 69
    virtual ORV::CCtrlBase CreateCtrlByJsonStr(const ORV::StrWrapper& json, bool finishCreate) = 0;  // 70
    virtual void AddChild(const ORV::CCtrlBase& child) = 0;                     // 71
    virtual bool RemoveChild(const ORV::CCtrlBase& child) = 0;                  // 72
    virtual bool RemoveChildByName(const ORV::StrWrapper& name) = 0;            // 73
    virtual void RemoveAllChild() = 0;                                          // 74
    virtual ORV::CORVWindow GetORVWindow() = 0;                                 // 75
    virtual void ReDraw() = 0;                                                  // 76
    virtual void ReSize(bool force) = 0;                                        // 77
    virtual void ReDrawImmediately() = 0;                                       // 78
    virtual void OnReserved78() = 0;                                            // 79
    // The last step of creation, reached once InitComponents has run and the window is laid out.
    virtual void OnFinishCreate() = 0;                                          // 80
    virtual void OnMouseMove(int x, int y) = 0;                                 // 81
    virtual void OnLButtonDown(int x, int y) = 0;                               // 82
    virtual void OnLButtonUp(int x, int y) = 0;                                 // 83
    virtual void OnReserved83(int a, int b) = 0;                                // 84
    virtual void OnReserved84(int a, int b) = 0;                                // 85
    virtual void OnReserved85(int a, int b) = 0;                                // 86
    virtual void OnReserved86(int a, int b) = 0;                                // 87
    virtual void OnReserved87(int a, int b) = 0;                                // 88
    virtual void OnMouseOut(int x, int y) = 0;                                  // 89
    virtual void OnReserved89(int a, int b) = 0;                                // 90
    virtual void OnReserved90(int a, int b) = 0;                                // 91
    virtual void OnReserved91(int a, int b) = 0;                                // 92
    virtual void OnReserved92(int a, int b) = 0;                                // 93
    virtual void OnReserved93(int a, int b) = 0;                                // 94
    virtual void OnReserved94(int a, int b) = 0;                                // 95
    virtual void OnKeyUp(int key, int repeat, int flags) = 0;                   // 96
    virtual void OnReserved96(int a, int b) = 0;                                // 97
    virtual bool MoveTop() = 0;                                                 // 98
    virtual bool MoveBottom() = 0;                                              // 99
    virtual bool MoveDown() = 0;                                                // 100
    virtual bool MoveUp() = 0;                                                  // 101
    virtual int GetMaxWidth() = 0;                                              // 102
    virtual void SetMaxWidth(int width) = 0;                                    // 103
    virtual int GetMaxHeight() = 0;                                             // 104
    virtual void SetMaxHeight(int height) = 0;                                  // 105
    virtual int GetMinWidth() = 0;                                              // 106
    virtual void SetMinWidth(int width) = 0;                                    // 107
    virtual int GetMinHeight() = 0;                                             // 108
    virtual void SetMinHeight(int height) = 0;                                  // 109
    virtual void SetMaxSize(int width, int height) = 0;                         // 110
    virtual void SetMinSize(int width, int height) = 0;                         // 111
    virtual void SetMouseEvent(CtrlEventHandler* handler) = 0;                  // 112
    // Takes the context and the callback as separate arguments, so the caller needs no
    // CtrlEventHandler. Mouse and custom events have such a form; key events are registered
    // through a handler only.
    virtual void SetMouseEvent_c(void* context, ORV::CCtrlBase::EventCallback callback) = 0;  // 113
    virtual void SetKeyEvent(CtrlEventHandler* handler) = 0;                    // 114
    virtual void SetCustomEvent(CtrlEventHandler* handler) = 0;                 // 115
    virtual void SetCustomEvent_c(void* context, ORV::CCtrlBase::EventCallback callback) = 0;  // 116
    virtual void DispatchMouseEvent(int type, int x, int y) = 0;                // 117
    virtual void DispatchKeyEvent(int type, int key, int flags) = 0;            // 118
    // The five overloads take four words down to none and are chosen by argument count alone. The
    // words follow the same untyped 64-bit convention as DispatchCustomEvent.
    virtual void DispatchORVEvent(int event, uint64_t a, uint64_t b, uint64_t c, uint64_t d) = 0;  // 119
    virtual void DispatchORVEvent(int event, uint64_t a, uint64_t b, uint64_t c) = 0;  // 120
    virtual void DispatchORVEvent(int event, uint64_t a, uint64_t b) = 0;       // 121
    virtual void DispatchORVEvent(int event, uint64_t a) = 0;                   // 122
    virtual void DispatchORVEvent(int event) = 0;                               // 123
    virtual ORV::CCtrlBase GetFirstControlBaseByType(const ORV::StrWrapper& type) = 0;  // 124
    virtual void Reserved124(ORV::CArea area, CORVValue value) = 0;             // 125
    virtual bool GenerateTemplateJson(bool full, CORVValue value) = 0;          // 126
    virtual ORV::StrWrapper ToJsonStr() = 0;                                    // 127
    virtual int GetPreStyleType() = 0;                                          // 128
    // The returned pointer is the stored value of the property, not the argument passed in. Wrap
    // it in a CPropComp to attach engine functions that run whenever the property is set.
    virtual CORVValueEx* SetPropNameAndValue(const ORV::StrWrapper& attr, const ORV::StrWrapper& prop,
                                             const ORV::StrWrapper& title, CORVValue value, bool show,
                                             CPropGroup* group) = 0;            // 129
    // The parent is a plain engine handle, so the same parameter can name the control or another
    // area, which makes nested areas possible.
    virtual ORV::CArea CreateArea(const ORV::StrWrapper& name, const ORV::ORVJSObject& parent) = 0;  // 130
    virtual void AddArea(const ORV::CArea& area) = 0;                           // 131
    virtual void RemoveArea(const ORV::CArea& area) = 0;                        // 132
    // Name first, then type. The result is the base class, so operations of a particular kind,
    // such as the per-state graphics of CUIStateComp, need a downcast that matches the type asked
    // for.
    virtual CORVComponentBase* CreateComponent(const ORV::StrWrapper& name,
                                               const ORV::StrWrapper& type) = 0;  // 133

protected:
    // Protected, so deleting through an interface pointer does not compile, and not virtual, so it
    // takes no entry in the table. Making it virtual would add to the table layout that both sides
    // rely on.
    ~IORVCtrlPlugIn() = default;  // objects are never deleted through the interface
};
