#pragma once
// The animation: an animation resource played by the page over a background of a colour and a
// picture; the page says whether the colour is drawn.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_ANIMATION_METHODS(M)                                                                       \
    M(void, SetSource, (const ORV::StrWrapper& source), (image(source)))                                   \
    M(void, SetDrawColor, (bool draw), (draw))                                                             \
    M(bool, IsDrawColor, (), ())                                                                           \
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))                                           \
    M(void, SetBgImage, (const ORV::StrWrapper& path), (image(path)))

class ORVWEQ_API CORVWEQAnimation : public CORVWEQControlBase<CORVWEQAnimation> {
public:
    static constexpr char kControlName[] = "Animation";
    static constexpr int kTemplateIds[] = {175, -1};

    CORVWEQAnimation() = default;
    explicit CORVWEQAnimation(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_ANIMATION_METHODS(ORV_WEQ_DECLARE)
};
