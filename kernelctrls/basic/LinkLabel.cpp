/*
 * Forwards the link label's calls to the engine, keeping no values in the class itself. The
 * per-state accessors look up a graphic of the area "Text" for the given state on each call and
 * pass it m_handle along with the value. The hyperlink accessors read and write control-wide
 * properties, with no state involved. Scripts reach the methods through a static table, which also
 * holds two cursor handlers that exist only there.
 */
#include "basic/LinkLabel.h"

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

#define ORV_KC_CLASS CORVLinkLabel

namespace {

const char kText[] = "Text";
const char kTextGraphic[] = "text";
const char kImageGraphic[] = "image";
// The cursor names are template arguments of SetCursorScript, so they must stay named arrays with
// static storage: a string literal is not allowed as a template argument.
const char kHandCursor[] = "Hand";
const char kArrowCursor[] = "Arrow";

// Finds the text graphic of one state, so text and font are set state by state: a caller who wants
// the same font size in normal and hot has to call SetFontSize twice.
ORV::CTextGraphic TextOf(CORVLinkLabel& label, int state) {
    return ORV::GraphicOf<ORV::CTextGraphic>(label, kText, kTextGraphic, state);
}

// "mouseMoveInEvent" and "mouseMoveOutEvent" (area, x, y): the hand over the text, the arrow
// when the mouse leaves it. They have no method of their own; the area wrapper goes on return.
template <const char* Cursor>
bool SetCursorScript(void* object, int argc, CORVValue* argv, CORVValue*) {
    ORV::CArea area(argc > 0 && argv ? argv[0] : CORVValue());
    // The cast goes through IORVCtrlPlugIn because object arrives as a void pointer to that base.
    // Casting straight to CORVLinkLabel would skip any pointer adjustment between base and derived
    // class.
    auto* label = static_cast<CORVLinkLabel*>(static_cast<IORVCtrlPlugIn*>(object));
    label->GetCtrlBase()->SetCurCursor(StrWrapper(Cursor));
    return true;
}

// The method list supplies its own rows; the two mouse events are added by hand, one instance of
// the handler template for each cursor.
const ORV::ScriptTable<CORVLinkLabel> s_linkLabelScripts{
    ORV_KC_LINKLABEL_METHODS(ORV_KC_SCRIPT)
    {"mouseMoveInEvent", SetCursorScript<kHandCursor>},
    {"mouseMoveOutEvent", SetCursorScript<kArrowCursor>},
};

}  // namespace

CORVLinkLabel& CORVLinkLabel::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVLinkLabel::~CORVLinkLabel() = default;

StrWrapper CORVLinkLabel::GetTypeName() { return StrWrapper("ORVLinkLabel"); }
int CORVLinkLabel::GetPreStyleType() { return 1; }

// ---- per-state picture, text and font ----

void CORVLinkLabel::SetBackgroundImage(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    // The picture sits in the same area as the text, under the graphic name "image".
    ORV::GraphicOf<ORV::CImageGraphic>(*this, kText, kImageGraphic, state).SetPicturePath(m_handle, path);
}

void CORVLinkLabel::SetFontColor(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    TextOf(*this, state).SetFontColor(m_handle, color);
}
// Unlike the setter, which takes a Color, this returns the colour as text.
StrWrapper CORVLinkLabel::GetFontColor(Enum<ORV::UISTATE> state) { return TextOf(*this, state).GetFontColorStr(m_handle); }

void CORVLinkLabel::SetText(Enum<ORV::UISTATE> state, const StrWrapper& text) { TextOf(*this, state).SetText(m_handle, text); }
StrWrapper CORVLinkLabel::GetText(Enum<ORV::UISTATE> state) { return TextOf(*this, state).GetText(m_handle); }

void CORVLinkLabel::SetIsMultiLine(Enum<ORV::UISTATE> state, bool multiLine) {
    TextOf(*this, state).SetMultiLine(m_handle, multiLine);
}
bool CORVLinkLabel::GetIsMultiLine(Enum<ORV::UISTATE> state) { return TextOf(*this, state).IsMultiLine(m_handle); }

void CORVLinkLabel::SetFontSize(Enum<ORV::UISTATE> state, int size) { TextOf(*this, state).SetFontSize(m_handle, size); }
int CORVLinkLabel::GetFontSize(Enum<ORV::UISTATE> state) { return TextOf(*this, state).GetFontSize(m_handle); }

void CORVLinkLabel::SetFontFamily(Enum<ORV::UISTATE> state, const StrWrapper& family) {
    TextOf(*this, state).SetFontFamily(m_handle, family);
}
StrWrapper CORVLinkLabel::GetFontFamily(Enum<ORV::UISTATE> state) { return TextOf(*this, state).GetFontFamily(m_handle); }

void CORVLinkLabel::SetIsUnderline(Enum<ORV::UISTATE> state, bool underline) {
    TextOf(*this, state).SetUnderline(m_handle, underline);
}
bool CORVLinkLabel::GetIsUnderline(Enum<ORV::UISTATE> state) { return TextOf(*this, state).IsUnderline(m_handle); }

void CORVLinkLabel::SetIsItalic(Enum<ORV::UISTATE> state, bool italic) { TextOf(*this, state).SetItalic(m_handle, italic); }
bool CORVLinkLabel::GetIsItalic(Enum<ORV::UISTATE> state) { return TextOf(*this, state).IsItalic(m_handle); }

void CORVLinkLabel::SetIsBold(Enum<ORV::UISTATE> state, bool bold) { TextOf(*this, state).SetBold(m_handle, bold); }
bool CORVLinkLabel::GetIsBold(Enum<ORV::UISTATE> state) { return TextOf(*this, state).IsBold(m_handle); }

// ---- hyperlink properties ----

void CORVLinkLabel::SetIsHyperLinkStyle(bool hyperlink) { SetProp("bHyperLink", hyperlink); }
// Getter and setter share the property through its name alone, so both strings must change
// together.
bool CORVLinkLabel::GetIsHyperLinkStyle() { return PropBool("bHyperLink"); }

void CORVLinkLabel::SetHyperLinkUrl(const StrWrapper& url) { SetProp("sHyperLinkUrl", url); }
StrWrapper CORVLinkLabel::GetHyperLinkUrl() { return PropText("sHyperLinkUrl"); }

void CORVLinkLabel::SetIsAutoOpenUrl(bool autoOpen) { SetProp("bAutoOpenUrl", autoOpen); }
bool CORVLinkLabel::GetIsAutoOpenUrl() { return PropBool("bAutoOpenUrl"); }

#undef ORV_KC_CLASS
