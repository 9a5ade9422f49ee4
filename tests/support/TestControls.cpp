#include "TestControls.h"

namespace orvtest {

int VarCtrl::s_count = -1;
int VarCtrl::s_title = -1;
int VarCtrl::s_items = -1;
int VarCtrl::s_area = -1;
int Counted::deleted = 0;

namespace {
ORV::MemberVarList s_varCtrlVars{
    {"Count", &VarCtrl::s_count, CORVValue(7)},
    {"Title", &VarCtrl::s_title, CORVValue("untitled")},
    {"vecItems", &VarCtrl::s_items, CORVValue(static_cast<void*>(nullptr)), ORV::DeleteVarValue<std::vector<int>>,
     ORV::CopyVarValue<std::vector<int>>},
    {"bgArea", &VarCtrl::s_area, CORVValue(static_cast<void*>(nullptr)), ORV::DeleteObjectVarValue,
     ORV::CopyObjectVarValue},
};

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
