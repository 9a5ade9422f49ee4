#pragma once
// The Gould map: a map whose page draws everything from its own assets.
// The control places its element, keeps the element's rectangle in step, shows and hides it and
// passes the fusion flag; it has no methods of its own.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// No methods of its own: the four shared script functions are all it has.
#define ORV_WEQ_GOULDMAP_METHODS(M)

class ORVWEQ_API CORVWEQGouldMap : public CORVWEQControlBase<CORVWEQGouldMap> {
public:
    static constexpr char kControlName[] = "GouldMap";
    static constexpr int kTemplateIds[] = {144, -1};

    CORVWEQGouldMap() = default;
    explicit CORVWEQGouldMap(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;
};
