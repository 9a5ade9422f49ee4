/*
 * Drives a data grid through injected mouse and key input and reads the outcome back from its
 * areas, its layouts and the cell editor. The fixture builds window, grid, editor and probe in
 * that order; a test then calls Fill, acts through the click and typing helpers, and compares what
 * the probe took with records built by Event. Area lookups start from the grid's named areas and
 * descend by child index, and the rectangle helpers run the window's work before measuring.
 */
#pragma once
// The window that the data grid's resizing, sorting and editing tests share: an 800-wide grid
// and, on the same form, the edit control it edits its cells with, with a listener of the events
// a host hears when a cell is edited.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "OneControlWindow.h"
#include "frame/CtrlAccess.h"
#include "grid/DataGrid.h"
#include "input/EditCtrl.h"
#include "orv/ScriptFunction.h"
#include "orvengine/Inspect.h"

namespace gridtest {

using ORV::CArea;
using ORV::StrWrapper;

// Copies what 144 and 148 point at while they are dispatched (the only time it lives).
class EditProbe : public ORV::CORVCtrl<EditProbe> {
public:
    // The defaulted comparison covers every field, so a test can match a whole record against
    // Event(...) in one check.
    struct Seen {
        int event;
        std::vector<int> where;
        std::string text;
        uint64_t rest[2];
        bool operator==(const Seen&) const = default;
    };

    EditProbe() : m_control(orvengine::CreateTestControl(this, "EditProbe", "editProbe", ORV::ORVJSObject(),
                                                         ORV::GetScriptFunctionMap<EditProbe>)) {}
    ~EditProbe() { orvengine::DestroyTestControl(m_control); }

    void Listen(const ORV::ORVJSObject& grid) {
        for (int event : {144, 148})
            ORV::CCtrlBase(grid).SetEventHandle(event, ORV::CCtrlBase(m_control).GetFunctionHandle("OnEvent"), true,
                                                CORVValue(m_control));
    }

    // Value 1 is the address of an array and value 2 that of a text, so both are copied here. A
    // null address leaves its field empty, which makes a null text and an empty one look the same
    // in the record.
    void OnEvent(ORV::CCtrlBase, ORV::ORVArray values) {
        Seen s{values[0].AsInt(), {}, {}, {values[3].AsUInt64(), values[4].AsUInt64()}};
        if (const auto* where = reinterpret_cast<const ORV::ORVArray*>(values[1].AsUInt64()))
            for (int i = 0; i < where->GetCount(); ++i) s.where.push_back((*where)[i].AsInt());
        if (const auto* text = reinterpret_cast<const char*>(values[2].AsUInt64())) s.text = text;
        seen.push_back(s);
    }

    // Leaves the list empty, so each call returns just the events since the previous one.
    std::vector<Seen> Take() { return std::exchange(seen, {}); }
    std::vector<Seen> seen;

private:
    ORV::ORVJSObject m_control;
};

inline const ORV::ScriptTable<EditProbe> kEditProbeScripts{{"OnEvent", ORV::script<&EditProbe::OnEvent>}};

inline constexpr uint64_t kGridEditUnused = 0xFFFFFFFF;

// Builds the expected record with both trailing values set to the unused marker; an event that
// carries anything else there compares unequal.
inline EditProbe::Seen Event(int event, std::vector<int> where, std::string text) {
    return {event, std::move(where), std::move(text), {kGridEditUnused, kGridEditUnused}};
}

// An 800-wide grid and, on the same form (whose origin is the grid's), the edit control it edits
// its cells with.
class GridWithEditor : public ::testing::Test {
protected:
    // The order matters: the editor exists under its name before the grid's property refers to it,
    // and onFinishCreate runs once that property is set. The probe subscribes last, so it records
    // nothing from the setup.
    GridWithEditor() {
        ui.Ctrl().GetLayout()->SetWidthValue(800);
        editor = orvengine::AddControl(ui.window, ORV::ORVJSObject(), "ORVEditCtrl", "cellEditor");
        grid.SetPropValue(StrWrapper("editControlName"), CORVValue("cellEditor"), true);
        grid.onFinishCreate(CArea());
        ui.Work();
        probe.Listen(ui.control);
    }

    CArea Area(const char* name) { return grid.GetArea(StrWrapper(name), 6); }
    CArea Child(const CArea& parent, int index) { return parent.GetChildAreaByIndex(ui.control, index, 3); }
    CArea Header(int column) { return Child(Area("header"), column); }
    // Rows are children of the content area and cells are children of their row, hence the row
    // index is applied first.
    CArea Cell(int row, int column) { return Child(Child(Area("content"), row), column); }
    // Pending work runs first so that the rectangle reflects changes made just before the call.
    ORV::Rect RectOf(const CArea& area) {
        ui.Work();
        return area.GetRect(area.GetJSObject());
    }
    // Reads the width stored in the layout, cut to an int, and does not run pending work as RectOf
    // does.
    int Width(const CArea& area) { return ORV::Truncated(CArea(area).GetLayout(ui.control, false)->GetWidthValue()); }
    std::string Name(const CArea& area) { return area.GetName(area.GetJSObject()).ToStdString(); }
    int CentreX(const CArea& area) { return (RectOf(area).left + RectOf(area).right) / 2; }
    int CentreY(const CArea& area) { return (RectOf(area).top + RectOf(area).bottom) / 2; }
    void ClickOn(const CArea& area) {
        ui.Click(CentreX(area), CentreY(area));
        ui.Work();
    }
    void DoubleClickOn(const CArea& area) {
        // Both coordinates are fixed before the first click, so that all the input lands on one
        // point even if that click changes the layout. The injected double-click is followed by
        // its own release.
        const int x = CentreX(area), y = CentreY(area);
        ui.Click(x, y);
        orvengine::InjectDoubleClick(ui.window, x, y);
        ui.Release(x, y);
        ui.Work();
    }
    // Sends one key event per byte, so the text should be plain ASCII; the window's work is left
    // to the caller.
    void Type(const std::string& text) {
        for (char c : text) orvengine::InjectKeyChar(ui.window, c);
    }
    std::string EditorText() { return CORVEditCtrl(ORV::CCtrlBase(editor)).GetText().ToStdString(); }
    bool EditorShown() { return ORV::CCtrlBase(editor).IsVisible(); }
    // Column widths 230, 120, 100, 100: column 1 runs from 380 to 500; cells read "<column><row>".
    void Fill(int rows) {
        // The columns start at 150, after the row headers, so their edges are 150, 380, 500, 600
        // and 700, which leaves 100 of the grid's 800 free on the right.
        const int widths[] = {230, 120, 100, 100};
        for (int c = 0; c < 4; ++c) grid.InsertColumn(-1, StrWrapper("c" + std::to_string(c)), widths[c], 0);
        for (int r = 0; r < rows; ++r) grid.InsertRow(-1, StrWrapper("r" + std::to_string(r)), false);
        // The column digit comes first: row 2, column 1 reads "12".
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 4; ++c)
                grid.SetItemText(r, c, StrWrapper(std::to_string(c) + std::to_string(r)), StrWrapper(""));
        ui.Work();
        // Drops whatever was recorded while filling, so a test sees only the events it causes.
        probe.Take();
    }
    // Column 0 of every row (its identity) and the row headers' names, in row order.
    std::vector<std::string> RowIds() {
        // After Fill(3) this gives "00", "01", "02"; a sort shows up as a change in their order.
        std::vector<std::string> ids;
        for (int r = 0; r < grid.GetRowCount(); ++r) ids.push_back(grid.GetItemText(r, 0).ToStdString());
        return ids;
    }
    std::vector<std::string> HeaderNames() {
        std::vector<std::string> names;
        for (int r = 0; r < grid.GetRowCount(); ++r) names.push_back(Name(Child(Area("fixCol"), r)));
        return names;
    }
    std::string ArrowPicture(int column) {
        CArea arrow = Header(column).GetArea(ui.control, StrWrapper("sortArrow"));
        ORV::CImageGraphic image(arrow.GetGraphicByStateAndName(ui.control, StrWrapper("sortImg"), StrWrapper("normal"),
                                                                StrWrapper("DefaultValue")));
        return image.GetPicturePath(ui.control).ToStdString();
    }

    // Declaration order is needed: grid is built from ui.Ctrl(), so ui must come first.
    // Destruction runs in reverse, which removes the probe's control before the window goes.
    skintest::OneControlWindow ui{"ORVDataGrid", 900, 600};
    CORVDataGrid grid{ui.Ctrl()};
    ORV::ORVJSObject editor;
    EditProbe probe;
};

}  // namespace gridtest
