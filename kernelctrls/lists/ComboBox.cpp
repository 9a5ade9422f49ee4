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

int CORVComboBox::s_id = -1;
int CORVComboBox::s_itemHeight = -1;
int CORVComboBox::s_noScrollMaxCount = -1;
int CORVComboBox::s_imageWidth = -1;
int CORVComboBox::s_imageHeight = -1;
int CORVComboBox::s_popupFontSize = -1;
int CORVComboBox::s_popupFontHorValue = -1;
int CORVComboBox::s_scrollDownBtnWidth = -1;
int CORVComboBox::s_scrollDownBtnHeight = -1;
int CORVComboBox::s_scrollUpBtnWidth = -1;
int CORVComboBox::s_scrollUpBtnHeight = -1;
int CORVComboBox::s_scrollThumbWidth = -1;
int CORVComboBox::s_scrollThumbHeight = -1;
int CORVComboBox::s_popupVisible = -1;
int CORVComboBox::s_textItem = -1;
int CORVComboBox::s_colorItem = -1;
int CORVComboBox::s_imageItem = -1;
int CORVComboBox::s_popupItemDrawColor = -1;
int CORVComboBox::s_popupBackDrawColor = -1;
int CORVComboBox::s_popupFontColor = -1;
int CORVComboBox::s_popupItemColor = -1;
int CORVComboBox::s_popupBgColor = -1;
int CORVComboBox::s_popupBgImg = -1;
int CORVComboBox::s_scrollBgImgPath = -1;
int CORVComboBox::s_scrollBgImgSrc = -1;
int CORVComboBox::s_scrollBgImgNineData = -1;
int CORVComboBox::s_popupFontHorAlign = -1;
int CORVComboBox::s_popupList = -1;
int CORVComboBox::s_popupItemColors = -1;
int CORVComboBox::s_thumbImages = -1;
int CORVComboBox::s_upBtnImages = -1;
int CORVComboBox::s_downBtnImages = -1;
int CORVComboBox::s_items = -1;
int CORVComboBox::s_itemsStamp = -1;

ORV::MemberVarList& CORVComboBox::MemberVars() {
    const CORVValue none(static_cast<void*>(nullptr));
    static ORV::MemberVarList vars{
        {"Id", &s_id, CORVValue(1)},
        {"ItemHeight", &s_itemHeight, CORVValue(-1)},
        {"NoScrollMaxCount", &s_noScrollMaxCount, CORVValue(-1)},
        {"ImageWidth", &s_imageWidth, CORVValue(-1)},
        {"ImageHeight", &s_imageHeight, CORVValue(-1)},
        {"PopupFontSize", &s_popupFontSize, CORVValue(12)},
        {"PopupFontHorValue", &s_popupFontHorValue, CORVValue(0)},
        {"ScrollDownBtnWidth", &s_scrollDownBtnWidth, CORVValue(-1)},
        {"ScrollDownBtnHeight", &s_scrollDownBtnHeight, CORVValue(-1)},
        {"ScrollUpBtnWidth", &s_scrollUpBtnWidth, CORVValue(-1)},
        {"ScrollUpBtnHeight", &s_scrollUpBtnHeight, CORVValue(-1)},
        {"ScrollThumbWidth", &s_scrollThumbWidth, CORVValue(-1)},
        {"ScrollThumbHeight", &s_scrollThumbHeight, CORVValue(-1)},
        {"PopupVisible", &s_popupVisible, CORVValue(false)},
        {"TextItem", &s_textItem, CORVValue(false)},
        {"ColorItem", &s_colorItem, CORVValue(false)},
        {"ImageItem", &s_imageItem, CORVValue(false)},
        {"PopupItemDrawColor", &s_popupItemDrawColor, CORVValue(false)},
        {"PopupBackDrawColor", &s_popupBackDrawColor, CORVValue(false)},
        {"PopupFontColor", &s_popupFontColor, CORVValue(ORV::Color(0, 0, 0, 255))},
        {"PopupItemColor", &s_popupItemColor, CORVValue(ORV::Color(StrWrapper("")))},
        {"PopupBgColor", &s_popupBgColor, CORVValue(ORV::Color(255, 255, 255, 255))},
        {"PopupBgImg", &s_popupBgImg, CORVValue("")},
        {"ScrollBgImgPath", &s_scrollBgImgPath, CORVValue("")},
        {"ScrollBgImgSrc", &s_scrollBgImgSrc, CORVValue("")},
        {"ScrollBgImgNineData", &s_scrollBgImgNineData, CORVValue("")},
        {"PopupFontHorAlign", &s_popupFontHorAlign, CORVValue(0)},
        {"popupList", &s_popupList, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"popupItemColor", &s_popupItemColors, none, ORV::DeleteColorListVarValue, ORV::CopyColorListVarValue},
        {"vecThumbImg", &s_thumbImages, none, ORV::DeleteScrollImageListVarValue, ORV::CopyScrollImageListVarValue},
        {"vecUpBtnImg", &s_upBtnImages, none, ORV::DeleteScrollImageListVarValue, ORV::CopyScrollImageListVarValue},
        {"vecDownBtnImg", &s_downBtnImages, none, ORV::DeleteScrollImageListVarValue, ORV::CopyScrollImageListVarValue},
        {"vecItems", &s_items, none, ORV::DeleteComboItemListVarValue, ORV::CopyComboItemListVarValue},
        {"itemsStamp", &s_itemsStamp, CORVValue(0)},
    };
    return vars;
}

#define ORV_KC_CLASS CORVComboBox

namespace {

const ORV::MemberVarList& s_comboBoxVars = CORVComboBox::MemberVars();

constexpr void (CORVComboBox::*kOnFinishCreateArea)(ORV::CArea) = &CORVComboBox::OnFinishCreate;

const ORV::ScriptTable<CORVComboBox> s_comboBoxScripts{
    ORV_KC_COMBOBOX_METHODS(ORV_KC_SCRIPT)
    {"SetBgImgPath", ORV::script<&CORVComboBox::SetBackImage>},  // one function, two names
    {"OnFinishCreate", ORV::script<kOnFinishCreateArea>},
};

constexpr uint64_t kNone = UINT64_MAX;

StrWrapper Text(const std::string& text) { return StrWrapper(text); }
std::string Std(const StrWrapper& text) { return text.ToStdString(); }

// Writes the entry at UI state position state (0 to 6), growing the list to hold it.
template <class List, class Entry>
void StoreAtState(List& list, int state, Entry entry) {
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

CORVValue CORVComboBox::Var(int index) { return ORV::ReadMemberVar(m_handle, index); }
void CORVComboBox::SetVar(int index, const CORVValue& value) { ORV::WriteMemberVar(m_handle, index, value); }

// Whoever takes the list to write may change it: the popup's fill of it is out of date.
ComboItemList* CORVComboBox::MemberVar_Items() {
    NoteItemsChanged();
    return ORV::AccessPointerVar<ComboItemList>(m_handle, s_items);
}

void CORVComboBox::NoteItemsChanged() {
    SetVar(s_itemsStamp, CORVValue(static_cast<long>(Var(s_itemsStamp).AsInt64() + 1)));
}
StateColorList* CORVComboBox::MemberVar_PopupItemColors() {
    return ORV::AccessPointerVar<StateColorList>(m_handle, s_popupItemColors);
}
ScrollImageList* CORVComboBox::MemberVar_ThumbImages() {
    return ORV::AccessPointerVar<ScrollImageList>(m_handle, s_thumbImages);
}
ScrollImageList* CORVComboBox::MemberVar_UpBtnImages() {
    return ORV::AccessPointerVar<ScrollImageList>(m_handle, s_upBtnImages);
}
ScrollImageList* CORVComboBox::MemberVar_DownBtnImages() {
    return ORV::AccessPointerVar<ScrollImageList>(m_handle, s_downBtnImages);
}
ORV::CCtrlBase* CORVComboBox::MemberVar_PopupList() {
    return ORV::AccessPointerVar<ORV::CCtrlBase>(m_handle, s_popupList);
}

ComboItemList* CORVComboBox::ExistingItems() { return ORV::AccessPointerVar<ComboItemList>(m_handle, s_items, false); }

void CORVComboBox::Raise(int event, const StrWrapper& text, int64_t index) {
    ORV::ORVArray values;
    values.push_back(CORVValue(text));
    if (index >= 0) values.push_back(CORVValue(static_cast<long>(index)));
    GetCtrlBase()->DispatchValueEvent(event, values);
}

// ---- items ----

void CORVComboBox::InsertItems(const ORV::ORVArray& values) {
    SetVar(s_textItem, CORVValue(true));
    ComboItemList& items = *MemberVar_Items();
    items.clear();
    items.reserve(static_cast<size_t>(std::max(values.GetCount(), 0)));
    for (int i = 0; i < values.GetCount(); ++i) items.push_back({Std(values[i].AsString()), ORV::Color(), "", ""});
}

namespace {
void InsertAt(ComboItemList& items, int index, ComboBoxItem item) {
    const bool inside = index >= 0 && static_cast<size_t>(index) <= items.size();
    items.insert(inside ? items.begin() + index : items.end(), std::move(item));
}
}  // namespace

void CORVComboBox::InsertItem(int index, const StrWrapper& text, const StrWrapper& data) {
    SetVar(s_textItem, CORVValue(true));
    InsertAt(*MemberVar_Items(), index, {Std(text), ORV::Color(), "", Std(data)});
}

void CORVComboBox::InsertColorItem(int index, const ORV::Color& color, const StrWrapper& data) {
    SetVar(s_colorItem, CORVValue(true));
    InsertAt(*MemberVar_Items(), index, {"", color, "", Std(data)});
}

void CORVComboBox::InsertImageItem(int index, const StrWrapper& image, const StrWrapper& data) {
    SetVar(s_imageItem, CORVValue(true));
    InsertAt(*MemberVar_Items(), index, {"", ORV::Color(), Std(image), Std(data)});
}

void CORVComboBox::AppendItem(const StrWrapper& text, const StrWrapper& data) {
    SetVar(s_textItem, CORVValue(true));
    MemberVar_Items()->push_back({Std(text), ORV::Color(), "", Std(data)});
}

void CORVComboBox::RemoveAllItems() {
    NoteItemsChanged();
    if (ComboItemList* items = ExistingItems()) items->clear();
}

void CORVComboBox::RemoveSelectedItems() {
    NoteItemsChanged();
    ComboItemList* items = ExistingItems();
    if (!items) return;
    auto removeIf = [&](auto equal) { std::erase_if(*items, equal); };
    if (Var(s_textItem).AsBool()) {
        const std::string shown = Std(GetSelectedText());
        if (!shown.empty()) {
            removeIf([&](const ComboBoxItem& item) { return item.text == shown; });
            SetSelectedText(Text(items->empty() ? std::string() : items->front().text));
        }
    }
    if (Var(s_colorItem).AsBool()) {
        const ORV::Color shown = GetSelectedColor();
        removeIf([&](const ComboBoxItem& item) { return item.color == shown; });
        if (!items->empty()) SetSelectedColor(items->front().color);
    }
    if (Var(s_imageItem).AsBool()) {
        const std::string shown = Std(GetSelectedImage());
        if (!shown.empty()) {
            removeIf([&](const ComboBoxItem& item) { return item.image == shown; });
            SetSelectedImage(Text(items->empty() ? std::string() : items->front().image));
        }
    }
}

uint64_t CORVComboBox::GetPopupCount() {
    const ComboItemList* items = ExistingItems();
    return items ? items->size() : 0;
}

void CORVComboBox::SetItemData(int index, const StrWrapper& data) {
    ComboItemList& items = *MemberVar_Items();
    if (index >= 0 && static_cast<size_t>(index) < items.size()) items[index].data = Std(data);
}

StrWrapper CORVComboBox::GetItemData(int index) {
    const ComboItemList* items = ExistingItems();
    if (!items || index < 0 || static_cast<size_t>(index) >= items->size()) return StrWrapper("");
    return Text((*items)[index].data);
}

// ---- the shown value ----

void CORVComboBox::SetSelectedText(const StrWrapper& text) {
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

void CORVComboBox::SetSelectItem(int index) {
    const ComboItemList* items = ExistingItems();
    if (!items || index < 0 || static_cast<size_t>(index) >= items->size()) return;
    const ComboBoxItem item = (*items)[index];
    if (Var(s_textItem).AsBool())
        SetSelectedText(Text(item.text));
    else if (Var(s_colorItem).AsBool())
        SetSelectedColor(item.color);
    else if (Var(s_imageItem).AsBool())
        SetSelectedImage(Text(item.image));
    Raise(kChosenEvent, Text(item.data), index);
}

uint64_t CORVComboBox::GetSelectItem() {
    const ComboItemList* items = ExistingItems();
    if (!items) return kNone;
    auto lastWhere = [&](auto equal) {
        for (size_t k = items->size(); k-- > 0;)
            if (equal((*items)[k])) return static_cast<uint64_t>(k);
        return kNone;
    };
    if (Var(s_textItem).AsBool()) {
        const std::string shown = Std(GetSelectedText());
        return lastWhere([&](const ComboBoxItem& item) { return item.text == shown; });
    }
    if (Var(s_colorItem).AsBool()) {
        const ORV::Color shown = GetSelectedColor();
        return lastWhere([&](const ComboBoxItem& item) { return item.color == shown; });
    }
    if (Var(s_imageItem).AsBool()) {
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
    const ComboItemList* list = ExistingItems();
    if (!list) return;
    std::vector<std::pair<size_t, std::string>> found;  // position, data
    for (size_t k = 0; k < list->size(); ++k)
        if (matches((*list)[k])) found.emplace_back(k, (*list)[k].data);
    for (const auto& [k, data] : found)
        Raise(kChosenEvent, data.empty() ? chosen : Text(data), static_cast<int64_t>(k));
}

// Element 1 is the chosen value itself (a text or a colour); a shorter array chooses nothing.
void CORVComboBox::SetComboText(ORV::CCtrlBase, const ORV::ORVArray& values) {
    if (values.GetCount() < 2) return;
    const StrWrapper text = values[1].AsString();
    SetPropValue(StrWrapper("sText"), CORVValue(text), true);
    ORV::GraphicOf<ORV::CTextGraphic>(*this, "Text", "SelText", ORV::UISTATE_NORMAL).SetVisible(m_handle, true);
    ORV::GraphicOf<ORV::CEditGraphic>(*this, "Text", "SelEdit", ORV::UISTATE_NORMAL).SetVisible(m_handle, false);
    const std::string wanted = Std(text);
    RaiseChosen(text, [&](const ComboBoxItem& item) { return item.text == wanted; });
    ReDraw();
}

void CORVComboBox::SetComboColor(ORV::CCtrlBase, const ORV::ORVArray& values) {
    if (values.GetCount() < 2) return;
    const ORV::Color color = values[1].AsColor();
    SetPropValue(StrWrapper("sColor"), CORVValue(color), true);
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "Color", "itemColor", ORV::UISTATE_NORMAL).SetVisible(m_handle, true);
    RaiseChosen(color.ToString(), [&](const ComboBoxItem& item) { return item.color == color; });
}

void CORVComboBox::SetComboImage(ORV::CCtrlBase, const ORV::ORVArray& values) {
    if (values.GetCount() < 2) return;
    const StrWrapper path = values[1].AsString();
    SetPropValue(StrWrapper("sImagePath"), CORVValue(path), true);
    ORV::GraphicOf<ORV::CImageGraphic>(*this, "Image", "itemImage", ORV::UISTATE_NORMAL).SetVisible(m_handle, true);
    const std::string wanted = Std(path);
    RaiseChosen(path, [&](const ComboBoxItem& item) { return item.image == wanted; });
}

// ---- edit mode ----

bool CORVComboBox::EditModeOn() {
    return Var(s_textItem).AsBool() && GetPropValue(StrWrapper("bEditVisible")).AsBool();
}

void CORVComboBox::SetUseEditMode(bool on) {
    SetPropValue(StrWrapper("bEditVisible"), CORVValue(on), true);
    SetPropValue(StrWrapper("bTextVisible"), CORVValue(!on), true);
}

void CORVComboBox::TextMouseDown(ORV::CArea area, int, int) {
    if (EditModeOn()) {
        ORV::GraphicOf<ORV::CTextGraphic>(*this, "Text", "SelText", ORV::UISTATE_NORMAL).SetVisible(m_handle, false);
        auto edit = ORV::GraphicOf<ORV::CEditGraphic>(*this, "Text", "SelEdit", ORV::UISTATE_NORMAL);
        edit.SetVisible(m_handle, true);
        edit.SetFocus(m_handle);
    }
    if (!GetPropValue(StrWrapper("bOnlyBtnPop")).AsBool()) ShowPopuList(area);
}

// The edit starts from the shown text: the text field of "sText", which holds a packed text
// style until a choice or an edit replaces it by a bare text.
void CORVComboBox::EditGotFocusEvent() {
    if (!EditModeOn()) return;
    const std::string shown = ORV::FirstField(Std(GetPropValue(StrWrapper("sText")).AsString()), ";");
    ORV::GraphicOf<ORV::CEditGraphic>(*this, "Text", "SelEdit", ORV::UISTATE_NORMAL).SetText(m_handle, Text(shown));
}

void CORVComboBox::ApplyEditText() {
    ORV::GraphicOf<ORV::CTextGraphic>(*this, "Text", "SelText", ORV::UISTATE_NORMAL).SetVisible(m_handle, true);
    auto edit = ORV::GraphicOf<ORV::CEditGraphic>(*this, "Text", "SelEdit", ORV::UISTATE_NORMAL);
    edit.SetVisible(m_handle, false);
    const StrWrapper text = edit.GetText(m_handle);
    ORV::GraphicOf<ORV::CTextGraphic>(*this, "Text", "SelText", ORV::UISTATE_NORMAL).SetText(m_handle, text);
    SetPropValue(StrWrapper("sText"), CORVValue(text), true);
}

// Only an edit that is showing ends: hiding the edit (at Enter, or at a choice) takes its focus,
// and that loss is no second end of the same edit.
void CORVComboBox::EditLoseFocusEvent() {
    if (!EditModeOn()) return;
    if (!ORV::GraphicOf<ORV::CEditGraphic>(*this, "Text", "SelEdit", ORV::UISTATE_NORMAL).IsVisible(m_handle)) return;
    ApplyEditText();
    Raise(kEditLeftEvent, GetPropValue(StrWrapper("sText")).AsString());
}

void CORVComboBox::EditReturn() {
    if (!EditModeOn()) return;
    ApplyEditText();
    Raise(kEditReturnEvent, GetPropValue(StrWrapper("sText")).AsString());
}

// ---- creation ----

void CORVComboBox::OnFinishCreate(ORV::CArea) {
    if (ORV::CORVRes::IsTestState()) {
        CreateDemoData();
        return;
    }
    const CORVValue data = GetPropValue(StrWrapper("aComboData"));
    std::vector<std::string> texts;
    if (data.GetDataType() == CORVValue::DT_TEXT) {
        ORV::SplitString(Std(data.AsString()), ",", texts);
    } else if (const ORV::ORVArray* array = data.AsArray()) {
        for (int i = 0; i < array->GetCount(); ++i) texts.push_back(Std((*array)[i].AsString()));
    }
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
    const StrWrapper name = GetPropValue(StrWrapper("sPopListName")).AsString();
    const int id = Var(s_id).AsInt();
    ORV::CCtrlBase* held = MemberVar_PopupList();
    *held = ORV::CJsCppAPIs::CreatePopListFor(name, id, m_handle);
    const ORV::ORVJSObject popupHandle = held->GetJSObject();
    ORV::WithSibling<CORVPopupList>(popupHandle, [&](CORVPopupList& popup) {
        popup.SetPopupListName(name);
        popup.SetPopupListID(id);
        if (const int height = Var(s_itemHeight).AsInt(); height != -1) popup.SetItemHeight(height);

        const char* handler = nullptr;
        int kind = 0;
        if (Var(s_textItem).AsBool()) {
            popup.SetTextItem();
            handler = "SetComboText";
            kind = 1;
        } else if (Var(s_colorItem).AsBool()) {
            popup.SetColorItem();
            handler = "SetComboColor";
            kind = 2;
        } else if (Var(s_imageItem).AsBool()) {
            popup.SetImageItem();
            handler = "SetComboImage";
            kind = 3;
        }
        // The popup keeps the values it was given and makes rows only for those in view; while
        // it still holds this combo box's items as they are, a reopening only scrolls it back.
        const PopupFill fill{m_handle, static_cast<uint64_t>(Var(s_itemsStamp).AsInt64()), kind};
        if (popup.HoldsFill(fill))
            popup.ScrollToTop();
        else
            popup.ShowValuesOnDemand(PopupValues(kind), fill);
        if (handler) {
            ORV::CCtrlBase(popupHandle)
                .SetEventHandle(CORVPopupList::kChoiceEvent, GetCtrlBase()->GetFunctionHandle(StrWrapper(handler)), true,
                                CORVValue(m_handle));
        }
        const PopupLook look = Look();
        look.ApplyTo(popup);

        const ORV::CArea bg = GetArea(StrWrapper("BgArea"), ORV::AREA_CTRL);
        const ORV::Rect r = bg.GetRect(bg.GetJSObject());
        const ORV::ORVArray window = ORV::CJsCppAPIs::GetWindowRect(m_handle);
        const int x = window[0].AsInt() + r.left;
        const int y = window[1].AsInt() + r.top + r.GetHeight();
        uint64_t height = popup.GetPreferenceHeight();
        if (!GetPropValue(StrWrapper("AutoSizePopupHeight")).AsBool())
            height = GetPropValue(StrWrapper("PopupHeight")).AsUInt64();
        if (const int count = Var(s_noScrollMaxCount).AsInt(); count != -1) {
            popup.SetNoScrollMaxCount(count);
            height = popup.GetPreferenceNoScrollHeight();
        }
        const int width = GetPropValue(StrWrapper("AutoSizePopupWidth")).AsBool()
                              ? r.GetWidth()
                              : GetPropValue(StrWrapper("PopupWidth")).AsInt();
        ORV::CJsCppAPIs::ShowPopList(ORV::CCtrlBase(popupHandle), name, x, y, width, static_cast<int>(height), id);
        SetVar(s_popupVisible, CORVValue(true));

        const ORV::CCtrlBase bar = popup.GetVerScrollBar();
        ORV::WithSibling<CORVScrollBar>(bar.GetJSObject(), [&](CORVScrollBar& scrollBar) {
            look.ApplyTo(scrollBar);
            SetVar(s_popupVisible, CORVValue(true));
        });
    });
}

// The items as the popup shows them, of the kind chosen (1 text, 2 colour, 3 picture); none for
// no kind.
std::vector<CORVValue> CORVComboBox::PopupValues(int kind) {
    std::vector<CORVValue> values;
    const ComboItemList* items = ExistingItems();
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

PopupLook CORVComboBox::Look() {
    PopupLook look;
    look.fontColor = Var(s_popupFontColor).AsColor();
    look.fontSize = Var(s_popupFontSize).AsInt();
    look.fontHorAlign = Var(s_popupFontHorAlign).AsInt();
    look.fontHorOffset = Var(s_popupFontHorValue).AsInt();
    look.itemDrawColor = Var(s_popupItemDrawColor).AsBool();
    look.itemColors = *MemberVar_PopupItemColors();
    look.bgDrawColor = Var(s_popupBackDrawColor).AsBool();
    look.bgColor = Var(s_popupBgColor).AsColor();
    look.bgImage = Var(s_popupBgImg).AsString();
    look.imageWidth = Var(s_imageWidth).AsInt();
    look.imageHeight = Var(s_imageHeight).AsInt();
    look.scrollBgPath = Var(s_scrollBgImgPath).AsString();
    look.scrollBgSource = Var(s_scrollBgImgSrc).AsString();
    look.scrollBgNine = Var(s_scrollBgImgNineData).AsString();
    look.thumbImages = *MemberVar_ThumbImages();
    look.upButtonImages = *MemberVar_UpBtnImages();
    look.downButtonImages = *MemberVar_DownBtnImages();
    look.downButtonWidth = Var(s_scrollDownBtnWidth).AsInt();
    look.downButtonHeight = Var(s_scrollDownBtnHeight).AsInt();
    look.upButtonWidth = Var(s_scrollUpBtnWidth).AsInt();
    look.upButtonHeight = Var(s_scrollUpBtnHeight).AsInt();
    look.thumbWidth = Var(s_scrollThumbWidth).AsInt();
    look.thumbHeight = Var(s_scrollThumbHeight).AsInt();
    return look;
}

void CORVComboBox::PopUpBtnMouseUp(ORV::CArea area, int, int) { ShowPopuList(area); }

void CORVComboBox::killFocusEvent() {
    const ORV::ORVJSObject popupHandle = MemberVar_PopupList()->GetJSObject();
    const int id = Var(s_id).AsInt();
    ORV::WithSibling<CORVPopupList>(popupHandle, [&](CORVPopupList& popup) {
        ORV::CJsCppAPIs::HidePopupList(popupHandle, popup.GetName(), id);
    });
}

void CORVComboBox::SetPopListName(const StrWrapper& name) {
    SetPropValue(StrWrapper("sPopListName"), CORVValue(name), true);
}
void CORVComboBox::SetPopuListVisible(bool visible) { SetVar(s_popupVisible, CORVValue(visible)); }
void CORVComboBox::SetNoScrollMaxCount(int count) { SetVar(s_noScrollMaxCount, CORVValue(count)); }
uint64_t CORVComboBox::GetNoScrollMaxCount() {
    return static_cast<uint64_t>(static_cast<int64_t>(Var(s_noScrollMaxCount).AsInt()));
}

void CORVComboBox::SetItemHeight(int height) {
    SetVar(s_itemHeight, CORVValue(height));
    ORV::WithSibling<CORVPopupList>(MemberVar_PopupList()->GetJSObject(),
                              [&](CORVPopupList& popup) { popup.SetItemHeight(height); });
}

void CORVComboBox::SetItemGap(int gap) {
    ORV::WithSibling<CORVPopupList>(MemberVar_PopupList()->GetJSObject(), [&](CORVPopupList& popup) { popup.SetItemGap(gap); });
}

uint64_t CORVComboBox::GetItemGap() {
    int64_t gap = 0;
    ORV::WithSibling<CORVPopupList>(MemberVar_PopupList()->GetJSObject(),
                              [&](CORVPopupList& popup) { gap = popup.GetItemGap(); });
    return static_cast<uint64_t>(gap);
}

void CORVComboBox::SetPopupFontColor(const ORV::Color& color) { SetVar(s_popupFontColor, CORVValue(color)); }
void CORVComboBox::SetPopupFontSize(int size) { SetVar(s_popupFontSize, CORVValue(size)); }
void CORVComboBox::SetPopupFontHorAlign(Enum<ORV::ALIGNTYPE> align) {
    SetVar(s_popupFontHorAlign, CORVValue(static_cast<int>(align)));
}
void CORVComboBox::SetPopupFontHorValue(int value) { SetVar(s_popupFontHorValue, CORVValue(value)); }
void CORVComboBox::SetItemDrawColor(bool drawColor) { SetVar(s_popupItemDrawColor, CORVValue(drawColor)); }
void CORVComboBox::SetItemColor(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    StoreAtState(*MemberVar_PopupItemColors(), state, std::optional<ORV::Color>(color));
}
void CORVComboBox::SetPopupBgDrawColor(bool drawColor) { SetVar(s_popupBackDrawColor, CORVValue(drawColor)); }
void CORVComboBox::SetPopupBgColor(const ORV::Color& color) { SetVar(s_popupBgColor, CORVValue(color)); }
void CORVComboBox::SetPopupBgImg(const StrWrapper& picture) { SetVar(s_popupBgImg, CORVValue(picture)); }
void CORVComboBox::SetImageItemSize(int height, int width) {
    SetVar(s_imageHeight, CORVValue(height));
    SetVar(s_imageWidth, CORVValue(width));
}
void CORVComboBox::SetPopupAutoSize(bool width, bool height) {
    SetPropValue(StrWrapper("AutoSizePopupWidth"), CORVValue(width), true);
    SetPropValue(StrWrapper("AutoSizePopupHeight"), CORVValue(height), true);
}
void CORVComboBox::SetPopupSize(int height, int width) {
    SetPropValue(StrWrapper("PopupHeight"), CORVValue(height), true);
    SetPropValue(StrWrapper("PopupWidth"), CORVValue(width), true);
}
void CORVComboBox::SetScrollBgImgPath(const StrWrapper& path) { SetVar(s_scrollBgImgPath, CORVValue(path)); }
void CORVComboBox::SetScrollBgImgSrcNine(const StrWrapper& source, const StrWrapper& nine) {
    SetVar(s_scrollBgImgSrc, CORVValue(source));
    SetVar(s_scrollBgImgNineData, CORVValue(nine));
}
void CORVComboBox::SetScrollThumbImgPath(Enum<ORV::UISTATE> state, const StrWrapper& path, const StrWrapper& source,
                                         const StrWrapper& nine) {
    StoreAtState(*MemberVar_ThumbImages(), state, std::optional(ScrollPartImage{Std(path), Std(source), Std(nine)}));
}
void CORVComboBox::SetScrollUpBtnImgPath(Enum<ORV::UISTATE> state, const StrWrapper& path, const StrWrapper& source,
                                         const StrWrapper& nine) {
    StoreAtState(*MemberVar_UpBtnImages(), state, std::optional(ScrollPartImage{Std(path), Std(source), Std(nine)}));
}
void CORVComboBox::SetScrollDownBtnImgPath(Enum<ORV::UISTATE> state, const StrWrapper& path, const StrWrapper& source,
                                           const StrWrapper& nine) {
    StoreAtState(*MemberVar_DownBtnImages(), state, std::optional(ScrollPartImage{Std(path), Std(source), Std(nine)}));
}
void CORVComboBox::SetScrollThumbSize(int width, int height) {
    SetVar(s_scrollThumbWidth, CORVValue(width));
    SetVar(s_scrollThumbHeight, CORVValue(height));
}
void CORVComboBox::SetScrollUpBtnSize(int width, int height) {
    SetVar(s_scrollUpBtnWidth, CORVValue(width));
    SetVar(s_scrollUpBtnHeight, CORVValue(height));
}
void CORVComboBox::SetScrollDownBtnSize(int width, int height) {
    SetVar(s_scrollDownBtnWidth, CORVValue(width));
    SetVar(s_scrollDownBtnHeight, CORVValue(height));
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
    const int size = border.GetBorderSize(m_handle);
    if (CRelativeLayout* layout = ORV::AreaOf(*this, "PopupBtn").GetLayout(m_handle, true)) {
        layout->SetHorValue(size);
        layout->SetVerValue(size);
    }
    SetPropValue(StrWrapper("iBottomHeight"), CORVValue(size), true);
}

void CORVComboBox::SetBgBorderSize(Enum<ORV::UISTATE> state, int size) {
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "BgArea", "bgColor", state).SetBorderSize(m_handle, size);
}
void CORVComboBox::SetBgBorderType(Enum<ORV::UISTATE> state, int lineType) {
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "BgArea", "bgColor", state).SetBorderLineType(m_handle, lineType);
}
void CORVComboBox::ShowBgBorder(bool show) {
    const ORV::CArea bg = ORV::AreaOf(*this, "BgArea");
    for (const ORV::CGraphicBase& graphic : bg.GetGraphicsByName(m_handle, StrWrapper("bgColor")))
        ORV::CRectangleGraphic(graphic).SetUseRectangle(m_handle, StrWrapper(show ? "2" : "0"));
}
bool CORVComboBox::IsBgDrawImg() { return !ORV::AreaOf(*this, "BgArea").IsDrawColor(m_handle); }
void CORVComboBox::SetBgDrawImg(bool drawImage) { ORV::AreaOf(*this, "BgArea").SetDrawColor(m_handle, !drawImage); }
void CORVComboBox::SetPopBtnImg(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    ORV::GraphicOf<ORV::CImageGraphic>(*this, "PopupBtn", "popBtnImg", state).SetPicturePath(m_handle, path);
}
void CORVComboBox::SetPopupBtnImage(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    auto picture = ORV::GraphicOf<ORV::CImageGraphic>(*this, "PopupBtn", "popBtnImg", state);
    picture.SetRectSoureData(m_handle, StrWrapper("0 0 0 0"));
    picture.SetPicturePath(m_handle, path);
}

void CORVComboBox::SetFontColor(const ORV::Color& color) {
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

void CORVComboBox::SetBtnWidth(int width) {
    SetPropValue(StrWrapper("iPopBtnWidth"), CORVValue(width), true);
    SetPropValue(StrWrapper("iImageHorValue"), CORVValue(-(width / 2)), true);
}
void CORVComboBox::SetImageItemHorValue(int value) {
    SetPropValue(StrWrapper("iImageHorValue"), CORVValue(value), true);
}
void CORVComboBox::SetShowImageSize(int height, int width) {
    SetPropValue(StrWrapper("iImageWidth"), CORVValue(width), true);
    SetPropValue(StrWrapper("iImageHeight"), CORVValue(height), true);
}

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(ComboBox, CORVComboBox)

#define ORV_KC_PREFIX ComboBox
ORV_KC_COMBOBOX_METHODS(ORV_KC_FLAT)
#undef ORV_KC_PREFIX
#undef ORV_KC_CLASS
