// The peer benchmark's own side: the kernel plug-in's ORVDataGrid, ORVList, ORVButton and ORVLabel
// in test windows of the engine stand-in (drawn into image surfaces, as every skin window is).
#include <cstdlib>

#include "PeerBench.h"
#include "basic/Button.h"
#include "basic/Label.h"
#include "grid/DataGrid.h"
#include "lists/List.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

namespace peer {
namespace {

ORV::ORVJSObject NewWindow() {
    static const bool loaded = orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN);
    if (!loaded) std::abort();
    return orvengine::CreateTestWindow(kWidth, kHeight, ORV_SKIN_FOLDER);
}

// A control of the type alone in window, laid out and drawn.
ORV::ORVJSObject AddDrawn(const ORV::ORVJSObject& window, const char* type) {
    const ORV::ORVJSObject control = orvengine::AddControl(window, ORV::ORVJSObject(), type, "control");
    orvengine::RunWindowWork(window);
    return control;
}

// The centre of an area of a control, where a wheel notch is aimed.
struct Centre {
    int x, y;
};
Centre CentreOf(const ORV::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class OurGrid final : public Grid {
public:
    OurGrid() : m_window(NewWindow()), m_control(AddDrawn(m_window, "ORVDataGrid")), m_grid(ORV::CCtrlBase(m_control)) {
        for (int c = 0; c < kColumns; ++c) m_grid.InsertColumn(-1, ORV::StrWrapper("c" + std::to_string(c)), 60, 0);
        m_grid.SetSortColByIndex(kSortColumn);
        Frame();
        m_centre = CentreOf(orvengine::AreaRect(m_control, "content"));
    }
    ~OurGrid() override { orvengine::DestroyWindow(m_window); }

    void AppendRow(int number) override { Write(-1, number); }
    void InsertTopRow(int number) override { Write(0, number); }
    void DeleteTopRow() override { m_grid.DeleteRowByIndex(0); }
    void SetSortKeys(const std::vector<std::string>& keys) override {
        for (size_t r = 0; r < keys.size(); ++r) m_grid.SetItemText(int(r), kSortColumn, ORV::StrWrapper(keys[r]), m_none);
    }
    void SortClick() override {
        // The header unit of the sort column, as the engine hands it to the click's handler.
        const ORV::CArea header =
            m_grid.GetArea(ORV::StrWrapper("header"), 6).GetChildAreaByIndex(m_control, kSortColumn, 3);
        m_grid.HeaderUnitMouseUp(header, 0, 0);
    }
    void Wheel(int delta) override { orvengine::InjectWheel(m_window, m_centre.x, m_centre.y, delta); }
    void Frame() override { orvengine::RunWindowWork(m_window); }
    double HeapBytes() override { return double(orvengine::HeapBytesInUse()); }

private:
    void Write(int index, int number) {
        m_grid.InsertRow(index, ORV::StrWrapper(RowText(number)), false);
        const int row = index < 0 ? m_grid.GetRowCount() - 1 : index;
        for (int c = 0; c < kColumns; ++c) m_grid.SetItemText(row, c, ORV::StrWrapper(ColumnText(c)), m_none);
    }

    const ORV::StrWrapper m_none{""};
    const ORV::ORVJSObject m_window, m_control;
    CORVDataGrid m_grid;
    Centre m_centre{};
};

class OurList final : public List {
public:
    OurList() : m_window(NewWindow()), m_control(AddDrawn(m_window, "ORVList")), m_list(ORV::CCtrlBase(m_control)) {
        m_centre = CentreOf(m_list.GetRect());
    }
    ~OurList() override { orvengine::DestroyWindow(m_window); }

    void Append(int number) override { m_list.AppendItem(number, ORV::StrWrapper(RowText(number)), m_none); }
    void Clear() override { m_list.RemoveAll(); }
    void Wheel(int delta) override { orvengine::InjectWheel(m_window, m_centre.x, m_centre.y, delta); }
    void Frame() override { orvengine::RunWindowWork(m_window); }
    double HeapBytes() override { return double(orvengine::HeapBytesInUse()); }

private:
    const ORV::StrWrapper m_none{""};
    const ORV::ORVJSObject m_window, m_control;
    CORVList m_list;
    Centre m_centre{};
};

class OurForm final : public Form {
public:
    OurForm() : m_window(NewWindow()) {
        for (int i = 0; i < kFormControls; ++i) {
            const ORV::ORVJSObject control = orvengine::AddControl(
                m_window, ORV::ORVJSObject(), IsButton(i) ? "ORVButton" : "ORVLabel", ("c" + std::to_string(i)).c_str());
            const Place p = FormPlace(i);
            ORV::CCtrlBase(control).SetReLayout({CRelativeLayout::ALIGN_NEAR, p.x, CRelativeLayout::SPACE_FASTNESS, p.width,
                                                 CRelativeLayout::ALIGN_NEAR, p.y, CRelativeLayout::SPACE_FASTNESS, p.height});
            const ORV::StrWrapper text(FormText(i));
            if (IsButton(i))
                CORVButton(ORV::CCtrlBase(control)).SetText(ORV::UISTATE_NORMAL, text);
            else
                CORVLabel(ORV::CCtrlBase(control)).SetText(text);
        }
    }
    ~OurForm() override { orvengine::DestroyWindow(m_window); }

    void Frame() override { orvengine::RunWindowWork(m_window); }
    // The window's root asked to draw again: every control is drawn, none laid out again.
    void FullFrame() override {
        ORV::CCtrlBase(orvengine::WindowRoot(m_window)).ReDraw();
        orvengine::RunWindowWork(m_window);
    }

private:
    ORV::ORVJSObject m_window;
};

class OurSide final : public Side {
public:
    std::string Name() const override { return "ours"; }
    std::unique_ptr<Grid> MakeGrid() override { return std::make_unique<OurGrid>(); }
    std::unique_ptr<List> MakeList() override { return std::make_unique<OurList>(); }
    std::unique_ptr<Form> MakeForm() override { return std::make_unique<OurForm>(); }
};

}  // namespace

std::unique_ptr<Side> MakeOurSide() { return std::make_unique<OurSide>(); }

}  // namespace peer
