// _New of every kernel family, given a handle object: the engine's own (live, or of a control that
// is gone) or a copy of the host's. The engine's handle object of a gone control is refused by
// its address, never read; everything else is read as the handle it holds.
#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "EventProbe.h"
#include "OrvelleKernelCtrls.h"
#include "basic/Animate.h"
#include "basic/Button.h"
#include "basic/Checkbox.h"
#include "basic/HwndObj.h"
#include "basic/Label.h"
#include "basic/Led.h"
#include "basic/LinkLabel.h"
#include "basic/ProgressBar.h"
#include "basic/Radiobox.h"
#include "basic/RoundPicture.h"
#include "charts/DragFoldLine.h"
#include "containers/Form.h"
#include "containers/OutLookBar.h"
#include "containers/Tab.h"
#include "containers/TitleForm.h"
#include "grid/DataGrid.h"
#include "input/EditCtrl.h"
#include "input/HScrollBar.h"
#include "input/NumberEdit.h"
#include "input/ScrollBar.h"
#include "input/ScrollContainer.h"
#include "input/SliderBar.h"
#include "input/SplitterBar.h"
#include "input/VerSliderBar.h"
#include "lists/ComboBox.h"
#include "lists/CustomListView.h"
#include "lists/List.h"
#include "lists/PopupList.h"
#include "lists/TextList.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

namespace {

using probetest::SkinWindow;

// What one family's _New made: the object (for its _Delete) and the handle it acts for.
struct Made {
    void* object = nullptr;
    ORV::ORVJSObject actsFor;
};

template <class T>
Made MadeBy(T* object) {
    return Made{object, object ? *object->GetJSObject() : ORV::ORVJSObject()};
}

struct Family {
    const char* type;
    Made (*make)(ORVEngineHandle* handle);
    void (*destroy)(void* object);
};

#define ORV_FAMILY(Name) \
    Family { "ORV" #Name, [](ORVEngineHandle* handle) { return MadeBy(Name##_New(handle)); }, Name##_Delete }

// Every control with flat functions, in registration order.
const Family kFamilies[] = {
    ORV_FAMILY(Animate),      ORV_FAMILY(Button),        ORV_FAMILY(Checkbox),       ORV_FAMILY(ComboBox),
    ORV_FAMILY(PopupList),    ORV_FAMILY(Label),         ORV_FAMILY(Radiobox),       ORV_FAMILY(SliderBar),
    ORV_FAMILY(VerSliderBar), ORV_FAMILY(ProgressBar),   ORV_FAMILY(ScrollBar),      ORV_FAMILY(HScrollBar),
    ORV_FAMILY(Form),         ORV_FAMILY(HwndObj),       ORV_FAMILY(EditCtrl),       ORV_FAMILY(NumberEdit),
    ORV_FAMILY(SplitterBar),  ORV_FAMILY(LinkLabel),     ORV_FAMILY(RoundPicture),   ORV_FAMILY(TitleForm),
    ORV_FAMILY(List),         ORV_FAMILY(Led),           ORV_FAMILY(Tab),            ORV_FAMILY(OutLookBar),
    ORV_FAMILY(DataGrid),     ORV_FAMILY(CustomListView), ORV_FAMILY(ScrollContainer), ORV_FAMILY(TextList),
    ORV_FAMILY(DragFoldLine),
};
static_assert(std::size(kFamilies) == 29, "every family with _New");

ORVEngineHandle* HandleObjectOf(const ORV::ORVJSObject& control) {
    return const_cast<ORVEngineHandle*>(ORV::CObjectBase().GetHandleObject(control));
}

void Destroy(const SkinWindow& window, const ORV::ORVJSObject& control) {
    EXPECT_TRUE(ORV::CCtrlBase(orvengine::WindowRoot(window.handle)).RemoveChild(ORV::CCtrlBase(control)));
    EXPECT_TRUE(control.IsNull());
}

// A live handle object, the engine's or a copy of the host's, makes an object acting for the
// control; once the control is gone, the engine's handle object gives null (it is not read: the
// sanitizer tree would report the read) and the host's copy still an object, acting for nothing.
TEST(FlatNewTest, EveryFamilyRefusesTheHandleObjectOfAGoneControl) {
    SkinWindow window(400, 300);
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.type);
        const ORV::ORVJSObject control = window.Add(family.type, "flat", 0, 0);
        ORVEngineHandle* engines = HandleObjectOf(control);
        ASSERT_NE(engines, nullptr);
        ORV::ORVJSObject copy = control;

        for (ORVEngineHandle* live : {engines, &copy}) {
            const Made made = family.make(live);
            ASSERT_NE(made.object, nullptr);
            EXPECT_EQ(made.actsFor, control);
            family.destroy(made.object);
        }

        Destroy(window, control);
        const Made fromGone = family.make(engines);
        EXPECT_EQ(fromGone.object, nullptr) << "the engine's handle object of a gone control";
        if (fromGone.object) family.destroy(fromGone.object);

        const Made fromCopy = family.make(&copy);
        ASSERT_NE(fromCopy.object, nullptr) << "the host's own copy is read as it is";
        EXPECT_TRUE(fromCopy.actsFor.IsNull());
        family.destroy(fromCopy.object);

        const Made fromNull = family.make(nullptr);
        ASSERT_NE(fromNull.object, nullptr);
        EXPECT_TRUE(fromNull.actsFor.IsNull());
        family.destroy(fromNull.object);
    }
}

// A control built and destroyed again and again, each handing out its handle object: the engine
// reuses the addresses of gone handle objects instead of keeping a new one each time; a gone one
// is refused until it is handed out again, and then names its new control.
TEST(FlatNewTest, AddressesOfGoneHandleObjectsAreReused) {
    SkinWindow window(200, 100);
    constexpr int kRounds = 1000;
    std::set<const void*> addresses;
    ORVEngineHandle* first = nullptr;
    bool firstHandedOutAgain = false;
    for (int round = 0; round < kRounds; ++round) {
        if (first && !firstHandedOutAgain) {
            CORVButton* stale = Button_New(first);
            EXPECT_EQ(stale, nullptr) << "round " << round << ": gone, not handed out again";
            Button_Delete(stale);
        }
        const ORV::ORVJSObject control = window.Add("ORVButton", "again", 0, 0);
        ORVEngineHandle* handed = HandleObjectOf(control);
        ASSERT_NE(handed, nullptr);
        addresses.insert(handed);
        if (!first) first = handed;
        if (round > 0 && handed == first && !firstHandedOutAgain) {
            firstHandedOutAgain = true;
            const Made made = MadeBy(Button_New(first));
            ASSERT_NE(made.object, nullptr) << "handed out again: live again";
            EXPECT_EQ(made.actsFor, control);
            Button_Delete(made.object);
        }
        Destroy(window, control);
    }
    EXPECT_TRUE(firstHandedOutAgain);
    EXPECT_LT(addresses.size(), kRounds / 2u) << "addresses handed out for " << kRounds << " controls";
}

}  // namespace
