// Children made on first use: a copy of a template area made through CArea::Clone makes its
// children when something asks for them, at the ids they would have had, and reads, lays out,
// hits and draws exactly as a copy made whole (Area::CloneTree); writes reach only their own
// copy, and a source written after a snapshot was taken gives later copies the write.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <string>
#include <vector>

#include "Area.h"
#include "Control.h"
#include "Graphic.h"
#include "Input.h"
#include "Layout.h"
#include "Objects.h"
#include "Render.h"
#include "Skin.h"
#include "WrapperAccess.h"
#include "orv/JsCppAPIs.h"

#if ORV_SANITIZER_TREE
#include <sanitizer/allocator_interface.h>
#include <sanitizer/asan_interface.h>
#endif

namespace {

using orvengine::Area;
using orvengine::Control;
using orvengine::Graphic;
using orvengine::GraphicType;
using orvengine::ObjectTable;
using ORV::StrWrapper;

constexpr int Fastness = CRelativeLayout::SPACE_FASTNESS;
constexpr int Percent = CRelativeLayout::SPACE_PERCENT;
constexpr int Near = CRelativeLayout::ALIGN_NEAR;
constexpr int Middle = CRelativeLayout::ALIGN_CENTER;

// The template's children in copy order, and what each draws.
const char* const kParts[] = {"box", "icon", "label", "mark"};

ORV::CArea Wrapper(const Area& area) {
    ORV::CArea wrapper;
    orvengine::WrapperAccess::SetHandle(wrapper, area.handle);
    return wrapper;
}

class LazyChildrenTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new orvengine::SkinWindow;
        window->width = 120;
        window->height = 100;
        window->root = orvengine::CreateControl(nullptr, "Form", "form", nullptr, nullptr);
        window->root->window = window;
        control = orvengine::CreateControl(nullptr, "Rows", "rows", window->root, nullptr);
        control->rect = ORV::Rect(0, 0, 120, 100);
        control->layout->SetHorSpaceType(Percent);
        control->layout->SetWidthValue(100);
        control->layout->SetVerSpaceType(Percent);
        control->layout->SetHeightValue(100);
        list = Top("list", 100, 100);
        list->flow = orvengine::FlowType::Vertical;
        // A row: a hidden box, an icon, a label holding a mark, in a horizontal flow.
        source = Top("item", 100, 30);
        source->templateArea = true;
        source->flow = orvengine::FlowType::Horizontal;
        Fill(source, "0xff202020");
        Area* box = Child(source, "box", 16, 16);
        box->visible = false;
        Fill(box, "0xffff0000");
        Fill(Child(source, "icon", 16, 16), "0xff00ff00");
        Area* label = Child(source, "label", 60, 20);
        Add(label, GraphicType::Text, "text")->SetAttr("text", CORVValue("label;Sans;10;0xffffffff;left;middle;"));
        Fill(Child(label, "mark", 4, 4), "0xff0000ff");
    }
    void TearDown() override { delete window; }

    static void Place(Area* area, int width, int widthType, int height, int verAlign) {
        CRelativeLayout& layout = area->layout.Write(area->handle);
        layout.SetHorAlign(Near);
        layout.SetVerAlign(verAlign);
        layout.SetHorSpaceType(widthType);
        layout.SetWidthValue(width);
        layout.SetVerSpaceType(Fastness);
        layout.SetHeightValue(height);
    }
    Area* Top(const char* name, int widthPercent, int height) {
        auto* area = new Area(control, name);
        Place(area, widthPercent, Percent, height, Near);
        orvengine::AttachTopArea(control, area);
        return area;
    }
    Area* Child(Area* parent, const char* name, int width, int height) {
        auto* area = new Area(control, name);
        Place(area, width, Fastness, height, Middle);
        parent->AddChild(area);
        return area;
    }
    static Graphic* Add(Area* area, GraphicType type, const std::string& name) {
        auto* graphic = new Graphic(area, type, name);
        auto& states = area->StatesFor("DefaultValue").states;
        if (states.empty()) states.push_back(orvengine::UIStateGraphics{ORV::UISTATE_NORMAL, {}});
        states.front().graphics.push_back(graphic);
        return graphic;
    }
    static void Fill(Area* area, const char* color) {
        area->drawColor = true;
        Add(area, GraphicType::Color, "fill")->SetAttr("fillColor", CORVValue(color));
    }

    // A copy as CArea::Clone makes one (children made on first use).
    Area* Lazy(const char* name, const Area* from = nullptr) {
        const ORV::CArea copy = Wrapper(from ? *from : *source).Clone(control->handle, StrWrapper(name), Wrapper(*list), true, -1);
        return orvengine::FindArea(copy.GetJSObject());
    }
    // A copy made whole, listed the same way.
    Area* Whole(const char* name, const Area* from = nullptr) {
        orvengine::IdMap ids;
        orvengine::SharedBoundList bound;
        Area* copy = (from ? from : source)->CloneTree(control, &ids, Area::CopyGraphics::Shared, &bound);
        copy->attached = false;
        copy->name = name;
        copy->templateArea = false;
        list->InsertListed(copy, -1);
        return copy;
    }
    static std::string TextOf(Area* root) {
        const ORV::CArea label = Wrapper(*root).GetArea(root->owner->handle, StrWrapper("label"));
        const ORV::CTextGraphic text(label.GetGraphicByStateAndName(root->owner->handle, StrWrapper("text"),
                                                                     StrWrapper("normal"), StrWrapper("DefaultValue")));
        return text.GetText(root->owner->handle).ToStdString();
    }
    static uint32_t FillOf(const Area* area) {
        const Graphic* fill = area->FindGraphic("fill", ORV::UISTATE_NORMAL);
        return fill ? fill->data->colorStyle->fillColor.ToORVColor() : 0;
    }
    // The pixels of rect in the window's last frame, row by row.
    std::vector<uint32_t> Pixels(const ORV::Rect& rect) const {
        std::vector<uint32_t> pixels;
        cairo_surface_flush(window->surface);
        const unsigned char* data = cairo_image_surface_get_data(window->surface);
        const int stride = cairo_image_surface_get_stride(window->surface);
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                uint32_t pixel;
                std::memcpy(&pixel, data + y * stride + x * 4, sizeof pixel);
                pixels.push_back(pixel);
            }
        return pixels;
    }
    static ORV::Rect Moved(ORV::Rect r, int dx, int dy) { return ORV::Rect(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy); }

    orvengine::SkinWindow* window = nullptr;
    Control* control = nullptr;
    Area* list = nullptr;
    Area* source = nullptr;
};

// Ids, names, values, rectangles after layout, hit tests and pixels of a copy whose children are
// made late are those of a copy made whole; a lookup by name makes only the child holding it.
TEST_F(LazyChildrenTest, AChildMadeOnFirstUseReadsAsOneMadeAtOnce) {
    Whole("warm");  // the template's frozen graphics are made (and their ids taken) with the first copy
    Area* whole = Whole("whole");
    Area* lazy = Lazy("lazy");
    ASSERT_NE(lazy, nullptr);
    EXPECT_TRUE(lazy->children.Pending());
    const uint64_t wholeId = whole->handle.GetId(), lazyId = lazy->handle.GetId();

    // Only the label (and the mark below it) is made for its name; the box and the icon wait
    // at their reserved ids.
    Area* label = lazy->FindByName("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->handle.GetId() - lazyId, whole->FindByName("label")->handle.GetId() - wholeId);
    EXPECT_TRUE(lazy->children.Pending());
    EXPECT_NE(ObjectTable::Instance().ReservedFor(lazyId + 1), nullptr) << "the box";
    EXPECT_NE(ObjectTable::Instance().ReservedFor(lazyId + 2), nullptr) << "the icon";
    EXPECT_EQ(TextOf(lazy), TextOf(whole));
    // A handle of a child not made yet makes it.
    Area* icon = orvengine::FindArea(ORV::ORVJSObject(lazyId + 2));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name, "icon");
    EXPECT_EQ(icon->parent, lazy);

    // Layout, drawing and hit tests make the children that show and leave the hidden box waiting.
    Area* plain = Lazy("plain");
    const uint64_t plainId = plain->handle.GetId();
    orvengine::LayoutWindow(window);
    orvengine::RenderWindow(window);
    EXPECT_EQ(orvengine::AreaAt(control, 8, plain->Rect().top + 8), plain->FindByName("icon"));
    for (const uint64_t id : {lazyId + 1, plainId + 1}) EXPECT_NE(ObjectTable::Instance().ReservedFor(id), nullptr);
    for (uint64_t i = 2; i <= 4; ++i) EXPECT_EQ(ObjectTable::Instance().ReservedFor(plainId + i), nullptr) << i;
    const int dx = lazy->Rect().left - whole->Rect().left, dy = lazy->Rect().top - whole->Rect().top;
    EXPECT_EQ(dy, 30);
    for (const char* part : kParts) {
        SCOPED_TRACE(part);
        const Area* made = lazy->FindByName(part);
        const Area* model = whole->FindByName(part);
        ASSERT_NE(made, nullptr);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(made->handle.GetId() - lazyId, model->handle.GetId() - wholeId);
        EXPECT_EQ(made->visible, model->visible);
        EXPECT_EQ(FillOf(made), FillOf(model));
        EXPECT_EQ(made->Rect(), Moved(model->Rect(), dx, dy));
        if (!model->visible || model->Rect().IsEmpty()) continue;
        const ORV::Rect r = model->Rect();
        const Area* hit = orvengine::AreaAt(control, (r.left + r.right) / 2 + dx, (r.top + r.bottom) / 2 + dy);
        const Area* hitModel = orvengine::AreaAt(control, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ASSERT_NE(hit, nullptr);
        ASSERT_NE(hitModel, nullptr);
        EXPECT_EQ(hit->name, hitModel->name);
    }
    EXPECT_EQ(Pixels(lazy->Rect()), Pixels(whole->Rect()));
}

// A write through one copy's child reaches neither the template nor another copy, whether that
// copy's child was made before the write or after it; a write through the template reaches only
// copies made later, even those whose children wait.
// A copied row with more children than make a long list, placed whole: finding its children in
// view (drawing, hit tests) and its far edge read the ends of the children made, and leave its
// hidden child waiting as a short row does.
TEST_F(LazyChildrenTest, ALongCopiedRowLeavesItsHiddenChildWaiting) {
    Area* wide = Top("wide", 100, 10);
    wide->templateArea = true;
    wide->flow = orvengine::FlowType::Horizontal;
    Child(wide, "box", 2, 2)->visible = false;
    for (int i = 0; i < 36; ++i) Fill(Child(wide, ("cell" + std::to_string(i)).c_str(), 2, 8), "0xff00ff00");
    Whole("warmWide", wide);  // the template's frozen graphics are made with the first copy
    Area* row = Lazy("wideCopy", wide);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->children.Pending());
    const uint64_t rowId = row->handle.GetId();
    orvengine::LayoutWindow(window);
    orvengine::RenderWindow(window);
    const Area* hit = orvengine::AreaAt(control, row->Rect().left + 3, row->Rect().top + 4);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name, "cell1");
    EXPECT_NE(ObjectTable::Instance().ReservedFor(rowId + 1), nullptr) << "the hidden box";
    EXPECT_EQ(ObjectTable::Instance().ReservedFor(rowId + 2), nullptr) << "the first cell";
}

TEST_F(LazyChildrenTest, WritesReachOnlyTheirOwnCopy) {
    Lazy("first");  // the template's frozen graphics are made with the first copy
    Area* a = Lazy("a");
    Area* b = Lazy("b");
    const std::string before = TextOf(a);
    const ORV::CArea label = Wrapper(*a).GetArea(control->handle, StrWrapper("label"));
    ORV::CTextGraphic(label.GetGraphicByStateAndName(control->handle, StrWrapper("text"), StrWrapper("normal"),
                                                     StrWrapper("DefaultValue")))
        .SetText(control->handle, StrWrapper("written"));
    EXPECT_EQ(TextOf(a), "written");
    EXPECT_EQ(TextOf(b), before);
    EXPECT_EQ(source->FindByName("label")->FindGraphic("text", ORV::UISTATE_NORMAL)->text, before);

    // The template's icon is written through its handle: copies made later draw the new colour,
    // b (its icon not made yet) and a keep the old one.
    const uint32_t old = FillOf(source->FindByName("icon"));
    Area* sourceIcon = orvengine::FindArea(source->FindByName("icon")->handle);
    sourceIcon->Own(sourceIcon->FindGraphic("fill", ORV::UISTATE_NORMAL))->SetAttr("fillColor", CORVValue("0xff123456"));
    Area* later = Lazy("later");
    EXPECT_TRUE(b->children.Pending());
    EXPECT_EQ(FillOf(later->FindByName("icon")), 0xff123456u);
    EXPECT_EQ(FillOf(b->FindByName("icon")), old);
    EXPECT_EQ(FillOf(a->FindByName("icon")), old);
}

// A copy counts as many objects as one made whole, and they go with it: its reserved ids are
// freed, and the next copy's ids follow as they would.
TEST_F(LazyChildrenTest, ReservedIdsCountAndGoWithTheirCopy) {
    Lazy("first");
    const size_t live = ObjectTable::Instance().LiveCount();
    Area* copy = Lazy("copy");
    const uint64_t id = copy->handle.GetId();
    EXPECT_EQ(ObjectTable::Instance().LiveCount(), live + 5);
    orvengine::RemoveArea(copy);
    EXPECT_EQ(ObjectTable::Instance().LiveCount(), live);
    for (uint64_t i = 0; i < 5; ++i) EXPECT_EQ(ObjectTable::Instance().ReservedFor(id + i), nullptr);
    EXPECT_EQ(orvengine::FindArea(ORV::ORVJSObject(id + 3)), nullptr);
    EXPECT_EQ(Lazy("next")->handle.GetId(), id + 5);
}

// The sanitizer tree sees a child made late as a block of its own: a leak of it would be
// reported, and once it goes its memory is poisoned.
TEST_F(LazyChildrenTest, TheSanitizerTreeSeesAChildMadeLate) {
#if !ORV_SANITIZER_TREE
    GTEST_SKIP() << "only the sanitizer tree hands every block to the sanitizer";
#else
    Lazy("first");
    Area* copy = Lazy("copy");
    Area* label = copy->FindByName("label");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(__sanitizer_get_ownership(label)) << "a heap block of its own";
    orvengine::RemoveArea(copy);
    EXPECT_TRUE(__asan_address_is_poisoned(label));
#endif
}

}  // namespace
