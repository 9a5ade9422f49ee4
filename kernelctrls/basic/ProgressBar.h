#pragma once
// The progress bar: a value within a range, shown as a foreground bar whose width is the value's
// whole percentage of the range, over a background, with an optional text "<value>%".
// Background and foreground are each drawn with a colour or a nine-split picture. The range and
// the value are member variables; the looks are template properties, areas and graphics.

#include "frame/KernelExport.h"
#include "orv/CORVCtrl.h"

class ORVKERNEL_API CORVProgressBar : public ORV::CORVCtrl<CORVProgressBar> {
public:
    static constexpr int kTemplateIds[] = {110, -1};

    CORVProgressBar() = default;
    explicit CORVProgressBar(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVProgressBar(const CORVProgressBar& other) = default;
    CORVProgressBar& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;

    // A colour setter makes that part draw with colour, a picture setter with its picture.
    void SetBackColor(const ORV::Color& color);
    ORV::Color GetBackColor();
    void SetForeColor(const ORV::Color& color);
    ORV::Color GetForeColor();
    void SetBackImage(const ORV::StrWrapper& path);
    ORV::StrWrapper GetBackImage();
    void SetForeImage(const ORV::StrWrapper& path);
    ORV::StrWrapper GetForeImage();
    void SetTextVisible(bool visible);
    bool GetTextVisible();
    // The text graphic's font (the property "sText" stays as it is).
    void SetFontSize(int size);
    int GetFontSize();
    void SetFontColor(const ORV::Color& color);
    ORV::Color GetFontColor();
    // The foreground's inset at the left, top and bottom.
    void SetGap(int gap);
    int GetGap();
    // Clamps the value into the range, stores it, sizes the bar, shows the value as text (when
    // the text is visible) and redraws.
    void SetProgress(int value);
    int GetProgress();
    // Takes the range only when minimum < maximum; the value is set again either way.
    void SetRange(int minimum, int maximum);

    // Script functions, the template's setters of "min", "max" and "sText": one end of the range
    // without a test (then the value again), and the value read from a text's first ";"-field.
    void SetMinValue(int minimum);
    void SetMaxValue(int maximum);
    void SetProgressValue(const ORV::StrWrapper& text);
    // "FinishCreate": completes the engine control, then takes the value from "sText".
    void FinishCreate();

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVProgressBar();

private:
    ORV::CTextGraphic TextGraphic();
    ORV::CArea Foreground();
};
