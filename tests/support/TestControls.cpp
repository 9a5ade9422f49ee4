/*
 * Member-variable and script-function tables of the test control class, plus the deletion counter,
 * which needs one definition outside its header.
 */
#include "TestControls.h"

namespace orvtest {

int Counted::deleted = 0;

namespace {
ORV::MemberVarList s_varCtrlVars{
    {"Count", VarCtrl::s_count, 7},
    {"Title", VarCtrl::s_title, "untitled"},
    {"vecItems", VarCtrl::s_items},
    {"bgArea", VarCtrl::s_area},
};

// OnFinishCreate is named through the interface; the member pointer still dispatches virtually, so
// a call by this name reaches VarCtrl's override and raises finishCount.
const ORV::ScriptTable<VarCtrl> s_varCtrlScripts{
    {"Configure", ORV::script<&VarCtrl::Configure>},
    {"Describe", ORV::script<&VarCtrl::Describe>},
    {"Shade", ORV::script<&VarCtrl::Shade>},
    {"GetCount", ORV::script<&VarCtrl::GetCount>},
    {"SetCount", ORV::script<&VarCtrl::SetCount>},
    {"OnAreaEvent", ORV::script<&VarCtrl::OnAreaEvent>},
    {"OnEvent", ORV::script<&VarCtrl::OnEvent>},
    {"TakeItems", ORV::script<&VarCtrl::TakeItems>},
    {"TakeValue", ORV::script<&VarCtrl::TakeValue>},
    {"OnFinishCreate", ORV::script<&IORVCtrlPlugIn::OnFinishCreate>},
};
}  // namespace

ORV::MemberVarList& VarCtrl::MemberVars() { return s_varCtrlVars; }

}  // namespace orvtest
