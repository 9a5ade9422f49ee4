// Clones of kernel controls own what they hold: a clone's member variables name its own areas,
// graphics, child controls and records, never its source's, so a clone keeps working, with its
// own results, after its source is gone. Every kernel class whose member variables hold pointers,
// wrappers or lists is cloned with and without completion, its source destroyed, and the clone
// driven.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "OneControlWindow.h"
#include "OrvelleKernelCtrls.h"
#include "ScriptCall.h"
#include "SkinForm.h"
#include "basic/ButtonEx.h"
#include "basic/HwndObj.h"
#include "charts/DragFoldLine.h"
#include "charts/ZoomBrokenLine.h"
#include "containers/Form.h"
#include "containers/OutLookBar.h"
#include "containers/Tab.h"
#include "grid/DataGrid.h"
#include "input/HScrollBar.h"
#include "input/ScrollBar.h"
#include "input/ScrollContainer.h"
#include "input/SplitterBar.h"
#include "lists/ComboBox.h"
#include "lists/CustomListView.h"
#include "lists/List.h"
#include "lists/PopupList.h"
#include "lists/TextList.h"
#include "orv/CtrlCreation.h"
#include "orv/PlugInContract.h"
#include "orvengine/Inspect.h"


namespace {

using skintest::CallbackLog;
using skintest::OneControlWindow;
using skintest::SkinForm;
using ORV::StrWrapper;
using scripttest::CallScript;
using scripttest::EventValues;

// Gives the handle of the control an area belongs to. The tests compare it with the clone's
// handle: an area still taken from the source would answer with another control, or with none once
// the source is gone.
ORV::ORVJSObject OwnerOf(const ORV::CArea& area) { return area.GetOwnerControl(area.GetJSObject()).GetJSObject(); }
ORV::ORVJSObject ParentOf(const ORV::ORVJSObject& control) { return ORV::CCtrlBase(control).GetParent().GetJSObject(); }
std::string NameOf(const ORV::ORVJSObject& control) { return ORV::CCtrlBase(control).GetName(control).ToStdString(); }
std::string NameOf(const ORV::CArea& area) { return area.GetName(area.GetJSObject()).ToStdString(); }
ORV::Rect RectOf(const ORV::CArea& area) { return area.GetRect(area.GetJSObject()); }

// The object of the control's pointer-valued member variable of that name (null when none).
template <class T>
T* VarObject(const ORV::ORVJSObject& control, const char* name) {
    // Walks the variables by index until GetMemberVarValue returns null, and matches by the
    // field's name. The cast is unchecked, so T must be exactly the type that the variable's
    // pointer refers to.
    for (int i = 0; const CORVValueEx* value = GetMemberVarValue(control, nullptr, i); ++i)
        if (value->GetDesignPropField()->GetName().ToStdString() == name) return static_cast<T*>(value->AsPtr());
    return nullptr;
}

// Removes a control of the form with its subtree.
void DestroyControl(const ORV::ORVJSObject& control) {
    // Removes through the parent, then checks that the caller's own handle has become null, which
    // shows the control is really gone and not just detached. An ASSERT that fails here leaves
    // only this function, not the test that called it.
    ORV::CCtrlBase parent = ORV::CCtrlBase(control).GetParent();
    ASSERT_TRUE(parent.RemoveChild(ORV::CCtrlBase(control)));
    ASSERT_TRUE(control.IsNull());
}

// ---- the vertical scroll bar: the reproducer ----

class ScrollBarCloneTest : public ::testing::TestWithParam<bool> {
protected:
    OneControlWindow ui{"ORVScrollBar", 100, 700};
};

// The bar's thumb record ("ThumbRect") and its area wrappers: a clone's are its own, while its
// source lives (the source's thumb moves, the clone's stays) and after the source is gone.
TEST_P(ScrollBarCloneTest, CloneReadsAndStepsItsOwnThumb) {
    const bool complete = GetParam();
    ORV::ORVJSObject source = ui.control;
    // Makes a separate wrapper object around the control's handle. It must be given back with
    // ScrollBar_Delete, and the test does so for the source before it destroys the control
    // beneath.
    CORVScrollBar* bar = ScrollBar_New(&source);
    // A document of 1000 in a view of 200 makes the thumb a fifth of its 566 px track, so 113 px
    // high. That leaves 566 - 113 = 453 px of travel for 800 of scrolling.
    ScrollBar_SetScrollInfo(bar, 1000, 200, 0);
    ui.Work();
    ORV::ORVJSObject copy = ui.Ctrl().Clone(StrWrapper("copy"), ORV::CCtrlBase(), false, complete).GetJSObject();
    ASSERT_FALSE(copy.IsNull());
    ui.Work();
    CORVScrollBar* clone = ScrollBar_New(&copy);
    CallbackLog log;
    ORV::CCtrlBase(copy).SetCustomEvent_c(&log, CallbackLog::Record);

    // Halfway through the 800 of scrolling is half of the 453 px of travel: 17 + 226 = 243. The
    // scroll comes after the cloning, so a clone that shared the source's thumb record would now
    // report 243 instead of 17.
    ScrollBar_SetScrollPos(bar, -400);  // the source's thumb moves to 243
    ui.Work();
    EXPECT_EQ(ScrollBar_GetThumbY(clone), 17) << "the clone's thumb stays at the top";
    EXPECT_EQ(ScrollBar_GetThumbHeight(clone), 113);

    ScrollBar_Delete(bar);
    DestroyControl(source);
    ui.Work();
    // The first value comes from the clone's record and the second from its laid-out area. Both
    // are compared after the source is destroyed, when a record or area taken from the source
    // would no longer exist.
    EXPECT_EQ(ScrollBar_GetThumbY(clone), 17);
    EXPECT_EQ(ScrollBar_GetThumbY(clone), orvengine::AreaRect(copy, "Thumb").top);

    CallScript(copy, "OnScrollDownTimer", {CORVValue(false)});  // one 20-px step down
    ui.Work();
    EXPECT_EQ(orvengine::AreaRect(copy, "Thumb").top, 37);
    EXPECT_EQ(ScrollBar_GetThumbY(clone), 37);
    // Sends the thumb position 37 as a scroll event. The clone must pass on 544 unchanged first
    // and end with 545 carrying the document position: 20 / 453 x 800 = 35.3, cut to 35.
    CallScript(copy, "HandleScroll", {CORVValue(copy), EventValues(544, 37)});
    ASSERT_FALSE(log.events.empty());
    EXPECT_EQ(log.events.front(), (std::pair<int, int>{544, 37}));
    EXPECT_EQ(log.events.back(), (std::pair<int, int>{545, 35})) << "(37 - 17) / 453 x 800";
    ScrollBar_Delete(clone);
}

INSTANTIATE_TEST_SUITE_P(Completion, ScrollBarCloneTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Completed" : "NotCompleted"; });

// ---- the outlook bar: items cloned from a template control, without completion ----

// Every item holds a copy of the template control (a scroll bar here, whose variables name its
// areas), cloned without completion; the copies keep working, each on its own areas, after the
// template is gone.
TEST(OutLookBarCloneTest, ItemsKeepWorkingAfterTheTemplateIsGone) {
    SkinForm ui(300, 400, R"([{"type": "ORVScrollBar", "name": "tpl", "layout": {"widthValue": 15, "heightValue": 60}},
        {"type": "ORVOutLookBar", "name": "bar", "layout": {"widthValue": 200, "heightValue": 300},
         "props": {"itemTemp": "tpl", "ItemCount": 0}}])");
    // The handle is kept beside the bar object because an item area finds its bound control only
    // when it is given the control that owns the area.
    CORVOutLookBar bar(ui.Ctrl("bar"));
    const ORV::ORVJSObject barHandle = ui.Ctrl("bar").GetJSObject();
    // Items appended after creation: their copies are not completed (creation's own items are
    // completed with the bar's children).
    std::vector<ORV::ORVJSObject> copies;
    // Fills copies in a fixed order that the rest of the test relies on: indexes 0 and 1 belong to
    // group 0, indexes 2 and 3 to group 1.
    for (int group : {0, 1})
        for (int i = 0; i < 2; ++i)
            copies.push_back(bar.AppendItem(bar.GetGroupByIndex(group), i, StrWrapper("item"), true)
                                 .GetBindCtrl(barHandle)
                                 .GetJSObject());
    ui.Work();

    DestroyControl(ui.Ctrl("tpl").GetJSObject());
    // Read before any layout, so that nothing refreshes the copies on the way.
    for (size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        const ORV::ORVJSObject& copy = copies[i];
        ASSERT_FALSE(copy.IsNull());
        // Compares the thumb record of each copy with the copy's own area. Had the variables still
        // named the template's areas, these reads would go to areas that were removed with it.
        CORVScrollBar item{ORV::CCtrlBase(copy)};
        const int y = item.GetThumbY();
        const int height = item.GetThumbHeight();
        EXPECT_EQ(y, orvengine::AreaRect(copy, "Thumb").top);
        EXPECT_EQ(height, orvengine::AreaRect(copy, "Thumb").GetHeight());
        EXPECT_EQ(OwnerOf(*item.MemberVar_ThumbArea()), copy);
    }
    // Opens the group of copies 2 and 3, so the stepping below is tried on copies that have real
    // room, and with two of them side by side to show that they do not disturb each other.
    bar.SetGroupExpandByIndex(1);  // group 1's items get 60 px
    ui.Work();
    // The items of the open group stand over their areas: their bars step on their own.
    CORVScrollBar first{ORV::CCtrlBase(copies[2])};
    first.SetScrollInfo(1000, 200, 0);
    ui.Work();
    // Read before the step, because the test asks only that the thumb moves down and that record
    // and area agree, not for a fixed distance.
    const int top = orvengine::AreaRect(copies[2], "Thumb").top;
    first.OnScrollDownTimer(false);
    ui.Work();
    EXPECT_GT(orvengine::AreaRect(copies[2], "Thumb").top, top);
    EXPECT_EQ(first.GetThumbY(), orvengine::AreaRect(copies[2], "Thumb").top);
    // A thumb that has not moved lies directly below its up button, so comparing the two edges
    // needs no pixel value from the layout.
    EXPECT_EQ(orvengine::AreaRect(copies[3], "Thumb").top, orvengine::AreaRect(copies[3], "ButtonUp").bottom)
        << "the other copy's thumb stays";
    // A new item finds no template any more: an empty item area, nothing read.
    const ORV::CArea item = bar.AppendItem(bar.GetGroupByIndex(0), 0, StrWrapper("late"), true);
    EXPECT_TRUE(item.GetBindCtrl(barHandle).GetJSObject().IsNull());
}

// ---- every kernel class with pointer, wrapper or list member variables ----

// One form holding the source ("src") and the controls it works with.
struct Stage {
    explicit Stage(const std::string& controls) : ui(400, 400, controls) {}

    CORVButtonEx button;  // the extended button's object, which its host keeps while its controls live

    ORV::CCtrlBase Ctrl(const char* name) const { return ui.Ctrl(name); }
    ORV::ORVJSObject Handle(const char* name) const { return ui.Ctrl(name).GetJSObject(); }
    void Work() { ui.Work(); }

    // Must stay declared after button. Members are destroyed in reverse order, so the form and the
    // controls in it go first, while the button object they work with is still there.
    SkinForm ui;
    ORV::ORVJSObject source, clone;
    bool completed = false;  // the clone ran its completion (which some classes fill anew)
};

// One row of the table. The test calls fill on the source before cloning and drive after the
// source is destroyed, so drive may use stage.clone but never stage.source. An ASSERT that fails
// inside either function ends only that function. The class name without its "ORV" prefix must be
// the registered type name, since the coverage test compares the two.
struct CloneCase {
    const char* name;      // the class, as the test is named
    std::string controls;  // the form's controls; empty: an extended button made by its host
    // Fills the source's variables through its public functions.
    std::function<void(Stage&)> fill;
    // Drives the clone after its source is gone and checks that its results are its own.
    std::function<void(Stage&)> drive;
    // Variables the clone shares with its source by design: engine objects kept for the process.
    std::set<std::string> shared = {};
};

// Every pointer value of the clone is its own (none is the source's pointer), but for the shared
// ones; the number of pointer values the source holds, so a case shows it filled some.
int ExpectOwnPointers(const Stage& stage, const std::set<std::string>& shared) {
    int pointers = 0;
    // Both controls are of one class, so the same index means the same variable in each. The loop
    // ends when either side has no further variable.
    for (int i = 0;; ++i) {
        const CORVValueEx* from = GetMemberVarValue(stage.source, nullptr, i);
        const CORVValueEx* to = GetMemberVarValue(stage.clone, nullptr, i);
        if (!from || !to) break;
        // Skips plain values and variables the source left null, so the returned count covers only
        // those that really hold something.
        if (from->GetDataType() != CORVValue::DT_POINTER || !from->AsPtr()) continue;
        ++pointers;
        const std::string name = from->GetDesignPropField()->GetName().ToStdString();
        // Checked for shared variables too: the clone must hold a value of its own even where it
        // names the same object. A null in the clone would pass the pointer comparison below, and
        // it is the case's drive function that shows the clone's values are there and work.
        EXPECT_FALSE(to->IsCopyedValue()) << name;
        if (shared.count(name))
            EXPECT_EQ(to->AsPtr(), from->AsPtr()) << name;
        else
            EXPECT_NE(to->AsPtr(), from->AsPtr()) << name;
    }
    return pointers;
}

ORV::ORVArray Texts(std::initializer_list<const char*> texts) {
    ORV::ORVArray values;
    for (const char* text : texts) values.push_back(CORVValue(text));
    return values;
}

std::string TextOf(const ORV::CGraphicBase& graphic, const ORV::ORVJSObject& owner) {
    return ORV::CTextGraphic(graphic).GetText(owner).ToStdString();
}

// A static inside a function, so the table is built at its first use, whatever the order in which
// the program's globals are set up. The test parameters are indexes into it, and the generator,
// the test names and the test bodies all read the same rows.
const std::vector<CloneCase>& Cases() {
    static const std::vector<CloneCase> cases{
        {"ScrollBar",
         R"([{"type": "ORVLabel", "name": "owner"},
             {"type": "ORVScrollBar", "name": "src", "layout": {"widthValue": 15, "heightValue": 600}}])",
         [](Stage& s) {
             CORVScrollBar bar(s.Ctrl("src"));
             bar.SetOwnerCtrl(s.Ctrl("owner"));
             bar.SetScrollInfo(1000, 200, 0);
         },
         [](Stage& s) {
             // The bar is 600 px high, so the thumb is 113 px as in the test above, and one step
             // of 20 px takes it from 17 to 37. The owner is a separate control that was not
             // cloned, so source and clone rightly name the same one.
             CORVScrollBar bar{ORV::CCtrlBase(s.clone)};
             EXPECT_EQ(OwnerOf(*bar.MemberVar_ThumbArea()), s.clone);
             EXPECT_EQ(bar.GetOwnerCtrl()->GetJSObject(), s.Handle("owner")) << "another control stays named";
             EXPECT_EQ(bar.GetThumbY(), orvengine::AreaRect(s.clone, "Thumb").top);
             EXPECT_EQ(bar.GetThumbHeight(), 113);
             bar.OnScrollDownTimer(false);
             s.Work();
             EXPECT_EQ(orvengine::AreaRect(s.clone, "Thumb").top, 37);
             EXPECT_EQ(bar.GetThumbY(), 37);
         }},
        {"HScrollBar",
         R"([{"type": "ORVLabel", "name": "owner"},
             {"type": "ORVHScrollBar", "name": "src", "layout": {"widthValue": 300, "heightValue": 15}}])",
         [](Stage& s) {
             CORVHScrollBar bar(s.Ctrl("src"));
             bar.SetOwnerCtrl(s.Ctrl("owner"));
             bar.SetScrollInfo(1000, 200, 0);
         },
         [](Stage& s) {
             CORVHScrollBar bar{ORV::CCtrlBase(s.clone)};
             EXPECT_EQ(OwnerOf(*bar.MemberVar_ThumbArea()), s.clone);
             EXPECT_EQ(bar.GetOwnerCtrl()->GetJSObject(), s.Handle("owner"));
             // The horizontal case takes the laid-out position as its base instead of a fixed
             // number: record and area must agree before the step and after it.
             const int left = orvengine::AreaRect(s.clone, "Thumb").left;
             EXPECT_EQ(bar.GetThumbX(), left);
             bar.OnScrollRightTimer(false);
             s.Work();
             EXPECT_GT(orvengine::AreaRect(s.clone, "Thumb").left, left);
             EXPECT_EQ(bar.GetThumbX(), orvengine::AreaRect(s.clone, "Thumb").left);
         }},
        {"ScrollContainer",
         R"([{"type": "ORVScrollContainer", "name": "src", "layout": {"widthValue": 200, "heightValue": 150},
              "children": [{"type": "ORVLabel", "name": "content", "layout": {"widthValue": 400, "heightValue": 500}},
                           {"type": "ORVScrollBar", "name": "vbar", "layout": {"widthValue": 17, "heightValue": 100}},
                           {"type": "ORVHScrollBar", "name": "hbar", "layout": {"widthValue": 100, "heightValue": 17}}]}])",
         [](Stage& s) {
             // The three names are set before OnFinishCreate is called; drive then expects the
             // container's variables to hold the child controls of those names.
             CORVScrollContainer container(s.Ctrl("src"));
             container.SetContainerForm(StrWrapper("content"));
             container.SetVScrollBarName(StrWrapper("vbar"));
             container.SetHScrollBarName(StrWrapper("hbar"));
             container.OnFinishCreate();
         },
         [](Stage& s) {
             CORVScrollContainer container{ORV::CCtrlBase(s.clone)};
             const ORV::ORVJSObject content = container.MemberVar_ContainerForm()->GetJSObject();
             // The name alone would prove nothing, since the clone's children have the same names
             // as the source's. The parent tells them apart: each bound control must be a child of
             // the clone.
             for (const auto& [bound, name] : {std::pair{content, "content"},
                                               std::pair{container.MemberVar_VScrollBar()->GetJSObject(), "vbar"},
                                               std::pair{container.MemberVar_HScrollBar()->GetJSObject(), "hbar"}}) {
                 EXPECT_EQ(ParentOf(bound), s.clone) << name;
                 EXPECT_EQ(NameOf(bound), name);
             }
             // Scrolling down by 60 shows as a layout value of -60 on the content. It is read from
             // the clone's own child, so an offset applied to any other control would not be seen
             // here.
             container.SetContainerFormVerOffset(60);
             s.Work();
             EXPECT_EQ(ORV::CCtrlBase(content).GetLayout()->GetVerValue(), -60.0) << "the clone's content moved";
         }},
        {"SplitterBar",
         R"([{"type": "ORVLabel", "name": "up", "layout": {"widthValue": 200, "heightValue": 100}},
             {"type": "ORVSplitterBar", "name": "src", "layout": {"horValue": 200, "widthValue": 5, "heightValue": 100},
              "props": {"sUpFormName": "up", "sDownFormName": "down"}},
             {"type": "ORVLabel", "name": "down", "layout": {"horValue": 205, "widthValue": 195, "heightValue": 100}}])",
         [](Stage& s) {
             // The two neighbours are siblings of the bar, not children, so cloning the bar does
             // not copy them. The clone must keep naming the same two controls, unlike the scroll
             // container, whose bound controls are its children.
             CORVSplitterBar bar(s.Ctrl("src"));
             bar.SetVerticalDrag(false);
             bar.SetUpFormName(StrWrapper("up"));
             bar.SetDownFormName(StrWrapper("down"));
         },
         [](Stage& s) {
             CORVSplitterBar bar{ORV::CCtrlBase(s.clone)};
             EXPECT_EQ(bar.MemberVar_CtrlUp()->GetJSObject(), s.Handle("up")) << "the neighbours are no one's own";
             EXPECT_EQ(bar.MemberVar_CtrlDown()->GetJSObject(), s.Handle("down"));
             EXPECT_EQ(bar.MemberVar_ParentCtrl()->GetJSObject(), ParentOf(s.clone));
             // The bar covers x from 200 to 205, and with the source gone the press at 202 can
             // only reach the clone in the same place. A drag of 30 px to the right widens the
             // left neighbour from 200 to 230.
             s.ui.Press(202, 50);
             s.ui.MoveTo(232, 50);
             s.ui.Release(232, 50);
             s.Work();
             EXPECT_EQ(s.Ctrl("up").GetLayout()->GetWidthValue(), 230.0) << "the clone's drag moved the neighbours";
         }},
        {"Form",
         R"([{"type": "ORVForm", "name": "src", "layout": {"widthValue": 300, "heightValue": 300},
              "children": [{"type": "ORVButton", "name": "b", "layout": {"verValue": 500, "widthValue": 40, "heightValue": 40}},
                           {"type": "ORVScrollBar", "name": "vbar", "layout": {"horValue": 283, "widthValue": 17, "heightValue": 300}},
                           {"type": "ORVHScrollBar", "name": "hbar", "layout": {"verValue": 283, "widthValue": 283, "heightValue": 17}}]}])",
         [](Stage& s) {
             // The bars are looked up among the source's children, so the source's variables hold
             // handles that would be wrong in a clone: it has to find its own children in their
             // place.
             CORVForm form(s.Ctrl("src"));
             const ORV::CCtrlBase source = s.Ctrl("src");
             form.SetScrollBar(source.GetChildByName(StrWrapper("vbar")), source.GetChildByName(StrWrapper("hbar")));
             form.ReSize(false);
         },
         [](Stage& s) {
             CORVForm form{ORV::CCtrlBase(s.clone)};
             const ORV::ORVJSObject vbar = form.MemberVar_vScrollBar()->GetJSObject();
             EXPECT_EQ(ParentOf(vbar), s.clone);
             EXPECT_EQ(NameOf(vbar), "vbar");
             EXPECT_EQ(ParentOf(form.MemberVar_hScrollBar()->GetJSObject()), s.clone);
             // The recorded vertical positions of the children in their order: the button at 500,
             // the vertical bar with none given, so 0, and the horizontal bar at 283.
             EXPECT_EQ(*form.MemberVar_vecVerCtrlLayData(), (std::vector<int>{500, 0, 283}));
             form.ReSize(false);
             s.Work();
             // The document ends at the lower edge of the button: 500 + 40 = 540. The scroll event
             // to 100 then places the button at 500 - 100 = 400, which works only if the clone has
             // the recorded positions.
             EXPECT_EQ(CORVScrollBar(ORV::CCtrlBase(vbar)).GetDocHeight(), 540);
             CallScript(s.clone, "VScrollHandle", {CORVValue(vbar), EventValues(545, 100)});
             const ORV::CCtrlBase b = ORV::CCtrlBase(s.clone).GetChildByName(StrWrapper("b"));
             EXPECT_EQ(b.GetLayout()->GetVerValue(), 400.0) << "the clone's child moved from where it was recorded";
         }},
        {"Tab",
         R"([{"type": "ORVTab", "name": "src", "layout": {"widthValue": 301, "heightValue": 30}}])",
         [](Stage& s) {
             // Selects index 1, the item with id 2. Index and id differ for both items, so drive
             // can tell whether a function mixed them up.
             CORVTab tab(s.Ctrl("src"));
             tab.AppendItem(StrWrapper("Menu"), StrWrapper("File"), 1, StrWrapper(""));
             tab.AppendItem(StrWrapper("Code"), StrWrapper("Source"), 2, StrWrapper(""));
             tab.SetSelectItem(1);
         },
         [](Stage& s) {
             CORVTab tab{ORV::CCtrlBase(s.clone)};
             ASSERT_EQ(tab.GetItemCount(), 2);
             for (int i = 0; i < 2; ++i) {
                 // An item names its control twice, through its area and in its owner field, and
                 // both must have been changed to the clone.
                 CORVTabItem* item = tab.GetTabItemByIndex(i);
                 ASSERT_NE(item, nullptr);
                 EXPECT_EQ(OwnerOf(*item), s.clone);
                 EXPECT_EQ(item->owner, s.clone);
             }
             EXPECT_EQ(tab.GetItemTextByIndex(0).ToStdString(), "File");
             // Reads through the script function as well, since a script call starts from the
             // control's handle and not from the C++ object made above.
             EXPECT_EQ(CallScript(s.clone, "GetItemTextByIndex", {CORVValue(1)}).AsString().ToStdString(), "Source");
             EXPECT_EQ(tab.GetSelectedItemID(), 2);
             EXPECT_EQ(tab.GetSelectedItemIndex(), 1u);
             EXPECT_EQ(OwnerOf(tab.GetSelectedArea()), s.clone);
             tab.SetItemTextByIndex(0, StrWrapper("Copy"));
             EXPECT_EQ(tab.GetItemTextByIndex(0).ToStdString(), "Copy");
             // Removing the first item moves the second to index 0 with its id 2 unchanged, so the
             // clone's list can shrink without the source.
             tab.RemoveByIndex(0);
             s.Work();
             EXPECT_EQ(tab.GetItemCount(), 1);
             EXPECT_EQ(tab.GetItemIdByIndex(0), 2);
         }},
        {"OutLookBar",
         R"([{"type": "ORVButton", "name": "tpl"},
             {"type": "ORVOutLookBar", "name": "src", "layout": {"widthValue": 200, "heightValue": 300},
              "props": {"itemTemp": "tpl"}}])",
         [](Stage& s) { CORVOutLookBar(s.Ctrl("src")).AppendGroup(StrWrapper("extra"), StrWrapper("Extra")); },
         [](Stage& s) {
             CORVOutLookBar bar{ORV::CCtrlBase(s.clone)};
             // A reference to the clone's own list, so the heights checked at the end are those of
             // the same areas after the layout.
             const std::vector<ORV::CArea>& groups = *bar.MemberVar_vecGroupArray();
             ASSERT_GE(groups.size(), 4u);
             for (const ORV::CArea& group : groups) EXPECT_EQ(OwnerOf(group), s.clone);
             for (const ORV::CArea& item : *bar.MemberVar_vecItemArray()) {
                 EXPECT_EQ(OwnerOf(item), s.clone);
                 // The copy of the item's control that the clone has stands over the clone's item.
                 EXPECT_EQ(ParentOf(item.GetBindCtrl(s.clone).GetJSObject()), s.clone);
             }
             EXPECT_EQ(OwnerOf(*bar.MemberVar_bgArea()), s.clone);
             EXPECT_EQ(NameOf(groups[3]), "extra");
             // An area handed out by the script function must belong to the clone as well, not
             // only those read from the member variable.
             EXPECT_EQ(OwnerOf(ORV::CArea(CallScript(s.clone, "GetGroupByIndex", {CORVValue(3)}))), s.clone);
             // Opening the added group shows that its area takes part in the clone's layout: it
             // grows to 200 px, while group 0 stays closed at 50.
             bar.SetGroupExpandByIndex(3);
             s.Work();
             EXPECT_EQ(RectOf(groups[3]).GetHeight(), 200);
             EXPECT_EQ(RectOf(groups[0]).GetHeight(), 50);
         }},
        {"List",
         R"([{"type": "ORVList", "name": "src", "layout": {"widthValue": 200, "heightValue": 200}}])",
         [](Stage& s) {
             CORVList list(s.Ctrl("src"));
             list.AppendItem(1, StrWrapper("one"), StrWrapper("a"));
             list.AppendItem(2, StrWrapper("two"), StrWrapper("b"));
             list.AppendItem(3, StrWrapper("three"), StrWrapper("c"));
             list.SetSelectItemById(2);
         },
         [](Stage& s) {
             CORVList list{ORV::CCtrlBase(s.clone)};
             ASSERT_EQ(list.GetItemsCount(), 3);
             // The record is reached by id and checked in both places where it names its control.
             // The pointer is kept because the selection must refer to this very record, not to an
             // equal copy of it.
             CORVListItem* two = list.GetItemById(2);
             ASSERT_NE(two, nullptr);
             EXPECT_EQ(two->owner, s.clone);
             EXPECT_EQ(OwnerOf(two->area), s.clone);
             EXPECT_EQ(list.GetItemTextById(2).ToStdString(), "two");
             // Indexes count from 0, so index 2 is the third item, whose id is 3.
             EXPECT_EQ(CallScript(s.clone, "GetItemTextByIndex", {CORVValue(2)}).AsString().ToStdString(), "three");
             EXPECT_EQ(list.GetItemDataById(3).ToStdString(), "c");
             EXPECT_EQ(list.GetSelectedItemID(), 2);
             // The count is asserted before the element is read, so an empty selection ends the
             // function here instead of indexing an empty array.
             ASSERT_EQ(list.GetSelectedItems().GetCount(), 1);
             EXPECT_EQ(list.GetSelectedItems()[0].AsPtr(), two) << "the selection names the clone's record";
             list.SetItemTextById(1, StrWrapper("uno"));
             EXPECT_EQ(list.GetItemTextById(1).ToStdString(), "uno");
             list.RemoveItemById(3);
             s.Work();
             EXPECT_EQ(list.GetItemsCount(), 2);
         }},
        {"ComboBox",
         R"([{"type": "ORVComboBox", "name": "src", "layout": {"widthValue": 100, "heightValue": 24}}])",
         [](Stage& s) {
             CORVComboBox combo(s.Ctrl("src"));
             // Clears the items left from creation, so the two inserted here are the only ones. An
             // index of -1 inserts at the end, which keeps red at 0 and green at 1.
             combo.RemoveAllItems();
             combo.InsertItem(-1, StrWrapper("red"), StrWrapper("r"));
             combo.InsertItem(-1, StrWrapper("green"), StrWrapper("g"));
             combo.SetItemColor(ORV::UISTATE_HOT, ORV::Color(0xff112233u));
             combo.SetScrollThumbImgPath(ORV::UISTATE_NORMAL, StrWrapper("thumb.png"), StrWrapper(""), StrWrapper(""));
         },
         [](Stage& s) {
             CORVComboBox combo{ORV::CCtrlBase(s.clone)};
             // Without completion the clone has the 2 copied items; with it there are 3. The extra
             // item comes after them, so index 1 is green in both runs, and the append below gives
             // 3 or 4.
             const uint64_t added = s.completed ? 1 : 0;  // completion appends the template's item
             EXPECT_EQ(combo.GetPopupCount(), 2u + added);
             EXPECT_EQ(combo.GetItemData(1).ToStdString(), "g");
             const StateColorList& colours = *combo.MemberVar_PopupItemColors();
             // Only the hot colour was set, and states serve as indexes into the list, so its size
             // is checked before the list is read at that index.
             ASSERT_GT(colours.size(), size_t(ORV::UISTATE_HOT));
             EXPECT_EQ(colours[ORV::UISTATE_HOT], ORV::Color(0xff112233u));
             ASSERT_FALSE(combo.MemberVar_ThumbImages()->empty());
             EXPECT_EQ((*combo.MemberVar_ThumbImages())[ORV::UISTATE_NORMAL]->path, "thumb.png");
             combo.SetSelectItem(1);
             EXPECT_EQ(combo.GetSelectedText().ToStdString(), "green");
             combo.AppendItem(StrWrapper("blue"), StrWrapper("b"));
             EXPECT_EQ(combo.GetPopupCount(), 3u + added);
         }},
        {"PopupList",
         R"([{"type": "ORVPopupList", "name": "src", "layout": {"widthValue": 100, "heightValue": 100}}])",
         [](Stage& s) {
             CORVPopupList list(s.Ctrl("src"));
             list.SetTextItem();
             // Three rows are made in the source. The clone is later given four, so it must reuse
             // or replace its copied rows and also make one more from its own item area.
             list.UpdateItems(Texts({"a", "b", "c"}));
         },
         [](Stage& s) {
             CORVPopupList list{ORV::CCtrlBase(s.clone)};
             EXPECT_EQ(OwnerOf(*list.MemberVar_ListArea()), s.clone);
             ASSERT_EQ(list.MemberVar_CloneAreas()->size(), 3u);
             for (const ORV::CArea& row : *list.MemberVar_CloneAreas()) EXPECT_EQ(OwnerOf(row), s.clone);
             for (const ORV::CArea& row : *list.MemberVar_ItemAreas()) EXPECT_EQ(OwnerOf(row), s.clone);
             list.UpdateItems(Texts({"x", "y", "z", "w"}));
             s.Work();
             ASSERT_EQ(list.MemberVar_CloneAreas()->size(), 4u);
             // The row is checked again after the update: new texts must appear on areas of the
             // clone, and a visible first row with a height above 0 shows that the list was laid
             // out again.
             const ORV::CArea& first = (*list.MemberVar_CloneAreas())[0];
             EXPECT_EQ(OwnerOf(first), s.clone);
             EXPECT_TRUE(first.IsVisible(s.clone));
             EXPECT_GT(list.GetPreferenceHeight(), 0u);
         }},
        {"TextList",
         R"([{"type": "ORVTextList", "name": "src", "layout": {"widthValue": 250, "heightValue": 100},
              "children": [{"type": "ORVScrollBar", "name": "vbar", "layout": {"horValue": 235, "verValue": 40, "widthValue": 15, "heightValue": 45}},
                           {"type": "ORVHScrollBar", "name": "hbar", "layout": {"verValue": 85, "widthValue": 235, "heightValue": 15}}]}])",
         [](Stage& s) {
             CORVTextList list(s.Ctrl("src"));
             list.InsertColumn(StrWrapper("c0"), 80);
             // The group brings a column of its own, g0, so the list ends with two columns: c0 at
             // index 0 and g0 at index 1. That column is known to the column list and to the group
             // at once.
             const ORV::CArea group = list.InsertGroup(StrWrapper("G"), 100);
             list.InsertGroupColumn(group, StrWrapper("g0"), 50);
             list.AppendRows(3);
             list.SetCellText(1, 0, StrWrapper("x"), StrWrapper(""));
         },
         [](Stage& s) {
             CORVTextList list{ORV::CCtrlBase(s.clone)};
             EXPECT_EQ(list.GetRowCount(), 3);
             EXPECT_EQ(list.GetColumnCount(), 2);
             CCellData* cell = list.GetCell(1, 0);
             ASSERT_NE(cell, nullptr);
             EXPECT_EQ(cell->GetText().ToStdString(), "x");
             EXPECT_EQ(OwnerOf(cell->area), s.clone);
             EXPECT_EQ(ParentOf(list.MemberVar_vScrollBar()->GetJSObject()), s.clone);
             // Column records and group records lie in two separate variables that refer to each
             // other, so each list is checked for its own areas before the link between them is
             // tested.
             const ColumnList& columns = *list.MemberVar_vecHeaderArea();
             for (const tagHeaderItem* column : columns.items) EXPECT_EQ(OwnerOf(column->area), s.clone);
             const GroupList& groups = *list.MemberVar_vecGroupArea();
             ASSERT_EQ(groups.Count(), 1u);
             EXPECT_EQ(OwnerOf(groups.At(0)->area), s.clone);
             ASSERT_EQ(groups.At(0)->columns.size(), 1u);
             // Compares pointers, not contents. If the clone had copied the group's column a
             // second time, the texts would match, but a change made through the column list would
             // miss the group.
             EXPECT_NE(std::find(columns.items.begin(), columns.items.end(), groups.At(0)->columns[0]), columns.items.end())
                 << "the group's column is one of the clone's column records";
             list.SetColumnWidth(0, 120);
             // Writes into column 1, the one that came with the group, in a row where the source
             // had no text, so the clone must find or make that cell by itself.
             list.SetCellText(2, 1, StrWrapper("y"), StrWrapper(""));
             s.Work();
             EXPECT_EQ(list.GetColumnWidth(0), 120);
             EXPECT_EQ(list.GetCell(2, 1)->GetText().ToStdString(), "y");
         }},
        {"CustomListView",
         R"([{"type": "ORVButton", "name": "itpl"},
             {"type": "ORVCustomListView", "name": "src", "layout": {"widthValue": 200, "heightValue": 200},
              "props": {"itemTemp": "itpl", "bHasGroup": false}}])",
         [](Stage& s) {
             CORVCustomListView view(s.Ctrl("src"));
             view.AppendItem(StrWrapper("a"), true);
             view.AppendItem(StrWrapper("b"), true);
             view.SetSelectItemByIndex(1);
         },
         [](Stage& s) {
             CORVCustomListView view{ORV::CCtrlBase(s.clone)};
             ASSERT_EQ(view.GetItemCount(), 2);
             EXPECT_EQ(CallScript(s.clone, "GetItemCount").AsInt(), 2);
             for (int i = 0; i < 2; ++i) EXPECT_EQ(OwnerOf(view.GetItemByIndex(i)), s.clone);
             // Entries with no control are null and are skipped. Every other entry must be a child
             // of the clone, as the bound controls were copied along with the items.
             const ORV::ORVArray& bound = view.GetAllBindCtrls();
             for (int i = 0; i < bound.GetCount(); ++i) {
                 const ORV::ORVJSObject control = bound[i].AsObject();
                 if (!control.IsNull()) {
                     EXPECT_EQ(ParentOf(control), s.clone);
                 }
             }
             EXPECT_EQ(view.GetSelectedItemIndex(), 1);
             EXPECT_EQ(OwnerOf(view.GetSelectedItemArea()), s.clone);
             // The selected item was the second. Once the first is removed it moves to index 0,
             // and the selection must follow the item instead of staying at 1.
             view.RemoveItemByIndex(0);
             s.Work();
             EXPECT_EQ(view.GetItemCount(), 1);
             EXPECT_EQ(view.GetSelectedItemIndex(), 0);
         }},
        {"DataGrid",
         R"([{"type": "ORVDataGrid", "name": "src", "layout": {"widthValue": 300, "heightValue": 200}}])",
         [](Stage& s) {
             CORVDataGrid grid(s.Ctrl("src"));
             grid.InsertColumn(0, StrWrapper("c0"), 80, 0);
             grid.InsertColumn(1, StrWrapper("c1"), 80, 0);
             grid.InsertRow(0, StrWrapper("r0"), false);
             grid.InsertRow(1, StrWrapper("r1"), false);
             grid.SetItemText(1, 1, StrWrapper("hello"), StrWrapper(""));
         },
         [](Stage& s) {
             CORVDataGrid grid{ORV::CCtrlBase(s.clone)};
             EXPECT_EQ(grid.GetRowCount(), 2);
             EXPECT_EQ(grid.GetColCount(), 2);
             EXPECT_EQ(grid.GetItemText(1, 1).ToStdString(), "hello");
             EXPECT_EQ(CallScript(s.clone, "GetItemText", {CORVValue(1), CORVValue(1)}).AsString().ToStdString(), "hello");
             // The grid's row records are read straight from the member variable by its name, and
             // the type given here must match what the variable holds.
             auto* rows = VarObject<grid::RecordList<grid::FixRowInfo>>(s.clone, "vecFixRowInfo");
             ASSERT_NE(rows, nullptr);
             ASSERT_EQ(rows->size(), 2u);
             for (const grid::FixRowInfo& row : rows->Records()) {
                 EXPECT_EQ(OwnerOf(row.row), s.clone);
                 EXPECT_EQ(OwnerOf(row.rowHeader), s.clone);
             }
             // Looks up a row by the handle of its area. That finds nothing if the clone's records
             // still list the source's areas, even when their texts and counts are right.
             EXPECT_NE(rows->Last(rows->Records()[1].row.GetJSObject()), nullptr) << "found by the clone's areas";
             const auto* bar = VarObject<ORV::CCtrlBase>(s.clone, "vScrollBar");
             ASSERT_NE(bar, nullptr);
             EXPECT_EQ(ParentOf(bar->GetJSObject()), s.clone) << "the clone's own engine bar";
             grid.SetItemText(0, 0, StrWrapper("x"), StrWrapper(""));
             EXPECT_EQ(grid.GetItemText(0, 0).ToStdString(), "x");
             // With row 0 gone, the text written to row 1 is found at row 0, column 1: the clone's
             // records and its visible cells must move up together.
             grid.DeleteRowByIndex(0);
             s.Work();
             EXPECT_EQ(grid.GetRowCount(), 1);
             EXPECT_EQ(grid.GetItemText(0, 1).ToStdString(), "hello");
         }},
        {"DragFoldLine",
         R"([{"type": "ORVDragFoldLine", "name": "src", "layout": {"widthValue": 400, "heightValue": 300}}])",
         [](Stage& s) {
             CORVDragFoldLine chart(s.Ctrl("src"));
             chart.RemoveAll();
             // Writes point 3 into an empty line, which leaves the line with the 4 points 0 to 3.
             // Drive relies on that count for the clone that is not completed.
             chart.AddData(0, 3, 7.5);
             chart.AddLine(0, StrWrapper("load"), StrWrapper("A"), ORV::Color(0xff0000ffu), 2);
             chart.SetXAxesLabel(StrWrapper("08:00:00"), 15);
         },
         [](Stage& s) {
             CORVDragFoldLine chart{ORV::CCtrlBase(s.clone)};
             // A reference into the chart, so the size read at the end shows the points added in
             // between.
             const linechart::ChartLines& lines = chart.MemberVar_ArrLines();
             ASSERT_EQ(lines.size(), 1u);
             if (s.completed) {
                 EXPECT_EQ(lines[0].points.size(), 501u) << "the completion drew its demo line anew";
             } else {
                 EXPECT_EQ(lines[0].name, "load");
                 ASSERT_EQ(lines[0].points.size(), 4u);
                 EXPECT_DOUBLE_EQ(lines[0].points[3].value, 7.5);
             }
             EXPECT_FALSE(chart.MemberVar_XAxesLabel().empty());
             // One past the next free index, so the line must also fill the gap. With 4 points
             // next is 5 and the line ends with 6; with the 501 of the completed clone it is 502
             // and 503.
             const int next = static_cast<int>(lines[0].points.size()) + 1;
             chart.AddData(0, next, 9.0);
             chart.ReSize();
             s.Work();
             EXPECT_EQ(lines[0].points.size(), size_t(next) + 1);
         }},
        {"ZoomBrokenLine",
         R"([{"type": "ORVZoomBrokenLine", "name": "src", "layout": {"widthValue": 400, "heightValue": 300}}])",
         [](Stage& s) {
             CORVZoomBrokenLine chart(s.Ctrl("src"));
             chart.RemoveAll();
             chart.AddData(0, 2, 1.25);
             chart.AddLine(0, StrWrapper("level"), StrWrapper("m"), ORV::Color(0xff00ff00u), 1);
             chart.SetXAxesLabel(StrWrapper("08:00:00"), 5);
         },
         [](Stage& s) {
             CORVZoomBrokenLine chart{ORV::CCtrlBase(s.clone)};
             // Unlike the chart above, both runs expect the same here: the line keeps its copied
             // name and its points after completion too.
             ASSERT_EQ(chart.MemberVar_ArrLines().size(), 1u);
             EXPECT_EQ(chart.MemberVar_ArrLines()[0].name, "level");
             ASSERT_EQ(chart.MemberVar_ArrLines()[0].points.size(), 3u);
             EXPECT_DOUBLE_EQ(chart.MemberVar_ArrLines()[0].points[2].value, 1.25);
             EXPECT_FALSE(chart.MemberVar_XAxesLabel().empty());
             // The line has points 0 to 2. Adding point 4 also fills point 3, which makes 5
             // points.
             chart.AddData(0, 4, 2.0);
             chart.ReSize();
             s.Work();
             EXPECT_EQ(chart.MemberVar_ArrLines()[0].points.size(), 5u);
         }},
        {"HwndObj",
         R"([{"type": "ORVHwndObj", "name": "src", "layout": {"widthValue": 100, "heightValue": 100}}])",
         [](Stage& s) { CORVHwndObj(s.Ctrl("src")).Attach(4242.0, true); },
         [](Stage& s) {
             // The attached handle must be known to the clone at once. Then one handle is added
             // and the copied one removed, so the two checks at the end show a list that the clone
             // can change in both directions.
             CORVHwndObj host{ORV::CCtrlBase(s.clone)};
             EXPECT_TRUE(host.IsAttachedHandleExits(4242.0));
             host.Attach(77.0, true);
             host.Detach(4242.0);
             host.ReSize();
             EXPECT_FALSE(host.IsAttachedHandleExits(4242.0));
             EXPECT_TRUE(host.IsAttachedHandleExits(77.0));
         }},
        {"ButtonEx", "",
         [](Stage& s) {
             s.button.SetText(ORV::UISTATE_HOT, StrWrapper("Hot"));
             s.button.SetBackColor(ORV::UISTATE_NORMAL, ORV::Color(0xff336699u));
         },
         [](Stage& s) {
             CORVButtonEx& button = s.button;  // clones share the host's object
             // Makes the clone the control that the shared button object works on. Every call up
             // to PopJSObject acts on it, so the two must stay paired, and a check added for the
             // clone belongs between them.
             button.PushJSObject(s.clone);
             EXPECT_EQ(OwnerOf(*button.GetBgArea()), s.clone);
             EXPECT_EQ(OwnerOf(*button.GetTextArea()), s.clone);
             EXPECT_EQ(button.GetText(ORV::UISTATE_HOT).ToStdString(), "Hot");
             EXPECT_EQ(button.GetBackColor(ORV::UISTATE_NORMAL).ToORVColor(), 0xff336699u);
             button.SetText(ORV::UISTATE_NORMAL, StrWrapper("Mine"));
             EXPECT_EQ(button.GetText(ORV::UISTATE_NORMAL).ToStdString(), "Mine");
             // Goes past the button's own getter to the graphic that is drawn, found through the
             // clone's text area. A getter that answered from the shared object would hide a text
             // written to the wrong control.
             const ORV::ORVJSObject text = button.GetTextArea()->GetJSObject();
             EXPECT_EQ(TextOf(ORV::CArea(CORVValue(text)).GetGraphicByStateAndName(s.clone, StrWrapper("btnText"),
                                                                                  StrWrapper("normal"),
                                                                                  StrWrapper("DefaultValue")),
                              s.clone),
                       "Mine")
                 << "the clone's own graphic";
             button.PopJSObject();
         },
         {"BackUIState", "TextUIState", "IconUIState"}},
    };
    return cases;
}

class CloneOwnsItsValuesTest : public ::testing::TestWithParam<std::tuple<size_t, bool>> {};

TEST_P(CloneOwnsItsValuesTest, CloneWorksOnItsOwnAfterItsSourceIsGone) {
    // The parameter holds only an index, so the row stays in the static table and the reference to
    // it is good for the whole test.
    const CloneCase& c = Cases()[std::get<0>(GetParam())];
    const bool complete = std::get<1>(GetParam());
    // A case without controls still needs a valid form description, so it gets an empty list. Its
    // source is then made below through the button object.
    Stage stage(c.controls.empty() ? "[]" : c.controls);
    stage.completed = complete;
    if (c.controls.empty()) {
        // The extended button does not come from the form's description: its host passes the
        // object and its script functions to the plug-in, with the window's root as the parent. It
        // has no layout from a description either, so its size is set here.
        const ORV::CCtrlBase root(orvengine::WindowRoot(stage.ui.window));
        stage.source = ORV::CreateCtrlByPlugIn(root, &stage.button, StrWrapper("src"), CORVButtonEx::GetScriptFunctionMap)
                           .GetJSObject();
        stage.button.SetWidth(120);
        stage.button.SetHeight(40);
    } else {
        stage.source = stage.Handle("src");
    }
    ASSERT_FALSE(stage.source.IsNull());
    c.fill(stage);
    // Lets the source lay itself out before it is cloned, so the clone starts from areas and
    // records in real use and not from freshly created ones.
    stage.Work();

    stage.clone = ORV::CCtrlBase(stage.source).Clone(StrWrapper("copy"), ORV::CCtrlBase(), true, complete).GetJSObject();
    ASSERT_FALSE(stage.clone.IsNull());
    stage.Work();
    // Without this check a case whose fill function set nothing would pass, since there would be
    // no pointer to compare. It also has to run here, while the source still exists.
    EXPECT_GT(ExpectOwnPointers(stage, c.shared), 0) << "the source's variables were filled";

    // Everything after this must do without the source. Layout and painting come first, then
    // drive, so a leftover reference to the source's objects can show in either.
    DestroyControl(stage.source);
    stage.Work();  // lays out and paints the clone alone
    c.drive(stage);
    stage.Work();
}

// Pairs each of the 17 rows with both completion settings, which gives 34 tests. A new row in the
// table is picked up by itself.
INSTANTIATE_TEST_SUITE_P(KernelClasses, CloneOwnsItsValuesTest,
                         ::testing::Combine(::testing::Range(size_t(0), Cases().size()), ::testing::Bool()),
                         [](const auto& info) {
                             // Names each test after its class and setting, for example
                             // "Tab_Completed". gtest accepts only letters, digits and underscores
                             // here and needs every name to be different, so a class must not
                             // appear twice in the table.
                             return std::string(Cases()[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) ? "_Completed" : "_NotCompleted");
                         });

// The table above names every class of the plug-in whose member variables hold a pointer (its
// default is a null pointer), and the extended button, which its host makes in code.
TEST(CloneOwnsItsValuesTable, CoversEveryClassWithPointerVariables) {
    SkinForm ui(100, 100, "[]");
    std::set<std::string> covered;
    for (const CloneCase& c : Cases()) covered.insert(std::string("ORV") + c.name);
    // The plug-in's contract exports (it is linked into this program).
    auto count = reinterpret_cast<GetControlCountProc>(dlsym(RTLD_DEFAULT, "GetControlCount"));
    // Looks the exports up by name at run time among the symbols the process has loaded, so the
    // program must be linked in a way that keeps them visible. A null result is caught by the
    // ASSERT before either is called.
    auto nameAt = reinterpret_cast<GetControlNameProc>(dlsym(RTLD_DEFAULT, "GetControlName"));
    ASSERT_TRUE(count && nameAt);
    std::set<std::string> withPointers;
    for (uint64_t i = 0; i < count(); ++i) {
        const std::string type = nameAt(i).ToStdString();
        // A control of the type has to exist before its variables can be read. It is destroyed at
        // the end of each round, so the next one can use the same name in an otherwise empty form.
        const ORV::ORVJSObject control = orvengine::AddControl(ui.window, ORV::ORVJSObject(), type.c_str(), "probe");
        ASSERT_FALSE(control.IsNull()) << type;
        // Asks for the type of the default and not of the current value, so a variable counts
        // whether or not creation has already filled it.
        for (int v = 0; const CORVValueEx* value = GetMemberVarValue(control, nullptr, v); ++v)
            if (value->GetDesignPropField()->GetDefault().GetDataType() == CORVValue::DT_POINTER) withPointers.insert(type);
        DestroyControl(control);
    }
    // Added by hand to match its row in the table, since its variables are not probed in the loop
    // above.
    withPointers.insert("ORVButtonEx");
    // Equality works in both directions: it fails for a class with pointer variables that has no
    // row, and for a row whose class has none. Whoever adds such a variable to another class must
    // add a case above.
    EXPECT_EQ(withPointers, covered);
}

}  // namespace
