#pragma once
// The LED: a short text shown as a row of picture characters cut from one sprite image. Byte k
// of the character dictionary is shown by cell k of the sprite (cells of NumberWidth x
// NumberHeight side by side in one row). The text, dictionary, sprite, cell size, gap,
// alignments and offsets are member variables; the characters are drawn by the template's
// custom-draw graphic, the background by the engine.

#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"
#include "orv/Render.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_LED_METHODS(M)                                                                        \
    M(script_flat, void, SetDrawColor, (bool, drawColor))                                            \
    /* The background fill: the property "sBgColor" that the graphic "bgColor" draws. */             \
    M(script_flat, void, SetBgColor, (const ORV::Color&, color))                                     \
    M(script_flat, void, SetBgImage, (const ORV::StrWrapper&, path))                                 \
    M(script_flat, void, SetLEDText, (const ORV::StrWrapper&, text))                                 \
    M(script_flat, void, SetLetterDictionary, (const ORV::StrWrapper&, dictionary))                  \
    /* The sprite's path, taken whole. */                                                            \
    M(script_flat, void, SetLetterImagePath, (const ORV::StrWrapper&, path))                         \
    M(script, void, SetNumberHeight, (int, height))                                                  \
    M(script, void, SetNumberWidth, (int, width))                                                    \
    M(script, void, SetNumberGap, (int, gap))                                                        \
    M(script, void, SetNumberVerValue, (int, offset))                                                \
    M(script, void, SetNumberHorValue, (int, offset))                                                \
    /* "CustomDrawFun", the draw function of the graphic "textImage": one sprite cell per byte of */ \
    /* the text that the dictionary holds, placed by the alignments and offsets. */                  \
    M(script, void, CustomDrawFun, (ORV::CRender, render), (ORV::CArea, area))                       \
    M(script_shared, ORV::CallOnFinishCreate, "OnFinishCreate")

class ORVKERNEL_API CORVLed : public ORV::CORVCtrl<CORVLed> {
public:
    static constexpr int kTemplateIds[] = {123, -1};

    CORVLed() = default;
    explicit CORVLed(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVLed(const CORVLed& other) = default;
    CORVLed& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    // Copies the template's properties into the member variables (text, dictionary, the
    // sprite's path, cell size, alignments, gap); running it again gives the same result.
    void OnFinishCreate() override;

    ORV_KC_LED_METHODS(ORV_KC_DECLARE)

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVLed();
};
