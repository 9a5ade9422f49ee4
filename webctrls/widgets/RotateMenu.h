#pragma once
// The browser-drawn rotating menu, drawn and animated by its page. IsAutoRotate is a setter. The
// two picture setters send their paths as they are.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_ROTATEMENU_METHODS(M)                                                       \
    M(void, SetInitAngle, (int angle), (angle))                                             \
    M(void, SetRadius, (int radius), (radius))                                              \
    M(void, SetSpeed, (int speed), (speed))                                                 \
    M(void, IsAutoRotate, (bool autoRotate), (autoRotate))                                  \
    M(void, SetSelectPosition, (int position), (position))                                  \
    M(void, SetBgImage, (const ORV::StrWrapper& path), (path))                              \
    M(void, SetButtonImage, (const ORV::StrWrapper& path), (path))                          \
    M(void, SetPieData, (int first, int second, int third), (first, second, third))         \
    M(void, SetAutoCallback, (const ORV::StrWrapper& first, const ORV::StrWrapper& second), \
      (first, second))

class ORVWEQ_API CORVWEQRotateMenu : public CORVWEQControlBase<CORVWEQRotateMenu> {
public:
    static constexpr char kControlName[] = "RotateMenu";
    static constexpr int kTemplateIds[] = {130, -1};
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQRotateMenu() = default;
    explicit CORVWEQRotateMenu(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_ROTATEMENU_METHODS(ORV_WEQ_DECLARE)
};
