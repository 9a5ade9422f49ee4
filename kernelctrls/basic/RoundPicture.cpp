/*
 * Draws one picture clipped to a circle centred in the control. The settings live in member
 * variables: OnFinishCreate fills the path from the template and the setters change the values
 * later. DrawRoundPicture reads them back at each paint, so it holds no state of its own between
 * paints.
 */
#include "basic/RoundPicture.h"

#include <algorithm>
#include <string>

#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

#define ORV_KC_CLASS CORVRoundPicture

namespace {

const ORV::ScriptTable<CORVRoundPicture> s_roundPictureScripts{ORV_KC_ROUNDPICTURE_METHODS(ORV_KC_SCRIPT)};

}  // namespace

namespace {

// One handle serves the whole class; the control passed to Get or Set decides whose value is
// meant.
ORV::MemberVar<int> s_radius;
ORV::MemberVar<ORV::StrWrapper> s_imagePath;
ORV::MemberVar<bool> s_autoSize;

// Must stay below the three handles: objects of one file are constructed from top to bottom, and
// the list is built from them.
ORV::MemberVarList s_roundPictureVars{
    {"Radius", s_radius, 200},
    {"ImagePath", s_imagePath, ""},
    {"AutoSize", s_autoSize, true},
};

}  // namespace

ORV::MemberVarList& CORVRoundPicture::MemberVars() { return s_roundPictureVars; }

CORVRoundPicture& CORVRoundPicture::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVRoundPicture::~CORVRoundPicture() = default;

StrWrapper CORVRoundPicture::GetTypeName() { return StrWrapper("ORVRoundPicture"); }
int CORVRoundPicture::GetPreStyleType() { return 6; }

// Radius and AutoSize come from the template through their setters, not from here.
void CORVRoundPicture::OnFinishCreate() {
    // A property of "a.png;b.png" yields "a.png"; SetPicturePath, by contrast, does no such
    // splitting.
    const std::string path = ORV::FirstField(PropText("sPictureNormalPath").ToStdString(), ";");
    s_imagePath.Set(*this, path.c_str());
}

void CORVRoundPicture::SetRadius(int radius) { s_radius.Set(*this, radius); }
void CORVRoundPicture::SetAutoSize(bool autoSize) { s_autoSize.Set(*this, autoSize); }
void CORVRoundPicture::SetPicturePath(const StrWrapper& path) {
    s_imagePath.Set(*this, path);
}
StrWrapper CORVRoundPicture::GetPicturePath() { return s_imagePath.Get(*this); }

// Nothing is drawn without a picture, without the picture's size (the engine cannot read it) or
// without a positive radius. The picture is stretched to the square; its aspect is not kept.
void CORVRoundPicture::DrawRoundPicture(ORV::CRender render, ORV::CArea) {
    const ORV::Rect rect = GetRect();
    const StrWrapper path = GetPicturePath();
    if (path.IsEmpty()) return;
    const ORV::ORVArray size = ORV::CJsCppAPIs::GetImageWH(path, GetSkinId());
    if (size.GetCount() < 2) return;
    // A control of 300 x 200 gives min(300, 200) / 2 = 100. With AutoSize off, Radius 40 gives 40,
    // while Radius 250 still gives 100.
    int radius = std::min(rect.GetWidth(), rect.GetHeight()) / 2;
    if (!s_autoSize.Get(*this))
        radius = std::min(radius, s_radius.Get(*this));
    if (radius <= 0) return;

    const int centerX = rect.GetCenterX(), centerY = rect.GetCenterY();
    ORV::Rect square, source;
    square.SetRect(centerX - radius, centerY - radius, 2 * radius, 2 * radius);
    source.SetRect(0, 0, size[0].AsInt(), size[1].AsInt());
    // The clip must end with this drawing, so it is set between saving and restoring the state.
    render.SaveState();
    render.SetClipRound(centerX, centerY, radius, 1);
    render.DrawImage(square, source, path, 0);
    render.RestoreState();
}

#undef ORV_KC_CLASS
