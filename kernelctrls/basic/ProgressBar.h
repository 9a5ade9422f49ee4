#pragma once
// The progress bar: a value within a range, shown as a foreground bar whose width is the value's
// whole percentage of the range, over a background, with an optional text "<value>%".
// Background and foreground are each drawn with a colour or a nine-split picture. The range and
// the value are member variables; the looks are template properties, areas and graphics.

#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_PROGRESSBAR_METHODS(M)                                                                \
    /* A colour setter makes that part draw with colour, a picture setter with its picture. */       \
    M(script_flat, void, SetBackColor, (const ORV::Color&, color))                                   \
    M(script_flat, ORV::Color, GetBackColor)                                                         \
    M(script_flat, void, SetForeColor, (const ORV::Color&, color))                                   \
    M(script_flat, ORV::Color, GetForeColor)                                                         \
    M(script_flat, void, SetBackImage, (const ORV::StrWrapper&, path))                               \
    M(script_flat, OUT(ORV::StrWrapper, path), GetBackImage)                                         \
    M(script_flat, void, SetForeImage, (const ORV::StrWrapper&, path))                               \
    M(script_flat, OUT(ORV::StrWrapper, path), GetForeImage)                                         \
    M(script_flat, void, SetTextVisible, (bool, visible))                                            \
    M(script_flat, bool, GetTextVisible)                                                             \
    /* The text graphic's font (the property "sText" stays as it is). */                             \
    M(script_flat, void, SetFontSize, (int, size))                                                   \
    M(script_flat, int, GetFontSize)                                                                 \
    M(script_flat, void, SetFontColor, (const ORV::Color&, color))                                   \
    M(script_flat, ORV::Color, GetFontColor)                                                         \
    /* The foreground's inset at the left, top and bottom. */                                        \
    M(script_flat, void, SetGap, (int, gap))                                                         \
    M(script_flat, int, GetGap)                                                                      \
    /* Clamps the value into the range, stores it, sizes the bar, shows the value as text (when */   \
    /* the text is visible) and redraws. */                                                          \
    M(script_flat, void, SetProgress, (int, value))                                                  \
    M(script_flat, int, GetProgress)                                                                 \
    /* Takes the range only when minimum < maximum; the value is set again either way. */            \
    M(flat, void, SetRange, (int, minimum), (int, maximum))                                          \
    /* Script functions, the template's setters of "min", "max" and "sText": one end of the range */ \
    /* without a test (then the value again), and the value read from a text's first ";"-field. */   \
    M(script, void, SetMinValue, (int, minimum))                                                     \
    M(script, void, SetMaxValue, (int, maximum))                                                     \
    M(script, void, SetProgressValue, (const ORV::StrWrapper&, text))                                \
    /* "FinishCreate": completes the engine control, then takes the value from "sText". */           \
    M(script, void, FinishCreate)

class ORVKERNEL_API CORVProgressBar : public ORV::CORVCtrl<CORVProgressBar> {
public:
    static constexpr int kTemplateIds[] = {110, -1};

    CORVProgressBar() = default;
    explicit CORVProgressBar(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVProgressBar(const CORVProgressBar& other) = default;
    CORVProgressBar& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;

    ORV_KC_PROGRESSBAR_METHODS(ORV_KC_DECLARE)

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVProgressBar();

private:
    ORV::CTextGraphic TextGraphic();
    ORV::CArea Foreground();
};
