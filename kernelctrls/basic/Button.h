/*
 * Declares a button control that is a thin C++ face on an engine control: the class adds no data
 * of its own, so what the setters change is kept on the engine's side. The callable methods stand
 * in one macro list, and the class body expands that list into member declarations. Each row
 * carries the export kind, return type, name and parameters, so a signature is changed in the row
 * and its definition must follow. Methods that take an ORV::UISTATE work on one UI state per call.
 */
#pragma once
// The push button: drawn by the engine from its template (a background picture or colour, an
// icon and a text per UI state); raises custom event 16 when the left button is released over it.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_BUTTON_METHODS(M)                                                                                 \
    M(script_flat, void, SetTextVisible, (bool, visible))                                                        \
    M(script_flat, bool, IsTextVisible)                                                                          \
    M(script_flat, void, SetText, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, text))                   \
    M(script_flat, OUT(ORV::StrWrapper, text), GetText, (Enum<ORV::UISTATE>, state))                             \
    M(script_flat, void, SetDrawColor, (bool, drawColor))                                                        \
    M(script_flat, bool, IsDrawColor)                                                                            \
    M(script_flat, void, SetBackColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color, const ORVColor*)) \
    M(script_flat, ORV::Color, GetBackColor, (Enum<ORV::UISTATE>, state))                                        \
    M(script_flat, void, SetRoundSize, (Enum<ORV::UISTATE>, state), (int, radius))                               \
    M(script_flat, void, SetIconVisible, (bool, visible))                                                        \
    M(script_flat, bool, IsIconVisible)                                                                          \
    M(script_flat, void, SetIconMouseState, (bool, takesMouse))                                                  \
    M(script_flat, void, SetIconOffset, (bool, horizontal), (int, value))                                        \
    M(script_flat, int, GetIconOffset, (bool, horizontal))                                                       \
    M(script_flat, void, SetIconSize, (int, width), (int, height))                                               \
    M(script_flat, int, GetIconWidth)                                                                            \
    M(script_flat, int, GetIconHeight)                                                                           \
    M(script_flat, void, SetIconAlignType, (bool, horizontal), (const ORV::StrWrapper&, align))                  \
    M(script_flat, void, SetTextMouseState, (bool, takesMouse))                                                  \
    M(script_flat, void, SetTextOffset, (bool, horizontal), (int, value))                                        \
    M(script_flat, int, GetTextOffset, (bool, horizontal))                                                       \
    M(script_flat, void, SetBackImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))              \
    M(script, void, SetIconImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))                   \
    M(script, void, SetIconImageSrc, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source))              \
    M(script, void, SetBackImageSrc, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source))

// The class passes itself to CORVCtrl as the template argument, so the base can work with the
// concrete type. A new subclass has to derive from CORVCtrl with its own name in the same way.
class ORVKERNEL_API CORVButton : public ORV::CORVCtrl<CORVButton> {
public:
    // Listeners recognise the click by this number, so changing it cuts off handlers already bound
    // to 16.
    static constexpr int kClickEvent = 16;
    static constexpr int kTemplateIds[] = {101, -1};

    CORVButton() = default;
    // Explicit, so a plain engine control is never turned into a button by accident when it is
    // passed as an argument.
    explicit CORVButton(const ORV::CCtrlBase& control);
    // Declaring the copy constructor and the destructor keeps the compiler from adding move
    // operations, so moving a button copies it.
    CORVButton(const CORVButton& other) = default;
    CORVButton& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    void ReSize(bool force) override;
    void OnLButtonUp(int x, int y) override;

    // Expands to one declaration per row of the list above; a row without a matching definition
    // shows up as a link error once something uses the method.
    ORV_KC_BUTTON_METHODS(ORV_KC_DECLARE)

    // The button has no member variables but registers its (empty) list like every class.
    static ORV::MemberVarList& MemberVars();

    virtual ~CORVButton();
};
