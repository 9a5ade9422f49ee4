// What a cloned area shares with its source: its graphics (one frozen set for all copies, a
// graphic of its own made for each one it writes), their pieces (picture, colour style, text
// style, extras), its layout, its setting texts and its event bindings are shared until the clone writes one, so a write through any setter of a clone reaches neither its source nor a
// sibling, and a clone keeps working when its source is destroyed first.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Area.h"
#include "Control.h"
#include "Graphic.h"
#include "ListedTexts.h"
#include "Objects.h"
#include "Render.h"
#include "Skin.h"
#include "Template.h"
#include "WrapperAccess.h"
#include "orv/JsCppAPIs.h"

namespace {

using orvengine::Area;
using orvengine::Control;
using orvengine::Graphic;
using orvengine::GraphicType;
using ORV::Color;
using ORV::StrWrapper;

// The graphics of a template row: one of each kind that holds shared pieces. Read through a
// const area they are what it draws; through any other, its own (to write).
template <class G>
struct RowGraphics {
    G* fill = nullptr;
    G* text = nullptr;
    G* picture = nullptr;
    G* custom = nullptr;
};

template <class A>
auto GraphicsOf(A* area) {
    RowGraphics<std::conditional_t<std::is_const_v<A>, const Graphic, Graphic>> row;
    row.fill = area->FindGraphic("fill", ORV::UISTATE_NORMAL);
    row.text = area->FindGraphic("text", ORV::UISTATE_NORMAL);
    row.picture = area->FindGraphic("picture", ORV::UISTATE_NORMAL);
    row.custom = area->FindGraphic("custom", ORV::UISTATE_NORMAL);
    return row;
}

// A wrapper naming the graphic, as the engine hands them out.
ORV::CGraphicBase Wrapper(const Graphic* graphic) {
    ORV::CGraphicBase wrapper;
    orvengine::WrapperAccess::SetHandle(wrapper, graphic->handle);
    return wrapper;
}

// A wrapper naming the area, as the engine hands them out.
ORV::CArea AreaWrapper(const Area& area) {
    ORV::CArea wrapper;
    orvengine::WrapperAccess::SetHandle(wrapper, area.handle);
    return wrapper;
}

class CloneSharingTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new orvengine::SkinWindow;
        window->width = 60;
        window->height = 40;
        window->root = orvengine::CreateControl(nullptr, "Form", "form", nullptr, nullptr);
        window->root->window = window;
        control = orvengine::CreateControl(nullptr, "Row", "row", window->root, nullptr);
        control->rect = ORV::Rect(0, 0, 60, 40);
        source = new Area(control, "source");
        source->drawColor = true;
        orvengine::AttachTopArea(control, source);
        source->SetRect(ORV::Rect(0, 0, 60, 20));
        Add(source, GraphicType::Color, "fill")->SetAttr("fillColor", CORVValue("0xff102030"));
        Add(source, GraphicType::Text, "text")->SetAttr("text", CORVValue("row;Sans;12;0xff000000;left;middle;"));
        Add(source, GraphicType::Image, "picture")->SetAttr("src", CORVValue("row.png;1 1 1 1;1 1 1 1 1;0 0 0 0;0"));
        Add(source, GraphicType::CustomDraw, "custom")->SetAttr("drawFun", CORVValue("DrawRow"));
        source->SetEvent("mouseDown", "RowDown");
        source->SetInfoAttr("tooltip", CORVValue("row tip"));
    }
    void TearDown() override { delete window; }

    Graphic* Add(Area* area, GraphicType type, const std::string& name) {
        auto* graphic = new Graphic(area, type, name);
        auto& states = area->StatesFor("DefaultValue").states;
        if (states.empty()) states.push_back(orvengine::UIStateGraphics{ORV::UISTATE_NORMAL, {}});
        states.front().graphics.push_back(graphic);
        return graphic;
    }
    Area* Clone(const Area* from) {
        Area* clone = from->CloneTree(control);
        orvengine::AttachTopArea(control, clone);
        return clone;
    }

    orvengine::SkinWindow* window = nullptr;
    Control* control = nullptr;
    Area* source = nullptr;
};

// One kind of shared data: a write through a clone's setter, and what the write changes.
struct SharedPiece {
    const char* name;
    std::function<void(Area& clone, const ORV::ORVJSObject& owner)> write;
    std::function<std::string(const Area& area)> read;
    // Whether the piece of a and b is one value (not yet copied).
    std::function<bool(const Area& a, const Area& b)> shared;
    // What the write leaves shared between the written clone and its source.
    std::function<bool(const Area& a, const Area& b)> kept = nullptr;
};

std::vector<SharedPiece> Pieces() {
    auto graphics = [](const Area& area) { return GraphicsOf(&area); };
    return {
        {"fill colour",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             ORV::CClosedGraphic(Wrapper(GraphicsOf(&clone).fill))
                 .SetFillColor(owner, Color(0xff00ff00u));
         },
         [=](const Area& area) { return graphics(area).fill->GetAttr("fillColor").AsString().ToStdString(); },
         [=](const Area& a, const Area& b) { return graphics(a).fill->data->colorStyle.SharesWith(graphics(b).fill->data->colorStyle); }},
        {"border style",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             ORV::CClosedGraphic(Wrapper(GraphicsOf(&clone).fill)).SetBorderLineType(owner, 1);
         },
         [=](const Area& area) { return graphics(area).fill->data->colorStyle->borderType; },
         [=](const Area& a, const Area& b) { return graphics(a).fill->data->colorStyle.SharesWith(graphics(b).fill->data->colorStyle); }},
        // A written text copies nothing else: the style stays shared.
        {"text",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             ORV::CTextGraphic(Wrapper(GraphicsOf(&clone).text)).SetText(owner, StrWrapper("changed"));
         },
         [=](const Area& area) { return graphics(area).text->text.str(); },
         nullptr,
         [=](const Area& a, const Area& b) { return graphics(a).text->data.SharesWith(graphics(b).text->data); }},
        // So does a packed style that changes only the text (a grid restyling its cells).
        {"packed style of the same look",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             ORV::CTextGraphic(Wrapper(GraphicsOf(&clone).text)).SetStyle(owner, StrWrapper("other;Sans;12;0xff000000;left;middle;"));
         },
         [=](const Area& area) { return graphics(area).text->GetAttr("text").AsString().ToStdString(); },
         nullptr,
         [=](const Area& a, const Area& b) { return graphics(a).text->data.SharesWith(graphics(b).text->data); }},
        // Any other write copies the graphic's data, its pieces still shared.
        {"visibility",
         [](Area& clone, const ORV::ORVJSObject& owner) { Wrapper(GraphicsOf(&clone).fill).SetVisible(owner, false); },
         [=](const Area& area) { return std::to_string(graphics(area).fill->data->visible); },
         [=](const Area& a, const Area& b) { return graphics(a).fill->data.SharesWith(graphics(b).fill->data); },
         [=](const Area& a, const Area& b) { return graphics(a).fill->data->colorStyle.SharesWith(graphics(b).fill->data->colorStyle); }},
        {"icon flag",
         [](Area& clone, const ORV::ORVJSObject&) { GraphicsOf(&clone).picture->SetAttr("isIcon", CORVValue(true)); },
         [=](const Area& area) { return std::to_string(graphics(area).picture->data->isIcon); },
         [=](const Area& a, const Area& b) { return graphics(a).picture->data.SharesWith(graphics(b).picture->data); },
         [=](const Area& a, const Area& b) { return graphics(a).picture->data->image.SharesWith(graphics(b).picture->data->image); }},
        {"custom-draw function",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             static int function;
             ORV::CCustomDrawGraphic(Wrapper(GraphicsOf(&clone).custom)).SetDrawFunPtr(owner, CORVValue(static_cast<void*>(&function)));
         },
         [=](const Area& area) { return std::to_string(reinterpret_cast<uintptr_t>(graphics(area).custom->data->drawFunPtr)); },
         [=](const Area& a, const Area& b) { return graphics(a).custom->data.SharesWith(graphics(b).custom->data); },
         [=](const Area& a, const Area& b) { return graphics(a).custom->data->extras.SharesWith(graphics(b).custom->data->extras); }},
        {"text style",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             ORV::CTextGraphic(Wrapper(GraphicsOf(&clone).text)).SetFontSize(owner, 30);
         },
         [=](const Area& area) { return graphics(area).text->data->textStyle->Format(graphics(area).text->text.view()); },
         [=](const Area& a, const Area& b) { return graphics(a).text->data->textStyle.SharesWith(graphics(b).text->data->textStyle); }},
        {"text link",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             ORV::CTextGraphic(Wrapper(GraphicsOf(&clone).text)).SetURL(owner, StrWrapper("http://x/"));
         },
         [=](const Area& area) { return graphics(area).text->data->extras->url; },
         [=](const Area& a, const Area& b) { return graphics(a).text->data->extras.SharesWith(graphics(b).text->data->extras); }},
        {"image",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             ORV::CImageGraphic(Wrapper(GraphicsOf(&clone).picture)).SetPicturePath(owner, StrWrapper("other.png"));
         },
         [=](const Area& area) { return graphics(area).picture->data->image->path; },
         [=](const Area& a, const Area& b) { return graphics(a).picture->data->image.SharesWith(graphics(b).picture->data->image); }},
        {"image parts",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             ORV::CImageGraphic(Wrapper(GraphicsOf(&clone).picture)).SetNineSplitData(owner, StrWrapper("4 4 4 4"));
         },
         [=](const Area& area) { return graphics(area).picture->GetAttr("nineSplit").AsString().ToStdString(); },
         [=](const Area& a, const Area& b) { return graphics(a).picture->data->image.SharesWith(graphics(b).picture->data->image); }},
        {"attribute kept as it came",
         [](Area& clone, const ORV::ORVJSObject&) { GraphicsOf(&clone).custom->SetAttr("drawFun", CORVValue("Other")); },
         [=](const Area& area) { return graphics(area).custom->data->extras->drawFun; },
         [=](const Area& a, const Area& b) { return graphics(a).custom->data->extras.SharesWith(graphics(b).custom->data->extras); }},
        {"value state",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             ORV::CArea wrapper;
             orvengine::WrapperAccess::SetHandle(wrapper, clone.handle);
             wrapper.SetCurAreaValueState(owner, StrWrapper("Checked"));
         },
         [](const Area& area) { return area.ActiveValueState(); },
         [](const Area& a, const Area& b) { return a.settings.SharesWith(b.settings); }},
        {"tooltip",
         [](Area& clone, const ORV::ORVJSObject&) { clone.SetInfoAttr("tooltip", CORVValue("other tip")); },
         [](const Area& area) { return area.settings->tooltip; },
         [](const Area& a, const Area& b) { return a.settings.SharesWith(b.settings); }},
        {"layout through a host's pointer",
         [](Area& clone, const ORV::ORVJSObject& owner) { AreaWrapper(clone).GetLayout(owner, true)->SetWidthValue(77); },
         [](const Area& area) { return std::to_string(area.layout->GetWidthValue()); },
         [](const Area& a, const Area& b) { return a.layout.get() == b.layout.get(); }},
        {"layout value",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             AreaWrapper(clone).SetLayoutValue(owner, ORV::LayoutValue::HeightValue, 33);
         },
         [](const Area& area) { return std::to_string(area.layout->GetHeightValue()); },
         [](const Area& a, const Area& b) { return a.layout.get() == b.layout.get(); }},
        // A name of up to 15 bytes is held in the area's record, a longer one in a block of its own.
        {"short name",
         [](Area& clone, const ORV::ORVJSObject&) { AreaWrapper(clone).SetName(clone.handle, StrWrapper("renamed")); },
         [](const Area& area) { return AreaWrapper(area).GetName(area.handle).ToStdString(); },
         nullptr},
        {"long name",
         [](Area& clone, const ORV::ORVJSObject&) {
             AreaWrapper(clone).SetName(clone.handle, StrWrapper("a name longer than the record holds"));
         },
         [](const Area& area) { return AreaWrapper(area).GetName(area.handle).ToStdString(); },
         nullptr},
        {"long name, then a short one",
         [](Area& clone, const ORV::ORVJSObject&) {
             AreaWrapper(clone).SetName(clone.handle, StrWrapper("a name longer than the record holds"));
             AreaWrapper(clone).SetName(clone.handle, StrWrapper("short again"));
         },
         [](const Area& area) { return AreaWrapper(area).GetName(area.handle).ToStdString(); },
         nullptr},
        // Few areas are scrolled: their offsets are kept apart from the record, and go with copies.
        {"scroll offsets",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             AreaWrapper(clone).SetHorOffset(owner, -3);
             AreaWrapper(clone).SetVerOffset(owner, -7);
         },
         [](const Area& area) {
             return std::to_string(AreaWrapper(area).GetHorOffset(area.handle)) + "," +
                    std::to_string(AreaWrapper(area).GetVerOffset(area.handle));
         },
         nullptr},
        {"event binding",
         [](Area& clone, const ORV::ORVJSObject&) { clone.SetEvent("mouseDown", "OtherDown"); },
         [](const Area& area) { return area.Events().find("mouseDown")->second; },
         nullptr},
        {"UI state",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             ORV::CArea wrapper;
             orvengine::WrapperAccess::SetHandle(wrapper, clone.handle);
             wrapper.SetCurUIState(owner, ORV::UISTATE_HOT);
         },
         [](const Area& area) { return std::to_string(area.uiState); },
         nullptr},
    };
}

TEST_F(CloneSharingTest, AWriteThroughACloneReachesNeitherItsSourceNorASibling) {
    for (const SharedPiece& piece : Pieces()) {
        SCOPED_TRACE(piece.name);
        Area* clone = Clone(source);
        Area* sibling = Clone(source);
        const std::string before = piece.read(*source);
        if (piece.shared) {
            EXPECT_TRUE(piece.shared(*clone, *source));  // shared until written
            EXPECT_TRUE(piece.shared(*sibling, *source));
        }
        piece.write(*clone, control->handle);
        EXPECT_NE(piece.read(*clone), before);
        EXPECT_EQ(piece.read(*source), before);
        EXPECT_EQ(piece.read(*sibling), before);
        if (piece.shared) {
            EXPECT_FALSE(piece.shared(*clone, *source));
            EXPECT_TRUE(piece.shared(*sibling, *source));
        }
        if (piece.kept) {
            EXPECT_TRUE(piece.kept(*clone, *source));  // what the write leaves shared
        }
        // A clone of the written clone carries the write; the source still does not.
        Area* grandchild = Clone(clone);
        EXPECT_EQ(piece.read(*grandchild), piece.read(*clone));
        EXPECT_EQ(piece.read(*source), before);
        for (Area* made : {clone, sibling, grandchild}) orvengine::RemoveArea(made);
    }
}

TEST_F(CloneSharingTest, ClonesOutliveTheirSource) {
    for (const SharedPiece& piece : Pieces()) {
        SCOPED_TRACE(piece.name);
        Area* clone = Clone(source);
        Area* sibling = Clone(source);
        const std::string before = piece.read(*source);
        orvengine::RemoveArea(source);
        source = nullptr;
        // The clones read, write and draw what they shared with the source.
        EXPECT_EQ(piece.read(*clone), before);
        piece.write(*clone, control->handle);
        EXPECT_NE(piece.read(*clone), before);
        EXPECT_EQ(piece.read(*sibling), before);
        orvengine::RenderWindow(window);
        // The sibling is the next source; the written clone goes first.
        orvengine::RemoveArea(clone);
        EXPECT_EQ(piece.read(*sibling), before);
        source = sibling;
    }
}

// A write through the source after clones were made reaches the clones made later, never the
// earlier ones (they share what the source was when they were made).
TEST_F(CloneSharingTest, AWriteThroughTheSourceReachesOnlyLaterClones) {
    for (const SharedPiece& piece : Pieces()) {
        SCOPED_TRACE(piece.name);
        Area* earlier = Clone(source);
        const std::string before = piece.read(*source);
        piece.write(*source, control->handle);
        const std::string after = piece.read(*source);
        EXPECT_NE(after, before);
        Area* later = Clone(source);
        EXPECT_EQ(piece.read(*earlier), before);
        EXPECT_EQ(piece.read(*later), after);
        for (Area* made : {earlier, later}) orvengine::RemoveArea(made);
    }
}

// A clone makes no graphic of its own until it writes one, and then only that one: a list of
// clones holds one set of its template's graphics. Handles of a clone's graphics are its own.
TEST_F(CloneSharingTest, AClonesGraphicsAreSharedUntilItWritesOne) {
    Area* first = Clone(source);  // the frozen set is made once, for every clone
    const size_t objects = orvengine::ObjectTable::Instance().LiveCount();
    Area* clone = Clone(first);
    Area* sibling = Clone(source);
    EXPECT_EQ(orvengine::ObjectTable::Instance().LiveCount(), objects + 2);  // the two areas alone
    for (const Area* area : {first, clone, sibling}) {
        EXPECT_TRUE(area->SharesGraphics());
        EXPECT_EQ(area->OwnGraphicCount(), 0u);
    }
    // Drawn as the source draws.
    const Area& shared = *clone;
    ASSERT_NE(shared.FindGraphic("text", ORV::UISTATE_NORMAL), nullptr);
    EXPECT_EQ(shared.FindGraphic("text", ORV::UISTATE_NORMAL)->text.view(), "row");
    EXPECT_EQ(shared.ActiveGraphics().size(), 4u);

    // Handing out a graphic gives the clone its own copy of that one, under a handle of its own.
    Graphic* text = clone->FindGraphic("text", ORV::UISTATE_NORMAL);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->area, clone);
    EXPECT_EQ(orvengine::FindGraphic(text->handle), text);
    EXPECT_NE(text->handle, source->FindGraphic("text", ORV::UISTATE_NORMAL)->handle);
    EXPECT_EQ(clone->OwnGraphicCount(), 1u);
    EXPECT_EQ(clone->FindGraphic("text", ORV::UISTATE_NORMAL), text);  // the same one again
    ORV::CTextGraphic(Wrapper(text)).SetText(control->handle, StrWrapper("mine"));
    EXPECT_EQ(shared.ActiveGraphics()[1]->text.view(), "mine");
    EXPECT_EQ(std::as_const(*sibling).FindGraphic("text", ORV::UISTATE_NORMAL)->text.view(), "row");
    EXPECT_EQ(std::as_const(*first).FindGraphic("text", ORV::UISTATE_NORMAL)->text.view(), "row");
    EXPECT_EQ(sibling->OwnGraphicCount(), 0u);

    // Changing the states themselves makes every graphic the clone's own, its write kept.
    clone->StatesFor("Checked");
    EXPECT_FALSE(clone->SharesGraphics());
    EXPECT_EQ(clone->OwnGraphicCount(), 4u);
    EXPECT_EQ(clone->FindGraphic("text", ORV::UISTATE_NORMAL), text);
    EXPECT_EQ(text->text.view(), "mine");

    // The source and the first clone go; the others still draw what they shared.
    orvengine::RemoveArea(source);
    orvengine::RemoveArea(first);
    source = nullptr;
    orvengine::RenderWindow(window);
    EXPECT_EQ(std::as_const(*sibling).FindGraphic("fill", ORV::UISTATE_NORMAL)->data->colorStyle->fillColor, Color(0xff102030u));
    orvengine::RemoveArea(clone);
    source = sibling;
}

// A property reference to a graphic of a template area is copied with each clone of the area,
// naming the clone's shared graphic by its place: the clones keep sharing it until the property
// is set, and setting it then reaches the template and every clone.
TEST_F(CloneSharingTest, APropertyReferenceReachesEveryCloneOfItsGraphic) {
    auto property = std::make_unique<orvengine::Property>();
    property->name = "sFill";
    control->properties.push_back(std::move(property));
    Graphic* fill = source->FindGraphic("fill", ORV::UISTATE_NORMAL);
    control->AddBinding(orvengine::Binding{"sFill", orvengine::Binding::Target::Graphic, fill->handle, "fillColor"});
    ORV::CArea pattern;
    orvengine::WrapperAccess::SetHandle(pattern, source->handle);
    auto* list = new Area(control, "list");
    orvengine::AttachTopArea(control, list);
    ORV::CArea parent;
    orvengine::WrapperAccess::SetHandle(parent, list->handle);
    std::vector<Area*> clones;
    for (int i = 0; i < 3; ++i) {
        const ORV::CArea made = pattern.Clone(control->handle, StrWrapper("clone"), parent, true, -1);
        clones.push_back(orvengine::FindArea(made.GetJSObject()));
        ASSERT_NE(clones.back(), nullptr);
        EXPECT_EQ(clones.back()->OwnGraphicCount(), 0u);
    }
    control->SetProperty("sFill", CORVValue("0xff00ff00"));
    EXPECT_EQ(fill->data->colorStyle->fillColor, Color(0xff00ff00u));
    for (const Area* clone : clones) {
        EXPECT_EQ(clone->FindGraphic("fill", ORV::UISTATE_NORMAL)->data->colorStyle->fillColor, Color(0xff00ff00u));
        EXPECT_EQ(clone->OwnGraphicCount(), 1u);
    }
    // A clone that goes takes its references with it; the others still follow the property.
    orvengine::RemoveArea(clones[0]);
    control->SetProperty("sFill", CORVValue("0xff0000ff"));
    for (size_t i = 1; i < clones.size(); ++i)
        EXPECT_EQ(std::as_const(*clones[i]).FindGraphic("fill", ORV::UISTATE_NORMAL)->data->colorStyle->fillColor, Color(0xff0000ffu));
}

// The template gains a graphic before the one a reference names between two clones: the later
// clone's reference names that graphic at its new place, the earlier one's at its old place.
TEST_F(CloneSharingTest, APropertyReferenceFollowsItsGraphicWhenTheTemplateGainsOneBeforeIt) {
    auto property = std::make_unique<orvengine::Property>();
    property->name = "sFill";
    control->properties.push_back(std::move(property));
    Graphic* fill = source->FindGraphic("fill", ORV::UISTATE_NORMAL);
    control->AddBinding(orvengine::Binding{"sFill", orvengine::Binding::Target::Graphic, fill->handle, "fillColor"});
    ORV::CArea pattern;
    orvengine::WrapperAccess::SetHandle(pattern, source->handle);
    auto* list = new Area(control, "list");
    orvengine::AttachTopArea(control, list);
    ORV::CArea parent;
    orvengine::WrapperAccess::SetHandle(parent, list->handle);
    auto clone = [&] {
        const ORV::CArea made = pattern.Clone(control->handle, StrWrapper("clone"), parent, true, -1);
        return orvengine::FindArea(made.GetJSObject());
    };
    Area* before = clone();
    auto* first = new Graphic(source, GraphicType::Color, "first");
    first->SetAttr("fillColor", CORVValue("0xff405060"));
    auto& graphics = source->StatesFor("DefaultValue").states.front().graphics;
    graphics.insert(graphics.begin(), first);
    Area* after = clone();
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);

    control->SetProperty("sFill", CORVValue("0xff00ff00"));
    for (Area* area : {before, after}) {
        const Area& read = *area;
        EXPECT_EQ(read.FindGraphic("fill", ORV::UISTATE_NORMAL)->data->colorStyle->fillColor, Color(0xff00ff00u));
        EXPECT_EQ(read.OwnGraphicCount(), 1u);
    }
    EXPECT_EQ(std::as_const(*after).FindGraphic("first", ORV::UISTATE_NORMAL)->data->colorStyle->fillColor, Color(0xff405060u));
}

}  // namespace

namespace {

// Two templates copied in turn (a grid's row and its cells): each one's copies share one list
// of its references, whatever was copied in between, and setting the property reaches them all.
TEST_F(CloneSharingTest, CopiesOfTemplatesCopiedInTurnShareTheirTemplatesReferences) {
    auto property = std::make_unique<orvengine::Property>();
    property->name = "sFill";
    control->properties.push_back(std::move(property));
    auto* other = new Area(control, "other");
    orvengine::AttachTopArea(control, other);
    Add(other, GraphicType::Color, "fill")->SetAttr("fillColor", CORVValue("0xff405060"));
    for (Area* pattern : {source, other})
        control->AddBinding(orvengine::Binding{"sFill", orvengine::Binding::Target::Graphic,
                                               pattern->FindGraphic("fill", ORV::UISTATE_NORMAL)->handle, "fillColor"});
    auto* list = new Area(control, "list");
    orvengine::AttachTopArea(control, list);
    ORV::CArea parent;
    orvengine::WrapperAccess::SetHandle(parent, list->handle);
    auto clone = [&](const Area* pattern) {
        ORV::CArea wrapper;
        orvengine::WrapperAccess::SetHandle(wrapper, pattern->handle);
        const ORV::CArea made = wrapper.Clone(control->handle, StrWrapper("clone"), parent, true, -1);
        return orvengine::FindArea(made.GetJSObject());
    };
    std::vector<Area*> ofSource, ofOther;
    for (int i = 0; i < 3; ++i) {
        ofSource.push_back(clone(source));
        ofOther.push_back(clone(other));
    }
    for (const std::vector<Area*>* copies : {&ofSource, &ofOther})
        for (const Area* copy : *copies) {
            ASSERT_NE(copy, nullptr);
            ASSERT_NE(copy->copiedBindings, nullptr);
            EXPECT_EQ(copy->copiedBindings->original, copies->front()->copiedBindings->original);
        }
    EXPECT_NE(ofSource.front()->copiedBindings->original, ofOther.front()->copiedBindings->original);
    control->SetProperty("sFill", CORVValue("0xff00ff00"));
    for (const std::vector<Area*>* copies : {&ofSource, &ofOther})
        for (const Area* copy : *copies)
            EXPECT_EQ(std::as_const(*copy).FindGraphic("fill", ORV::UISTATE_NORMAL)->data->colorStyle->fillColor, Color(0xff00ff00u));
}

}  // namespace

namespace {

// What few areas hold (a bound control, scroll bars, a long list, the frozen table for copies)
// sits apart from the area's record: the clones of a list's row carry none of it, an area that
// takes a bound control holds it alone, and a clone of that area starts without it.
TEST_F(CloneSharingTest, ClonesCarryNoneOfWhatFewAreasHold) {
    Area* clone = Clone(source);
    Area* sibling = Clone(source);
    EXPECT_EQ(&clone->Extras(), &sibling->Extras());  // both read the defaults
    EXPECT_EQ(clone->Extras().bindCtrl.GetId(), 0u);
    EXPECT_EQ(clone->Flow(), nullptr);

    Control* bound = orvengine::CreateControl(nullptr, "Bound", "bound", window->root, nullptr);
    ORV::CArea wrapper;
    orvengine::WrapperAccess::SetHandle(wrapper, clone->handle);
    wrapper.SetBindCtrl(control->handle, ORV::CObjectBase(bound->handle));
    EXPECT_EQ(clone->Extras().bindCtrl, bound->handle);
    EXPECT_EQ(bound->boundArea, clone->handle);
    EXPECT_EQ(sibling->Extras().bindCtrl.GetId(), 0u);
    EXPECT_EQ(wrapper.GetBindCtrl(control->handle).GetJSObject(), bound->handle);

    Area* grandchild = Clone(clone);
    EXPECT_EQ(grandchild->Extras().bindCtrl.GetId(), 0u);
    EXPECT_EQ(bound->boundArea, clone->handle);
    // The area goes first: the bound control forgets it.
    orvengine::RemoveArea(clone);
    EXPECT_EQ(bound->boundArea.GetId(), 0u);
    orvengine::RenderWindow(window);
    for (Area* made : {sibling, grandchild}) orvengine::RemoveArea(made);
}

// A list keeps the texts of its children with each child's epoch then, in 32 bits. When a
// child's epoch runs out it starts again and every text kept of the child is read again: a text
// kept at an early epoch is never taken for one of a later epoch that happens to carry the same
// number.
TEST_F(CloneSharingTest, KeptListTextsAreReadAgainWhenAChildsEpochRunsOut) {
    Area* list = new Area(control, "list");
    orvengine::AttachTopArea(control, list);
    Area* item = source->CloneTree(control);
    list->AddChild(item);
    const StrWrapper none(""), text("text"), normal("normal"), values("DefaultValue");
    const auto read = [&] { return AreaWrapper(*list).GetListedTexts(control->handle, -1, none, text, normal, values); };
    const std::vector<std::string> shown = read();
    ASSERT_EQ(shown, (std::vector<std::string>{"row"}));
    orvengine::ListedTextCache& cache = *list->ListedTexts();
    ASSERT_EQ(cache.queries.size(), 1u);
    const uint32_t slot = item->listedTextSlot;
    struct Case {
        const char* what;
        uint32_t kept, now;  // the epoch the text was kept at, the child's epoch now
        int changes;
    };
    const Case cases[] = {
        {"no change since", 7, 7, 0},
        {"changed since", 7, 7, 1},
        {"the last epoch, then one change", 1, UINT32_MAX, 1},
        {"past the end onto the kept number", 1, UINT32_MAX, 2},
        {"past the end and beyond", 3, UINT32_MAX - 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // As if the text had been kept at c.kept and the child had changed since up to c.now.
        orvengine::ListedTextCache::Entry& entry = cache.queries[0].entries[slot];
        entry.epoch = c.kept;
        entry.text = "stale";
        cache.slots[slot].epoch = c.now;
        for (int i = 0; i < c.changes; ++i) item->NoteContentChange();
        EXPECT_EQ(read(), (std::vector<std::string>{c.changes == 0 && c.kept == c.now ? "stale" : "row"}));
        EXPECT_NE(cache.slots[slot].epoch, 0u);
    }
    orvengine::RemoveArea(list);
}

}  // namespace

namespace {

// Areas given the same layout values without a pointer (the cells of a grid's column, given its
// width) share one layout; a host's pointer is always to the area's own, which stays its own.
// A copy sharing a frozen table holds a graphic of its own for each one it writes: the first one
// in place, a second one in a list by slot. Copies of areas of one to five graphics write their
// graphics in random order, checked after each write against a plain model of what each slot
// shows, together with their copies (sharing, and with their own graphics copied) and the
// table of their own made when their states are written.
TEST_F(CloneSharingTest, TheGraphicsACopyOwnsMatchAModelOfItsWrites) {
    std::mt19937 random(20261216);
    auto shows = [](const Area* area) {
        std::vector<std::string> texts;
        for (const Graphic* graphic : std::as_const(*area).AllGraphics()) texts.emplace_back(graphic->text.view());
        return texts;
    };
    for (int round = 0; round < 40; ++round) {
        const int count = 1 + round % 5;
        SCOPED_TRACE("graphics " + std::to_string(count) + ", round " + std::to_string(round));
        Area* cell = new Area(control, "cell");
        orvengine::AttachTopArea(control, cell);
        std::vector<std::string> model;
        for (int g = 0; g < count; ++g) {
            model.push_back("g" + std::to_string(g));
            Add(cell, GraphicType::Text, model.back())->SetAttr("text", CORVValue(model.back() + ";Sans;12;0xff000000;left;middle;"));
        }
        Area* copy = Clone(cell);
        Area* sibling = Clone(cell);
        const std::vector<std::string> original = model;
        std::vector<Graphic*> owned(count, nullptr);
        for (int step = 0; step < 2 * count; ++step) {
            const auto slot = static_cast<uint32_t>(std::uniform_int_distribution<int>(0, count - 1)(random));
            Graphic* mine = copy->OwnAt(slot);
            ASSERT_NE(mine, nullptr);
            if (owned[slot]) {
                EXPECT_EQ(mine, owned[slot]);  // the same one again
            }
            owned[slot] = mine;
            EXPECT_EQ(orvengine::FindGraphic(mine->handle), mine);
            model[slot] = "w" + std::to_string(step);
            ORV::CTextGraphic(Wrapper(mine)).SetText(control->handle, StrWrapper(model[slot]));
            ASSERT_EQ(shows(copy), model);
            EXPECT_TRUE(copy->SharesGraphics());
            EXPECT_EQ(copy->OwnGraphicCount(), size_t(std::count_if(owned.begin(), owned.end(), [](Graphic* g) { return g; })));
            EXPECT_EQ(shows(sibling), original);
            EXPECT_EQ(shows(cell), original);
        }
        Area* shared = Clone(copy);
        EXPECT_EQ(shows(shared), model);
        orvengine::IdMap map;
        Area* copied = copy->CloneTree(control, &map, Area::CopyGraphics::OwnCopied);
        orvengine::AttachTopArea(control, copied);
        EXPECT_EQ(shows(copied), model);
        EXPECT_EQ(copied->OwnGraphicCount(), copy->OwnGraphicCount());
        orvengine::IdMapSort(map);
        for (uint32_t slot = 0; slot < uint32_t(count); ++slot) {
            if (!owned[slot]) continue;
            EXPECT_EQ(orvengine::IdMapFind(map, owned[slot]->handle.GetId()), copied->OwnAt(slot)->handle.GetId());
        }
        orvengine::RenderWindow(window);
        // A table of its own keeps the graphics it owned, in their places.
        copy->StatesFor("DefaultValue");
        EXPECT_FALSE(copy->SharesGraphics());
        EXPECT_EQ(shows(copy), model);
        for (uint32_t slot = 0; slot < uint32_t(count); ++slot) {
            if (!owned[slot]) continue;
            EXPECT_EQ(copy->OwnAt(slot), owned[slot]);
        }
        for (Area* made : {copy, sibling, shared, copied, cell}) orvengine::RemoveArea(made);
    }
}

TEST_F(CloneSharingTest, AreasGivenTheSameLayoutValuesShareOneLayout) {
    const ORV::ORVJSObject owner = control->handle;
    Area* first = Clone(source);
    Area* second = Clone(source);
    Area* other = Clone(source);
    const size_t layoutsBefore = orvengine::AreaLayout::SharedCount();
    for (Area* cell : {first, second}) AreaWrapper(*cell).SetLayoutValue(owner, ORV::LayoutValue::WidthValue, 40);
    AreaWrapper(*other).SetLayoutValue(owner, ORV::LayoutValue::WidthValue, 50);
    EXPECT_EQ(first->layout.get(), second->layout.get());
    EXPECT_NE(first->layout.get(), other->layout.get());
    EXPECT_NE(first->layout.get(), source->layout.get());
    EXPECT_TRUE(first->layout.Shared());
    EXPECT_EQ(orvengine::AreaLayout::SharedCount(), layoutsBefore + 2);
    EXPECT_EQ(first->layout->GetWidthValue(), 40);
    EXPECT_EQ(other->layout->GetWidthValue(), 50);
    EXPECT_EQ(source->layout->GetWidthValue(), 0);
    // Setting a value back to what another shared layout holds shares that one again.
    AreaWrapper(*other).SetLayoutValue(owner, ORV::LayoutValue::WidthValue, 40);
    EXPECT_EQ(other->layout.get(), first->layout.get());
    EXPECT_EQ(orvengine::AreaLayout::SharedCount(), layoutsBefore + 1);

    // Any pointer a host is given (to write through or not) is the area's own layout.
    for (bool create : {true, false}) {
        Area* cell = create ? second : other;
        CRelativeLayout* mine = AreaWrapper(*cell).GetLayout(owner, create);
        ASSERT_NE(mine, nullptr);
        EXPECT_FALSE(cell->layout.Shared());
        EXPECT_EQ(cell->layout.get(), mine);
        EXPECT_NE(mine, first->layout.get());
        EXPECT_EQ(mine->GetWidthValue(), 40);  // with the values it shared
        mine->SetWidthValue(60);
        EXPECT_EQ(first->layout->GetWidthValue(), 40);
        // A value set without a pointer then writes that layout, so the host's pointer stays the area's.
        AreaWrapper(*cell).SetLayoutValue(owner, ORV::LayoutValue::HeightValue, 9);
        EXPECT_EQ(cell->layout.get(), mine);
        EXPECT_EQ(mine->GetHeightValue(), 9);
        EXPECT_EQ(AreaWrapper(*cell).GetLayout(owner, create), mine);
    }
    EXPECT_EQ(first->layout->GetHeightValue(), 0);
    // A copy of an area with a layout of its own shares a layout of the same values.
    Area* copy = Clone(second);
    EXPECT_TRUE(copy->layout.Shared());
    EXPECT_EQ(copy->layout->GetWidthValue(), 60);
    EXPECT_EQ(copy->layout->GetHeightValue(), 9);

    // Laid out and drawn, then the source and the first go: the others keep what they share.
    orvengine::RenderWindow(window);
    orvengine::RemoveArea(source);
    orvengine::RemoveArea(first);
    source = nullptr;
    EXPECT_EQ(copy->layout->GetWidthValue(), 60);
    EXPECT_EQ(std::as_const(*other).layout->GetWidthValue(), 60);
    orvengine::RenderWindow(window);
    for (Area* made : {second, other, copy}) orvengine::RemoveArea(made);
    // The shared layouts go with the last area holding them.
    EXPECT_LE(orvengine::AreaLayout::SharedCount(), layoutsBefore);
}

// A template whose row area takes two properties: its tooltip and its fill graphic's colour.
const orvengine::ControlTemplate& RowTemplate() {
    static const orvengine::ControlTemplate* const row = [] {
        std::string error;
        auto parsed = orvengine::ParseTemplate("SharedRow", R"({"Control": {
            "Props": {"sFill": {"type": "Color", "value": "0xff102030"}, "sTip": {"type": "String", "value": "tip"}},
            "Area": {"Row": {"info": {"tooltip": "#sTip#", "layout": {"widthValue": 60, "heightValue": 20}},
                             "DefaultValue": {"states": [{"type": "normal", "graphicBase": [
                                 {"type": "Color", "name": "fill", "fillColor": "#sFill#"}]}]}}}}})",
                                               "row.json", &error);
        EXPECT_NE(parsed, nullptr) << error;
        return parsed.release();  // held for the program, as the plug-ins' templates are
    }();
    return *row;
}

Color FillOf(const Area* area) {
    return area->FindGraphic("fill", ORV::UISTATE_NORMAL)->data->colorStyle->fillColor;
}

// Controls built from one template share its list of references and the table that maps them to
// each control's copies: setting a property reaches the control's own areas (and the areas it
// cloned from them), never the template or a sibling, and a sibling keeps its references when
// the first control built goes.
TEST_F(CloneSharingTest, ControlsBuiltFromATemplateShareItsReferencesUntilEachSetsAProperty) {
    const orvengine::ControlTemplate& row = RowTemplate();
    std::vector<Control*> built;
    for (int i = 0; i < 3; ++i) {
        Control* made = orvengine::CreateControl(nullptr, "SharedRow", "row" + std::to_string(i), window->root, nullptr);
        made->window = window;
        orvengine::BuildFromTemplate(made, row);
        ASSERT_EQ(made->areas.size(), 1u);
        ASSERT_NE(made->templateBindings, nullptr);
        EXPECT_TRUE(made->bindings.empty());  // nothing copied per control
        built.push_back(made);
    }
    for (const Control* made : built) {
        EXPECT_EQ(made->templateBindings->original, built.front()->templateBindings->original);
        EXPECT_EQ(made->templateBindings->copies, built.front()->templateBindings->copies);
        EXPECT_EQ(FillOf(made->areas[0]), Color(0xff102030u));
    }
    Control* first = built[0];
    Control* second = built[1];
    // An area cloned inside the first control follows its properties too.
    ORV::CArea pattern;
    orvengine::WrapperAccess::SetHandle(pattern, first->areas[0]->handle);
    auto* list = new Area(first, "list");
    orvengine::AttachTopArea(first, list);
    ORV::CArea parent;
    orvengine::WrapperAccess::SetHandle(parent, list->handle);
    const ORV::CArea made = pattern.Clone(first->handle, StrWrapper("copy"), parent, true, -1);
    const Area* copy = orvengine::FindArea(made.GetJSObject());
    ASSERT_NE(copy, nullptr);

    first->SetProperty("sFill", CORVValue("0xff00ff00"));
    first->SetProperty("sTip", CORVValue("mine"));
    EXPECT_EQ(FillOf(first->areas[0]), Color(0xff00ff00u));
    EXPECT_EQ(FillOf(copy), Color(0xff00ff00u));
    EXPECT_EQ(first->areas[0]->settings->tooltip, "mine");
    const Area* others[] = {second->areas[0], built[2]->areas[0], row.prototype->areas[0]};
    for (const Area* other : others) {
        EXPECT_EQ(FillOf(other), Color(0xff102030u));
        EXPECT_EQ(other->settings->tooltip, "tip");
    }

    // The first control goes; the others still take their properties, each its own.
    orvengine::DestroyControl(first);
    second->SetProperty("sFill", CORVValue("0xff0000ff"));
    EXPECT_EQ(FillOf(second->areas[0]), Color(0xff0000ffu));
    EXPECT_EQ(FillOf(built[2]->areas[0]), Color(0xff102030u));
    EXPECT_EQ(FillOf(row.prototype->areas[0]), Color(0xff102030u));
    orvengine::RenderWindow(window);
    // A control cloned from one built from the template takes its references with its copies.
    Control* clone = orvengine::CloneControl(second, window->root, "clone", false);
    clone->SetProperty("sFill", CORVValue("0xffff0000"));
    EXPECT_EQ(FillOf(clone->areas[0]), Color(0xffff0000u));
    EXPECT_EQ(FillOf(second->areas[0]), Color(0xff0000ffu));
}

}  // namespace

namespace {

// Graphics given packed texts of one style (a form's labels) share the style read from them until
// one writes it; a text of another style, or a later write of the style, reaches no other graphic.
TEST_F(CloneSharingTest, TextsOfOneStyleShareItUntilAGraphicWritesIt) {
    std::vector<Graphic*> texts;
    for (const char* packed : {"one;Serif;15;0xff112233;center;top;true;", "two;Serif;15;0xff112233;center;top;true;",
                               "three;Mono;9;0xff445566;right;bottom;false;"}) {
        texts.push_back(Add(source, GraphicType::Text, packed));
        texts.back()->SetAttr("text", CORVValue(packed));
    }
    Graphic& one = *texts[0];
    Graphic& two = *texts[1];
    Graphic& three = *texts[2];
    EXPECT_EQ(one.text.view(), "one");
    EXPECT_EQ(two.text.view(), "two");
    EXPECT_TRUE(one.data->textStyle.SharesWith(two.data->textStyle));
    EXPECT_FALSE(one.data->textStyle.SharesWith(three.data->textStyle));
    EXPECT_EQ(two.data->textStyle->fontFamily, "Serif");
    EXPECT_EQ(two.data->textStyle->fontSize, 15);
    EXPECT_TRUE(two.data->textStyle->bold);
    EXPECT_EQ(three.data->textStyle->fontFamily, "Mono");
    EXPECT_EQ(three.data->textStyle->horAlign, 2);
    // A write of one's style is its own.
    ORV::CTextGraphic(Wrapper(&one)).SetFontSize(control->handle, 30);
    EXPECT_EQ(one.data->textStyle->fontSize, 30);
    EXPECT_EQ(two.data->textStyle->fontSize, 15);
    EXPECT_EQ(two.GetAttr("text").AsString().ToStdString(), "two;Serif;15;0xff112233;center;top;true;false;0;0;false;false;false;false;");
    // The same style read again after the write is the one read first, not the written one.
    Graphic* four = Add(source, GraphicType::Text, "four");
    four->SetAttr("text", CORVValue("four;Serif;15;0xff112233;center;top;true;"));
    EXPECT_EQ(four->data->textStyle->fontSize, 15);
    EXPECT_TRUE(four->data->textStyle.SharesWith(two.data->textStyle));
    // A text without style fields takes the default style.
    Graphic* plain = Add(source, GraphicType::Text, "plain");
    plain->SetAttr("text", CORVValue("plain"));
    EXPECT_EQ(plain->text.view(), "plain");
    EXPECT_EQ(*plain->data->textStyle, orvengine::TextStyle());
    orvengine::RenderWindow(window);
}

}  // namespace

namespace {

// The area a reference writes to, or null when it is gone.
const Area* TargetArea(const orvengine::Binding& binding) {
    if (binding.target == orvengine::Binding::Target::Graphic) {
        const Graphic* graphic = orvengine::FindGraphic(binding.object);
        return graphic ? graphic->area : nullptr;
    }
    return orvengine::FindArea(binding.object);
}

void CollectFilled(const Area* area, std::vector<uint64_t>& filled) {
    if (area->FindGraphic("fill", ORV::UISTATE_NORMAL)) filled.push_back(area->handle.GetId());
    for (const Area* child : area->children) CollectFilled(child, filled);
}

// Trees cloned from a built control's template area, from an area with a loose reference, into
// other clones and from clones, destroyed, cut down and parked in random order: after each
// change a property set reaches every area that follows it, and the references are applied tree
// by tree in the order the trees were made, then the template's and the loose ones, each once.
TEST_F(CloneSharingTest, ReferencesOfClonesMadeAndDestroyedInRandomOrderFollowAPlainModel) {
    Control* made = orvengine::CreateControl(nullptr, "SharedRow", "random", window->root, nullptr);
    made->window = window;
    orvengine::BuildFromTemplate(made, RowTemplate());
    Area* templated = made->areas[0];
    auto* other = new Area(made, "other");
    orvengine::AttachTopArea(made, other);
    auto* cell = new Area(made, "cell");
    other->AddChild(cell);
    Add(cell, GraphicType::Color, "fill")->SetAttr("fillColor", CORVValue("0xff405060"));
    made->AddBinding(orvengine::Binding{"sFill", orvengine::Binding::Target::Graphic,
                                        cell->FindGraphic("fill", ORV::UISTATE_NORMAL)->handle, "fillColor"});
    auto* list = new Area(made, "list");
    orvengine::AttachTopArea(made, list);

    // The model: the roots of the trees made with references, in order, and the tree whose
    // references name each following area (-1: the template's or a loose one).
    std::vector<uint64_t> trees;
    std::map<uint64_t, int> cover{{templated->handle.GetId(), -1}, {cell->handle.GetId(), -1}};
    std::vector<uint64_t> parked;
    auto liveTrees = [&] {
        std::vector<size_t> live;
        for (size_t i = 0; i < trees.size(); ++i)
            if (orvengine::FindArea(ORV::ORVJSObject(trees[i]))) live.push_back(i);
        return live;
    };
    auto clone = [&](const Area* pattern, Area* parent) {
        const ORV::CArea copy = AreaWrapper(*pattern).Clone(made->handle, StrWrapper("copy"), AreaWrapper(*parent), false, -1);
        const Area* area = orvengine::FindArea(copy.GetJSObject());
        ASSERT_NE(area, nullptr);
        std::vector<uint64_t> filled;
        CollectFilled(area, filled);
        if (filled.empty()) return;  // nothing of it follows the property: no tree of references
        for (uint64_t id : filled) cover[id] = static_cast<int>(trees.size());
        trees.push_back(area->handle.GetId());
    };
    auto settle = [&] {  // areas gone leave the model; a gone tree's areas that live on are loose
        for (auto it = cover.begin(); it != cover.end();) {
            if (!orvengine::FindArea(ORV::ORVJSObject(it->first))) {
                it = cover.erase(it);
                continue;
            }
            if (it->second >= 0 && !orvengine::FindArea(ORV::ORVJSObject(trees[size_t(it->second)]))) it->second = -1;
            ++it;
        }
    };

    std::mt19937 random(20261216);
    auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    for (uint32_t step = 1; step <= 1500; ++step) {
        const std::vector<size_t> live = liveTrees();
        const Area* someRoot = live.empty() ? nullptr : orvengine::FindArea(ORV::ORVJSObject(trees[live[pick(live.size())]]));
        switch (pick(8)) {
            case 0: clone(templated, list); break;
            case 1: clone(other, list); break;
            case 2:  // a tree inside a tree
                if (someRoot) clone(pick(2) ? templated : other, const_cast<Area*>(someRoot));
                break;
            case 3:  // a clone of a tree that may hold trees
                if (someRoot) clone(someRoot, list);
                break;
            case 4:
            case 5:
                if (someRoot) orvengine::RemoveArea(const_cast<Area*>(someRoot));
                break;
            case 6:  // an area of a tree destroyed or parked: a parked one follows after its tree went
                if (someRoot && !someRoot->children.empty()) {
                    std::vector<Area*> children;
                    for (Area* child : someRoot->children) children.push_back(child);
                    Area* child = children[pick(children.size())];
                    if (pick(2)) {
                        orvengine::RemoveArea(child);
                    } else {
                        parked.push_back(child->handle.GetId());
                        orvengine::ParkArea(child);
                    }
                }
                break;
            case 7: clone(other, list); break;
        }
        settle();
        const Color value(0xff000000u | step);
        made->SetProperty("sFill", CORVValue(value));
        for (const auto& [id, tree] : cover)
            ASSERT_EQ(FillOf(static_cast<const Area*>(orvengine::FindArea(ORV::ORVJSObject(id)))), value)
                << "step " << step << " area " << id << " tree " << tree;
        ASSERT_EQ(made->clonedTreeCount - made->goneClonedTrees, liveTrees().size()) << "step " << step;
        // The order: the trees' references tree by tree, then the others; each area's once.
        int last = 0;
        std::map<uint64_t, int> seen;
        for (const orvengine::Binding& binding : made->AllBindings()) {
            const Area* area = binding.property == "sFill" ? TargetArea(binding) : nullptr;
            if (!area) continue;
            auto found = cover.find(area->handle.GetId());
            ASSERT_NE(found, cover.end()) << "step " << step;
            const int tree = found->second;
            ASSERT_TRUE(tree < 0 ? true : last >= 0 && tree >= last) << "step " << step;
            last = tree;
            ASSERT_EQ(seen[found->first]++, 0) << "step " << step;
        }
        ASSERT_EQ(seen.size(), cover.size()) << "step " << step;
    }
    // The control goes with its trees and parked areas.
    orvengine::DestroyControl(made);
    for (uint64_t id : parked) EXPECT_EQ(orvengine::FindArea(ORV::ORVJSObject(id)), nullptr);
}

}  // namespace
