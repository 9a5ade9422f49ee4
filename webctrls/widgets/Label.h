#pragma once
// The browser-drawn label: one text with its colour, size, font, alignments and wrapping, on a
// background drawn with a colour or an image.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_LABEL_METHODS(M)                                      \
    M(void, SetText, (const ORV::StrWrapper& text), (text))           \
    M(void, SetTextColor, (const ORV::StrWrapper& color), (color))    \
    M(void, SetTextSize, (int size), (size))                          \
    M(void, SetFontFamily, (const ORV::StrWrapper& family), (family)) \
    M(void, SetTextHorAlign, (const ORV::StrWrapper& align), (align)) \
    M(void, SetTextVerAlign, (const ORV::StrWrapper& align), (align)) \
    M(void, SetAutoReturn, (bool autoReturn), (autoReturn))           \
    M(void, SetDrawColor, (bool drawColor), (drawColor))              \
    M(bool, IsDrawColor, (), ())                                      \
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))      \
    M(void, SetBgImage, (const ORV::StrWrapper& path), (image(path)))

class ORVWEQ_API CORVWEQLabel : public CORVWEQControlBase<CORVWEQLabel> {
public:
    static constexpr char kControlName[] = "Label";
    static constexpr int kTemplateIds[] = {129, -1};

    CORVWEQLabel() = default;
    explicit CORVWEQLabel(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_LABEL_METHODS(ORV_WEQ_DECLARE)
};
