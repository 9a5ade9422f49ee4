#pragma once
// The LED: a short text shown as a row of picture characters cut from one sprite image. Byte k
// of the character dictionary is shown by cell k of the sprite (cells of NumberWidth x
// NumberHeight side by side in one row). The text, dictionary, sprite, cell size, gap,
// alignments and offsets are member variables; the characters are drawn by the template's
// custom-draw graphic, the background by the engine.

#include "frame/KernelExport.h"
#include "orv/CORVCtrl.h"
#include "orv/Render.h"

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

    void SetDrawColor(bool drawColor);
    // The background fill: the property "sBgColor" that the graphic "bgColor" draws.
    void SetBgColor(const ORV::Color& color);
    void SetBgImage(const ORV::StrWrapper& path);
    void SetLEDText(const ORV::StrWrapper& text);
    void SetLetterDictionary(const ORV::StrWrapper& dictionary);
    // The sprite's path, taken whole.
    void SetLetterImagePath(const ORV::StrWrapper& path);
    void SetNumberHeight(int height);
    void SetNumberWidth(int width);
    void SetNumberGap(int gap);
    void SetNumberVerValue(int offset);
    void SetNumberHorValue(int offset);

    // "CustomDrawFun", the draw function of the graphic "textImage": one sprite cell per byte of
    // the text that the dictionary holds, placed by the alignments and offsets.
    void CustomDrawFun(ORV::CRender render, ORV::CArea area);

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVLed();
};
