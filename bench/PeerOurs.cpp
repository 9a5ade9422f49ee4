// The peer benchmark's own side: the kernel plug-in's ORVDataGrid, ORVList, ORVButton and ORVLabel
// in test windows of the engine stand-in (drawn into image surfaces, as every skin window is).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "PeerBench.h"
#include "basic/Button.h"
#include "basic/Label.h"
#include "grid/DataGrid.h"
#include "lists/List.h"
#include "orv/Objects.h"
#include "orv/Skin.h"
#include "orvengine/Inspect.h"

namespace peer {
namespace {

void LoadKernelPlugIn() {
    static const bool loaded = orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN);
    if (!loaded) std::abort();
}

ORV::ORVJSObject NewWindow() {
    LoadKernelPlugIn();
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

// Lines of pitch, at least partly in an area of extent from its start, of count lines.
int LinesIn(int extent, int pitch, int count) { return std::min(count, (std::max(extent, 0) + pitch - 1) / pitch); }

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
    // As the content area stands, from its first row (where the fill leaves it).
    Visible InView() override {
        const ORV::Rect content = orvengine::AreaRect(m_control, "content");
        return {LinesIn(content.bottom - content.top, kGridLook.rowHeight, m_grid.GetRowCount()),
                LinesIn(content.right - content.left, kGridLook.columnWidth, kColumns)};
    }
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
    Visible InView() override {
        const ORV::Rect items = orvengine::AreaRect(m_control, "BackgroundList");
        return {LinesIn(items.bottom - items.top, kListLook.itemPitch, m_list.GetItemsCount()), 1};
    }
    double HeapBytes() override { return double(orvengine::HeapBytesInUse()); }

private:
    const ORV::StrWrapper m_none{""};
    const ORV::ORVJSObject m_window, m_control;
    CORVList m_list;
    Centre m_centre{};
};

// A window of a form's controls, destroyed with it.
class OurFormWindow : public Form {
public:
    explicit OurFormWindow(const ORV::ORVJSObject& window) : m_window(window) {}
    ~OurFormWindow() override { orvengine::DestroyWindow(m_window); }
    OurFormWindow(const OurFormWindow&) = delete;
    OurFormWindow& operator=(const OurFormWindow&) = delete;

    void Frame() override { orvengine::RunWindowWork(m_window); }
    // The window's root asked to draw again: every control is drawn, none laid out again.
    void FullFrame() override {
        ORV::CCtrlBase(orvengine::WindowRoot(m_window)).ReDraw();
        orvengine::RunWindowWork(m_window);
    }

protected:
    const ORV::ORVJSObject m_window;
};

class OurForm final : public OurFormWindow {
public:
    OurForm() : OurFormWindow(NewWindow()) {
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
};

// A skin file of one form, "Peer", holding the form's controls, beside a link to our sample skin's
// pictures (so that its controls draw as those of OurForm do).
std::string FormSkinFile() {
    const std::string path = ScratchFolder() + "/Peer.orv";
    static const bool written = [&] {
        std::filesystem::create_directory_symlink(ORV_SKIN_FOLDER "/module", ScratchFolder() + "/module");
        std::ofstream file(path);
        file << "{\"forms\": {\"Peer\": {\"width\": " << kWidth << ", \"height\": " << kHeight << ", \"controls\": [\n";
        for (int i = 0; i < kFormControls; ++i) {
            const Place p = FormPlace(i);
            file << (i ? ",\n" : "") << "{\"type\": \"" << (IsButton(i) ? "ORVButton" : "ORVLabel") << "\", \"name\": \"c" << i
                 << "\", \"layout\": {\"horAlign\": \"left\", \"verAlign\": \"top\", \"horValue\": " << p.x
                 << ", \"verValue\": " << p.y << ", \"widthValue\": " << p.width << ", \"heightValue\": " << p.height
                 << "}, \"props\": {\"" << (IsButton(i) ? "sBtnText" : "sTextContent") << "\": \"" << FormText(i)
                 << ";微软雅黑;12;0xff000000;center;middle;false;false;0;0;false;false;false;false;\"}}";
        }
        file << "]}}}\n";
        return bool(file);
    }();
    if (!written) std::abort();
    return path;
}

// The form as the application has it: its skin file opened (read and checked) and its window
// built from it. The skin is closed with the window, so that each form reads the file again.
class OurSkinForm final : public OurFormWindow {
public:
    OurSkinForm() : OurFormWindow(SkinWindow()) {}
    // The skin closed; its window stays until the base destroys it.
    ~OurSkinForm() override { orvengine::CloseAllSkins(); }

private:
    static ORV::ORVJSObject SkinWindow() {
        IORVResource* skin = OpenSkin(ORV::StrWrapper(FormSkinFile()), 0);
        if (!skin || skin->PrepareSkin(0) != 0) std::abort();
        const ORV::CORVWindow* window = skin->CreateSkinWindow(ORV::StrWrapper("Peer"), nullptr, 0);
        if (!window) std::abort();
        return window->GetJSObject();
    }
};

class OurSide final : public Side {
public:
    std::string Name() const override { return "ours"; }
    std::unique_ptr<Grid> MakeGrid() override { return std::make_unique<OurGrid>(); }
    std::unique_ptr<List> MakeList() override { return std::make_unique<OurList>(); }
    std::unique_ptr<Form> MakeForm() override { return std::make_unique<OurForm>(); }
    std::unique_ptr<Form> MakeFormFromFile() override {
        LoadKernelPlugIn();
        return std::make_unique<OurSkinForm>();
    }
};

}  // namespace

std::unique_ptr<Side> MakeOurSide() { return std::make_unique<OurSide>(); }

}  // namespace peer
