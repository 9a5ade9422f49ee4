/*
 * Builds a button in code and then drives it through three UI-state components, one each for
 * background, icon and text. InitComponents must run first: it creates the areas, layouts,
 * properties and components and stores the components in per-instance member variables. The
 * setters and getters then fetch the area, the layout or the graphic of one state from those
 * variables and pass the call on with the control's handle. Mouse events and the disabled state go
 * both to the engine control and to the components. A missing component or icon layout is
 * tolerated, so such calls fall through or give a null or zero result.
 */
#include "basic/ButtonEx.h"

#include "frame/CtrlAccess.h"
#include "orv/MemberVars.h"

using ORV::StrWrapper;

namespace {

using StateVar = ORV::MemberVar<CUIStateComp*>;

// These objects are shared by the whole class and hold no control's value directly: Get and Set
// take the control or its handle and find that instance's value.
ORV::MemberVar<ORV::CArea> s_bgArea, s_iconArea, s_textArea;
StateVar s_backUIState;
StateVar s_textUIState;
StateVar s_iconUIState;
ORV::MemberVar<CORVValueEx*> s_iconVisible;

// SetDisabled and DispatchMouseEvent walk this list, so a further UI-state component must be added
// here to hear of mouse events and disabling.
const StateVar* const s_stateVars[] = {&s_backUIState, &s_textUIState, &s_iconUIState};

}  // namespace

// The area variables own their wrappers; the components and the property value belong to the
// engine. A clone shares the components (the engine keeps them for the process, and each serves
// every instance through an object of its own) and starts without the property value, which is
// its source's.
ORV::MemberVarList& CORVButtonEx::MemberVars() {
    // Built on the first call and kept from then on, so the load-time registration below and every
    // later caller share one list.
    static ORV::MemberVarList vars{
        {"bgArea", s_bgArea},
        {"iconArea", s_iconArea},
        {"textArea", s_textArea},
        {"BackUIState", s_backUIState, nullptr, ORV::CopyEngineObjectVarValue},
        {"TextUIState", s_textUIState, nullptr, ORV::CopyEngineObjectVarValue},
        {"IconUIState", s_iconUIState, nullptr, ORV::CopyEngineObjectVarValue},
        {"IconVisible", s_iconVisible},
    };
    return vars;
}

#define ORV_KC_CLASS CORVButtonEx

namespace {

// The fields are registered when the plug-in is loaded, as every class's table is.
const ORV::MemberVarList& s_buttonExVars = CORVButtonEx::MemberVars();

// Filled from the method list, so a new row reaches the script table without an edit here.
const ORV::ScriptTable<CORVButtonEx> s_buttonExScripts{ORV_KC_BUTTONEX_METHODS(ORV_KC_SCRIPT)};

// The UI states the components carry graphics for, in the order of the per-state property names.
constexpr int kStates[] = {ORV::UISTATE_NORMAL, ORV::UISTATE_HOT, ORV::UISTATE_PRESS, ORV::UISTATE_DISABLE};
// Must equal the number of entries in kStates, because it is passed beside that array as its
// length. It also sizes kDefaultPictures, where a missing entry would become a null pointer.
constexpr int kStateCount = 4;

// Default of the text property: one string with fields separated by semicolons. This file hands it
// to the engine unparsed, so the order of the fields has to stay.
const char kDefaultText[] = "button;微软雅黑;12;0xff000000;center;middle;false;false;0;0;false;false;false;false;";
// Entries follow the order of kStates. All four name the same image file; the first three add
// further fields after the path, while the disabled one gives the path alone.
const char* const kDefaultPictures[kStateCount] = {
    "module/images/button_bg.png;3 3 3 3;1 1 1 1 1;0 0 11 21;0",
    "module/images/button_bg.png;4 4 4 4;1 1 1 1 1;11 0 22 21;0",
    "module/images/button_bg.png;4 4 4 4;1 1 1 1 1;33 0 44 21;0",
    "module/images/button_bg.png",
};

// A UI-state component of the control, kept in the member variable variable and attached to area.
struct StateComponent {
    // Null when the component could not be created; InitComponents tests it before using the
    // object.
    CUIStateComp* component;
    ORV::ORVJSObject object;  // the component's object for this control
};

// Creates the component, finds its object for this control, remembers it in the member variable
// and only then ties it to the area. The area must already have been created, since the component
// and its rectangle object are added to it.
StateComponent AddStateComponent(CORVButtonEx& button, const char* name, const StateVar& variable, ORV::CArea& area) {
    const ORV::ORVJSObject& handle = *button.GetJSObject();
    auto* component =
        static_cast<CUIStateComp*>(button.CreateComponent(StrWrapper(name), StrWrapper("UIStateComponent")));
    // Leaves the variable and the area untouched on failure, so later code finds no component
    // there and skips it.
    if (!component) return {nullptr, ORV::ORVJSObject()};
    ORV::ORVJSObject object = component->GetComponentObject(handle.GetCtrlHandle(), false);
    // StateGraphic, SetDisabled and DispatchMouseEvent find the component through this value;
    // without it the graphics would exist but could not be reached from here.
    variable.Set(handle, component);
    area.AddComponent(component);
    area.AddRectObj(handle, component->GetRectObj(handle));
    return {component, object};
}

// Describes one property per UI state in a single item. names holds four property names separated
// by semicolons in the order of kStates: in "iconPath;iconHotPath;iconPrePath;iconDisPath" the
// second belongs to the hot state. The fields are filled by position, so their order must match
// tagState_PropItem.
tagState_PropItem StateItem(const char* names, const char* title, const char* styleAttr, const char* graphicKind,
                            bool colorGraphic, const CORVValue& defaultValue, int typeCode) {
    return tagState_PropItem{StrWrapper(names), StrWrapper(title),       StrWrapper(styleAttr), StrWrapper(graphicKind),
                             colorGraphic,      defaultValue,            typeCode};
}

}  // namespace

ORV::ScriptFunctionMap* CORVButtonEx::GetScriptFunctionMap() { return ORV::GetScriptFunctionMap<CORVButtonEx>(); }

CORVButtonEx::CORVButtonEx() { SetFlag(true); }

// Wraps a control that already exists. Unlike the default constructor, it does not call SetFlag
// itself, but it does ask for the member definitions to be registered.
CORVButtonEx::CORVButtonEx(const ORV::CCtrlBase& control) : CORVCtrl(control) {
    ORV::MemberVarRegistration<CORVButtonEx>::RegisterDefinitionsOnce();
}

// Handing over to the base is enough, because the class has no data members; areas and components
// are looked up through the handle.
CORVButtonEx& CORVButtonEx::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVButtonEx::~CORVButtonEx() = default;

// The name carries no "Ex", so code that tells controls apart by this string cannot single out
// this class.
StrWrapper CORVButtonEx::GetTypeName() { return StrWrapper("ORVButton"); }
int CORVButtonEx::GetPreStyleType() { return 2; }

// Callers use the results of these three accessors without a null check, so they depend on the
// wrapper being made on first use.
ORV::CArea* CORVButtonEx::GetBgArea() { return s_bgArea.Get(*this); }
ORV::CArea* CORVButtonEx::GetIconArea() { return s_iconArea.Get(*this); }
ORV::CArea* CORVButtonEx::GetTextArea() { return s_textArea.Get(*this); }

// Before InitComponents there is no component: a null wrapper, on which every call does nothing.
// The graphics are this instance's (a clone's object has the clone's copies).
ORV::CGraphicBase CORVButtonEx::StateGraphic(const ORV::MemberVar<CUIStateComp*>& component, int state, bool color) {
    CUIStateComp* states = component.Get(*this);
    if (!states) return ORV::CGraphicBase();
    // The component is shared between instances, so this control's own object is looked up by
    // handle first. The color flag chooses between the two sets the background has: with the hot
    // state, true gives the hot rectangle and false the hot picture. Icon and text have one set
    // and are asked with false.
    return states->GetGraphicBaseById(states->GetComponentObject(m_handle.GetCtrlHandle(), false), state, color);
}

// May be null, so each caller tests the result before using it.
CRelativeLayout* CORVButtonEx::IconLayout() { return GetIconArea()->GetLayout(m_handle, true); }

// ---- building the control ----

void CORVButtonEx::InitComponents() {
    // The root group comes first because every group created below hangs under it.
    m_pRootGroup = CPropGroup::CreatePropGroup(m_handle, nullptr, StrWrapper("Root"), StrWrapper("Ctrl Root Prop"));
    GetCtrlBase()->AddComponent(m_pRootGroup);
    tagInstance* instance = m_handle.GetCtrlHandle();
    // References to the instance's wrappers: the CreateArea results assigned further down land in
    // the objects that GetBgArea, GetIconArea and GetTextArea return afterwards.
    ORV::CArea& background = *GetBgArea();
    ORV::CArea& icon = *GetIconArea();
    ORV::CArea& text = *GetTextArea();

    CPropGroup* base = CreatePropGroup(m_pRootGroup, StrWrapper("Base"), StrWrapper("控件属性"));
    SetPropNameAndValue(StrWrapper("ToolTipTxt"), StrWrapper("ToolTip"), StrWrapper(""), CORVValue(""), true, base);

    // Must be created before the icon and the text, which take this area's object as their parent.
    background = CreateArea(StrWrapper("Background"), m_handle);
    CRelativeLayout::CreateRelativeLayoutComponent(m_handle, StrWrapper("BackgroundLayout"), 0, 0, GetCtrlBaseAlt(),
                                                   &background);
    background.SetPropNameAndValue(m_handle, StrWrapper("mouseState"), StrWrapper("mouseState"), StrWrapper(""),
                                   CORVValue(true), false, nullptr);

    // ---- icon ----
    CPropGroup* iconGroup = CreatePropGroup(m_pRootGroup, StrWrapper("Icon"), StrWrapper("图标属性"));
    icon = CreateArea(StrWrapper("Icon"), background.GetJSObject());
    icon.SetPropNameAndValue(m_handle, StrWrapper("mouseState"), StrWrapper("mouseState"), StrWrapper(""),
                             CORVValue(false), false, nullptr);
    // Starts false, so a new button shows no icon until SetIconVisible(true) or the property turns
    // it on. The returned property value is needed again below to attach the show and hide
    // function.
    CORVValueEx* iconVisible = icon.SetPropNameAndValue(m_handle, StrWrapper("areavisible"), StrWrapper("iconVisible"),
                                                        StrWrapper("图标显示"), CORVValue(false), true, iconGroup);
    s_iconVisible.Set(*this, iconVisible);
    CRelativeLayout* iconLayout =
        CRelativeLayout::CreateRelativeLayoutComponent(m_handle, StrWrapper("iconLayout"), 10, 20, &background, &icon);
    StateComponent iconState = AddStateComponent(*this, "iconAreaState", s_iconUIState, icon);
    if (iconState.component) {
        iconState.component->CreateGraphicBases(iconState.object, StrWrapper("Image"), StrWrapper(""),
                                                StrWrapper("iconImg"), kStates, kStateCount, true);
        tagState_Group iconProps;
        // The empty default means that no state has an icon picture until a path is set.
        iconProps.items.push_back(StateItem("iconPath;iconHotPath;iconPrePath;iconDisPath", "图标路径", "imageStyle", "",
                                            false, CORVValue(""), 12));
        iconState.component->SetPropNameAndValue(iconState.object, iconGroup, &iconProps, -1, true);
    }
    if (iconLayout) {
        // Pairs each layout attribute with the public property name. SetIconAlignType resets
        // "iIconHorValue" and "iIconVerValue" by these names, so a rename has to be made in both
        // places. The icon starts with offset 0 and a size of 20 by 20.
        const struct {
            const char* attr;
            const char* prop;
            const char* title;
            int value;
        } layoutProps[] = {{"horValue", "iIconHorValue", "图标横向值", 0},
                           {"verValue", "iIconVerValue", "图标纵向值", 0},
                           {"widthValue", "iIconWidth", "图标宽度", 20},
                           {"heightValue", "iIconHeight", "图标高度", 20}};
        for (const auto& p : layoutProps)
            iconLayout->SetPropNameAndValue(instance, StrWrapper(p.attr), StrWrapper(p.prop), StrWrapper(p.title),
                                            CORVValue(p.value), true, iconGroup);
    }
    // The engine shows and hides the icon's area whenever "iconVisible" is set.
    CPropComp(iconVisible).AddObjORVFun(iconState.object, CORVComponentBase::GetORVFun(StrWrapper("SetShowVisible")),
                                        false, false);

    // ---- text ----
    CPropGroup* textGroup = CreatePropGroup(m_pRootGroup, StrWrapper("TextProp"), StrWrapper("文字属性"));
    text = CreateArea(StrWrapper("Text"), background.GetJSObject());
    text.SetPropNameAndValue(m_handle, StrWrapper("mouseState"), StrWrapper("mouseState"), StrWrapper(""),
                             CORVValue(true), false, nullptr);
    // The returned layout is not kept, since SetTextOffset moves the text through its text style
    // and not through a layout as the icon does.
    CRelativeLayout::CreateRelativeLayoutComponent(m_handle, StrWrapper("textLayout"), 0, 0, &background, &text);
    StateComponent textState = AddStateComponent(*this, "textAreaState", s_textUIState, text);
    if (textState.component) {
        textState.component->CreateGraphicBases(textState.object, StrWrapper("Text"), StrWrapper(""),
                                                StrWrapper("btnText"), kStates, kStateCount, false);
        tagState_Group textProps;
        // One default serves all four states, so each starts with the same caption. Afterwards
        // SetText addresses one state per call, and a caption meant for every state has to be set
        // four times.
        textProps.items.push_back(StateItem("sBtnText;sBtnHotText;sBtnPreText;sBtnDisText", "按钮文字", "textStyle", "",
                                            false, CORVValue(kDefaultText), 13));
        textState.component->SetPropNameAndValue(textState.object, textGroup, &textProps, -1, true);
    }

    // ---- background ----
    CPropGroup* backGroup = CreatePropGroup(m_pRootGroup, StrWrapper("Background"), StrWrapper("背景属性"));
    StateComponent backState = AddStateComponent(*this, "backAreaState", s_backUIState, background);
    // Icon and text are complete at this point, so a failure here costs only the background's
    // graphics and properties.
    if (!backState.component) return;
    CUIStateComp& back = *backState.component;
    // The background gets two graphics per state, a picture here and a coloured rectangle next.
    // StateGraphic's color argument tells them apart later.
    back.CreateGraphicBases(backState.object, StrWrapper("Image"), StrWrapper(""), StrWrapper("bgImg"), kStates,
                            kStateCount, false);
    back.CreateGraphicBases(backState.object, StrWrapper("Color"), StrWrapper("Rectangle"), StrWrapper("bgColor"),
                            kStates, kStateCount, false);
    back.SetPropNameAndValue(backState.object, StrWrapper("stateDrawColor"), StrWrapper("drawBackColor"),
                             StrWrapper("颜色绘制"), CORVValue(false), true, backGroup);
    // An array gives each state its own default, in the order of kStates, where the text property
    // and the fill colour use one value for all states.
    ORV::ORVArray pictures;
    for (const char* picture : kDefaultPictures) pictures.push_back(CORVValue(picture));
    tagState_Group backProps;
    // With two sets of graphics in this component, the item must name the kind it belongs to:
    // "Image" with false for pictures, "Rectangle" with true for colours. The icon and text items
    // leave the kind empty because their components have one set.
    backProps.items.push_back(StateItem("normalBg;hotBg;pressBg;disableBg", "图片绘制", "imageStyle", "Image", false,
                                        CORVValue(pictures), 12));
    backProps.items.push_back(StateItem("normalFillClr;hotFillClr;pressFillClr;disableFillClr", "颜色填充", "fillColor",
                                        "Rectangle", true, CORVValue("0xff0000ff"), 5));
    back.SetPropNameAndValue(backState.object, backGroup, &backProps, -1, true);
    // Each row lists four names in state order that share one attribute and one default;
    // hotNineCut, for instance, starts at "3 3 3 3" like the other three.
    const struct {
        const char* names;
        const char* attr;
        const char* value;
    } hidden[] = {{"normalNineCut;hotNineCut;pressNineCut;disableNineCut", "nineSplit", "3 3 3 3"},
                  {"normalBgSource;hotBgSource;pressBgSource;disableBgSource", "sourceTarget", "0 0 11 21"},
                  {"imageRepeat;hotimageRepeat;pressimageRepeat;disableimageRepeat", "repeat", "1 1 1 1 1"}};
    for (const auto& h : hidden)
        back.SetPropNameAndValue(backState.object, backGroup, StrWrapper(h.names), -1, false, StrWrapper(h.attr),
                                 CORVValue(h.value), false);
}

// ---- the control interface ----

void CORVButtonEx::AccessConfig(bool write, CORVValue value, bool full) {
    // Passes on only a full write; the other three combinations of write and full do nothing.
    if (write && full) GetCtrlBase()->AccessConfig(m_handle, true, CORVValue(value), true);
}

bool CORVButtonEx::GenerateTemplateJson(bool full, CORVValue value) {
    // Calls the engine control directly, because this class's own AccessConfig ignores a call with
    // write set to false. The result is true whether or not anything was passed on.
    if (!full) GetCtrlBase()->AccessConfig(m_handle, false, CORVValue(value.AsPtr()), false);
    return true;
}

// The components learn of the disabled state before the engine control does.
void CORVButtonEx::SetDisabled(bool disabled) {
    tagInstance* instance = m_handle.GetCtrlHandle();
    // A component that InitComponents could not create reads as null and is skipped, so the
    // remaining ones still learn of the change.
    for (const StateVar* variable : s_stateVars)
        if (CUIStateComp* component = variable->Get(*this))
            component->SetComponentDisabled(component->GetComponentObject(instance, false), disabled);
    GetCtrlBase()->SetDisabled(disabled);
}

void CORVButtonEx::ReSize(bool force) { CORVCtrl::ReSize(force); }

// "showClrBg" is the button template's property; a control built here does not declare it, so
// the engine's answer for a missing property (false) decides.
void CORVButtonEx::OnFinishCreate() {
    GetBgArea()->SetDrawColor(m_handle, PropBool("showClrBg"));
}

// The position is not used, and all four event values are the unused marker, so a handler learns
// only that the click happened.
void CORVButtonEx::OnLButtonUp(int, int) {
    DispatchCustomEvent(kClickEvent, kUnusedEventValue, kUnusedEventValue, kUnusedEventValue, kUnusedEventValue);
}

// The engine control (and so the host's handlers) first, then the components.
void CORVButtonEx::DispatchMouseEvent(int type, int x, int y) {
    GetCtrlBase()->DispatchMouseEvent(type, x, y);
    tagInstance* instance = m_handle.GetCtrlHandle();
    for (const StateVar* variable : s_stateVars)
        if (CUIStateComp* component = variable->Get(*this))
            component->HandleMouseEvent(component->GetComponentObject(instance, false), type, x, y);
}

// ---- background ----

void CORVButtonEx::SetDrawColor(bool drawColor) { GetBgArea()->SetDrawColor(m_handle, drawColor); }
bool CORVButtonEx::IsDrawColor() { return GetBgArea()->IsDrawColor(m_handle); }

// Changes the rectangle of one state even while the background is drawn with pictures;
// SetDrawColor(true) is the separate step that has the colour used.
void CORVButtonEx::SetBackColor(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    ORV::CRectangleGraphic(StateGraphic(s_backUIState, state, true)).SetFillColor(m_handle, color);
}

ORV::Color CORVButtonEx::GetBackColor(Enum<ORV::UISTATE> state) {
    return ORV::CRectangleGraphic(StateGraphic(s_backUIState, state, true)).GetFillColor(m_handle);
}

// The radius belongs to the state's colour rectangle, so the background pictures are not affected.
void CORVButtonEx::SetRoundSize(Enum<ORV::UISTATE> state, int radius) {
    ORV::CRectangleGraphic(StateGraphic(s_backUIState, state, true)).SetRoundSize(m_handle, radius);
}

// Unlike the button's, the draw-with-colour flag stays as it is.
void CORVButtonEx::SetBackImage(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    ORV::CImageGraphic(StateGraphic(s_backUIState, state, false)).SetPicturePath(m_handle, path);
}

// ---- icon ----

void CORVButtonEx::SetIconVisible(bool visible) {
    // Writes the property and the area alike: the property keeps the configured value in step, and
    // the area is what IsIconVisible reads. Size and drawing follow last so that they work with
    // the new visibility.
    SetProp("iconVisible", visible);
    GetIconArea()->SetVisible(m_handle, visible);
    SetNeedDraw(true);
    ReSize(false);
    ReDraw();
}

bool CORVButtonEx::IsIconVisible() { return GetIconArea()->IsVisible(m_handle); }

void CORVButtonEx::SetIconMouseState(bool takesMouse) { GetIconArea()->SetMouseState(m_handle, takesMouse); }

void CORVButtonEx::SetIconOffset(bool horizontal, int value) {
    if (CRelativeLayout* layout = IconLayout()) {
        if (horizontal)
            layout->SetHorValue(value);
        else
            layout->SetVerValue(value);
    }
    // Runs even when there is no layout; then nothing has moved and the call is just a redraw.
    ReDraw();
}

int CORVButtonEx::GetIconOffset(bool horizontal) {
    CRelativeLayout* layout = IconLayout();
    // A result of 0 can therefore mean either no offset or no layout.
    if (!layout) return 0;
    return ORV::Truncated(horizontal ? layout->GetHorValue() : layout->GetVerValue());
}

void CORVButtonEx::SetIconSize(int width, int height) {
    if (CRelativeLayout* layout = IconLayout()) {
        // Both dimensions are set before the single redraw, so the icon is not redrawn with one
        // old and one new value.
        layout->SetWidthValue(width);
        layout->SetHeightValue(height);
    }
    ReDraw();
}

int CORVButtonEx::GetIconWidth() {
    CRelativeLayout* layout = IconLayout();
    return layout ? ORV::Truncated(layout->GetWidthValue()) : 0;
}

int CORVButtonEx::GetIconHeight() {
    CRelativeLayout* layout = IconLayout();
    return layout ? ORV::Truncated(layout->GetHeightValue()) : 0;
}

// The offset property of that direction goes to 0, so the icon stands at the new alignment.
void CORVButtonEx::SetIconAlignType(bool horizontal, const StrWrapper& align) {
    if (CRelativeLayout* layout = IconLayout()) {
        if (horizontal)
            layout->SetHorAlignString(align);
        else
            layout->SetVerAlignString(align);
    }
    // Only the direction being aligned is reset: SetIconAlignType(true, ...) clears
    // "iIconHorValue" and leaves "iIconVerValue" as it was. The reset does not depend on the
    // layout being found.
    SetProp(horizontal ? "iIconHorValue" : "iIconVerValue", 0);
}

// ---- text ----

void CORVButtonEx::SetTextVisible(bool visible) { GetTextArea()->SetVisible(m_handle, visible); }
bool CORVButtonEx::IsTextVisible() { return GetTextArea()->IsVisible(m_handle); }
void CORVButtonEx::SetTextMouseState(bool takesMouse) { GetTextArea()->SetMouseState(m_handle, takesMouse); }

void CORVButtonEx::SetTextOffset(bool horizontal, int value) {
    ORV::ORVJSObject* style = GetTextStyle(ORV::UISTATE_NORMAL);
    // Two things can be missing, the style object of the graphic or the text style behind its
    // handle. Both end in a null here, and the call changes nothing; the getter below returns 0 in
    // the same cases.
    CTextStyle* text = style ? CTextStyle::FromHandle(*style) : nullptr;
    if (!text) return;
    if (horizontal)
        text->SetHorzOffset(*style, value);
    else
        text->SetVertOffset(*style, value);
}

int CORVButtonEx::GetTextOffset(bool horizontal) {
    ORV::ORVJSObject* style = GetTextStyle(ORV::UISTATE_NORMAL);
    CTextStyle* text = style ? CTextStyle::FromHandle(*style) : nullptr;
    if (!text) return 0;
    return horizontal ? text->GetHorzOffset(*style) : text->GetVertOffset(*style);
}

void CORVButtonEx::SetText(Enum<ORV::UISTATE> state, const StrWrapper& value) {
    ORV::CTextGraphic(StateGraphic(s_textUIState, state, false)).SetText(m_handle, value);
}

StrWrapper CORVButtonEx::GetText(Enum<ORV::UISTATE> state) {
    return ORV::CTextGraphic(StateGraphic(s_textUIState, state, false)).GetText(m_handle);
}

// ---- style objects ----

ORV::ORVJSObject* CORVButtonEx::GetTextStyle(Enum<ORV::UISTATE> state) {
    // The result can be null, which is why the offset methods test it before turning it into a
    // CTextStyle.
    return ORV::CTextGraphic(StateGraphic(s_textUIState, state, false)).GetStyleObject(m_handle, StrWrapper("TextStyleName"));
}

ORV::ORVJSObject* CORVButtonEx::GetBackImageStyle(Enum<ORV::UISTATE> state) {
    return ORV::CImageGraphic(StateGraphic(s_backUIState, state, false)).GetStyleObject(m_handle, StrWrapper("ImageStyle"));
}

ORV::ORVJSObject* CORVButtonEx::GetIconImageStyle(Enum<ORV::UISTATE> state) {
    ORV::CImageGraphic picture(StateGraphic(s_iconUIState, state, false));
    // Without an icon component StateGraphic returns a null wrapper; answering null here avoids
    // asking that wrapper for a style.
    if (picture.GetJSObject().IsNull()) return nullptr;
    return picture.GetStyleObject(m_handle, StrWrapper("ImageStyle"));
}

ORV::ORVArray CORVButtonEx::GetArray() {
    ORV::ORVArray values;
    for (int value : {1, 2, 3}) values.push_back(CORVValue(value));
    return values;
}

#undef ORV_KC_CLASS
