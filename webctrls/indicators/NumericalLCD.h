/*
 * Declares a text readout whose methods are generated from a macro list, here as declarations and
 * in NumericalLCD.cpp as bodies and script entries. The shown value is a string, so any number has
 * to be formatted before it goes to SetText.
 */
#pragma once
// The browser-drawn numerical LCD: a text shown as a liquid-crystal readout over a background
// text.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_NUMERICALLCD_METHODS(M)                               \
    M(void, SetText, (const ORV::StrWrapper& text), (text))           \
    M(void, SetTextColor, (const ORV::StrWrapper& color), (color))    \
    M(void, SetTextHorAlign, (const ORV::StrWrapper& align), (align)) \
    M(void, SetTextVerAlign, (const ORV::StrWrapper& align), (align)) \
    M(void, SetBgTextColor, (const ORV::StrWrapper& color), (color))  \
    M(void, SetTextSize, (int size), (size))                          \
    M(void, SetFontFamily, (const ORV::StrWrapper& family), (family)) \
    M(void, SetDrawColor, (bool drawColor), (drawColor))              \
    M(bool, IsDrawColor, (), ())                                      \
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))      \
    M(void, SetBgImage, (const ORV::StrWrapper& path), (image(path))) \
    M(void, ShowBgText, (bool show), (show))                          \
    M(void, SetBgTextOpacity, (double opacity), (opacity))

class ORVWEQ_API CORVWEQNumericalLCD : public CORVWEQControlBase<CORVWEQNumericalLCD> {
public:
    static constexpr char kControlName[] = "NumericalLCD";
    // No kRunsWithoutWaiting follows here, unlike in the controls whose rows all return void:
    // IsDrawColor has a result to bring back.
    static constexpr int kTemplateIds[] = {164, -1};

    CORVWEQNumericalLCD() = default;
    explicit CORVWEQNumericalLCD(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // SetBgImage wraps its path in image(), which puts the image folder in front, so callers leave
    // that folder out.
    ORV_WEQ_NUMERICALLCD_METHODS(ORV_WEQ_DECLARE)
};
