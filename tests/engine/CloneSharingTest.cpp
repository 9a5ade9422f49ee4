// What a cloned area shares with its source: the pieces of its graphics (picture, colour style,
// text style, extras), its setting texts and its event bindings are shared until the clone
// writes one, so a write through any setter of a clone reaches neither its source nor a
// sibling, and a clone keeps working when its source is destroyed first.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Area.h"
#include "Control.h"
#include "Graphic.h"
#include "Render.h"
#include "Skin.h"
#include "WrapperAccess.h"
#include "orv/JsCppAPIs.h"

namespace {

using orvengine::Area;
using orvengine::Control;
using orvengine::Graphic;
using orvengine::GraphicType;
using ORV::Color;
using ORV::StrWrapper;

// The graphics of a template row: one of each kind that holds shared pieces.
struct RowGraphics {
    // These four are borrowed pointers into an area's graphics, valid only while that area lives,
    // so they are looked up again for each use and not kept.
    Graphic* fill = nullptr;
    Graphic* text = nullptr;
    Graphic* picture = nullptr;
    Graphic* custom = nullptr;
};

// The lookup names the normal UI state itself and does not take the area's current one, so it
// finds the same graphics after the "UI state" entry has switched a clone to hot. The four names
// must match those that SetUp gives to Add.
RowGraphics GraphicsOf(const Area* area) {
    RowGraphics row;
    row.fill = area->FindGraphic("fill", ORV::UISTATE_NORMAL);
    row.text = area->FindGraphic("text", ORV::UISTATE_NORMAL);
    row.picture = area->FindGraphic("picture", ORV::UISTATE_NORMAL);
    row.custom = area->FindGraphic("custom", ORV::UISTATE_NORMAL);
    return row;
}

// A wrapper naming the graphic, as the engine hands them out.
ORV::CGraphicBase Wrapper(const Graphic* graphic) {
    // The wrapper reaches the graphic by its handle, so a setter called on it changes the clone
    // only if the clone's graphic has a handle of its own.
    ORV::CGraphicBase wrapper;
    orvengine::WrapperAccess::SetHandle(wrapper, graphic->handle);
    return wrapper;
}

// Every test starts with a window that holds one control, and that control holds one template
// area, source. The tests clone source into the same control, so source, clones and siblings lie
// side by side there and RenderWindow can draw them together.
class CloneSharingTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new orvengine::SkinWindow;
        window->width = 60;
        window->height = 40;
        // The root control has no parent to take a window from, so it is tied to the window by
        // hand before the row control is made under it.
        window->root = orvengine::CreateControl(nullptr, "Form", "form", nullptr, nullptr);
        window->root->window = window;
        control = orvengine::CreateControl(nullptr, "Row", "row", window->root, nullptr);
        control->rect = ORV::Rect(0, 0, 60, 40);
        source = new Area(control, "source");
        source->drawColor = true;
        orvengine::AttachTopArea(control, source);
        source->SetRect(ORV::Rect(0, 0, 60, 20));
        // Each attribute gives the template a known starting value that an entry of Pieces later
        // replaces, for example the fill 0xff102030 with 0xff00ff00. A start value equal to the
        // written one would fail the check that the clone changed.
        Add(source, GraphicType::Color, "fill")->SetAttr("fillColor", CORVValue("0xff102030"));
        Add(source, GraphicType::Text, "text")->SetAttr("text", CORVValue("row;Sans;12;0xff000000;left;middle;"));
        Add(source, GraphicType::Image, "picture")->SetAttr("src", CORVValue("row.png;1 1 1 1;1 1 1 1 1;0 0 0 0;0"));
        Add(source, GraphicType::CustomDraw, "custom")->SetAttr("drawFun", CORVValue("DrawRow"));
        // The "event binding" entry of Pieces uses the result of find("mouseDown") without a
        // check, so this binding has to exist on the source and, through cloning, on its clones.
        source->events.Set("mouseDown", "RowDown");
        source->SetInfoAttr("tooltip", CORVValue("row tip"));
    }
    // The tests delete nothing but the window at the end; areas they take out earlier go through
    // RemoveArea.
    void TearDown() override { delete window; }

    // Puts the graphic in the "DefaultValue" value state. The first call creates the normal UI
    // state there and later calls append to it, so the four template graphics end up in one list,
    // in the order they were added.
    Graphic* Add(Area* area, GraphicType type, const std::string& name) {
        auto* graphic = new Graphic(area, type, name);
        // This must be a reference: the pushes below have to reach the area's own list and not a
        // copy.
        auto& states = area->StatesFor("DefaultValue").states;
        if (states.empty()) states.push_back(orvengine::UIStateGraphics{ORV::UISTATE_NORMAL, {}});
        states.front().graphics.push_back(graphic);
        return graphic;
    }
    // CloneTree makes the copy for the control, and attaching it puts it among the control's top
    // areas like the source. The caller takes it out again with RemoveArea, or leaves it to the
    // window.
    Area* Clone(const Area* from) {
        Area* clone = from->CloneTree(control);
        orvengine::AttachTopArea(control, clone);
        return clone;
    }

    orvengine::SkinWindow* window = nullptr;
    Control* control = nullptr;
    // The area that clones are made from. ClonesOutliveTheirSource removes it and puts a surviving
    // sibling in its place, round after round.
    Area* source = nullptr;
};

// One kind of shared data: a write through a clone's setter, and what the write changes.
struct SharedPiece {
    const char* name;
    // Must change what read returns for the clone. The owner argument is the handle of the
    // control, which the script-facing setters take first.
    std::function<void(Area& clone, const ORV::ORVJSObject& owner)> write;
    // Gives the value as text, so that colours, numbers and strings are all compared in the same
    // way.
    std::function<std::string(const Area& area)> read;
    // Whether the piece of a and b is one value (not yet copied).
    std::function<bool(const Area& a, const Area& b)> shared;
};

// Several entries check the same shared piece through different setters: fill colour and border
// style both use colorStyle, text and text style both use textStyle, value state and tooltip both
// use texts. An entry with nullptr for shared has no sharing to check, so only its values are
// compared.
std::vector<SharedPiece> Pieces() {
    // The entries capture this helper by value with [=], because they are called after this
    // function has returned.
    auto graphics = [](const Area& area) { return GraphicsOf(&area); };
    return {
        {"fill colour",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             ORV::CClosedGraphic(Wrapper(GraphicsOf(&clone).fill))
                 .SetFillColor(owner, Color(0xff00ff00u));
         },
         [=](const Area& area) { return graphics(area).fill->GetAttr("fillColor").AsString().ToStdString(); },
         [=](const Area& a, const Area& b) { return graphics(a).fill->colorStyle.SharesWith(graphics(b).fill->colorStyle); }},
        {"border style",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             // The template sets no border type, so 1 has to differ from the type a graphic starts
             // with for the write to show.
             ORV::CClosedGraphic(Wrapper(GraphicsOf(&clone).fill)).SetBorderLineType(owner, 1);
         },
         [=](const Area& area) { return graphics(area).fill->colorStyle->borderType; },
         [=](const Area& a, const Area& b) { return graphics(a).fill->colorStyle.SharesWith(graphics(b).fill->colorStyle); }},
        {"text",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             ORV::CTextGraphic(Wrapper(GraphicsOf(&clone).text)).SetText(owner, StrWrapper("changed"));
         },
         [=](const Area& area) { return graphics(area).text->textStyle->text; },
         [=](const Area& a, const Area& b) { return graphics(a).text->textStyle.SharesWith(graphics(b).text->textStyle); }},
        {"text style",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             // Format gives the whole text style as one string, so the new size shows in it
             // without a read of its own.
             ORV::CTextGraphic(Wrapper(GraphicsOf(&clone).text)).SetFontSize(owner, 30);
         },
         [=](const Area& area) { return graphics(area).text->textStyle->Format(); },
         [=](const Area& a, const Area& b) { return graphics(a).text->textStyle.SharesWith(graphics(b).text->textStyle); }},
        {"text link",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             // The link is kept in the graphic's extras and not in its text style, so this write
             // must split extras, the piece that the predicate below compares.
             ORV::CTextGraphic(Wrapper(GraphicsOf(&clone).text)).SetURL(owner, StrWrapper("http://x/"));
         },
         [=](const Area& area) { return graphics(area).text->extras->url; },
         [=](const Area& a, const Area& b) { return graphics(a).text->extras.SharesWith(graphics(b).text->extras); }},
        {"image",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             ORV::CImageGraphic(Wrapper(GraphicsOf(&clone).picture)).SetPicturePath(owner, StrWrapper("other.png"));
         },
         [=](const Area& area) { return graphics(area).picture->image->path; },
         [=](const Area& a, const Area& b) { return graphics(a).picture->image.SharesWith(graphics(b).picture->image); }},
        {"image parts",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             ORV::CImageGraphic(Wrapper(GraphicsOf(&clone).picture)).SetNineSplitData(owner, StrWrapper("4 4 4 4"));
         },
         [=](const Area& area) { return graphics(area).picture->GetAttr("nineSplit").AsString().ToStdString(); },
         [=](const Area& a, const Area& b) { return graphics(a).picture->image.SharesWith(graphics(b).picture->image); }},
        {"attribute kept as it came",
         [](Area& clone, const ORV::ORVJSObject&) { GraphicsOf(&clone).custom->SetAttr("drawFun", CORVValue("Other")); },
         [=](const Area& area) { return graphics(area).custom->extras->drawFun; },
         [=](const Area& a, const Area& b) { return graphics(a).custom->extras.SharesWith(graphics(b).custom->extras); }},
        {"value state",
         [](Area& clone, const ORV::ORVJSObject& owner) {
             ORV::CArea wrapper;
             orvengine::WrapperAccess::SetHandle(wrapper, clone.handle);
             // The template has graphics only for "DefaultValue", so a clone in the state
             // "Checked" has none of its own for that state when the outlive test draws it.
             wrapper.SetCurAreaValueState(owner, StrWrapper("Checked"));
         },
         [](const Area& area) { return area.ActiveValueState(); },
         [](const Area& a, const Area& b) { return a.texts.SharesWith(b.texts); }},
        {"tooltip",
         [](Area& clone, const ORV::ORVJSObject&) { clone.SetInfoAttr("tooltip", CORVValue("other tip")); },
         [](const Area& area) { return area.texts->tooltip; },
         [](const Area& a, const Area& b) { return a.texts.SharesWith(b.texts); }},
        {"event binding",
         [](Area& clone, const ORV::ORVJSObject&) { clone.events.Set("mouseDown", "OtherDown"); },
         [](const Area& area) { return area.events.find("mouseDown")->second; },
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

// For each piece, two clones are made before one is written. The sibling shows whether the write
// leaked into the shared data, and the grandchild shows whether cloning takes the written value
// along.
TEST_F(CloneSharingTest, AWriteThroughACloneReachesNeitherItsSourceNorASibling) {
    for (const SharedPiece& piece : Pieces()) {
        SCOPED_TRACE(piece.name);
        Area* clone = Clone(source);
        Area* sibling = Clone(source);
        // Read after cloning and before the write, so it is the value that all three areas should
        // have at this point.
        const std::string before = piece.read(*source);
        if (piece.shared) {
            EXPECT_TRUE(piece.shared(*clone, *source));  // shared until written
            EXPECT_TRUE(piece.shared(*sibling, *source));
        }
        piece.write(*clone, control->handle);
        // Without this check a setter that did nothing would pass the two comparisons below.
        EXPECT_NE(piece.read(*clone), before);
        EXPECT_EQ(piece.read(*source), before);
        EXPECT_EQ(piece.read(*sibling), before);
        if (piece.shared) {
            EXPECT_FALSE(piece.shared(*clone, *source));
            // The sibling must still share with the source: the write copies the piece for the
            // written clone alone and leaves the others on the old one.
            EXPECT_TRUE(piece.shared(*sibling, *source));
        }
        // A clone of the written clone carries the write; the source still does not.
        Area* grandchild = Clone(clone);
        EXPECT_EQ(piece.read(*grandchild), piece.read(*clone));
        EXPECT_EQ(piece.read(*source), before);
        // Taking out the three areas leaves the control with just the source, still unwritten, for
        // the next entry.
        for (Area* made : {clone, sibling, grandchild}) orvengine::RemoveArea(made);
    }
}

// The source goes before anything is written, so the first write happens while the two clones are
// the only ones left of the three that shared the piece.
TEST_F(CloneSharingTest, ClonesOutliveTheirSource) {
    for (const SharedPiece& piece : Pieces()) {
        SCOPED_TRACE(piece.name);
        Area* clone = Clone(source);
        Area* sibling = Clone(source);
        const std::string before = piece.read(*source);
        orvengine::RemoveArea(source);
        // Cleared because the area is gone; it is set again at the end of the round.
        source = nullptr;
        // The clones read, write and draw what they shared with the source.
        EXPECT_EQ(piece.read(*clone), before);
        piece.write(*clone, control->handle);
        EXPECT_NE(piece.read(*clone), before);
        EXPECT_EQ(piece.read(*sibling), before);
        // Draws the written clone and the untouched sibling in one pass, which uses the copied
        // piece as well as the one left over from the removed source.
        orvengine::RenderWindow(window);
        // The sibling is the next source; the written clone goes first.
        orvengine::RemoveArea(clone);
        // Removing the written clone must not release what the sibling still holds.
        EXPECT_EQ(piece.read(*sibling), before);
        // The sibling was never written, so the next round starts from the same template values.
        // The last sibling stays attached to the control until TearDown.
        source = sibling;
    }
}

}  // namespace
