/*
 * Keeps a list of text, colour or picture items, shows one of them and lets the user pick another
 * from a popup list. Items, their kind flags and the popup's look are member variables of the
 * control, while the shown value lives in the template's graphics. ShowPopuList hands values,
 * look, place and size to the popup and registers a script function for its choice event; that
 * function stores the choice in a property and raises an event for each matching item. The item
 * stamp ties the popup's content to the list, so code that changes items must raise it.
 */
#include "lists/ComboBox.h"

#include <algorithm>
#include <cstdint>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "input/ScrollBar.h"
#include "lists/PopupList.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

// These objects are shared by all combo boxes and act as keys: the value belongs to the control
// passed to Get, Set or Find. For the lists, Get hands out a pointer to the stored list, so
// writing through it changes the control's state directly.
ORV::MemberVar<int> s_id, s_itemHeight, s_noScrollMaxCount, s_imageWidth, s_imageHeight, s_popupFontSize,
    s_popupFontHorValue, s_scrollThumbHeight, s_itemGap;
ORV::MemberVar<bool> s_popupVisible, s_textItem, s_colorItem, s_imageItem;
ORV::MemberVar<ORV::Color> s_popupItemColor;
ORV::MemberVar<ORV::StrWrapper> s_popupBgImg;
ORV::MemberVar<ORV::CCtrlBase> s_popupList;
ORV::MemberVar<StateColorList> s_popupItemColors;
ORV::MemberVar<ComboItemList> s_items;
// Counts write accesses to the items. ShowPopuList puts it into the PopupFill, by which the popup
// tells whether the values it holds are still current.
ORV::MemberVar<int64_t> s_itemsStamp;
PopupLookVars s_look;  // the part of the popup's look that the tab control keeps alike

}  // namespace

ORV::MemberVarList& CORVComboBox::MemberVars() {
    // For ItemHeight and NoScrollMaxCount, -1 means not set, and ShowPopuList then leaves the
    // popup's own handling alone. PopupItemColor and popupItemColor are two separate entries that
    // differ only in the first letter's case: a single colour and a list by UI state, of which
    // Look passes on the list.
    static ORV::MemberVarList vars{
        {"Id", s_id, 1},
        {"ItemHeight", s_itemHeight, -1},
        {"NoScrollMaxCount", s_noScrollMaxCount, -1},
        {"ImageWidth", s_imageWidth, -1},
        {"ImageHeight", s_imageHeight, -1},
        {"PopupFontSize", s_popupFontSize, 12},
        {"PopupFontHorValue", s_popupFontHorValue, 0},
        {"ScrollDownBtnWidth", s_look.downButtonWidth, -1},
        {"ScrollDownBtnHeight", s_look.downButtonHeight, -1},
        {"ScrollUpBtnWidth", s_look.upButtonWidth, -1},
        {"ScrollUpBtnHeight", s_look.upButtonHeight, -1},
        {"ScrollThumbWidth", s_look.thumbWidth, -1},
        {"ScrollThumbHeight", s_scrollThumbHeight, -1},
        {"PopupVisible", s_popupVisible, false},
        {"TextItem", s_textItem, false},
        {"ColorItem", s_colorItem, false},
        {"ImageItem", s_imageItem, false},
        {"PopupItemDrawColor", s_look.itemDrawColor, false},
        {"PopupBackDrawColor", s_look.bgDrawColor, false},
        {"PopupFontColor", s_look.fontColor, ORV::Color(0, 0, 0, 255)},
        {"PopupItemColor", s_popupItemColor, ORV::Color(StrWrapper(""))},
        {"PopupBgColor", s_look.bgColor, ORV::Color(255, 255, 255, 255)},
        {"PopupBgImg", s_popupBgImg, ""},
        {"ScrollBgImgPath", s_look.scrollBgPath, ""},
        {"ScrollBgImgSrc", s_look.scrollBgSource, ""},
        {"ScrollBgImgNineData", s_look.scrollBgNine, ""},
        {"PopupFontHorAlign", s_look.fontHorAlign, 0},
        {"popupList", s_popupList},
        {"popupItemColor", s_popupItemColors},
        {"vecThumbImg", s_look.thumbImages},
        {"vecUpBtnImg", s_look.upButtonImages},
        {"vecDownBtnImg", s_look.downButtonImages},
        {"vecItems", s_items},
        {"itemsStamp", s_itemsStamp, 0},
        {"ItemGap", s_itemGap, 0},
    };
    return vars;
}

#define ORV_KC_CLASS CORVComboBox

namespace {

const ORV::MemberVarList& s_comboBoxVars = CORVComboBox::MemberVars();

const ORV::ScriptTable<CORVComboBox> s_comboBoxScripts{ORV_KC_COMBOBOX_METHODS(ORV_KC_SCRIPT)};

// GetSelectItem's answer for no match. It is also what -1 becomes when converted to 64 unsigned
// bits, so callers must test for it before using the result as an index.
constexpr uint64_t kNone = UINT64_MAX;

StrWrapper Text(const std::string& text) { return StrWrapper(text); }
std::string Std(const StrWrapper& text) { return text.ToStdString(); }

// Writes the entry at UI state position state (0 to 6), growing the list to hold it.
template <class List, class Entry>
void StoreAtState(List& list, int state, Entry entry) {
    // A state outside the range is ignored. Writing state 3 into an empty list resizes it to 4 and
    // leaves entries 0 to 2 default-made; a later write to state 1 replaces just that entry.
    if (state < 0 || state >= CORVComboBox::kStateCount) return;
    if (list.size() <= static_cast<size_t>(state)) list.resize(state + 1);
    list[state] = std::move(entry);
}

}  // namespace

CORVComboBox& CORVComboBox::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVComboBox::~CORVComboBox() = default;

StrWrapper CORVComboBox::GetTypeName() { return StrWrapper("ORVComboBox"); }
int CORVComboBox::GetPreStyleType() { return 14; }

// ---- member variables ----

// Whoever takes the list to write may change it: the popup's fill of it is out of date.
ComboItemList* CORVComboBox::MemberVar_Items() {
    // The stamp changes at this call and not when the list is written, so take the pointer anew
    // for each change instead of keeping it. Code that only reads uses s_items.Find, which leaves
    // the stamp alone and may give null.
    NoteItemsChanged();
    return s_items.Get(*this);
}

void CORVComboBox::NoteItemsChanged() {
    s_itemsStamp.Set(*this, s_itemsStamp.Get(*this) + 1);
}
StateColorList* CORVComboBox::MemberVar_PopupItemColors() {
    return s_popupItemColors.Get(*this);
}
ScrollImageList* CORVComboBox::MemberVar_ThumbImages() {
    return s_look.thumbImages.Get(*this);
}
ScrollImageList* CORVComboBox::MemberVar_UpBtnImages() {
    return s_look.upButtonImages.Get(*this);
}
ScrollImageList* CORVComboBox::MemberVar_DownBtnImages() {
    return s_look.downButtonImages.Get(*this);
}
ORV::CCtrlBase* CORVComboBox::MemberVar_PopupList() {
    return s_popupList.Get(*this);
}

// The text comes first and the index second. A negative index is left out, so the handler then
// gets an array with one value.
void CORVComboBox::Raise(int event, const StrWrapper& text, int64_t index) {
    ORV::ORVArray values;
    values.push_back(CORVValue(text));
    if (index >= 0) values.push_back(CORVValue(static_cast<long>(index)));
    GetCtrlBase()->DispatchValueEvent(event, values);
}

// ---- items ----

void CORVComboBox::InsertItems(const ORV::ORVArray& values) {
    // The list is replaced, not extended: five old items and two new values leave two items, both
    // with empty data. Setting the text flag does not clear the colour or picture flag; where the
    // kinds are tested as alternatives, text wins over colour and colour over picture.
    s_textItem.Set(*this, true);
    ComboItemList& items = *MemberVar_Items();
    items.clear();
    // A negative count is raised to 0 first, because the cast to size_t would turn it into a huge
    // reservation.
    items.reserve(static_cast<size_t>(std::max(values.GetCount(), 0)));
    for (int i = 0; i < values.GetCount(); ++i) items.push_back({Std(values[i].AsString()), ORV::Color(), "", ""});
}

namespace {
void InsertAt(ComboItemList& items, int index, ComboBoxItem item) {
    // An index equal to the size still counts as inside and means the end. With three items, 1
    // inserts before the second, while 3, 9 and -1 all append.
    const bool inside = index >= 0 && static_cast<size_t>(index) <= items.size();
    items.insert(inside ? items.begin() + index : items.end(), std::move(item));
}
}  // namespace

// The braces fill a ComboBoxItem in the order text, colour, picture, data. Each insert method
// fills its own kind's field and the data and leaves the other fields empty, so the fields must
// match that order.
void CORVComboBox::InsertItem(int index, const StrWrapper& text, const StrWrapper& data) {
    s_textItem.Set(*this, true);
    InsertAt(*MemberVar_Items(), index, {Std(text), ORV::Color(), "", Std(data)});
}

void CORVComboBox::InsertColorItem(int index, const ORV::Color& color, const StrWrapper& data) {
    s_colorItem.Set(*this, true);
    InsertAt(*MemberVar_Items(), index, {"", color, "", Std(data)});
}

void CORVComboBox::InsertImageItem(int index, const StrWrapper& image, const StrWrapper& data) {
    s_imageItem.Set(*this, true);
    InsertAt(*MemberVar_Items(), index, {"", ORV::Color(), Std(image), Std(data)});
}

void CORVComboBox::AppendItem(const StrWrapper& text, const StrWrapper& data) {
    s_textItem.Set(*this, true);
    MemberVar_Items()->push_back({Std(text), ORV::Color(), "", Std(data)});
}

// Only the list is emptied. The kind flags and the shown value stay, so the control goes on
// displaying its last choice.
void CORVComboBox::RemoveAllItems() {
    NoteItemsChanged();
    if (ComboItemList* items = s_items.Find(*this)) items->clear();
}

// Removes by value, not by position: with items a, b, a and "a" shown, both a's go and b becomes
// the shown text. The kinds are handled one after another, so with several flags set a later pass
// works on what the earlier ones left. The new shown value is set directly and raises no event.
void CORVComboBox::RemoveSelectedItems() {
    NoteItemsChanged();
    ComboItemList* items = s_items.Find(*this);
    if (!items) return;
    auto removeIf = [&](auto equal) { std::erase_if(*items, equal); };
    if (s_textItem.Get(*this)) {
        const std::string shown = Std(GetSelectedText());
        if (!shown.empty()) {
            removeIf([&](const ComboBoxItem& item) { return item.text == shown; });
            // The first remaining item becomes the shown one. The test for an empty list must come
            // before front(), which is undefined on an empty vector.
            SetSelectedText(Text(items->empty() ? std::string() : items->front().text));
        }
    }
    if (s_colorItem.Get(*this)) {
        const ORV::Color shown = GetSelectedColor();
        removeIf([&](const ComboBoxItem& item) { return item.color == shown; });
        // When the last item is gone the colour graphic keeps its colour, whereas text and picture
        // are set to empty.
        if (!items->empty()) SetSelectedColor(items->front().color);
    }
    if (s_imageItem.Get(*this)) {
        const std::string shown = Std(GetSelectedImage());
        if (!shown.empty()) {
            removeIf([&](const ComboBoxItem& item) { return item.image == shown; });
            SetSelectedImage(Text(items->empty() ? std::string() : items->front().image));
        }
    }
}

// Counts the items held here, not the rows the popup has made; a list that does not exist yet
// counts as 0.
uint64_t CORVComboBox::GetPopupCount() {
    const ComboItemList* items = s_items.Find(*this);
    return items ? items->size() : 0;
}

// An index outside the list changes nothing, but fetching the list has already raised the stamp,
// so the next opening fills the popup again.
void CORVComboBox::SetItemData(int index, const StrWrapper& data) {
    ComboItemList& items = *MemberVar_Items();
    if (index >= 0 && static_cast<size_t>(index) < items.size()) items[index].data = Std(data);
}

StrWrapper CORVComboBox::GetItemData(int index) {
    const ComboItemList* items = s_items.Find(*this);
    if (!items || index < 0 || static_cast<size_t>(index) >= items->size()) return StrWrapper("");
    return Text((*items)[index].data);
}

// ---- the shown value ----

void CORVComboBox::SetSelectedText(const StrWrapper& text) {
    // The graphic of the normal state is the store for the shown text: GetSelectedText reads it
    // back, and GetSelectItem and RemoveSelectedItems work from it, as no selected index is kept.
    // The property "sText" is not written here.
    ORV::GraphicOf<ORV::CTextGraphic>(*this, "Text", "SelText", ORV::UISTATE_NORMAL).SetText(m_handle, text);
}
StrWrapper CORVComboBox::GetSelectedText() {
    return ORV::GraphicOf<ORV::CTextGraphic>(*this, "Text", "SelText", ORV::UISTATE_NORMAL).GetText(m_handle);
}
void CORVComboBox::SetSelectedColor(const ORV::Color& color) {
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "Color", "itemColor", ORV::UISTATE_NORMAL).SetColor(m_handle, color);
}
ORV::Color CORVComboBox::GetSelectedColor() {
    return ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "Color", "itemColor", ORV::UISTATE_NORMAL).GetColor(m_handle);
}
void CORVComboBox::SetSelectedImage(const StrWrapper& path) {
    ORV::GraphicOf<ORV::CImageGraphic>(*this, "Image", "itemImage", ORV::UISTATE_NORMAL).SetPicturePath(m_handle, path);
}
StrWrapper CORVComboBox::GetSelectedImage() {
    return ORV::GraphicOf<ORV::CImageGraphic>(*this, "Image", "itemImage", ORV::UISTATE_NORMAL).GetPicturePath(m_handle);
}

// An index outside the list does nothing and raises no event. Otherwise the event carries the
// item's data even when that is empty, unlike RaiseChosen, which falls back to the chosen value.
void CORVComboBox::SetSelectItem(int index) {
    const ComboItemList* items = s_items.Find(*this);
    if (!items || index < 0 || static_cast<size_t>(index) >= items->size()) return;
    // Copied because the setters and the event handler run outside code that may change the list,
    // after which a reference into it would dangle.
    const ComboBoxItem item = (*items)[index];
    if (s_textItem.Get(*this))
        SetSelectedText(Text(item.text));
    else if (s_colorItem.Get(*this))
        SetSelectedColor(item.color);
    else if (s_imageItem.Get(*this))
        SetSelectedImage(Text(item.image));
    Raise(kChosenEvent, Text(item.data), index);
}

// Searches for the shown value and returns the last position that holds it: with items a, b, a and
// "a" shown the answer is 2. Two equal items therefore cannot be told apart by this result.
uint64_t CORVComboBox::GetSelectItem() {
    const ComboItemList* items = s_items.Find(*this);
    if (!items) return kNone;
    auto lastWhere = [&](auto equal) {
        // The decrement sits in the condition so that the unsigned counter reaches 0 safely. For
        // three items the body runs with 2, 1 and 0.
        for (size_t k = items->size(); k-- > 0;)
            if (equal((*items)[k])) return static_cast<uint64_t>(k);
        return kNone;
    };
    if (s_textItem.Get(*this)) {
        const std::string shown = Std(GetSelectedText());
        return lastWhere([&](const ComboBoxItem& item) { return item.text == shown; });
    }
    if (s_colorItem.Get(*this)) {
        const ORV::Color shown = GetSelectedColor();
        return lastWhere([&](const ComboBoxItem& item) { return item.color == shown; });
    }
    if (s_imageItem.Get(*this)) {
        const std::string shown = Std(GetSelectedImage());
        return lastWhere([&](const ComboBoxItem& item) { return item.image == shown; });
    }
    return kNone;
}

// ---- choices from the popup ----

// Every item equal to the choice raises 96, in list order. The matching items are noted first
// (a handler of 96 may change the list), so a long list is read once and copied not at all.
template <class Matches>
void CORVComboBox::RaiseChosen(const StrWrapper& chosen, Matches matches) {
    const ComboItemList* list = s_items.Find(*this);
    if (!list) return;
    std::vector<std::pair<size_t, std::string>> found;  // position, data
    for (size_t k = 0; k < list->size(); ++k)
        if (matches((*list)[k])) found.emplace_back(k, (*list)[k].data);
    // Positions are those from before the first event. If "b" stands at 1 without data and at 3
    // with data "x", the events carry "b" and 1, then "x" and 3.
    for (const auto& [k, data] : found)
        Raise(kChosenEvent, data.empty() ? chosen : Text(data), static_cast<int64_t>(k));
}

// Element 1 is the chosen value itself (a text or a colour); a shorter array chooses nothing.
void CORVComboBox::SetComboText(ORV::CCtrlBase, const ORV::ORVArray& values) {
    // ShowPopuList registers this function by the string "SetComboText", so renaming it means
    // changing that string and the method list as well. The same holds for the colour and picture
    // versions below.
    if (values.GetCount() < 2) return;
    const StrWrapper text = values[1].AsString();
    // The bare text replaces whatever the property held, and EditGotFocusEvent starts the next
    // edit from it. It is stored before the events are raised, so their handlers already find the
    // new choice.
    SetProp("sText", text);
    ORV::GraphicOf<ORV::CTextGraphic>(*this, "Text", "SelText", ORV::UISTATE_NORMAL).SetVisible(m_handle, true);
    // An edit still open is closed without applying its text: EditLoseFocusEvent returns early for
    // a hidden edit, so the typed text cannot overwrite the choice.
    ORV::GraphicOf<ORV::CEditGraphic>(*this, "Text", "SelEdit", ORV::UISTATE_NORMAL).SetVisible(m_handle, false);
    const std::string wanted = Std(text);
    RaiseChosen(text, [&](const ComboBoxItem& item) { return item.text == wanted; });
    ReDraw();
}

void CORVComboBox::SetComboColor(ORV::CCtrlBase, const ORV::ORVArray& values) {
    if (values.GetCount() < 2) return;
    const ORV::Color color = values[1].AsColor();
    SetProp("sColor", color);
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "Color", "itemColor", ORV::UISTATE_NORMAL).SetVisible(m_handle, true);
    // Items are compared as colours; the string form serves only as the event's text for an item
    // without data.
    RaiseChosen(color.ToString(), [&](const ComboBoxItem& item) { return item.color == color; });
}

void CORVComboBox::SetComboImage(ORV::CCtrlBase, const ORV::ORVArray& values) {
    if (values.GetCount() < 2) return;
    const StrWrapper path = values[1].AsString();
    SetProp("sImagePath", path);
    ORV::GraphicOf<ORV::CImageGraphic>(*this, "Image", "itemImage", ORV::UISTATE_NORMAL).SetVisible(m_handle, true);
    const std::string wanted = Std(path);
    RaiseChosen(path, [&](const ComboBoxItem& item) { return item.image == wanted; });
}

// ---- edit mode ----

bool CORVComboBox::EditModeOn() {
    // Both conditions are needed: a combo box with only colour or picture items never enters edit
    // mode, whatever the property says.
    return s_textItem.Get(*this) && PropBool("bEditVisible");
}

// The two properties are kept opposite, so exactly one of them is true after this call.
void CORVComboBox::SetUseEditMode(bool on) {
    SetProp("bEditVisible", on);
    SetProp("bTextVisible", !on);
}

void CORVComboBox::TextMouseDown(ORV::CArea area, int, int) {
    // In edit mode the text graphic gives way to the edit, which is made visible before it gets
    // the focus. EditGotFocusEvent supplies its starting text.
    if (EditModeOn()) {
        ORV::GraphicOf<ORV::CTextGraphic>(*this, "Text", "SelText", ORV::UISTATE_NORMAL).SetVisible(m_handle, false);
        auto edit = ORV::GraphicOf<ORV::CEditGraphic>(*this, "Text", "SelEdit", ORV::UISTATE_NORMAL);
        edit.SetVisible(m_handle, true);
        edit.SetFocus(m_handle);
    }
    // This applies in edit mode too: unless "bOnlyBtnPop" is set, a click on the text both starts
    // the edit and opens the popup.
    if (!PropBool("bOnlyBtnPop")) ShowPopuList(area);
}

// The edit starts from the shown text: the text field of "sText", which holds a packed text
// style until a choice or an edit replaces it by a bare text.
void CORVComboBox::EditGotFocusEvent() {
    if (!EditModeOn()) return;
    const std::string shown = ORV::FirstField(Std(PropText("sText")), ";");
    ORV::GraphicOf<ORV::CEditGraphic>(*this, "Text", "SelEdit", ORV::UISTATE_NORMAL).SetText(m_handle, Text(shown));
}

// Ends an edit for both EditLoseFocusEvent and EditReturn. The typed text goes to the graphic,
// which displays it, and to "sText", which the callers then send with their events, so this has to
// run before Raise.
void CORVComboBox::ApplyEditText() {
    ORV::GraphicOf<ORV::CTextGraphic>(*this, "Text", "SelText", ORV::UISTATE_NORMAL).SetVisible(m_handle, true);
    auto edit = ORV::GraphicOf<ORV::CEditGraphic>(*this, "Text", "SelEdit", ORV::UISTATE_NORMAL);
    edit.SetVisible(m_handle, false);
    const StrWrapper text = edit.GetText(m_handle);
    ORV::GraphicOf<ORV::CTextGraphic>(*this, "Text", "SelText", ORV::UISTATE_NORMAL).SetText(m_handle, text);
    SetProp("sText", text);
}

// Only an edit that is showing ends: hiding the edit (at Enter, or at a choice) takes its focus,
// and that loss is no second end of the same edit.
void CORVComboBox::EditLoseFocusEvent() {
    if (!EditModeOn()) return;
    if (!ORV::GraphicOf<ORV::CEditGraphic>(*this, "Text", "SelEdit", ORV::UISTATE_NORMAL).IsVisible(m_handle)) return;
    ApplyEditText();
    Raise(kEditLeftEvent, PropText("sText"));
}

void CORVComboBox::EditReturn() {
    // Once ApplyEditText has hidden the edit, the focus loss that follows is ignored by
    // EditLoseFocusEvent, so Enter raises only the return event.
    if (!EditModeOn()) return;
    ApplyEditText();
    Raise(kEditReturnEvent, PropText("sText"));
}

// ---- creation ----

void CORVComboBox::OnFinishCreate(ORV::CArea) {
    // In the test state the demo items take the place of "aComboData", which is then not read.
    if (ORV::CORVRes::IsTestState()) {
        CreateDemoData();
        return;
    }
    // The property may be one comma-separated text or an array: "Red,Green" and an array of those
    // two strings both give two items. A value of another type gives none.
    const CORVValue data = GetPropValue(StrWrapper("aComboData"));
    std::vector<std::string> texts;
    if (data.GetDataType() == CORVValue::DT_TEXT) {
        ORV::SplitString(Std(data.AsString()), ",", texts);
    } else if (const ORV::ORVArray* array = data.AsArray()) {
        for (int i = 0; i < array->GetCount(); ++i) texts.push_back(Std((*array)[i].AsString()));
    }
    // AppendItem also sets the text flag. Without any texts that flag stays as it was, and items
    // already in the list are kept.
    for (const std::string& text : texts) AppendItem(Text(text), StrWrapper(""));
}

void CORVComboBox::CreateDemoData() {
    ORV::ORVArray values;
    values.push_back(CORVValue("true"));
    values.push_back(CORVValue("false"));
    InsertItems(values);
}

// ---- the popup ----

void CORVComboBox::ShowPopuList(ORV::CArea) {
    // Name and id together identify the popup here and again when it is shown.
    const StrWrapper name = PropText("sPopListName");
    const int id = s_id.Get(*this);
    // The popup is kept in the member variable so that killFocusEvent and SetItemHeight can reach
    // it after this call.
    ORV::CCtrlBase* held = s_popupList.Get(*this);
    *held = ORV::CJsCppAPIs::CreatePopListFor(name, id, m_handle);
    const ORV::ORVJSObject popupHandle = held->GetJSObject();
    ORV::WithSibling<CORVPopupList>(popupHandle, [&](CORVPopupList& popup) {
        popup.SetPopupListName(name);
        popup.SetPopupListID(id);
        if (const int height = s_itemHeight.Get(*this); height != -1) popup.SetItemHeight(height);

        // The handler and the kind number are chosen together from the first flag that is set. The
        // number steers PopupValues and is part of the fill, so switching from text to colour
        // items counts as new content.
        const char* handler = nullptr;
        int kind = 0;
        if (s_textItem.Get(*this)) {
            popup.SetTextItem();
            handler = "SetComboText";
            kind = 1;
        } else if (s_colorItem.Get(*this)) {
            popup.SetColorItem();
            handler = "SetComboColor";
            kind = 2;
        } else if (s_imageItem.Get(*this)) {
            popup.SetImageItem();
            handler = "SetComboImage";
            kind = 3;
        }
        // The popup keeps the values it was given and makes rows only for those in view; while
        // it still holds this combo box's items as they are, a reopening only scrolls it back.
        const PopupFill fill{m_handle, static_cast<uint64_t>(s_itemsStamp.Get(*this)), kind};
        // An insert that raises the stamp from 4 to 5 makes the next opening pass the values
        // again; with the stamp, kind and control unchanged they are not even built. Changes of
        // look do not raise the stamp, which is why the look is applied below at every opening.
        if (popup.HoldsFill(fill))
            popup.ScrollToTop();
        else
            popup.ShowValuesOnDemand(PopupValues(kind), fill);
        // Without any kind flag there is no handler to register and PopupValues returns nothing,
        // but the popup is still shown.
        if (handler) {
            ORV::CCtrlBase(popupHandle)
                .SetEventHandle(CORVPopupList::kChoiceEvent, GetCtrlBase()->GetFunctionHandle(StrWrapper(handler)), true,
                                CORVValue(m_handle));
        }
        // The look carries the item gap and the picture rows' size, so it is applied before the
        // popup is asked for its height.
        const PopupLook look = Look();
        look.ApplyTo(popup);

        const ORV::CArea bg = GetArea(StrWrapper("BgArea"), ORV::AREA_CTRL);
        // The popup opens along the lower edge of the background: a top of 50 and a height of 30
        // give 80 inside the window. The sum is made in 64 bits so that it cannot overflow before
        // the conversion to a screen point.
        const ORV::Rect r = bg.GetRect(bg.GetJSObject());
        const ORV::Point at =
            PopupScreenPoint(ORV::CJsCppAPIs::GetWindowRect(m_handle), r.left, int64_t(r.top) + r.GetHeight());
        // The height has three sources in rising priority: the popup's preferred height,
        // "PopupHeight" when automatic height is off, and the no-scroll height when a maximum
        // count is set. The count has to be given to the popup before that last height is read.
        uint64_t height = popup.GetPreferenceHeight();
        if (!PropBool("AutoSizePopupHeight"))
            height = PropUInt64("PopupHeight");
        if (const int count = s_noScrollMaxCount.Get(*this); count != -1) {
            popup.SetNoScrollMaxCount(count);
            height = popup.GetPreferenceNoScrollHeight();
        }
        const int width = PropBool("AutoSizePopupWidth")
                              ? r.GetWidth()
                              : PropInt("PopupWidth");
        ORV::CJsCppAPIs::ShowPopList(ORV::CCtrlBase(popupHandle), name, at.x, at.y, width, static_cast<int>(height), id);
        s_popupVisible.Set(*this, true);

        // The scroll bar is a control of its own, so the same look is applied to it separately.
        const ORV::CCtrlBase bar = popup.GetVerScrollBar();
        ORV::WithSibling<CORVScrollBar>(bar.GetJSObject(), [&](CORVScrollBar& scrollBar) { look.ApplyTo(scrollBar); });
    });
}

// The items as the popup shows them, of the kind chosen (1 text, 2 colour, 3 picture); none for
// no kind.
std::vector<CORVValue> CORVComboBox::PopupValues(int kind) {
    // One value is made per item, in list order and including empty ones, so positions in the
    // popup match positions in the list.
    std::vector<CORVValue> values;
    const ComboItemList* items = s_items.Find(*this);
    if (!items || kind == 0) return values;
    values.reserve(items->size());
    for (const ComboBoxItem& item : *items) {
        if (kind == 1)
            values.emplace_back(item.text.c_str());
        else if (kind == 2)
            values.emplace_back(item.color);
        else
            values.emplace_back(item.image.c_str());
    }
    return values;
}

// The shared part, and what the combo box alone keeps: every text setting as it stands, the
// background picture, the picture rows' size, the thumb's height and the gap.
PopupLook CORVComboBox::Look() {
    // The result is a snapshot with its own copy of the colour list. Setters called later do not
    // alter it and take effect when the next opening reads the variables again.
    PopupLook look = s_look.Read(*this);
    look.fontSize = s_popupFontSize.Get(*this);
    look.fontHorOffset = s_popupFontHorValue.Get(*this);
    look.itemColors = *s_popupItemColors.Get(*this);
    look.bgImage = s_popupBgImg.Get(*this);
    look.imageWidth = s_imageWidth.Get(*this);
    look.imageHeight = s_imageHeight.Get(*this);
    look.thumbHeight = s_scrollThumbHeight.Get(*this);
    look.itemGap = s_itemGap.Get(*this);
    return look;
}

// The button opens the popup whatever "bOnlyBtnPop" says; that property only governs clicks on the
// text.
void CORVComboBox::PopUpBtnMouseUp(ORV::CArea area, int, int) { ShowPopuList(area); }

// The name is taken from the popup itself, since SetPopListName may have changed "sPopListName"
// after the opening. The popup stays in s_popupList, so later calls can still reach it.
void CORVComboBox::killFocusEvent() {
    const ORV::ORVJSObject popupHandle = s_popupList.Get(*this)->GetJSObject();
    const int id = s_id.Get(*this);
    ORV::WithSibling<CORVPopupList>(popupHandle, [&](CORVPopupList& popup) {
        ORV::CJsCppAPIs::HidePopupList(popupHandle, popup.GetName(), id);
    });
}

void CORVComboBox::SetPopListName(const StrWrapper& name) {
    SetProp("sPopListName", name);
}
void CORVComboBox::SetPopuListVisible(bool visible) { s_popupVisible.Set(*this, visible); }
void CORVComboBox::SetNoScrollMaxCount(int count) { s_noScrollMaxCount.Set(*this, count); }
// The step through int64_t keeps the sign, so the unset value -1 comes out as UINT64_MAX and not
// as a 32-bit number. GetItemGap converts in the same way.
uint64_t CORVComboBox::GetNoScrollMaxCount() {
    return static_cast<uint64_t>(static_cast<int64_t>(s_noScrollMaxCount.Get(*this)));
}

// Besides storing the height for later openings, this passes it to the current popup at once; the
// gap, font and colour setters below only store.
void CORVComboBox::SetItemHeight(int height) {
    s_itemHeight.Set(*this, height);
    ORV::WithSibling<CORVPopupList>(s_popupList.Get(*this)->GetJSObject(),
                              [&](CORVPopupList& popup) { popup.SetItemHeight(height); });
}

void CORVComboBox::SetItemGap(int gap) { s_itemGap.Set(*this, gap); }
uint64_t CORVComboBox::GetItemGap() { return static_cast<uint64_t>(static_cast<int64_t>(s_itemGap.Get(*this))); }

// This setter and its neighbours write member variables that Look collects, so a popup already on
// screen keeps its appearance until ShowPopuList runs again.
void CORVComboBox::SetPopupFontColor(const ORV::Color& color) { s_look.fontColor.Set(*this, color); }
void CORVComboBox::SetPopupFontSize(int size) { s_popupFontSize.Set(*this, size); }
void CORVComboBox::SetPopupFontHorAlign(Enum<ORV::ALIGNTYPE> align) {
    s_look.fontHorAlign.Set(*this, static_cast<int>(align));
}
void CORVComboBox::SetPopupFontHorValue(int value) { s_popupFontHorValue.Set(*this, value); }
void CORVComboBox::SetItemDrawColor(bool drawColor) { s_look.itemDrawColor.Set(*this, drawColor); }
void CORVComboBox::SetItemColor(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    StoreAtState(*s_popupItemColors.Get(*this), state, std::optional<ORV::Color>(color));
}
void CORVComboBox::SetPopupBgDrawColor(bool drawColor) { s_look.bgDrawColor.Set(*this, drawColor); }
void CORVComboBox::SetPopupBgColor(const ORV::Color& color) { s_look.bgColor.Set(*this, color); }
void CORVComboBox::SetPopupBgImg(const StrWrapper& picture) { s_popupBgImg.Set(*this, picture); }
// Height comes before width here and in SetPopupSize and SetShowImageSize, while the scroll part
// sizes take the width first. Both are ints, so the compiler does not catch a swap.
void CORVComboBox::SetImageItemSize(int height, int width) {
    s_imageHeight.Set(*this, height);
    s_imageWidth.Set(*this, width);
}
void CORVComboBox::SetPopupAutoSize(bool width, bool height) {
    SetProp("AutoSizePopupWidth", width);
    SetProp("AutoSizePopupHeight", height);
}
// Each size counts only while automatic sizing is off for that direction, and a maximum count set
// with SetNoScrollMaxCount still overrides the height.
void CORVComboBox::SetPopupSize(int height, int width) {
    SetProp("PopupHeight", height);
    SetProp("PopupWidth", width);
}
void CORVComboBox::SetScrollBgImgPath(const StrWrapper& path) { s_look.scrollBgPath.Set(*this, path); }
void CORVComboBox::SetScrollBgImgSrcNine(const StrWrapper& source, const StrWrapper& nine) {
    s_look.scrollBgSource.Set(*this, source);
    s_look.scrollBgNine.Set(*this, nine);
}
void CORVComboBox::SetScrollThumbImgPath(Enum<ORV::UISTATE> state, const StrWrapper& path, const StrWrapper& source,
                                         const StrWrapper& nine) {
    // Path, source and nine data form one entry per state, so each call replaces all three; an
    // empty argument overwrites the earlier string instead of keeping it.
    StoreAtState(*s_look.thumbImages.Get(*this), state, std::optional(ScrollPartImage{Std(path), Std(source), Std(nine)}));
}
void CORVComboBox::SetScrollUpBtnImgPath(Enum<ORV::UISTATE> state, const StrWrapper& path, const StrWrapper& source,
                                         const StrWrapper& nine) {
    StoreAtState(*s_look.upButtonImages.Get(*this), state, std::optional(ScrollPartImage{Std(path), Std(source), Std(nine)}));
}
void CORVComboBox::SetScrollDownBtnImgPath(Enum<ORV::UISTATE> state, const StrWrapper& path, const StrWrapper& source,
                                           const StrWrapper& nine) {
    StoreAtState(*s_look.downButtonImages.Get(*this), state, std::optional(ScrollPartImage{Std(path), Std(source), Std(nine)}));
}
// The width belongs to the look shared with the tab control and the height to the combo box alone;
// Look puts the two together again.
void CORVComboBox::SetScrollThumbSize(int width, int height) {
    s_look.thumbWidth.Set(*this, width);
    s_scrollThumbHeight.Set(*this, height);
}
void CORVComboBox::SetScrollUpBtnSize(int width, int height) {
    s_look.upButtonWidth.Set(*this, width);
    s_look.upButtonHeight.Set(*this, height);
}
void CORVComboBox::SetScrollDownBtnSize(int width, int height) {
    s_look.downButtonWidth.Set(*this, width);
    s_look.downButtonHeight.Set(*this, height);
}

// ---- appearance ----

void CORVComboBox::SetBackImage(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    ORV::GraphicOf<ORV::CImageGraphic>(*this, "BgArea", "bgImg", state).SetPicturePath(m_handle, path);
}
void CORVComboBox::SetBgImgPath(Enum<ORV::UISTATE> state, const StrWrapper& path) { SetBackImage(state, path); }
void CORVComboBox::SetBgFillColor(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "BgArea", "bgColor", state).SetColor(m_handle, color);
}

void CORVComboBox::SetBgBorderColor(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    auto border = ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "BgArea", "bgColor", state);
    border.SetBorderColor(m_handle, color);
    // The popup button is offset by the border's thickness so that it does not cover the border: a
    // size of 2 gives it 2 in both directions. SetBgBorderSize does not touch the button, so set
    // the size first and the colour afterwards.
    const int size = border.GetBorderSize(m_handle);
    if (CRelativeLayout* layout = ORV::AreaOf(*this, "PopupBtn").GetLayout(m_handle, true)) {
        layout->SetHorValue(size);
        layout->SetVerValue(size);
    }
    SetProp("iBottomHeight", size);
}

void CORVComboBox::SetBgBorderSize(Enum<ORV::UISTATE> state, int size) {
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "BgArea", "bgColor", state).SetBorderSize(m_handle, size);
}
void CORVComboBox::SetBgBorderType(Enum<ORV::UISTATE> state, int lineType) {
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "BgArea", "bgColor", state).SetBorderLineType(m_handle, lineType);
}
void CORVComboBox::ShowBgBorder(bool show) {
    const ORV::CArea bg = ORV::AreaOf(*this, "BgArea");
    // Goes over all the graphics named "bgColor", whereas the border setters above change the one
    // for the given state.
    for (const ORV::CGraphicBase& graphic : bg.GetGraphicsByName(m_handle, StrWrapper("bgColor")))
        ORV::CRectangleGraphic(graphic).SetUseRectangle(m_handle, StrWrapper(show ? "2" : "0"));
}
// The area stores whether it draws a colour, so this getter and its setter both invert the flag.
bool CORVComboBox::IsBgDrawImg() { return !ORV::AreaOf(*this, "BgArea").IsDrawColor(m_handle); }
void CORVComboBox::SetBgDrawImg(bool drawImage) { ORV::AreaOf(*this, "BgArea").SetDrawColor(m_handle, !drawImage); }
void CORVComboBox::SetPopBtnImg(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    ORV::GraphicOf<ORV::CImageGraphic>(*this, "PopupBtn", "popBtnImg", state).SetPicturePath(m_handle, path);
}
// Differs from SetPopBtnImg in also overwriting the source rectangle, so one that was set for the
// previous picture does not carry over to the new one.
void CORVComboBox::SetPopupBtnImage(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    auto picture = ORV::GraphicOf<ORV::CImageGraphic>(*this, "PopupBtn", "popBtnImg", state);
    picture.SetRectSoureData(m_handle, StrWrapper("0 0 0 0"));
    picture.SetPicturePath(m_handle, path);
}

void CORVComboBox::SetFontColor(const ORV::Color& color) {
    // The colour goes to each graphic named "SelText", so the text looks the same in the states
    // they stand for; size and alignment below work alike.
    for (const ORV::CGraphicBase& g : ORV::AreaOf(*this, "Text").GetGraphicsByName(m_handle, StrWrapper("SelText")))
        ORV::CTextGraphic(g).SetFontColor(m_handle, color);
}
void CORVComboBox::SetFontSize(int size) {
    for (const ORV::CGraphicBase& g : ORV::AreaOf(*this, "Text").GetGraphicsByName(m_handle, StrWrapper("SelText")))
        ORV::CTextGraphic(g).SetFontSize(m_handle, size);
}
void CORVComboBox::SetFontHorAlign(Enum<ORV::ALIGNTYPE> align) {
    const StrWrapper name = GetAlignTypeByNumber(true, align);
    for (const ORV::CGraphicBase& g : ORV::AreaOf(*this, "Text").GetGraphicsByName(m_handle, StrWrapper("SelText")))
        ORV::CTextGraphic(g).SetHorAlign(m_handle, name);
}

namespace {
ORV::CEditGraphic EditOf(CORVComboBox& combo, const ORV::ORVJSObject& handle) {
    const ORV::CArea text = ORV::AreaOf(combo, "Text");
    return ORV::CEditGraphic(
        text.GetGraphicByStateAndName(handle, StrWrapper("SelEdit"), StrWrapper("normal"), StrWrapper("DefaultValue")));
}
}  // namespace

void CORVComboBox::SetEditFontColor(const ORV::Color& color) { EditOf(*this, m_handle).SetFocusFontColor(m_handle, color); }
void CORVComboBox::SetEditFontSize(int size) { EditOf(*this, m_handle).SetFocusFontSize(m_handle, size); }

// The picture's offset follows from the width: 30 gives -15, and so does 31 because the division
// drops the remainder. This overwrites a value from SetImageItemHorValue, so call that one
// afterwards.
void CORVComboBox::SetBtnWidth(int width) {
    SetProp("iPopBtnWidth", width);
    SetProp("iImageHorValue", -(width / 2));
}
void CORVComboBox::SetImageItemHorValue(int value) {
    SetProp("iImageHorValue", value);
}
void CORVComboBox::SetShowImageSize(int height, int width) {
    SetProp("iImageWidth", width);
    SetProp("iImageHeight", height);
}

#undef ORV_KC_CLASS
