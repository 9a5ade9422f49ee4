#pragma once
// The extended button: a button that builds itself in code instead of from a template. Its
// InitComponents makes the property groups, the areas "Background" with "Icon" and "Text" inside
// it, a layout for each area and a UI-state component for each, which holds the area's graphics
// for the states normal, hot, press and disable and switches them on the control's mouse events
// and disabled state. It raises custom event 16 when the left button is released over it.
//
// No plug-in registers it and it has no template: a host makes one in code (orv/CtrlCreation.h):
//
//   CORVButtonEx button;  // kept until the control is gone
//   ORV::CreateCtrlByPlugIn(form, &button, ORV::StrWrapper("ok"), CORVButtonEx::GetScriptFunctionMap);
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"
#include "orv/ScriptFunction.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_BUTTONEX_METHODS(M)                                                                 \
    /* Background. */                                                                              \
    M(script, void, SetDrawColor, (bool, drawColor))                                               \
    M(script, bool, IsDrawColor)                                                                   \
    /* The fill colour of the state's colour graphic; the draw-with-colour flag stays as it is. */ \
    M(script, void, SetBackColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))         \
    M(script, ORV::Color, GetBackColor, (Enum<ORV::UISTATE>, state))                               \
    M(script, void, SetRoundSize, (Enum<ORV::UISTATE>, state), (int, radius))                      \
    /* The picture of the state's background picture. */                                           \
    M(script, void, SetBackImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))     \
    /* Icon. */                                                                                    \
    M(script, void, SetIconVisible, (bool, visible))                                               \
    M(script, bool, IsIconVisible)                                                                 \
    M(script, void, SetIconMouseState, (bool, takesMouse))                                         \
    M(script, void, SetIconOffset, (bool, horizontal), (int, value))                               \
    M(script, int, GetIconOffset, (bool, horizontal))                                              \
    M(script, void, SetIconSize, (int, width), (int, height))                                      \
    M(script, int, GetIconWidth)                                                                   \
    M(script, int, GetIconHeight)                                                                  \
    M(script, void, SetIconAlignType, (bool, horizontal), (const ORV::StrWrapper&, align))         \
    /* Text. */                                                                                    \
    M(script, void, SetTextVisible, (bool, visible))                                               \
    M(script, bool, IsTextVisible)                                                                 \
    M(script, void, SetTextMouseState, (bool, takesMouse))                                         \
    /* The offsets of the normal state's text style. */                                            \
    M(script, void, SetTextOffset, (bool, horizontal), (int, value))                               \
    M(script, int, GetTextOffset, (bool, horizontal))                                              \
    M(script, void, SetText, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, text))          \
    M(script, ORV::StrWrapper, GetText, (Enum<ORV::UISTATE>, state))                               \
    /* Style objects of the state's graphics (the handle a script result carries), or null. */     \
    M(script, ORV::ORVJSObject*, GetTextStyle, (Enum<ORV::UISTATE>, state))                        \
    M(script, ORV::ORVJSObject*, GetBackImageStyle, (Enum<ORV::UISTATE>, state))                   \
    M(script, ORV::ORVJSObject*, GetIconImageStyle, (Enum<ORV::UISTATE>, state))

class ORVKERNEL_API CORVButtonEx : public ORV::CORVCtrl<CORVButtonEx> {
public:
    static constexpr int kClickEvent = 16;

    // Also sets the flag that Reserved5 reports.
    CORVButtonEx();
    explicit CORVButtonEx(const ORV::CCtrlBase& control);
    CORVButtonEx(const CORVButtonEx& other) = default;
    CORVButtonEx& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    void InitComponents() override;
    void AccessConfig(bool write, CORVValue value, bool full) override;
    void SetDisabled(bool disabled) override;
    void ReSize(bool force) override;
    void OnFinishCreate() override;
    void OnLButtonUp(int x, int y) override;
    // The size notification takes the place of the first reserved one; it does nothing.
    void OnReserved83(int width, int height) override { OnSize(width, height); }
    void OnSize(int, int) {}
    void DispatchMouseEvent(int type, int x, int y) override;
    bool GenerateTemplateJson(bool full, CORVValue value) override;
    int GetPreStyleType() override;

    ORV_KC_BUTTONEX_METHODS(ORV_KC_DECLARE)

    // The three integers 1, 2 and 3 (not a script function).
    ORV::ORVArray GetArray();

    // The area accessors: the instance's wrappers of its areas, made on first use (on a clone,
    // taking over the source's wrapper).
    ORV::CArea* GetBgArea();
    ORV::CArea* GetIconArea();
    ORV::CArea* GetTextArea();

    // The class's script functions (25), for a host that makes the control (the plug-in's map).
    static ORV::ScriptFunctionMap* GetScriptFunctionMap();
    static ORV::MemberVarList& MemberVars();

    virtual ~CORVButtonEx();

private:
    // The graphic of the state of the area whose UI-state component the variable holds.
    ORV::CGraphicBase StateGraphic(const ORV::MemberVar<CUIStateComp*>& component, int state, bool color);
    CRelativeLayout* IconLayout();
};
