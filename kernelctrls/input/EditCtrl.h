#pragma once
// The one-line edit field. The engine's edit graphic "edit" of the area "Background" does all
// the editing (text, keys, clipboard, number-only input, password mask, length limit, read-only,
// default text, per-state fonts and borders) and reports focus gained, focus lost and Return as
// area events. The control passes settings to the graphic (mirroring most in properties),
// switches its background pictures by its own focus flag "CtrlFocus", applies text styles to the
// graphic's edit UI states, raises 209 (focus gained), 208 (focus lost) and 210 (Return), and
// turns "disabled" into read-only plus a picture swap. The data grid uses it as its cell editor.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "input/EditLooks.h"
#include "orv/MemberVars.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_EDITCTRL_METHODS(M)                                                                       \
    /* The background's colour mode (a property only). */                                                \
    M(script_flat, void, SetDrawColor, (bool, drawColor))                                                \
    M(script_flat, bool, IsDrawColor)                                                                    \
    M(script_flat, void, SetIsNum, (bool, isNum))                                                        \
    M(script_flat, bool, IsNum)                                                                          \
    /* Gives the control and its edit graphic the keyboard focus and shows the focus picture. */         \
    M(script_flat, void, SetCtrlFocus)                                                                   \
    /* The read-only the host asks for, kept in "ReadOnly"; the graphic is read-only while that */       \
    /* is set or the control is disabled. */                                                             \
    M(script_flat, void, SetReadOnly, (bool, readOnly))                                                  \
    M(script_flat, bool, IsReadOnly)                                                                     \
    M(script_flat, void, SetBorderVisible, (bool, visible))                                              \
    ORV_KC_EDITLOOKS_METHODS(M)                                                                          \
    /* Into the graphic as given; no event, no redraw. */                                                \
    M(script_flat, void, SetText, (const ORV::StrWrapper&, text))                                        \
    M(script_flat, OUT(ORV::StrWrapper, text), GetText)                                                  \
    /* ---- background picture (properties only) ---- */                                                 \
    M(script_flat, void, SetPicturePath, (const ORV::StrWrapper&, path))                                 \
    M(script_flat, OUT(ORV::StrWrapper, path), GetPicturePath)                                           \
    M(script_flat, void, SetSourceTarget, (const ORV::StrWrapper&, source))                              \
    M(script_flat, OUT(ORV::StrWrapper, source), GetSourceTarget)                                        \
    M(script_flat, void, SetNineSplit, (const ORV::StrWrapper&, nine))                                   \
    M(script_flat, OUT(ORV::StrWrapper, nine), GetNineSplit)                                             \
    M(script_flat, void, SetUsePassWordMode, (bool, password))                                           \
    M(script_flat, bool, IsUsePassWordMode)                                                              \
    M(script_flat, void, SetEncryptChar, (const ORV::StrWrapper&, mask))                                 \
    M(script_flat, OUT(ORV::StrWrapper, mask), GetEncryptChar)                                           \
    M(script_flat, void, SetLimitLen, (int, limit))                                                      \
    M(script_flat, int, GetLimitLen)                                                                     \
    /* The unfocused pictures, then the tooltip of "ToolTip" when it is not empty. */                    \
    M(script, void, FinishCreate)                                                                        \
    /* A mouse-out that really left the control's rectangle resets the pictures; redraws always. */      \
    M(script_local, void, OnMouseMoveOut, (ORV::CArea, area), (int, x), (int, y))                        \
    /* Disabled: read-only, and the hover and focus pictures show the normal one. Enabled: the */        \
    /* host's read-only and the pictures of their properties again. */                                   \
    M(script_local, void, SetDisable, (bool, disabled))                                                  \
    /* Applies the non-empty fields of a packed text style to one edit UI state; redraws. */             \
    M(script_local, void, SetTextInfo, (Enum<ORV::EDITUISTATE>, state), (const ORV::StrWrapper&, style)) \
    /* Template script functions without a method of their own. */                                       \
    M(script_local, void, editGotFocusEvent)                                                             \
    M(script_local, void, killFocusEvent)                                                                \
    M(script_local, void, editReturn)                                                                    \
    M(script_local, void, OnMouseMoveIn)                                                                 \
    M(script_local, void, SetNorTextInfo, (const ORV::StrWrapper&, style))                               \
    M(script_local, void, SetDefaultTextInfo, (const ORV::StrWrapper&, style))                           \
    M(script_local, void, SetFocusTextInfo, (const ORV::StrWrapper&, style))                             \
    M(script_also_as, void, UpdateFocusImage, "SetFocusImgGraVisible", (bool, focus), (bool, store))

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

    ORV_KC_EDITCTRL_METHODS(ORV_KC_DECLARE)

    // ---- for the plug-in's own classes and the template's script functions ----
    // With store, records focus in "CtrlFocus"; then shows "focusBgImg" or "bgImg" by the
    // recorded flag and hides "hotBgImg". No redraw.
    ORVKERNEL_LOCAL void UpdateFocusImage(bool focus, bool store);

    static ORV::MemberVarList& MemberVars();
    virtual ~CORVEditCtrl();

private:
    ORV::CImageGraphic Picture(const char* name);
    void RaiseEvent(int event);
};
