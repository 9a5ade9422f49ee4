#pragma once
// What the edit field and the number field share: both leave the editing to the engine's edit
// graphic "edit" of one of their areas and pass its looks per edit UI state, and its default
// text, straight to it. The derived class names the area (kEditArea) and the property that
// mirrors the default text (kDefaultTextProperty); the rest of each class is its own.
#include "frame/CtrlAccess.h"
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"

// The members each edit class takes into its own method list: CORVEditLooks holds their code and
// each class forwards to it (ORV_KC_FORWARD), so that it exports them under its own name.
#define ORV_KC_EDITLOOKS_METHODS(M)                                                                        \
    /* ---- per edit UI state looks of the graphic; the font setters redraw, the border ones not ---- */   \
    M(script_flat, void, SetBorderColor, (Enum<ORV::EDITUISTATE>, state), (const ORV::Color&, color))      \
    M(script_flat, ORV::Color, GetBorderColor, (Enum<ORV::EDITUISTATE>, state))                            \
    M(script_flat, void, SetBorderSize, (Enum<ORV::EDITUISTATE>, state), (int, size))                      \
    M(script_flat, int, GetBorderSize, (Enum<ORV::EDITUISTATE>, state))                                    \
    /* The border's line type (solid, dash, dot); the size is left alone. */                               \
    M(script_flat, void, SetBorderType, (Enum<ORV::EDITUISTATE>, state), (Enum<ORV::LINETYPE>, lineType))  \
    M(script_flat, int, GetBorderType, (Enum<ORV::EDITUISTATE>, state))                                    \
    M(script_flat, void, SetFontSize, (Enum<ORV::EDITUISTATE>, state), (int, size))                        \
    M(script_flat, int, GetFontSize, (Enum<ORV::EDITUISTATE>, state))                                      \
    M(script_flat, void, SetFontColor, (Enum<ORV::EDITUISTATE>, state), (const ORV::Color&, color))        \
    M(script_flat, ORV::Color, GetFontColor, (Enum<ORV::EDITUISTATE>, state))                              \
    M(script_flat, void, SetFontFamily, (Enum<ORV::EDITUISTATE>, state), (const ORV::StrWrapper&, family)) \
    M(script_flat, OUT(ORV::StrWrapper, family), GetFontFamily, (Enum<ORV::EDITUISTATE>, state))           \
    /* ---- default text (mirrored in "bShowDefaultText" and the class's default-text property) ---- */    \
    M(script_flat, void, SetShowDefaultText, (bool, show))                                                 \
    M(script_flat, bool, IsShowDefaultText)                                                                \
    /* Shows the default text and makes it text. */                                                        \
    M(script_flat, void, SetDefaultText, (const ORV::StrWrapper&, text))                                   \
    /* The default-text property: the template's style string until SetDefaultText. */                     \
    M(script_flat, OUT(ORV::StrWrapper, text), GetDefaultText)

template <class T>
class ORVKERNEL_API CORVEditLooks : public ORV::CORVCtrl<T> {
public:
    CORVEditLooks() = default;
    explicit CORVEditLooks(const ORV::CCtrlBase& control) : ORV::CORVCtrl<T>(control) {}
    CORVEditLooks(const CORVEditLooks& other) = default;

    // ---- per edit UI state looks of the graphic; the font setters redraw, the border ones not ----
    void SetBorderColor(Enum<ORV::EDITUISTATE> state, const ORV::Color& color) {
        Edit().SetBorderColorByState(Handle(), state, color);
    }
    ORV::Color GetBorderColor(Enum<ORV::EDITUISTATE> state) { return Edit().GetBorderColorByState(Handle(), state); }
    void SetBorderSize(Enum<ORV::EDITUISTATE> state, int size) { Edit().SetBorderSizeByState(Handle(), state, size); }
    int GetBorderSize(Enum<ORV::EDITUISTATE> state) { return Edit().GetBorderSizeByState(Handle(), state); }
    // The border's line type (solid, dash, dot); the size is left alone.
    void SetBorderType(Enum<ORV::EDITUISTATE> state, Enum<ORV::LINETYPE> lineType) {
        Edit().SetBorderTypeByState(Handle(), state, lineType);
    }
    int GetBorderType(Enum<ORV::EDITUISTATE> state) { return Edit().GetBorderTypeByState(Handle(), state); }
    void SetFontSize(Enum<ORV::EDITUISTATE> state, int size) {
        Edit().SetFontSizeByState(Handle(), state, size);
        this->ReDraw();
    }
    int GetFontSize(Enum<ORV::EDITUISTATE> state) { return Edit().GetFontSizeByState(Handle(), state); }
    void SetFontColor(Enum<ORV::EDITUISTATE> state, const ORV::Color& color) {
        Edit().SetFontColorByState(Handle(), state, color);
        this->ReDraw();
    }
    ORV::Color GetFontColor(Enum<ORV::EDITUISTATE> state) { return Edit().GetFontColorByState(Handle(), state); }
    void SetFontFamily(Enum<ORV::EDITUISTATE> state, const ORV::StrWrapper& family) {
        Edit().SetFontFamilyByState(Handle(), state, family);
        this->ReDraw();
    }
    ORV::StrWrapper GetFontFamily(Enum<ORV::EDITUISTATE> state) {
        return Edit().GetFontFamilyByState(Handle(), state);
    }

    // ---- default text (mirrored in "bShowDefaultText" and the class's default-text property) ----
    void SetShowDefaultText(bool show) {
        this->SetProp("bShowDefaultText", show);
        Edit().SetShowDefaultText(Handle(), show);
        this->ReDraw();
    }
    bool IsShowDefaultText() { return this->PropBool("bShowDefaultText"); }
    // Shows the default text and makes it text.
    void SetDefaultText(const ORV::StrWrapper& text) {
        SetShowDefaultText(true);
        this->SetProp(T::kDefaultTextProperty, text);
        Edit().SetDefaultText(Handle(), text);
        this->ReDraw();
    }
    // The default-text property: the template's style string until SetDefaultText.
    ORV::StrWrapper GetDefaultText() { return this->PropText(T::kDefaultTextProperty); }

protected:
    const ORV::ORVJSObject& Handle() const { return this->m_handle; }
    ORV::CEditGraphic Edit() { return ORV::GraphicOf<ORV::CEditGraphic>(*this, T::kEditArea, "edit", ORV::UISTATE_NORMAL); }
};
