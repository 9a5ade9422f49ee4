/*
 * Binds the drag chart to the shared chart core. The class adds its own handles, its variable list
 * and its script table; calls to the listed methods and the accessors go through Core(), which
 * makes a core for this control each time.
 */
#include "charts/DragFoldLine.h"

#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "orv/ScriptFunction.h"

#define ORV_KC_CLASS CORVDragFoldLine

// Defined above s_chartVars, whose initializer builds the list from these handles.
linechart::ChartVars CORVDragFoldLine::s_vars;

ORV::MemberVarList& CORVDragFoldLine::MemberVars() { return ChartMemberVars(); }

namespace {

// Calling MemberVars() here builds the variable list while the module's statics are initialized,
// before a first chart asks for it.
const ORV::MemberVarList& s_chartVars = CORVDragFoldLine::MemberVars();

const ORV::ScriptTable<CORVDragFoldLine> s_chartScripts{ORV_KC_DRAGFOLDLINE_METHODS(ORV_KC_SCRIPT)};

}  // namespace

CORVDragFoldLine& CORVDragFoldLine::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVDragFoldLine::~CORVDragFoldLine() = default;

ORV::StrWrapper CORVDragFoldLine::GetTypeName() { return ORV::StrWrapper("ORVDragFoldLine"); }

linechart::ChartLines& CORVDragFoldLine::MemberVar_ArrLines() { return Core().Lines(); }
linechart::ChartLines& CORVDragFoldLine::MemberVar_ArrLinesLF() { return Core().BandLines(); }
std::vector<std::string>& CORVDragFoldLine::MemberVar_XAxesLabel() { return Core().XLabels(); }
std::vector<int32_t>& CORVDragFoldLine::MemberVar_YAxesLabel() { return Core().YLabelsInt(); }

CORVValue CORVDragFoldLine::MemberVar(const char* name) { return Core().MemberVar(name); }

// Each method of the list passes its call on to the core.
#define ORV_KC_TARGET Core().
ORV_KC_DRAGFOLDLINE_METHODS(ORV_KC_FORWARD)
#undef ORV_KC_TARGET

#undef ORV_KC_CLASS
