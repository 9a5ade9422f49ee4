#pragma once
// Wrappers of engine objects. Their construction, copying, assignment and destruction are the
// framework's (inline here, compiled into every module); their other methods are the engine's.
// A wrapper may own its engine object; it then releases it through the engine exactly once.
#include <cstdint>
#include <string>
#include <vector>

#include "orv/Export.h"
#include "orv/Handle.h"
#include "orv/StrWrapper.h"
#include "orv/Types.h"
#include "orv/Value.h"

class CORVComponentBase;
class CPropGroup;
class CRelativeLayout;

namespace orvengine {
struct WrapperAccess;  // the engine's way to set what the framework leaves to it
}

namespace ORV {

class CArea;
class CCtrlBase;
class CGraphicBase;
class CORVWindow;

// One of the four values of a relative layout (CArea::SetLayoutValue).
enum class LayoutValue { HorValue, VerValue, WidthValue, HeightValue };

class ORV_ENGINE_API CBase {
public:
    CBase() = default;
    CBase(const CBase& other) : m_handle(other.m_handle), m_nKind(other.m_nKind) {}
    CBase& operator=(const CBase&) = delete;
    virtual ~CBase() { ReleaseJSObject(); }

    // Releases the engine object when this wrapper owns it; otherwise nothing.
    inline void ReleaseJSObject();

    const ORVJSObject& GetJSObject() const { return m_handle; }
    ORVJSObject* GetJSObjectPtr() { return &m_handle; }
    bool IsOwned() const { return m_bOwned; }
    int GetKind() const { return m_nKind; }

protected:
    friend struct orvengine::WrapperAccess;

    ORVJSObject m_handle;
    StrWrapper m_name;
    bool m_bOwned = false;
    int32_t m_nKind = 0;
};

class ORV_ENGINE_API CObjectBase : public CBase {
public:
    CObjectBase() { m_nKind = 17; }
    explicit CObjectBase(const ORVJSObject& handle) {
        m_handle = handle;
        m_nKind = 17;
    }
    CObjectBase(const CObjectBase& other) : CBase(other) {}

    // The engine's object methods; handle names the object acted on.
    StrWrapper GetName(const ORVJSObject& handle) const;
    void SetName(const ORVJSObject& handle, const StrWrapper& name);
    Rect GetRect(const ORVJSObject& handle) const;
    void SetRect(const ORVJSObject& handle, int x, int y, int width, int height);
    void SetUserData(const ORVJSObject& handle, void* data);
    void* GetUserData(const ORVJSObject& handle) const;
    // Declares a property attr of the object, named prop and titled title, with its value,
    // shown or hidden, in group (null: none). Returns the engine's stored value.
    CORVValueEx* SetPropNameAndValue(const ORVJSObject& handle, const StrWrapper& attr,
                                     const StrWrapper& prop, const StrWrapper& title,
                                     const CORVValue& value, bool show, CPropGroup* group);
    void AccessConfig(const ORVJSObject& handle, bool write, const CORVValue& value, bool full);
    tagInstance* GetCtrlHandle(const ORVJSObject& handle) const;
    // The control that owns the object handle names: a control itself, or the control of an area
    // or a graphic; a control with a null handle for anything else.
    CCtrlBase GetOwnerControl(const ORVJSObject& handle) const;
    // Components attached to the object.
    void AddComponent(CORVComponentBase* component);
    CORVComponentBase* GetComponent(const StrWrapper& name) const;
    // The object's style object by name: "TextStyleName" for a text graphic's text style (see
    // CTextStyle), "ImageStyle" for an image graphic's picture. A pointer to the style object's
    // handle, valid while the graphic exists; null for another name or object.
    ORVJSObject* GetStyleObject(const ORVJSObject& handle, const StrWrapper& styleName);
    // The object's own rectangle (a control's or an area's), valid while its control lives; a
    // write through it lasts until the next layout. Null for other objects.
    Rect* GetRectObject(const ORVJSObject& handle) const;
    // The engine's own handle object of an area, a control or a graphic: one address while the
    // object lives (flat functions hand it out). Null for anything else.
    const ORVJSObject* GetHandleObject(const ORVJSObject& handle) const;
    // The object whose handle object is at address, when it is a live area, control or graphic;
    // a null handle otherwise. The address is compared with the live objects', never read.
    static ORVJSObject FromHandleObject(const void* address);
    // Whether address is a handle object that the engine handed out for an object that is gone
    // meanwhile. The address is compared with those handed out, never read; an address the engine
    // never handed out (a copy of a handle) is no such one.
    static bool IsGoneHandleObject(const void* address);
};

class ORV_ENGINE_API CArea : public CObjectBase {
public:
    CArea() : m_pHandle(&m_handle) { m_nKind = 15; }
    // Takes the value's object; the value is consumed.
    explicit CArea(CORVValue value) : m_pHandle(&m_handle) {
        m_handle = value.AsObject();
        m_nKind = 15;
    }
    CArea(const CArea& other) : CObjectBase(other), m_pHandle(&m_handle) { m_nKind = 15; }
    // Moves ownership: the target releases what it owned, then owns what the source owned.
    CArea& operator=(const CArea& other) {
        if (this == &other) return *this;
        ReleaseJSObject();
        m_bOwned = other.m_bOwned;
        const_cast<CArea&>(other).m_bOwned = false;
        m_handle = other.m_handle;
        m_nKind = other.m_nKind;
        m_pHandle = &m_handle;
        return *this;
    }
    ~CArea() override = default;

    // The engine's area methods; owner names the control the area belongs to.
    void SetDrawColor(const ORVJSObject& owner, bool drawColor);
    bool IsDrawColor(const ORVJSObject& owner) const;
    void SetMouseState(const ORVJSObject& owner, bool takesMouse);
    bool GetMouseState(const ORVJSObject& owner) const;
    void SetVisible(const ORVJSObject& owner, bool visible);
    bool IsVisible(const ORVJSObject& owner) const;
    // The area's layout, to read and to write: the area's own, whoever else lays out alike.
    CRelativeLayout* GetLayout(const ORVJSObject& owner, bool create);
    // Sets one value of the area's layout without asking for a pointer to it: areas given the
    // same values this way (the cells of a column, given its width) keep sharing one layout.
    void SetLayoutValue(const ORVJSObject& owner, LayoutValue which, double value);
    CArea GetParentArea(const ORVJSObject& owner) const;

    // The area tree. Child lists, indices and deletions count the non-template children only
    // (templates stay where they are); the kind argument is accepted and not read. An area may
    // be listed twice in its parent's list (then it is laid out, drawn and hit at its first entry).
    int GetChildAreaCount(const ORVJSObject& owner) const;
    CArea GetChildAreaByIndex(const ORVJSObject& owner, int index, int kind = 3) const;
    // The listed positions [*first, *first + *count) of the children that may meet rect (window
    // coordinates, after pending layouts): in a long flow found by binary search, else all of
    // them. A custom draw walks only what shows this way.
    void GetChildAreasInRect(const ORVJSObject& owner, const Rect& rect, int* first, int* count) const;
    // The children as an array of area values. Inserting into or removing from this value
    // (CORVValue::InsertArrayItem, RemoveArrayItem) changes the children at once; an area removed
    // that way and inserted again before the value (and its copies) goes survives.
    CORVValue GetChildAreaItems(const ORVJSObject& owner, int kind) const;
    // The area's position in its parent's list (its first entry); -1 when detached or gone.
    int GetAreaIndexInParent(const ORVJSObject& owner, int kind) const;
    // Puts the children into the order that order gives (area values, each listed child once, in
    // any order), in one pass: every area stays as it is (handle, states, bindings), templates stay
    // where they are. False, and nothing changed, when order is not a reordering of the children
    // (or an area is listed twice).
    bool SetChildAreaOrder(const ORVJSObject& owner, const ORVArray& order);
    // The same by places: the child listed at order[k] goes to place k (each place once). No area
    // is looked up by its handle, so a long list is reordered at the cost of walking it.
    bool PermuteChildAreas(const ORVJSObject& owner, const std::vector<size_t>& order);
    void AddChildArea(const ORVJSObject& owner, const CArea& child);
    // Takes child out of this area: destroyed with destroy, else kept by the control for a later
    // AddChildArea (until the control ends).
    void RemoveChildArea(const ORVJSObject& owner, const CArea& child, int kind = 3, bool destroy = false);
    void DeleteAreaByIndex(const ORVJSObject& owner, int index, int kind);
    // Deletes the named area below this one (templates are found too).
    void DeleteAreaByName(const ORVJSObject& owner, const StrWrapper& name, int kind);
    void DeleteAllAreas(const ORVJSObject& owner, int kind);
    // A deep copy of this area (any area of the control, template or not) with its children,
    // graphics of every state, value states, events and live property references, named name:
    // not a template, placed among parentArea's non-template children at position (-1, negative
    // or past the end: appended). The flag is accepted and not read.
    CArea Clone(const ORVJSObject& owner, const StrWrapper& name, const CArea& parentArea, bool flag, int position);
    // Made by Clone.
    bool IsCloneArea(const ORVJSObject& owner) const;
    // A child area (any depth) by name.
    CArea GetArea(const ORVJSObject& owner, const StrWrapper& name) const;
    // Rows made on demand: the area becomes a vertical list of count rows (one under the other,
    // each as high as rowTemplate's layout makes it, the area's gap between them), of which only
    // the rows in view and one on either side are areas: copies of rowTemplate (an area of the
    // same control, usually a template child of this one). The control's script function named
    // fill is called with (row, position) for every row made or given another position, before
    // the row is placed; a row that leaves the view is given another position or hidden for later.
    // The scroll extent counts every row. Each call fills every row again at the next layout; the
    // area's children at the first call become its spare rows. A null template ends it: the rows
    // made stay as ordinary children.
    void SetVirtualRows(const ORVJSObject& owner, const CArea& rowTemplate, int count, const StrWrapper& fill);
    // On a row made on demand: the position it shows; -1 for a spare row or any other area.
    int GetVirtualRowIndex(const ORVJSObject& owner) const;

    // The children's displacement: 0 at the top (left), negative when scrolled. The Offset forms
    // take effect at the next layout, the Scroll forms lay the area out at once.
    int GetVerOffset(const ORVJSObject& owner) const;
    void SetVerOffset(const ORVJSObject& owner, int offset);
    int GetHorOffset(const ORVJSObject& owner) const;
    void SetHorOffset(const ORVJSObject& owner, int offset);
    void SetVerScroll(const ORVJSObject& owner, double offset);
    void SetHorScroll(const ORVJSObject& owner, double offset);
    // A control bound to the area takes the area's rectangle at every layout, shows only while
    // the area shows, and is drawn and hit only within the area's clip.
    void SetBindCtrl(const ORVJSObject& owner, const CObjectBase& control);
    CObjectBase GetBindCtrl(const ORVJSObject& owner) const;
    // Drawn after the control's other areas.
    void SetTopLayerDraw(const ORVJSObject& owner, bool topLayer);
    bool IsTopLayerDraw(const ORVJSObject& owner) const;
    // The flow of the children ("static", "horizontal", "vertical", "bothSide", ...).
    void SetLayoutType(const ORVJSObject& owner, const StrWrapper& layoutType);
    // The scroll bars the engine made for an area with "useScrollBar"; empty when there is none.
    CCtrlBase GetVerScrollBar(const ORVJSObject& owner) const;
    CCtrlBase GetHorScrollBar(const ORVJSObject& owner) const;
    // A graphic by name, UI-state name ("normal", ...) and value-state name ("DefaultValue", ...).
    CGraphicBase GetGraphicByStateAndName(const ORVJSObject& owner, const StrWrapper& graphic,
                                          const StrWrapper& uiState, const StrWrapper& valueState) const;
    // The text of one text graphic in each listed child, in list order, read in one pass without
    // a wrapper per child: in each child its listed child at index cell (the child itself when
    // cell < 0), below that the area named part when part is not empty, and there the graphic
    // found as GetGraphicByStateAndName finds it. "" where a step finds nothing. What a whole
    // column of a long list is read and searched through.
    // The area keeps what it read for each such query and follows every change of its children,
    // so a column read again costs one look at each child (a child changed since is read again).
    std::vector<std::string> GetListedTexts(const ORVJSObject& owner, int cell, const StrWrapper& part,
                                            const StrWrapper& graphic, const StrWrapper& uiState,
                                            const StrWrapper& valueState) const;
    // Starts keeping the texts of that query now, so that children filled from here on are read
    // as they are written and the first GetListedTexts costs no walk through the children.
    void KeepListedTexts(const ORVJSObject& owner, int cell, const StrWrapper& part, const StrWrapper& graphic,
                         const StrWrapper& uiState, const StrWrapper& valueState);
    // A graphic by name in the area's current state.
    CGraphicBase GetGraphicByName(const ORVJSObject& owner, const StrWrapper& graphic) const;
    // Every graphic of that name in every UI state and value state of the area, in template
    // order: what a setter that styles all states of one graphic goes over.
    std::vector<CGraphicBase> GetGraphicsByName(const ORVJSObject& owner, const StrWrapper& graphic) const;
    // The value state the area draws (its own, else the nearest ancestor area's, else its control's);
    // setting it fixes the area's.
    void SetCurAreaValueState(const ORVJSObject& owner, const StrWrapper& valueState);
    StrWrapper GetCurAreaValueState(const ORVJSObject& owner) const;
    // Lays the area out again.
    void ReSize(const ORVJSObject& owner);
    bool GetNeedResize(const ORVJSObject& owner) const;
    // The area's UI state (1 normal, 2 hot, 3 press, 4 disable, 6 selected). Setting a state fixes
    // it against the mouse; setting 1 hands the area back to the mouse.
    void SetCurUIState(const ORVJSObject& owner, int state);
    int GetCurUIState(const ORVJSObject& owner) const;
    // Limits of a drag-move of the area: its left (top) edge stays from min to max, in the
    // window's coordinates.
    void SetLimitHorDragMove(const ORVJSObject& owner, int min, int max);
    void SetLimitVerDragMove(const ORVJSObject& owner, int min, int max);
    // The current left-button press started a drag-move of this area.
    bool GetStartDrag(const ORVJSObject& owner) const;
    // Attaches a component's rectangle object (CUIStateComp::GetRectObj): the component then
    // places its graphics in this area and sets the state the area shows.
    void AddRectObj(const ORVJSObject& owner, const ORVJSObject& rectObj);

protected:
    ORVArray m_items;
    ORVArray m_scratch;
    ORVJSObject* m_pHandle;
};

class ORV_ENGINE_API CGraphicBase : public CObjectBase {
public:
    CGraphicBase() { m_nKind = 0; }
    explicit CGraphicBase(const CBase& other) { Rebind(other, 0); }
    CGraphicBase(const CGraphicBase& other) : CObjectBase(other) {}

    void SetVisible(const ORVJSObject& owner, bool visible);
    bool IsVisible(const ORVJSObject& owner) const;

protected:
    void Rebind(const CBase& other, int kind) {
        m_handle = other.GetJSObject();
        m_nKind = kind;
    }
};

// A graphic with an outline: fill and border.
class ORV_ENGINE_API CClosedGraphic : public CGraphicBase {
public:
    CClosedGraphic() { m_nKind = 1; }
    explicit CClosedGraphic(const CBase& other) { Rebind(other, 1); }

    void SetFillColor(const ORVJSObject& owner, const Color& color);
    Color GetFillColor(const ORVJSObject& owner) const;
    void SetBorderColor(const ORVJSObject& owner, const Color& color);
    Color GetBorderColor(const ORVJSObject& owner) const;
    void SetBorderSize(const ORVJSObject& owner, int size);
    int GetBorderSize(const ORVJSObject& owner) const;
    void SetBorderLineType(const ORVJSObject& owner, int lineType);
};

class ORV_ENGINE_API CRectangleGraphic : public CClosedGraphic {
public:
    CRectangleGraphic() { m_nKind = 8; }
    explicit CRectangleGraphic(const CBase& other) { Rebind(other, 8); }

    // The fill colour.
    void SetColor(const ORVJSObject& owner, const Color& color);
    Color GetColor(const ORVJSObject& owner) const;
    void SetRoundSize(const ORVJSObject& owner, int radius);
    int GetRoundSize(const ORVJSObject& owner) const;
    void SetUseRectangle(const ORVJSObject& owner, const StrWrapper& use);
};

class ORV_ENGINE_API CCustomDrawGraphic : public CGraphicBase {
public:
    CCustomDrawGraphic() { m_nKind = 2; }
    explicit CCustomDrawGraphic(const CBase& other) { Rebind(other, 2); }

    // A script function (as a pointer value) that draws the graphic instead of its "drawFun".
    void SetDrawFunPtr(const ORVJSObject& owner, const CORVValue& function);
};

// A one-line text field. States (EDITUISTATE): 0 the default text (empty, unfocused, default
// text shown), 1 normal, 2 hot, 3 drawn as 1, 4 focus.
class ORV_ENGINE_API CEditGraphic : public CGraphicBase {
public:
    CEditGraphic() { m_nKind = 3; }
    explicit CEditGraphic(const CBase& other) { Rebind(other, 3); }

    // Per-state looks. A state number outside 0 to 4 changes nothing; its getters answer 0,
    // colour 0 or "".
    void SetFontSizeByState(const ORVJSObject& owner, int state, int size);
    int GetFontSizeByState(const ORVJSObject& owner, int state) const;
    void SetFontColorByState(const ORVJSObject& owner, int state, const Color& color);
    Color GetFontColorByState(const ORVJSObject& owner, int state) const;
    void SetFontFamilyByState(const ORVJSObject& owner, int state, const StrWrapper& family);
    StrWrapper GetFontFamilyByState(const ORVJSObject& owner, int state) const;
    void SetFontHorAlignStrByState(const ORVJSObject& owner, int state, const StrWrapper& align);
    void SetFontVerAlignStrByState(const ORVJSObject& owner, int state, const StrWrapper& align);
    void SetFontHorOffsetByState(const ORVJSObject& owner, int state, int offset);
    void SetFontVerOffsetByState(const ORVJSObject& owner, int state, int offset);
    void SetBorderColorByState(const ORVJSObject& owner, int state, const Color& color);
    Color GetBorderColorByState(const ORVJSObject& owner, int state) const;
    void SetBorderSizeByState(const ORVJSObject& owner, int state, int size);
    int GetBorderSizeByState(const ORVJSObject& owner, int state) const;
    // The border's line type (LINETYPE: 0 solid, 1 dash, 2 dot).
    void SetBorderTypeByState(const ORVJSObject& owner, int state, int lineType);
    int GetBorderTypeByState(const ORVJSObject& owner, int state) const;
    void SetBorderVisible(const ORVJSObject& owner, bool visible);
    void SetFocusFontColor(const ORVJSObject& owner, const Color& color);
    void SetFocusFontSize(const ORVJSObject& owner, int size);
    void SetDrawColor(const ORVJSObject& owner, bool drawColor);

    // Modes. Number-only: digits and one sign at the front; password: each character is drawn as
    // the first character of the encrypt text ("*" when empty), copy and cut do nothing; a
    // length limit above 0 in code points; read-only: the text changes only through SetText.
    void SetIsNum(const ORVJSObject& owner, bool isNum);
    bool IsNum(const ORVJSObject& owner) const;
    void SetReadOnly(const ORVJSObject& owner, bool readOnly);
    bool IsReadOnly(const ORVJSObject& owner) const;
    void SetPassword(const ORVJSObject& owner, bool password);
    void SetEncryptChar(const ORVJSObject& owner, const StrWrapper& mask);
    void SetLimitLen(const ORVJSObject& owner, int limit);
    // Stored and read back only.
    void SetUpperLimit(const ORVJSObject& owner, int limit);
    int GetUpperLimit(const ORVJSObject& owner) const;
    void SetLowerLimit(const ORVJSObject& owner, int limit);
    int GetLowerLimit(const ORVJSObject& owner) const;

    // Text. SetText is never filtered or cut and raises nothing; GetText never gives the default
    // text.
    void SetShowDefaultText(const ORVJSObject& owner, bool show);
    void SetDefaultText(const ORVJSObject& owner, const StrWrapper& text);
    void SetText(const ORVJSObject& owner, const StrWrapper& text);
    StrWrapper GetText(const ORVJSObject& owner) const;
    // The engine's edit object as a value, for CJsCppAPIs::GetEditText.
    CORVValue GetEditORVObj(const ORVJSObject& owner) const;
    // Focuses this graphic and its control.
    void SetFocus(const ORVJSObject& owner);
};

class ORV_ENGINE_API CGifGraphic : public CGraphicBase {
public:
    CGifGraphic() { m_nKind = 4; }
    explicit CGifGraphic(const CBase& other) { Rebind(other, 4); }

    // Gif mode (true) plays the GIF file's frames; picture mode (false) cuts the picture into a
    // strip of frames xOffset pixels wide (or, with no xOffset, plays the picture's own frames).
    bool IsGif(const ORVJSObject& owner) const;
    void SetIsGif(const ORVJSObject& owner, bool isGif);
    // The frame shown, counted from 0; a position past the last frame wraps.
    int GetFramePos(const ORVJSObject& owner) const;
    void SetFramePos(const ORVJSObject& owner, int frame);
    // The graphic's timer on the engine clock: while it runs, the graphic steps one frame per
    // timeInterval ms shown. Starting counts the interval from now; a new graphic is stopped.
    void StartTimer(const ORVJSObject& owner);
    void ClearTimer(const ORVJSObject& owner);
    // True (the default): after the last frame the timer goes on from the first; false: it stops
    // on the last frame.
    void SetLoopUpdateFramePos(const ORVJSObject& owner, bool loop);
    bool IsLoopUpdateFramePos(const ORVJSObject& owner) const;
};

class ORV_ENGINE_API CImageGraphic : public CGraphicBase {
public:
    CImageGraphic() { m_nKind = 5; }
    explicit CImageGraphic(const CBase& other) { Rebind(other, 5); }

    // A picture path, or a packed picture text ("path;nine-split;repeat;source;mode").
    void SetPicturePath(const ORVJSObject& owner, const StrWrapper& path);
    StrWrapper GetPicturePath(const ORVJSObject& owner) const;
    // Source rectangle "x1 y1 x2 y2" ("0 0 0 0": the whole picture).
    void SetRectSoureData(const ORVJSObject& owner, const StrWrapper& source);
    // Nine-split margins "left top right bottom".
    void SetNineSplitData(const ORVJSObject& owner, const StrWrapper& margins);
};

class ORV_ENGINE_API CTextGraphic : public CGraphicBase {
public:
    CTextGraphic() { m_nKind = 7; }
    explicit CTextGraphic(const CBase& other) { Rebind(other, 7); }
    // Takes the value's object; the value is consumed.
    explicit CTextGraphic(CORVValue value) {
        m_handle = value.AsObject();
        m_nKind = 7;
    }

    void SetText(const ORVJSObject& owner, const StrWrapper& text);
    StrWrapper GetText(const ORVJSObject& owner) const;
    // The whole packed text style ("text;family;size;colour;...").
    void SetStyle(const ORVJSObject& owner, const StrWrapper& style);
    StrWrapper GetStyle(const ORVJSObject& owner) const;
    void SetFontFamily(const ORVJSObject& owner, const StrWrapper& family);
    StrWrapper GetFontFamily(const ORVJSObject& owner) const;
    void SetFontSize(const ORVJSObject& owner, int size);
    int GetFontSize(const ORVJSObject& owner) const;
    void SetFontColor(const ORVJSObject& owner, const Color& color);
    // The graphic's own colour record (valid while the graphic exists), or null.
    const Color* GetFontColor(const ORVJSObject& owner) const;
    void SetFontColorStr(const ORVJSObject& owner, const StrWrapper& color);
    StrWrapper GetFontColorStr(const ORVJSObject& owner) const;
    // Alignments by number: 0 near, 1 centre, 2 far.
    void SetHorAlign(const ORVJSObject& owner, int align);
    void SetVerAlign(const ORVJSObject& owner, int align);
    // Alignments by the words of the packed text style: "left", "center", "right" and "top",
    // "middle", "bottom" (read as the template reads them).
    void SetHorAlign(const ORVJSObject& owner, const StrWrapper& align);
    void SetVerAlign(const ORVJSObject& owner, const StrWrapper& align);
    StrWrapper GetHorAlign(const ORVJSObject& owner) const;
    StrWrapper GetVerAlign(const ORVJSObject& owner) const;
    void SetHorOffset(const ORVJSObject& owner, int offset);
    void SetVerOffset(const ORVJSObject& owner, int offset);
    void SetMultiLine(const ORVJSObject& owner, bool multiLine);
    bool IsMultiLine(const ORVJSObject& owner) const;
    void SetUnderline(const ORVJSObject& owner, bool underline);
    bool IsUnderline(const ORVJSObject& owner) const;
    void SetItalic(const ORVJSObject& owner, bool italic);
    bool IsItalic(const ORVJSObject& owner) const;
    void SetBold(const ORVJSObject& owner, bool bold);
    bool IsBold(const ORVJSObject& owner) const;
    // Hyperlink attributes; a click on a hyperlink text with useShellExecute opens the URL.
    void SetHyperlink(const ORVJSObject& owner, bool hyperlink);
    bool IsHyperlink(const ORVJSObject& owner) const;
    void SetURL(const ORVJSObject& owner, const StrWrapper& url);
    StrWrapper GetURL(const ORVJSObject& owner) const;
    void SetUseShellExcute(const ORVJSObject& owner, bool use);
    bool GetUseShellExcute(const ORVJSObject& owner) const;
    // Omit: a text too long for its area ends with an ellipsis (the style's last field).
    void SetOmit(const ORVJSObject& owner, bool omit);
    bool IsOmit(const ORVJSObject& owner) const;
};

// A graphic that shows a bitmap handed in from outside (a browser window's page), or, while it
// has none, its background: the colour when it draws with colour, else its picture.
class ORV_ENGINE_API CWormholeGraphic : public CGraphicBase {
public:
    CWormholeGraphic() { m_nKind = 6; }
    explicit CWormholeGraphic(const CBase& other) { Rebind(other, 6); }
    // A wrapper of the graphic that handle names (not owned).
    explicit CWormholeGraphic(const ORVJSObject& handle) {
        m_handle = handle;
        m_nKind = 6;
    }

    // The browser library's memory device context (its WEQMemDC record: width, height, stride,
    // a reserved field, the bits): the graphic keeps a copy of its bitmap. Null drops the bitmap.
    void SetMemDC(const ORVJSObject& owner, const void* memDC);
    // The bitmap's bits: null drops the bitmap (the background shows again); the pixels
    // themselves come with the device context.
    void SetBitmapData(const ORVJSObject& owner, const void* bits);
    bool IsBackDrawColor(const ORVJSObject& owner) const;
    void SetBackDrawColor(const ORVJSObject& owner, bool drawColor);
    // The background colour record (valid while the graphic exists), or null when it has none.
    const Color* GetBgColor(const ORVJSObject& owner) const;
    StrWrapper GetBackImage(const ORVJSObject& owner) const;
    void SetBackImage(const ORVJSObject& owner, const StrWrapper& path);
};

// The engine object behind a skin window, as the browser library's binding needs it: the
// native window it draws into and the library's window procedure and client handler for it.
// The engine keeps one per skin window for the window's lifetime.
class ORV_ENGINE_API CORVWindowBase {
public:
    void* GetHWND() const;
    void SetWEQWindowProc(void* procedure);
    void* GetWEQWindowProc() const;
    void SetWEQClientHandler(void* handler);
    void* GetWEQClientHandler() const;

protected:
    CORVWindowBase() = default;
    ~CORVWindowBase() = default;
    CORVWindowBase(const CORVWindowBase&) = delete;
    CORVWindowBase& operator=(const CORVWindowBase&) = delete;
};

// A skin window.
class ORV_ENGINE_API CORVWindow : public CObjectBase {
public:
    CORVWindow() = default;
    explicit CORVWindow(const ORVJSObject& handle) : CObjectBase(handle) {}
    CORVWindow(const CORVWindow& other) : CObjectBase(other) {}

    int GetSkinId() const;
    // The window's base object; null for a window that is gone.
    CORVWindowBase* GetWindowBase() const;
    // The named control of the window's form; a control with a null handle when there is none.
    CCtrlBase GetCtrlByName(const StrWrapper& name) const;
};

class ORV_ENGINE_API CCtrlBase : public CObjectBase {
public:
    CCtrlBase() : m_pHandle(&m_handle) { m_nKind = 16; }
    explicit CCtrlBase(const ORVJSObject& handle) : CObjectBase(handle), m_pHandle(&m_handle) {
        m_nKind = 16;
    }
    CCtrlBase(const CCtrlBase& other) : CObjectBase(other), m_pHandle(&m_handle) { m_nKind = 16; }
    CCtrlBase& operator=(const CCtrlBase& other) {
        if (this != &other) m_handle = other.m_handle;
        return *this;
    }
    ~CCtrlBase() override = default;

    // Identity and geometry.
    StrWrapper GetType() const;
    int GetWidth() const;
    void SetWidth(int width);
    int GetHeight() const;
    void SetHeight(int height);
    int GetX() const;
    void SetX(int x);
    int GetY() const;
    void SetY(int y);
    int GetMaxWidth() const;
    void SetMaxWidth(int width);
    int GetMaxHeight() const;
    void SetMaxHeight(int height);
    int GetMinWidth() const;
    void SetMinWidth(int width);
    int GetMinHeight() const;
    void SetMinHeight(int height);
    CRelativeLayout* GetLayout() const;
    void SetLayout(CRelativeLayout* layout);
    void SetReLayout(const ORVReLayout& layout);
    bool IsLayoutChanged() const;

    // State.
    void SetVisible(bool visible);
    bool IsVisible() const;
    void SetDisabled(bool disabled);
    bool IsDisabled() const;
    void SetTooltip(const StrWrapper& tooltip);
    StrWrapper GetTooltip() const;
    void SetDisposeMouse(bool dispose);
    bool DisposeMouse() const;
    void SetNeedDraw(bool needDraw);
    void SetCurCursor(const StrWrapper& cursor);
    // The engine's own release and leave handling of the control: its press, drag and hover end
    // (mouseUp also releases its capture). No script is called.
    void mouseUp(int x, int y);
    void mouseMoveOut(int x, int y);
    // A flag the control keeps while it drags; the engine clears it at the next left release.
    void SetDragMoving(bool moving);
    bool IsDragMoving() const;

    // Properties (template properties, or stored values for properties not in the template).
    // Setting one applies it wherever the template refers to it and, with callSetter, calls its
    // setFun.
    void SetPropValue(const StrWrapper& name, const CORVValue& value, bool callSetter);
    CORVValue GetPropValue(const StrWrapper& name) const;
    // The stored values of all properties, in template order; each carries its design field
    // (data type, setFun, title) and its template default (GetPropsRef()->GetTemplateVar()).
    std::vector<CORVValueEx*> GetAllProps();
    // The control's value state by name ("Unchecked", "Checked", ...); areas without a value state
    // of their own draw it.
    void SetCurValueState(const StrWrapper& valueState);
    StrWrapper GetCurValueState() const;
    StrWrapper GetCurCursor() const;
    // Runs the completion of the control (once).
    void FinishCreate();

    // Areas and graphics.
    CArea GetArea(const StrWrapper& name, int areaType) const;
    CGraphicBase GetGraphicByAreaAndName(const StrWrapper& area, const StrWrapper& graphic,
                                         int uiState, int areaType) const;
    void RemoveChildArea(const CArea& area, int areaType);
    void SetCaptureArea(const CArea& area);
    void AddArea(const CArea& area);
    void RemoveArea(const CArea& area);
    StrWrapper GetUIStateNameByNumber(int state) const;
    StrWrapper GetValueStateNameByNumber(int state) const;
    StrWrapper GetTabUIStateNameByNumber(int state) const;
    StrWrapper GetAlignTypeByNumber(bool horizontal, int align) const;

    // Tree.
    CCtrlBase GetParent() const;
    void SetParent(const CCtrlBase& parent);
    ORVArray& GetChilds();
    CCtrlBase GetChildByIndex(int index) const;
    CCtrlBase GetChildByName(const StrWrapper& name) const;
    int GetChildCount() const;
    void AddChild(const CCtrlBase& child);
    bool RemoveChild(const CCtrlBase& child);
    bool RemoveChildByName(const StrWrapper& name);
    void RemoveAllChild();
    CCtrlBase GetControlBaseByName(const StrWrapper& name) const;
    CCtrlBase GetFirstControlBaseByType(const StrWrapper& type) const;
    CCtrlBase GetControlBaseByPt(int x, int y) const;
    CCtrlBase Clone(const StrWrapper& name, const CCtrlBase& parent, bool withChildren,
                    bool finishCreate);
    CCtrlBase CreateCtrlByType(const StrWrapper& type, const StrWrapper& name);
    CCtrlBase CreateCtrlByJsonStr(const StrWrapper& json, bool finishCreate);
    bool MoveTop();
    bool MoveBottom();
    bool MoveDown();
    bool MoveUp();
    int GetRootORVId() const;
    CORVWindow GetORVWindow() const;
    StrWrapper ToJsonStr() const;
    // Marked to be left out when the tree is saved (the engine saves no trees: always false).
    bool IsCancelSave() const;

    // Drawing and layout.
    void ReDraw();
    void ReSize(bool force);
    void ReDrawImmediately();

    // Events. Handler records are copied at registration.
    void SetMouseEvent(const CORVValue& handlerRecord);
    void SetKeyEvent(const CORVValue& handlerRecord);
    void SetCustomEvent(const CORVValue& handlerRecord);
    typedef void (*EventCallback)(void* context, int event, const ORVJSObject& sender, int a, int b);
    void SetMouseEvent_c(void* context, EventCallback callback);
    void SetCustomEvent_c(void* context, EventCallback callback);
    void DispatchMouseEvent(int type, int x, int y);
    void DispatchKeyEvent(int type, int key, int flags);
    void DispatchCustomEvent(int event, uint64_t a, uint64_t b, uint64_t c, uint64_t d);
    // An event that carries values (texts, colours, numbers), never addresses: host handlers
    // get the code, host callbacks the first two values when they are numbers (else
    // 0xFFFFFFFF), subscribers (sender, [event, values...]).
    void DispatchValueEvent(int event, const ORVArray& values);
    void DispatchORVEvent(int event, uint64_t a, uint64_t b, uint64_t c, uint64_t d);
    void DispatchORVEvent(int event, uint64_t a, uint64_t b, uint64_t c);
    void DispatchORVEvent(int event, uint64_t a, uint64_t b);
    void DispatchORVEvent(int event, uint64_t a);
    void DispatchORVEvent(int event);
    // A script function of this control's class as a value, or null.
    CORVValue GetFunctionHandle(const StrWrapper& name) const;
    // Subscribes function (a value from GetFunctionHandle of the listening control) to custom
    // event of this control; it is called as (sender, array of the values) with target bound.
    void SetEventHandle(int event, const CORVValue& function, bool add, const CORVValue& target);

protected:
    ORVJSObject* m_pHandle;
    ORVArray m_children;
    ORVArray m_scratch;
};

// While one lives, the layouts of controls that hold a live rectangle (GetRectObject), which run
// at each change otherwise, wait, and run once when the outermost one ends (or when a rectangle is
// read before): a method that changes many areas, a column added to every row, lays out once
// instead of once a row. Only for work that calls no host code meanwhile, which could read the
// live rectangles.
class ORV_ENGINE_API CLayoutBatch {
public:
    CLayoutBatch();
    ~CLayoutBatch();
    CLayoutBatch(const CLayoutBatch&) = delete;
    CLayoutBatch& operator=(const CLayoutBatch&) = delete;
};

// Engine resources that are not tied to one wrapper.
class ORV_ENGINE_API CORVRes {
public:
    // A new area named name for the control ctrl, under parent (the control itself or one of its
    // areas). The wrapper returned owns the area until it is added to the control.
    static CArea CreateArea(const ORVJSObject& ctrl, const StrWrapper& name, const ORVJSObject& parent);
    // The engine's test state: false unless a test sets it.
    static bool IsTestState();
};

}  // namespace ORV

#include "orv/Platform.h"
#include "orv/Render.h"

inline void ORV::CBase::ReleaseJSObject() {
    if (m_bOwned && m_handle.GetId() != 0) {
        GetPlatform()->ReleaseObject(ORVJSObject(m_handle));
        m_bOwned = false;
        m_handle.SetNull();
    }
}
