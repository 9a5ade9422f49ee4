#pragma once
// The browser-drawn form: a panel with a background and a border. Browser-drawn controls that are
// its children in the skin become elements inside its element: each finds the form's element name
// as its parent's when it finishes creation (WEQControlBase.h); the form has no code for it.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_FORM_METHODS(M)                                       \
    M(void, SetDrawColor, (bool drawColor), (drawColor))              \
    M(bool, IsDrawColor, (), ())                                      \
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))      \
    M(ORV::StrWrapper, GetBgColor, (), ())                            \
    M(void, SetBgImage, (const ORV::StrWrapper& path), (image(path))) \
    M(ORV::StrWrapper, GetBgImage, (), ())                            \
    M(void, SetShowBorder, (bool show), (show))                       \
    M(void, SetBorderWidth, (int width), (width))                     \
    M(void, SetBorderType, (const ORV::StrWrapper& type), (type))     \
    M(void, SetBorderColor, (const ORV::StrWrapper& color), (color))  \
    M(void, SetBorderRadius, (int radius), (radius))

class ORVWEQ_API CORVWEQForm : public CORVWEQControlBase<CORVWEQForm> {
public:
    static constexpr char kControlName[] = "Form";
    static constexpr int kTemplateIds[] = {128, -1};

    CORVWEQForm() = default;
    explicit CORVWEQForm(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_FORM_METHODS(ORV_WEQ_DECLARE)
};
