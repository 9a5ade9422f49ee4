// One scroll event of a form holding 1,000 child controls with a bound vertical kernel scroll bar:
// the bar's 545 reaching the form's "VScrollHandle", every child moved to its recorded value minus
// the offset and laid out again on its own (the frame is not drawn). Must stay under 5 ms.
// AddControl: a form built control by control (N buttons added one by one, then the first frame),
// with the time per control in "per_control".
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "OrvelleKernelCtrls.h"
#include "orv/Objects.h"
#include "orv/ScriptFunction.h"
#include "orvengine/Inspect.h"

namespace {

void FormScroll(benchmark::State& state) {
    static const bool loaded = orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN);
    if (!loaded) std::abort();
    const ORV::ORVJSObject window = orvengine::CreateTestWindow(600, 600, ORV_SKIN_FOLDER);
    const ORV::ORVJSObject form = orvengine::AddControl(window, ORV::ORVJSObject(), "ORVForm", "form");
    const ORV::ORVJSObject bar = orvengine::AddControl(window, ORV::ORVJSObject(), "ORVScrollBar", "bar");
    const int children = static_cast<int>(state.range(0));
    for (int i = 0; i < children; ++i) {
        const ORV::ORVJSObject child =
            orvengine::AddControl(window, form, "ORVButton", ("child" + std::to_string(i)).c_str());
        ORV::CCtrlBase(child).SetReLayout({0, 0, CRelativeLayout::SPACE_FASTNESS, 120, 0, i * 40,
                                           CRelativeLayout::SPACE_FASTNESS, 40});
    }
    orvengine::RunWindowWork(window);
    const ORV::CObjectBase objects;
    CORVForm* object = Form_New(const_cast<ORV::ORVJSObject*>(objects.GetHandleObject(form)));
    Form_SetScrollBar(object, objects.GetHandleObject(bar), nullptr);
    ORV::CCtrlBase(form).ReSize(false);
    orvengine::RunWindowWork(window);

    // The bar raises 545 as it does after the user scrolled it: [545, offset].
    auto handler = reinterpret_cast<ORV::ScriptFunction>(
        ORV::CCtrlBase(form).GetFunctionHandle(ORV::StrWrapper("VScrollHandle")).AsPtr());
    IORVCtrlPlugIn* plugIn = form.GetCtrlHandle()->GetCtrlPlugIn();
    if (!handler || !plugIn) std::abort();
    int offset = 0;
    for (auto _ : state) {
        offset = offset == 0 ? 333 : 0;
        ORV::ORVArray values;
        values.push_back(CORVValue(545));
        values.push_back(CORVValue(offset));
        CORVValue args[2] = {CORVValue(bar), CORVValue(values)};
        CORVValue result;
        plugIn->PushJSObject(form);
        handler(plugIn, 2, args, &result);
        plugIn->PopJSObject();
    }
    Form_Delete(object);
    orvengine::DestroyWindow(window);
}
BENCHMARK(FormScroll)->Arg(1000)->Unit(benchmark::kMillisecond);

void AddControl(benchmark::State& state) {
    static const bool loaded = orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN);
    if (!loaded) std::abort();
    const int controls = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const ORV::ORVJSObject window = orvengine::CreateTestWindow(600, 600, ORV_SKIN_FOLDER);
        const ORV::ORVJSObject form = orvengine::AddControl(window, ORV::ORVJSObject(), "ORVForm", "form");
        orvengine::RunWindowWork(window);
        state.ResumeTiming();
        for (int i = 0; i < controls; ++i)
            orvengine::AddControl(window, form, "ORVButton", ("child" + std::to_string(i)).c_str());
        orvengine::RunWindowWork(window);
        state.PauseTiming();
        orvengine::DestroyWindow(window);
        state.ResumeTiming();
    }
    // Seconds per control (printed with its SI prefix, e.g. 13u).
    state.counters["per_control"] =
        benchmark::Counter(double(controls), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(AddControl)->Arg(250)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
