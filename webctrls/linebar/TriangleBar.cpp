/*
 * Produces the script table and the method bodies from the triangle bar's list, then exports its
 * registration.
 */
#include "linebar/TriangleBar.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQTriangleBar

namespace {
const ORV::WEQScriptTable<CORVWEQTriangleBar> s_triangleBarScripts{ORV_WEQ_TRIANGLEBAR_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_TRIANGLEBAR_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQTriangleBar)
