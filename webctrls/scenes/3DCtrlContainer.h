#pragma once
// The 3D control container: a page-side container whose page draws everything from its own
// assets. A browser-drawn control placed inside it becomes a child element of its element (the
// base passes the direct parent's element name when the child is added).
// The control places its element, keeps the element's rectangle in step, shows and hides it and
// passes the fusion flag; it has no methods of its own.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// No methods of its own: the four shared script functions are all it has.
#define ORV_WEQ_3DCTRLCONTAINER_METHODS(M)

class ORVWEQ_API CORVWEQ3DCtrlContainer : public CORVWEQControlBase<CORVWEQ3DCtrlContainer> {
public:
    static constexpr char kControlName[] = "3DCtrlContainer";
    static constexpr int kTemplateIds[] = {171, -1};

    CORVWEQ3DCtrlContainer() = default;
    explicit CORVWEQ3DCtrlContainer(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;
};
