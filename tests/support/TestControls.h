#pragma once
// Small control classes for framework tests, built on the control template class.
#include <string>
#include <vector>

#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"
#include "orv/ScriptFunction.h"
#include "orvengine/Inspect.h"

namespace orvtest {

// A control with no member variables and no overrides but its type name.
class PlainCtrl : public ORV::CORVCtrl<PlainCtrl> {
public:
    using CORVCtrl::CORVCtrl;
    using CORVCtrl::operator=;
};

// A control with member variables of each kind and a few script-callable methods.
class VarCtrl : public ORV::CORVCtrl<VarCtrl> {
public:
    VarCtrl() = default;
    explicit VarCtrl(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    using CORVCtrl::operator=;

    ORV::StrWrapper GetTypeName() override { return ORV::StrWrapper("VarCtrl"); }

    static ORV::MemberVarList& MemberVars();
    static inline ORV::MemberVar<int> s_count;
    static inline ORV::MemberVar<ORV::StrWrapper> s_title;
    static inline ORV::MemberVar<std::vector<int>> s_items;
    static inline ORV::MemberVar<ORV::CArea> s_area;

    int GetCount() { return s_count.Get(m_handle); }
    void SetCount(int count) { s_count.Set(m_handle, count); }
    std::vector<int>* Items(bool create = true) { return create ? s_items.Get(m_handle) : s_items.Find(m_handle); }
    ORV::CArea* AreaVar() { return s_area.Get(m_handle); }

    // Script-callable methods covering the argument and result conversions.
    void Configure(bool flag, int number, ORV::StrWrapper text, double ratio) {
        lastFlag = flag;
        lastNumber = number;
        lastText = text.ToStdString();
        lastRatio = ratio;
    }
    ORV::StrWrapper Describe(int number) { return ORV::StrWrapper("n=" + std::to_string(number)); }
    ORV::Color Shade(ORV::Color color) { return ORV::Color(color.b, color.g, color.r, color.a); }
    void OnAreaEvent(ORV::CArea area) { lastArea = area.GetJSObject().GetId(); }
    void OnEvent(ORV::CCtrlBase sender, ORV::ORVArray values) {
        lastSender = sender.GetJSObject().GetId();
        lastValues.clear();
        for (int i = 0; i < values.GetCount(); ++i) lastValues.push_back(values[i].AsUInt64());
    }
    // Whole-value parameters: the arguments are never spread over them.
    void TakeItems(const ORV::ORVArray& items) { lastItems = &items; }
    void TakeValue(const CORVValue& value) { lastValueType = value.GetDataType(); }
    void OnFinishCreate() override { ++finishCount; }
    void Destroy(tagInstance*) override { ++destroyCount; }

    bool lastFlag = false;
    int lastNumber = -1;
    std::string lastText = "unset";
    double lastRatio = -1;
    uint64_t lastArea = 0;
    uint64_t lastSender = 0;
    std::vector<uint64_t> lastValues;
    const ORV::ORVArray* lastItems = nullptr;
    int lastValueType = -1;
    int finishCount = 0;
    int destroyCount = 0;
};

// A control built for a test and destroyed when the scope ends; declare it after the object that
// implements it, so the control goes first.
class ScopedControl {
public:
    ScopedControl(IORVCtrlPlugIn* object, const char* name, const ORV::ORVJSObject& parent = {},
                  ORV::ScriptFunctionMapGetter scripts = ORV::GetScriptFunctionMap<VarCtrl>)
        : m_handle(orvengine::CreateTestControl(object, "Test", name, parent, scripts)) {}
    ~ScopedControl() { orvengine::DestroyTestControl(m_handle); }
    ScopedControl(const ScopedControl&) = delete;
    ScopedControl& operator=(const ScopedControl&) = delete;
    operator const ORV::ORVJSObject&() const { return m_handle; }
    const ORV::ORVJSObject& handle() const { return m_handle; }

private:
    ORV::ORVJSObject m_handle;
};

// Counts how often its member-variable deleter ran.
struct Counted {
    static int deleted;
    ~Counted() { ++deleted; }
};

}  // namespace orvtest
