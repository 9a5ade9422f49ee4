/*
 * Lets a host supply the drawing in one of two ways. SetDrawFun keeps a native function in this
 * object, and CustomDrawFun calls it when the graphic is painted. SetDrawFunPtr bypasses that
 * member and gives the function to the graphic itself.
 */
#include "basic/UserDraw.h"

#include "frame/CtrlAccess.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

#define ORV_KC_CLASS CORVUserDraw

namespace {

const ORV::ScriptTable<CORVUserDraw> s_userDrawScripts{ORV_KC_USERDRAW_METHODS(ORV_KC_SCRIPT)};

}  // namespace

// Assigns the base part only, so m_pDrawFun keeps its earlier value.
CORVUserDraw& CORVUserDraw::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVUserDraw::~CORVUserDraw() = default;

StrWrapper CORVUserDraw::GetTypeName() { return StrWrapper("ORVUserDraw"); }

// The cast cannot check the signature: the pointer must be a real DrawFunction and stay callable
// while it is set.
void CORVUserDraw::SetDrawFun(CORVValue function) { m_pDrawFun = reinterpret_cast<DrawFunction>(function.AsPtr()); }

// Without the area "Background" or its graphic "bgImg" nothing changes.
void CORVUserDraw::SetDrawFunPtr(CORVValue function) {
    ORV::CArea background = ORV::AreaOf(*this, "Background");
    if (background.GetJSObject().IsNull()) return;
    ORV::CCustomDrawGraphic graphic(background.GetGraphicByStateAndName(m_handle, StrWrapper("bgImg"),
                                                                        StrWrapper("normal"), StrWrapper("DefaultValue")));
    if (graphic.GetJSObject().IsNull()) return;
    graphic.SetDrawFunPtr(m_handle, function);
}

void CORVUserDraw::CustomDrawFun(ORV::CRender render, ORV::CArea area) {
    if (m_pDrawFun) m_pDrawFun(render, area);
}

#undef ORV_KC_CLASS
