#pragma once
// The integer field with two spin buttons. The engine's edit graphic "edit" of the area
// "textArea" holds the value as decimal text and does the editing (number-only input). The
// control keeps a lower and an upper limit ("MinValue", "MaxValue"; -11111111 means none), steps
// the value by one with the buttons and the wheel, clamps it to the limits when editing ends,
// switches the text area's pictures on mouse down and on focus loss, turns text styles into
// properties, and raises 384 (value stepped or clamped), 385 (focus lost) and 386 (mouse down).
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "input/EditLooks.h"
#include "orv/MemberVars.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_NUMBEREDIT_METHODS(M)                                                                         \
    /* ---- looks ---- */                                                                                    \
    M(script_flat, void, SetDrawColor, (bool, drawColor))                                                    \
    M(script_flat, bool, GetDrawColor)                                                                       \
    ORV_KC_EDITLOOKS_METHODS(M)                                                                              \
    /* ---- pictures ---- */                                                                                 \
    M(script_flat, void, SetPicturePath, (const ORV::StrWrapper&, path))                                     \
    M(script_flat, OUT(ORV::StrWrapper, path), GetPicturePath)                                               \
    /* ---- value and limits ---- */                                                                         \
    /* The limit (member variable and the graphic's own); the properties stay as they are. */                \
    M(script_flat, void, SetMaxValue, (int, value))                                                          \
    M(script_flat, void, SetMinValue, (int, value))                                                          \
    /* Into the graphic as given; no event, no redraw. */                                                    \
    M(script_flat, void, SetText, (const ORV::StrWrapper&, text))                                            \
    M(script_flat, OUT(ORV::StrWrapper, text), GetText)                                                      \
    /* The clamp after editing: a value at or below lower becomes lower, then one at or above */             \
    /* upper (as first read) becomes upper, so crossed limits end on upper. A value between them */          \
    /* keeps its text. kNoLimit turns a side off. */                                                         \
    M(script_flat, void, SetLimit, (int, lower), (int, upper))                                               \
    /* The spin buttons' pictures of a UI state; a state without the picture changes nothing. */             \
    M(script_flat, void, SetDownBtnImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))       \
    M(script_flat, void, SetUpBtnImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))         \
    /* ---- text styles into properties (fields 1 family, 2 size, 3 colour) ---- */                          \
    M(script_local, void, SetTextInfo, (const ORV::StrWrapper&, style))                                      \
    M(script_local, void, SetDefaultTextInfo, (const ORV::StrWrapper&, style))                               \
    /* ---- template script functions ---- */                                                                \
    /* One step up or down; the value saturates at the 32-bit range. Raise 384. */                           \
    M(script_local, void, upBtnMouseClick, (ORV::CArea, area))                                               \
    M(script_local, void, downBtnMouseClick, (ORV::CArea, area))                                             \
    /* A step up for a positive delta, else down. */                                                         \
    M(script_local, void, OnWheelEvent, (ORV::CArea, area), (int, x), (int, deltaX), (int, y), (int, delta)) \
    /* The focus picture of the text area; raises 386. */                                                    \
    M(script_local, void, bgMouseDown, (ORV::CArea, area))                                                   \
    /* The normal picture of the text area. No redraw. */                                                    \
    M(script_local, void, SetFocusImgGraVisible)                                                             \
    /* Return and the edit graphic's focus loss: clamp, normal picture, 384. */                              \
    M(script_local, void, editReturn)                                                                        \
    /* The text area's focus loss: clamp, normal picture, 385. */                                            \
    M(script_local, void, killFocusEvent)                                                                    \
    /* The limits of the properties "iMaxValue" and "iMinValue" into the member variables. */                \
    M(script_local, void, bgFinishCreate, (ORV::CArea, area))                                                \
    M(script_also_as, void, editReturn, "editLoseFocusEvent")

class ORVKERNEL_API CORVNumberEdit : public CORVEditLooks<CORVNumberEdit> {
public:
    static constexpr int kTemplateIds[] = {116, -1};
    static constexpr int kValueEvent = 384;
    static constexpr int kKillFocusEvent = 385;
    static constexpr int kMouseDownEvent = 386;
    // The limit value that stands for "no limit".
    static constexpr int kNoLimit = -11111111;
    // The area whose graphic "edit" edits, and the property mirroring the default text.
    static constexpr const char* kEditArea = "textArea";
    static constexpr const char* kDefaultTextProperty = "iDefaultText";

    CORVNumberEdit() = default;
    explicit CORVNumberEdit(const ORV::CCtrlBase& control) : CORVEditLooks(control) {}
    CORVNumberEdit(const CORVNumberEdit& other) = default;
    CORVNumberEdit& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;

    ORV_KC_NUMBEREDIT_METHODS(ORV_KC_DECLARE)

    static ORV::MemberVarList& MemberVars();
    virtual ~CORVNumberEdit();

private:
    int Value();
    void WriteValue(int value);
    void ClampToLimits();
    void StepUp();
    void StepDown();
    void ApplyTextStyle(const ORV::StrWrapper& style, const char* family, const char* size, const char* red,
                        const char* green, const char* blue);
    void SetTextAreaPicture(bool focused);
    void SetButtonPicture(const char* area, const char* graphic, int state, const ORV::StrWrapper& path);
    void RaiseEvent(int event);
};
