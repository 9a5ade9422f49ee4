// Methods of the edit graphic wrapper and CJsCppAPIs::GetEditText. Each acts on the graphic the
// wrapper names (an edit graphic; any other graphic, or none, does nothing and answers empty).
#include "Area.h"
#include "Control.h"
#include "Graphic.h"
#include "Input.h"
#include "Skin.h"
#include "orv/JsCppAPIs.h"
#include "orv/Objects.h"

using orvengine::EditData;
using orvengine::EditStyle;
using orvengine::Graphic;

namespace ORV {

namespace {

// The handle is looked up afresh on each call, so the wrapper keeps no pointer to the graphic. The
// helpers below read data->edit without a test of their own and rely on the type check made here.
Graphic* EditOf(const CBase* wrapper) {
    Graphic* graphic = orvengine::FindGraphic(wrapper->GetJSObject());
    return graphic && graphic->data->type == orvengine::GraphicType::Edit ? graphic : nullptr;
}

// Asks the graphic's window to draw again.
void Touch(const Graphic* graphic) {
    // A graphic that has no area, or whose area has no owner, still takes the change; there is
    // just no window to mark.
    if (graphic->area && graphic->area->owner)
        if (orvengine::SkinWindow* window = orvengine::WindowOf(graphic->area->owner)) window->needDraw = true;
}

// Runs change on the writable edit data, then marks the window. The old value isn't compared, so
// setting a value that is already there also asks for a redraw.
template <class F>
void Change(const CBase* wrapper, F&& change) {
    if (Graphic* graphic = EditOf(wrapper)) {
        change(graphic->WriteEdit());
        Touch(graphic);
    }
}

// R is deduced from fallback, so the caller's fallback also fixes the return type: passing
// std::string() makes the result a copy that doesn't depend on the graphic afterwards.
template <class R, class F>
R Read(const CBase* wrapper, R fallback, F&& read) {
    Graphic* graphic = EditOf(wrapper);
    return graphic ? read(*graphic->data->edit) : fallback;
}

// A number that is no edit UI state changes nothing, and reads as the fallback, the answer of a
// wrapper that names no edit graphic.
template <class F>
void ChangeStyle(const CBase* wrapper, int state, F&& change) {
    // The state is checked on the data as read, before WriteEdit is called, so a bad state neither
    // asks for writable data nor marks the window.
    Graphic* graphic = EditOf(wrapper);
    if (!graphic || !graphic->data->edit->StoredStyle(state)) return;
    // The style is looked up again in what WriteEdit returns. The pointer from the check belongs
    // to the data as read and must not be written through.
    change(*graphic->WriteEdit().StoredStyle(state));
    Touch(graphic);
}

// Two cases end in the same fallback: the wrapper names no edit graphic (decided in Read) or the
// state has no stored style (decided in the lambda). A caller can't tell them apart.
template <class R, class F>
R ReadStyle(const CBase* wrapper, int state, R fallback, F&& read) {
    return Read(wrapper, fallback, [&](const EditData& e) {
        const EditStyle* style = e.StoredStyle(state);
        return style ? read(*style) : fallback;
    });
}

}  // namespace

// The size is stored as given, with no lower bound, unlike the border size below.
void CEditGraphic::SetFontSizeByState(const ORVJSObject&, int state, int size) {
    ChangeStyle(this, state, [&](EditStyle& s) { s.fontSize = size; });
}
int CEditGraphic::GetFontSizeByState(const ORVJSObject&, int state) const {
    return ReadStyle(this, state, 0, [](const EditStyle& s) { return s.fontSize; });
}
void CEditGraphic::SetFontColorByState(const ORVJSObject&, int state, const Color& color) {
    ChangeStyle(this, state, [&](EditStyle& s) { s.fontColor = color; });
}
// Color(0u) is the answer for a missing style, and also what a style holding that very colour
// gives.
Color CEditGraphic::GetFontColorByState(const ORVJSObject&, int state) const {
    return ReadStyle(this, state, Color(0u), [](const EditStyle& s) { return s.fontColor; });
}
void CEditGraphic::SetFontFamilyByState(const ORVJSObject&, int state, const StrWrapper& family) {
    ChangeStyle(this, state, [&](EditStyle& s) { s.fontFamily = family.ToStdString(); });
}
StrWrapper CEditGraphic::GetFontFamilyByState(const ORVJSObject&, int state) const {
    return StrWrapper(ReadStyle(this, state, std::string(), [](const EditStyle& s) { return s.fontFamily; }));
}
// The word is converted when it is set: the style keeps what HorAlignOf returns, not the text
// itself.
void CEditGraphic::SetFontHorAlignStrByState(const ORVJSObject&, int state, const StrWrapper& align) {
    ChangeStyle(this, state, [&](EditStyle& s) { s.horAlign = orvengine::HorAlignOf(align.ToStdString()); });
}
void CEditGraphic::SetFontVerAlignStrByState(const ORVJSObject&, int state, const StrWrapper& align) {
    ChangeStyle(this, state, [&](EditStyle& s) { s.verAlign = orvengine::VerAlignOf(align.ToStdString()); });
}
void CEditGraphic::SetFontHorOffsetByState(const ORVJSObject&, int state, int offset) {
    ChangeStyle(this, state, [&](EditStyle& s) { s.horOffset = offset; });
}
void CEditGraphic::SetFontVerOffsetByState(const ORVJSObject&, int state, int offset) {
    ChangeStyle(this, state, [&](EditStyle& s) { s.verOffset = offset; });
}
// A border colour counts only together with hasBorder, so both are set in one change. Setting just
// the colour would leave the getter below answering Color(0u).
void CEditGraphic::SetBorderColorByState(const ORVJSObject&, int state, const Color& color) {
    ChangeStyle(this, state, [&](EditStyle& s) {
        s.borderColor = color;
        s.hasBorder = true;
    });
}
// Until a border colour was set for the state, hasBorder decides the answer and whatever
// borderColor holds is not shown to the caller.
Color CEditGraphic::GetBorderColorByState(const ORVJSObject&, int state) const {
    return ReadStyle(this, state, Color(0u), [](const EditStyle& s) { return s.hasBorder ? s.borderColor : Color(0u); });
}
// Negative sizes are stored as 0, so -3 reads back as 0; there is no upper bound.
void CEditGraphic::SetBorderSizeByState(const ORVJSObject&, int state, int size) {
    ChangeStyle(this, state, [&](EditStyle& s) { s.borderSize = std::max(0, size); });
}
int CEditGraphic::GetBorderSizeByState(const ORVJSObject&, int state) const {
    return ReadStyle(this, state, 0, [](const EditStyle& s) { return s.borderSize; });
}
// Just 1 and 2 are kept as they are; any other number becomes 0, so 5 reads back as 0.
void CEditGraphic::SetBorderTypeByState(const ORVJSObject&, int state, int lineType) {
    ChangeStyle(this, state, [&](EditStyle& s) { s.borderLineType = lineType == 1 || lineType == 2 ? lineType : 0; });
}
int CEditGraphic::GetBorderTypeByState(const ORVJSObject&, int state) const {
    return ReadStyle(this, state, 0, [](const EditStyle& s) { return s.borderLineType; });
}
// One flag for the whole edit, not per state. The colours, sizes and line types stored per state
// stay as they were.
void CEditGraphic::SetBorderVisible(const ORVJSObject&, bool visible) {
    Change(this, [&](EditData& e) { e.borderVisible = visible; });
}
// A shorthand for the per-state setter with the focus state, so it follows the same path and the
// same state check.
void CEditGraphic::SetFocusFontColor(const ORVJSObject& owner, const Color& color) {
    SetFontColorByState(owner, orvengine::kEditFocusState, color);
}
void CEditGraphic::SetFocusFontSize(const ORVJSObject& owner, int size) {
    SetFontSizeByState(owner, orvengine::kEditFocusState, size);
}
void CEditGraphic::SetDrawColor(const ORVJSObject&, bool drawColor) { Change(this, [&](EditData& e) { e.drawColor = drawColor; }); }

void CEditGraphic::SetIsNum(const ORVJSObject&, bool isNum) { Change(this, [&](EditData& e) { e.isNum = isNum; }); }
bool CEditGraphic::IsNum(const ORVJSObject&) const { return Read(this, false, [](const EditData& e) { return e.isNum; }); }
void CEditGraphic::SetReadOnly(const ORVJSObject&, bool readOnly) {
    Change(this, [&](EditData& e) { e.readOnly = readOnly; });
}
bool CEditGraphic::IsReadOnly(const ORVJSObject&) const { return Read(this, false, [](const EditData& e) { return e.readOnly; }); }
void CEditGraphic::SetPassword(const ORVJSObject&, bool password) {
    Change(this, [&](EditData& e) { e.password = password; });
}
// The mask text and the password flag are separate fields: setting a mask doesn't switch password
// on, and switching it off keeps the mask.
void CEditGraphic::SetEncryptChar(const ORVJSObject&, const StrWrapper& mask) {
    Change(this, [&](EditData& e) { e.encryptChar = mask.ToStdString(); });
}
void CEditGraphic::SetLimitLen(const ORVJSObject&, int limit) { Change(this, [&](EditData& e) { e.limitLen = limit; }); }
// Stored without comparing it to the lower limit, and the text already in the edit is not checked
// again here.
void CEditGraphic::SetUpperLimit(const ORVJSObject&, int limit) { Change(this, [&](EditData& e) { e.upperLimit = limit; }); }
int CEditGraphic::GetUpperLimit(const ORVJSObject&) const { return Read(this, 0, [](const EditData& e) { return e.upperLimit; }); }
void CEditGraphic::SetLowerLimit(const ORVJSObject&, int limit) { Change(this, [&](EditData& e) { e.lowerLimit = limit; }); }
int CEditGraphic::GetLowerLimit(const ORVJSObject&) const { return Read(this, 0, [](const EditData& e) { return e.lowerLimit; }); }

void CEditGraphic::SetShowDefaultText(const ORVJSObject&, bool show) {
    Change(this, [&](EditData& e) { e.showDefaultText = show; });
}
void CEditGraphic::SetDefaultText(const ORVJSObject&, const StrWrapper& text) {
    Change(this, [&](EditData& e) { e.defaultText = text.ToStdString(); });
}
// Goes through EditData's own SetText instead of assigning the field, as the default text above
// does. Keep it that way, so that whatever EditData ties to a text change still happens.
void CEditGraphic::SetText(const ORVJSObject&, const StrWrapper& text) {
    Change(this, [&](EditData& e) { e.SetText(text.ToStdString()); });
}
// Answers the stored text itself, whatever the password flag and mask are.
StrWrapper CEditGraphic::GetText(const ORVJSObject&) const {
    return StrWrapper(Read(this, std::string(), [](const EditData& e) { return e.text; }));
}
// The edit object is the graphic itself: its handle as a value.
CORVValue CEditGraphic::GetEditORVObj(const ORVJSObject&) const {
    Graphic* graphic = EditOf(this);
    return graphic ? CORVValue(graphic->handle) : CORVValue();
}
// Doesn't go through Change: no edit data is written and no window is marked here, as the work is
// left to FocusEdit.
void CEditGraphic::SetFocus(const ORVJSObject&) { orvengine::FocusEdit(EditOf(this)); }

// Takes the edit as a value, such as the one GetEditORVObj returns, instead of a wrapper. EditOf
// needs a wrapper, so the same type test is written out here.
StrWrapper CJsCppAPIs::GetEditText(const CORVValue& editObject) {
    Graphic* graphic = orvengine::FindGraphic(editObject.AsObject());
    return StrWrapper(graphic && graphic->data->type == orvengine::GraphicType::Edit ? graphic->data->edit->text : std::string());
}

}  // namespace ORV
