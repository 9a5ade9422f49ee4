/*
 * Builds the right half-ring bar's script table and member bodies from the method list in its
 * header, then registers the class.
 */
#include "indicators/RightProgressBarHalf.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQRightProgressBarHalf

namespace {
const ORV::WEQScriptTable<CORVWEQRightProgressBarHalf> s_rightProgressBarHalfScripts{
    ORV_WEQ_RIGHTPROGRESSBARHALF_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_RIGHTPROGRESSBARHALF_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQRightProgressBarHalf)
