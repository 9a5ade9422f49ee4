// The data grid's cell editing: the editor over a text cell and the popup list of a combo cell.
#include "grid/DataGrid.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "grid/DataGridDetail.h"
#include "input/EditCtrl.h"
#include "input/ScrollBar.h"
#include "lists/PopupList.h"
#include "orv/EventListeners.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::CArea;
using ORV::StrWrapper;

using namespace grid::detail;

// ---- editing and combo cells ----

namespace {

// Set while the editor's text is written back: hiding the focused editor loses its focus, and
// the 208 that comes of it must not write the same text a second time.
bool g_writingBack = false;

}  // namespace

// Returns {row, column} just for a direct child of a row that is itself a direct child of the
// content; everything else gives {-1, -1}. A header cell, a removed cell or a graphic nested
// inside a cell is thus refused, and callers need to test no more than first < 0.
std::pair<int, int> CORVDataGrid::CellPlace(const CArea& cell) {
    if (cell.GetJSObject().IsNull()) return {-1, -1};
    CArea row = cell.GetParentArea(m_handle);
    if (row.GetJSObject().IsNull() || row.GetParentArea(m_handle).GetJSObject() != Content().GetJSObject()) return {-1, -1};
    return {IndexInParent(row), IndexInParent(cell)};
}

// The place is tested before the text is looked up, so an area that has left the content is turned
// down first. A combo button fails too, since it sits one level below its cell.
bool CORVDataGrid::IsTextCell(const CArea& area) {
    if (CellPlace(area).first < 0) return false;
    return !TextOf(area, "normal").GetJSObject().IsNull();
}

// The event carries the addresses of two locals, the {row, column} array and the text. Both end
// with this call, so a listener must copy what it wants to keep. Without listeners nothing is
// built.
void CORVDataGrid::RaiseCellEvent(int event, std::pair<int, int> place, const std::string& text) {
    if (!ORV::HasCustomEventListeners(*GetCtrlBase(), event)) return;
    ORV::ORVArray where;
    where.push_back(CORVValue(place.first));
    where.push_back(CORVValue(place.second));
    const std::string copy = text;
    DispatchCustomEvent(event, reinterpret_cast<uint64_t>(&where), reinterpret_cast<uint64_t>(copy.c_str()), kUnused,
                        kUnused);
}

// Opens the editor over a cell in steps that depend on each other: remember the cell in
// "clickedArea", place and show the editor, move the text into it, then register the write-back.
// SetUnitText later finds the cell through "clickedArea".
void CORVDataGrid::UnitItemMouseDoubleClick(CArea cell, int, int) {
    ORV::CCtrlBase* editor = s_editCtrl.Get(*this);
    if (editor->GetJSObject().IsNull()) return;
    SetColItemsSelect(s_selColIndex.Get(*this), false);
    *s_clickedArea.Get(*this) = cell;
    const ORV::Rect c = cell.GetRect(cell.GetJSObject());
    const ORV::Rect g = GetRect();
    const int dx = c.left - g.left, dy = c.top - g.top;
    // The offsets are relative to the grid. With a fixed column 100 wide, a cell scrolled to dx =
    // 80 is partly beneath it, so no editor opens there.
    if (dx < PropInt("fixHeaderWidth") || dy < PropInt("fixHeaderHeight")) return;
    if (CRelativeLayout* layout = editor->GetLayout()) {
        layout->SetHorValue(dx);
        layout->SetVerValue(dy);
        layout->SetWidthValue(c.GetWidth());
        layout->SetHeightValue(c.GetHeight());
    }
    editor->SetVisible(true);
    editor->ReSize(false);
    ORV::CJsCppAPIs::SetFocus(editor->GetJSObject(), true);
    ORV::CTextGraphic text = TextOf(cell, "normal");
    // Read before the cell is blanked below; the same string fills the editor and goes out with
    // the opened event.
    const std::string shown = TextString(text);
    ORV::WithSibling<CORVEditCtrl>(editor->GetJSObject(), [&](CORVEditCtrl& edit) {
        edit.UpdateFocusImage(true, true);
        edit.SetText(StrWrapper(shown));
    });
    // The cell is emptied so its text does not show along with the editor's; SetUnitText puts the
    // edited text back.
    text.SetText(m_handle, StrWrapper(""));
    editor->SetEventHandle(CORVEditCtrl::kLoseFocusEvent, GetCtrlBase()->GetFunctionHandle(StrWrapper("SetUnitText")), true,
                           CORVValue(m_handle));
    RaiseCellEvent(kEditOpenedEvent, CellPlace(cell), shown);
}

// Ends an edit: the text goes from the editor to the remembered cell, the editor is hidden, then
// the event is raised. It runs on the editor's focus loss, through WriteBackOpenEdit and through
// the flat function.
void CORVDataGrid::SetUnitText() {
    if (g_writingBack) return;
    ORV::CCtrlBase* editor = s_editCtrl.Get(*this);
    // Held by value, so the write and the event concern the same cell even if "clickedArea" is set
    // anew meanwhile.
    const CArea cell = *s_clickedArea.Get(*this);
    // "clickedArea" may by now hold a combo button, or a cell whose row is gone; neither passes
    // IsTextCell, and nothing is written.
    if (editor->GetJSObject().IsNull() || !IsTextCell(cell)) return;
    std::string text;
    ORV::WithSibling<CORVEditCtrl>(editor->GetJSObject(),
                                   [&](CORVEditCtrl& edit) { text = edit.GetText().ToStdString(); });
    TextOf(cell, "normal").SetText(m_handle, StrWrapper(text));
    g_writingBack = true;
    editor->SetVisible(false);
    // Cleared before the event is raised, so a listener that calls SetUnitText is not turned away
    // by the flag.
    g_writingBack = false;
    RaiseCellEvent(kCellTextEvent, CellPlace(cell), text);
}

// A visible editor is the sign of an open edit. A completed write hides it, so a second call then
// does nothing.
void CORVDataGrid::WriteBackOpenEdit() {
    ORV::CCtrlBase* editor = s_editCtrl.Get(*this);
    if (!editor->GetJSObject().IsNull() && editor->IsVisible()) SetUnitText();
}

// Fills the shared "comboItems" with the entries recorded for the button's cell, which
// showPopulist then reads. Clearing first keeps the entries of the last opened cell out; a cell
// without records opens an empty list.
void CORVDataGrid::ComboBtnUp(CArea button) {
    SetColItemsSelect(s_selColIndex.Get(*this), false);
    const CArea cell = button.GetParentArea(m_handle);
    ORV::ORVArray& items = *s_comboItems.Get(*this);
    items.clear();
    if (!cell.GetJSObject().IsNull())
        for (const grid::ComboInfo* info : s_vecComboInfo.Get(*this)->All(cell.GetJSObject()))
            items.push_back(CORVValue(info->items.c_str()));
    showPopulist(button);
}

void CORVDataGrid::showPopulist(CArea button) {
    const StrWrapper name("popupList");
    ORV::CCtrlBase* popup = s_popupList.Get(*this);
    *popup = ORV::CJsCppAPIs::CreatePopListFor(name, 1, m_handle);
    const ORV::ORVJSObject popupHandle = popup->GetJSObject();
    ORV::WithSibling<CORVPopupList>(popupHandle, [&](CORVPopupList& list) {
        list.SetPopupListName(name);
        list.SetPopupListID(1);
        list.UpdateItems(*s_comboItems.Get(*this));
        // The choice comes back to the grid through setText, found by name, so that name must
        // match the registered function.
        ORV::CCtrlBase(popupHandle)
            .SetEventHandle(CORVPopupList::kChoiceEvent, GetCtrlBase()->GetFunctionHandle(StrWrapper("setText")), true,
                            CORVValue(m_handle));
        *s_clickedArea.Get(*this) = button;
        const CArea cell = button.GetParentArea(m_handle);
        // The cell's rectangle is used, not the button's: the list starts at the cell's lower left
        // corner and is as wide as the cell.
        const ORV::Rect c = cell.GetRect(cell.GetJSObject());
        // The top is widened to 64 bits before the height is added, so the sum cannot overflow an
        // int.
        const ORV::Point at =
            PopupScreenPoint(ORV::CJsCppAPIs::GetWindowRect(m_handle), c.left, int64_t(c.top) + c.GetHeight());
        // Asked for after UpdateItems, so that it reflects the new entries. A height beyond
        // INT32_MAX is capped, not turned negative by the cast.
        const int height = static_cast<int>(std::min<uint64_t>(list.GetPreferenceHeight(), INT32_MAX));
        ORV::CJsCppAPIs::ShowPopList(ORV::CCtrlBase(popupHandle), name, at.x, at.y, c.GetWidth(), height, 1);
    });
}

// Only a combo button in "clickedArea" names a combo cell: anything else there is left alone.
void CORVDataGrid::setText(ORV::CCtrlBase, const ORV::ORVArray& values) {
    // The second value is the one written, so a shorter array is ignored.
    if (values.GetCount() < 2) return;
    const CArea button = *s_clickedArea.Get(*this);
    if (!SameText(NameOf(button), StrWrapper("ComboxButton"))) return;
    const CArea cell = button.GetParentArea(m_handle);
    // The row may have been removed while the list was open; the cell then has no place and the
    // choice is dropped.
    if (CellPlace(cell).first < 0) return;
    ORV::CTextGraphic(Graphic(cell.GetArea(m_handle, StrWrapper("ComboxValue")), "Text", "normal"))
        .SetText(m_handle, values[1].AsString());
}
