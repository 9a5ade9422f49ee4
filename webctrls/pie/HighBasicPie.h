#pragma once
// The high-basic pie: a pie chart whose page draws everything by itself. The control only places
// its element, keeps the element's rectangle in step, shows and hides it and passes the fusion
// flag; it has no methods of its own.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// No methods of its own: the four shared script functions are all it has.
#define ORV_WEQ_HIGHBASICPIE_METHODS(M)

class ORVWEQ_API CORVWEQHighBasicPie : public CORVWEQControlBase<CORVWEQHighBasicPie> {
public:
    static constexpr char kControlName[] = "HighBasicPie";
    static constexpr int kTemplateIds[] = {150, -1};

    CORVWEQHighBasicPie() = default;
    explicit CORVWEQHighBasicPie(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;
};
