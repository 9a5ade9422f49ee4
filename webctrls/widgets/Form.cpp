/*
 * Produces the form's script table and method definitions from its list, then exports the form's
 * registration.
 */
#include "widgets/Form.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQForm

namespace {
const ORV::WEQScriptTable<CORVWEQForm> s_formScripts{ORV_WEQ_FORM_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_FORM_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQForm)
