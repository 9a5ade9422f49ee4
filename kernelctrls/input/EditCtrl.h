#pragma once
// The one-line edit field. The engine's edit graphic "edit" of the area "Background" does all
// the editing (text, keys, clipboard, number-only input, password mask, length limit, read-only,
// default text, per-state fonts and borders) and reports focus gained, focus lost and Return as
// area events. The control passes settings to the graphic (mirroring most in properties),
// switches its background pictures by its own focus flag "CtrlFocus", applies text styles to the
// graphic's edit UI states, raises 209 (focus gained), 208 (focus lost) and 210 (Return), and
// turns "disabled" into read-only plus a picture swap. The data grid uses it as its cell editor.
#include "frame/KernelExport.h"
#include "input/EditLooks.h"
#include "orv/MemberVars.h"

class ORVKERNEL_API CORVEditCtrl : public CORVEditLooks<CORVEditCtrl> {
public:
    static constexpr int kTemplateIds[] = {115, -1};
    static constexpr int kLoseFocusEvent = 208;
    static constexpr int kGotFocusEvent = 209;
    static constexpr int kReturnEvent = 210;
    // The area whose graphic "edit" edits, and the property mirroring the default text.
    static constexpr const char* kEditArea = "Background";
    static constexpr const char* kDefaultTextProperty = "sDefaultText";

    CORVEditCtrl() = default;
    explicit CORVEditCtrl(const ORV::CCtrlBase& control) : CORVEditLooks(control) {}
    CORVEditCtrl(const CORVEditCtrl& other) = default;
    CORVEditCtrl& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;

    // ---- modes ----
    void SetIsNum(bool isNum);
    bool IsNum();
    // Gives the control and its edit graphic the keyboard focus and shows the focus picture.
    void SetCtrlFocus();
    // The read-only the host asks for, kept in "ReadOnly"; the graphic is read-only while that
    // is set or the control is disabled.
    void SetReadOnly(bool readOnly);
    bool IsReadOnly();
    void SetUsePassWordMode(bool password);
    bool IsUsePassWordMode();
    void SetEncryptChar(const ORV::StrWrapper& mask);
    ORV::StrWrapper GetEncryptChar();
    void SetLimitLen(int limit);
    int GetLimitLen();


    // The members below are shared with the other edit field: CORVEditLooks holds their code and
    // each forwards to it, so that the class exports them under its own name.
    // ---- per edit UI state looks of the graphic; the font setters redraw, the border ones not ----
    void SetBorderColor(Enum<ORV::EDITUISTATE> state, const ORV::Color& color);
    ORV::Color GetBorderColor(Enum<ORV::EDITUISTATE> state);
    void SetBorderSize(Enum<ORV::EDITUISTATE> state, int size);
    int GetBorderSize(Enum<ORV::EDITUISTATE> state);
    // The border's line type (solid, dash, dot); the size is left alone.
    void SetBorderType(Enum<ORV::EDITUISTATE> state, Enum<ORV::LINETYPE> lineType);
    int GetBorderType(Enum<ORV::EDITUISTATE> state);
    void SetFontSize(Enum<ORV::EDITUISTATE> state, int size);
    int GetFontSize(Enum<ORV::EDITUISTATE> state);
    void SetFontColor(Enum<ORV::EDITUISTATE> state, const ORV::Color& color);
    ORV::Color GetFontColor(Enum<ORV::EDITUISTATE> state);
    void SetFontFamily(Enum<ORV::EDITUISTATE> state, const ORV::StrWrapper& family);
    ORV::StrWrapper GetFontFamily(Enum<ORV::EDITUISTATE> state);

    // ---- default text (mirrored in "bShowDefaultText" and the class's default-text property) ----
    void SetShowDefaultText(bool show);
    bool IsShowDefaultText();
    // Shows the default text and makes it text.
    void SetDefaultText(const ORV::StrWrapper& text);
    // The default-text property: the template's style string until SetDefaultText.
    ORV::StrWrapper GetDefaultText();
    void SetBorderVisible(bool visible);

    // ---- text ----
    // Into the graphic as given; no event, no redraw.
    void SetText(const ORV::StrWrapper& text);
    ORV::StrWrapper GetText();

    // ---- background picture and colour mode (properties only) ----
    void SetPicturePath(const ORV::StrWrapper& path);
    ORV::StrWrapper GetPicturePath();
    void SetSourceTarget(const ORV::StrWrapper& source);
    ORV::StrWrapper GetSourceTarget();
    void SetNineSplit(const ORV::StrWrapper& nine);
    ORV::StrWrapper GetNineSplit();
    void SetDrawColor(bool drawColor);
    bool IsDrawColor();

    // The unfocused pictures, then the tooltip of "ToolTip" when it is not empty.
    void FinishCreate();

    // ---- for the plug-in's own classes and the template's script functions ----
    // With store, records focus in "CtrlFocus"; then shows "focusBgImg" or "bgImg" by the
    // recorded flag and hides "hotBgImg". No redraw.
    ORVKERNEL_LOCAL void UpdateFocusImage(bool focus, bool store);
    // A mouse-out that really left the control's rectangle resets the pictures; redraws always.
    ORVKERNEL_LOCAL void OnMouseMoveOut(ORV::CArea area, int x, int y);
    // Disabled: read-only, and the hover and focus pictures show the normal one. Enabled: the
    // host's read-only and the pictures of their properties again.
    ORVKERNEL_LOCAL void SetDisable(bool disabled);
    // Applies the non-empty fields of a packed text style to one edit UI state; redraws.
    ORVKERNEL_LOCAL void SetTextInfo(Enum<ORV::EDITUISTATE> state, const ORV::StrWrapper& style);

    // Template script functions without a method of their own.
    ORVKERNEL_LOCAL void editGotFocusEvent();
    ORVKERNEL_LOCAL void killFocusEvent();
    ORVKERNEL_LOCAL void editReturn();
    ORVKERNEL_LOCAL void OnMouseMoveIn();
    ORVKERNEL_LOCAL void SetNorTextInfo(const ORV::StrWrapper& style);
    ORVKERNEL_LOCAL void SetDefaultTextInfo(const ORV::StrWrapper& style);
    ORVKERNEL_LOCAL void SetFocusTextInfo(const ORV::StrWrapper& style);

    static ORV::MemberVarList& MemberVars();
    virtual ~CORVEditCtrl();

private:
    ORV::CImageGraphic Picture(const char* name);
    void RaiseEvent(int event);
};
