// One 1-px drag move of a vertical scroll bar's thumb, injected into a skin window: the engine's
// drag, the bar's 544, its HandleScroll scrolling the owner area and 545. The cost must not
// depend on the length of the document (10,000 or 1,000,000 px behind a 600-px bar).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "OrvelleKernelCtrls.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

namespace {

void ThumbMove(benchmark::State& state) {
    static const bool loaded = orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN);
    if (!loaded) std::abort();
    const ORV::ORVJSObject window = orvengine::CreateTestWindow(300, 700, ORV_SKIN_FOLDER);
    const ORV::ORVJSObject bar = orvengine::AddControl(window, ORV::ORVJSObject(), "ORVScrollBar", "bar");
    const ORV::ORVJSObject owner = orvengine::AddControl(window, ORV::ORVJSObject(), "ORVProgressBar", "owner");
    orvengine::RunWindowWork(window);
    const ORV::CObjectBase objects;
    CORVScrollBar* object = ScrollBar_New(const_cast<ORV::ORVJSObject*>(objects.GetHandleObject(bar)));
    const ORV::CArea ownerArea = ORV::CCtrlBase(owner).GetArea(ORV::StrWrapper("Background"), 6);
    ScrollBar_SetOwnerArea(object, const_cast<ORV::ORVJSObject*>(objects.GetHandleObject(ownerArea.GetJSObject())));
    ScrollBar_SetScrollInfo(object, static_cast<int>(state.range(0)), 600, 0);
    orvengine::RunWindowWork(window);
    const int x = 7, y = ScrollBar_GetThumbY(object) + 5;
    orvengine::InjectMouseMove(window, x, y);
    orvengine::InjectMouseDown(window, x, y);
    int step = 0;
    for (auto _ : state) {
        step ^= 1;
        orvengine::InjectMouseMove(window, x, y + step);
    }
    orvengine::InjectMouseUp(window, x, y);
    ScrollBar_Delete(object);
    orvengine::DestroyWindow(window);
}
BENCHMARK(ThumbMove)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
