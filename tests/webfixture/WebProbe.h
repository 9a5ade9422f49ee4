#pragma once
// The browser-drawn control of the test plug-in OrvelleWebTestCtrls.octrl: one method per kind
// of argument and result of the script-call contract, and a template in the browser format whose
// properties cover every replayed type. Its methods are script calls on its page object like
// those of every browser-drawn control.
#include "frame/WEQControlBase.h"
#include "frame/WEQMethodList.h"
#include "orv/Export.h"

#define ORVWEBTEST_API ORV_EXPORT

// One method per argument kind of the contract (SetSeries: a typical five-argument method;
// SetMatrix: two arrays, declared in parameter order; SetIconSize: the setter of a Collection of
// two numbers, whose parameters are the collection's elements; SetShown: the setter of a "Combo"
// of true and false; GetLater: named like a getter but without a result, so it does not wait), and
// one per result kind, read from what the page returns.
#define ORV_WEQ_PROBE_METHODS(M)                                                                   \
    M(void, SetTitle, (const ORV::StrWrapper& title), (title))                                     \
    M(void, SetCount, (int count), (count))                                                        \
    M(void, SetEnabled, (bool enabled), (enabled))                                                 \
    M(void, SetRatio, (double ratio), (ratio))                                                     \
    M(void, SetIcon, (const ORV::StrWrapper& path), (image(path)))                                 \
    M(void, SetTint, (const ORV::StrWrapper& color), (color))                                      \
    M(void, SetItems, (const ORV::ORVArray& items), (array("arrData", items)))                     \
    M(void, SetFields, (const ORV::ORVArray& fields), (array("arrFields", fields)))                \
    M(void, SetSeries,                                                                             \
      (const ORV::StrWrapper& name, int index, bool shown, double ratio, const ORV::StrWrapper& icon), \
      (name, index, shown, ratio, image(icon)))                                                    \
    M(void, SetMatrix, (const ORV::ORVArray& rows, const ORV::ORVArray& columns),                  \
      (array("arrRows", rows), array("arrColumns", columns)))                                      \
    M(void, SetIconSize, (int width, int height), (width, height))                                 \
    M(void, SetShown, (bool shown), (shown))                                                       \
    M(void, Refresh, (), ())                                                                       \
    M(void, GetLater, (), ())                                                                      \
    M(ORV::StrWrapper, GetTitle, (), ())                                                           \
    M(int, GetCount, (), ())                                                                       \
    M(bool, IsEnabled, (), ())                                                                     \
    M(ORV::StrWrapper, Echo, (const ORV::StrWrapper& text), (text))

class ORVWEBTEST_API CORVWEQProbe : public CORVWEQControlBase<CORVWEQProbe> {
public:
    static constexpr char kControlName[] = "Probe";
    static constexpr int kTemplateIds[] = {301, -1};

    CORVWEQProbe() = default;
    explicit CORVWEQProbe(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_PROBE_METHODS(ORV_WEQ_DECLARE)

    // For the tests: the member variables as the control keeps them.
    int WindowId();
    ORV::StrWrapper ElementName();
    bool IsFusion();
};
