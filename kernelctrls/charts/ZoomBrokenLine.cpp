/*
 * Ties the zoom chart to the shared chart core: its lines, labels and listed methods are all
 * reached through Core(), so behaviour is changed there and not here. Static objects register the
 * member variables and the script methods before any chart is used.
 */
#include "charts/ZoomBrokenLine.h"

#include "frame/Helpers.h"
#include "orv/ScriptFunction.h"

#define ORV_KC_CLASS CORVZoomBrokenLine

linechart::ChartVars CORVZoomBrokenLine::s_vars;

ORV::MemberVarList& CORVZoomBrokenLine::MemberVars() { return ChartMemberVars(); }

namespace {

// Binding this reference runs MemberVars() during static initialisation. s_vars is defined above
// it because objects in one source file are initialised in order of definition.
const ORV::MemberVarList& s_chartVars = CORVZoomBrokenLine::MemberVars();

const ORV::ScriptTable<CORVZoomBrokenLine> s_chartScripts{ORV_KC_ZOOMBROKENLINE_METHODS(ORV_KC_SCRIPT)};

}  // namespace

CORVZoomBrokenLine& CORVZoomBrokenLine::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVZoomBrokenLine::~CORVZoomBrokenLine() = default;

ORV::StrWrapper CORVZoomBrokenLine::GetTypeName() { return ORV::StrWrapper("ORVZoomBrokenLine"); }

linechart::ChartLines& CORVZoomBrokenLine::MemberVar_ArrLines() { return Core().Lines(); }
std::vector<std::string>& CORVZoomBrokenLine::MemberVar_XAxesLabel() { return Core().XLabels(); }
std::vector<double>& CORVZoomBrokenLine::MemberVar_YAxesLabel() { return Core().YLabelsDouble(); }

CORVValue CORVZoomBrokenLine::MemberVar(const char* name) { return Core().MemberVar(name); }

// Each method of the list passes its call on to the core.
#define ORV_KC_TARGET Core().
ORV_KC_ZOOMBROKENLINE_METHODS(ORV_KC_FORWARD)
#undef ORV_KC_TARGET

#undef ORV_KC_CLASS
