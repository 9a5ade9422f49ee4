#pragma once
// The animation container: a page-side container with a transition effect over a background of
// a colour and a picture. A browser-drawn control placed inside it becomes a child element of its
// element (the base passes the direct parent's element name when the child is added).
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_ANIMATIONCONTAINER_METHODS(M)                                                              \
    M(void, SetTransition, (const ORV::StrWrapper& transition), (transition))                              \
    M(void, SetDrawColor, (bool draw), (draw))                                                             \
    M(bool, IsDrawColor, (), ())                                                                           \
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))                                           \
    M(void, SetBgImage, (const ORV::StrWrapper& path), (image(path)))

class ORVWEQ_API CORVWEQAnimationContainer : public CORVWEQControlBase<CORVWEQAnimationContainer> {
public:
    static constexpr char kControlName[] = "AnimationContainer";
    static constexpr int kTemplateIds[] = {172, -1};

    CORVWEQAnimationContainer() = default;
    explicit CORVWEQAnimationContainer(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_ANIMATIONCONTAINER_METHODS(ORV_WEQ_DECLARE)
};
