#pragma once
// The 3D time broken-line chart: a chart whose page draws everything from its own assets.
// The control places its element, keeps the element's rectangle in step, shows and hides it and
// passes the fusion flag; it has no methods of its own.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// No methods of its own: the four shared script functions are all it has.
#define ORV_WEQ_3DTIMEBROKENLINE_METHODS(M)

class ORVWEQ_API CORVWEQ3DTimeBrokenLine : public CORVWEQControlBase<CORVWEQ3DTimeBrokenLine> {
public:
    static constexpr char kControlName[] = "3DTimeBrokenLine";
    static constexpr int kTemplateIds[] = {170, -1};

    CORVWEQ3DTimeBrokenLine() = default;
    explicit CORVWEQ3DTimeBrokenLine(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;
};
