#pragma once
// The browser-drawn control of the test plug-in OrvelleWebTestCtrls.octrl: one method per kind
// of argument and result of the script-call contract, and a template in the browser format whose
// properties cover every replayed type. Its methods are script calls on its page object like
// those of every browser-drawn control.
#include "frame/WEQControlBase.h"
#include "orv/Export.h"

#define ORVWEBTEST_API ORV_EXPORT

class ORVWEBTEST_API CORVWEQProbe : public CORVWEQControlBase<CORVWEQProbe> {
public:
    static constexpr char kControlName[] = "Probe";
    static constexpr int kTemplateIds[] = {301, -1};

    CORVWEQProbe() = default;
    explicit CORVWEQProbe(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // Property setters and methods of each argument kind.
    void SetTitle(const ORV::StrWrapper& title);
    void SetCount(int count);
    void SetEnabled(bool enabled);
    void SetRatio(double ratio);
    void SetIcon(const ORV::StrWrapper& path);  // an image path
    void SetTint(const ORV::StrWrapper& color);
    void SetItems(const ORV::ORVArray& items);    // array variable arrData
    void SetFields(const ORV::ORVArray& fields);  // array variable arrFields
    // A typical five-argument method: name, index, shown, ratio and an icon path.
    void SetSeries(const ORV::StrWrapper& name, int index, bool shown, double ratio, const ORV::StrWrapper& icon);
    // Two arrays: two declarations in parameter order (arrRows, arrColumns).
    void SetMatrix(const ORV::ORVArray& rows, const ORV::ORVArray& columns);
    // The setter of a Collection of two numbers: its parameters are the collection's elements.
    void SetIconSize(int width, int height);
    // The setter of a "Combo" of true and false.
    void SetShown(bool shown);
    void Refresh();
    // Named like a getter but without a result: does not wait.
    void GetLater();

    // Results, read from what the page returns.
    ORV::StrWrapper GetTitle();
    int GetCount();
    bool IsEnabled();
    ORV::StrWrapper Echo(const ORV::StrWrapper& text);

    // For the tests: the member variables as the control keeps them.
    int WindowId();
    ORV::StrWrapper ElementName();
    bool IsFusion();
};
