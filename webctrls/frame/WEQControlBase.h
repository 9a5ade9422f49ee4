#pragma once
// The base of every browser-drawn control. Such a control keeps no property values of its own:
// it is an element of the page of its nearest enclosing browser window control (WEQWindow.h),
// and each of its methods is one script call on the element's page object. A class names its
// methods once, in a list (WEQMethodList.h), from which its declarations, its one-line bodies
// and its script table are made. The label (widgets/Label.h and Label.cpp):
//
//   // Label.h (each line of the list ends in a backslash)
//   #define ORV_WEQ_LABEL_METHODS(M)
//       M(void, SetText, (const ORV::StrWrapper& text), (text))
//       M(void, SetTextColor, (const ORV::StrWrapper& color), (color))
//       M(void, SetTextSize, (int size), (size))
//       ...
//       M(bool, IsDrawColor, (), ())
//       M(void, SetBgColor, (const ORV::StrWrapper& color), (color))
//       M(void, SetBgImage, (const ORV::StrWrapper& path), (image(path)))
//
//   class ORVWEQ_API CORVWEQLabel : public CORVWEQControlBase<CORVWEQLabel> {
//   public:
//       static constexpr char kControlName[] = "Label";  // "ORVWEQLabel", browser type "WEQLabel"
//       static constexpr int kTemplateIds[] = {129, -1};
//
//       CORVWEQLabel() = default;
//       explicit CORVWEQLabel(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
//       using CORVWEQControlBase::operator=;
//
//       ORV_WEQ_LABEL_METHODS(ORV_WEQ_DECLARE)
//   };
//
//   // Label.cpp
//   #include "widgets/Label.h"
//
//   #include "frame/WEQControlDefinition.h"
//
//   #define ORV_WEQ_CLASS CORVWEQLabel
//
//   namespace {
//   const ORV::WEQScriptTable<CORVWEQLabel> s_labelScripts{ORV_WEQ_LABEL_METHODS(ORV_WEQ_SCRIPT)};
//   }  // namespace
//
//   ORV_WEQ_LABEL_METHODS(ORV_WEQ_DEFINE)
//
//   #undef ORV_WEQ_CLASS
//
// The script table puts the four shared script functions first by itself, and with it come the
// class's statics (WEQControlDefinition.h, which only the class's .cpp includes). Each body is
// one call: SetText's is `{ return call<void>("SetText", text); }`.
//
// call<R>(method, arguments...) writes the call (WEQScriptCall.h): texts as literals, ints in
// decimal, bools as 1 or 0, doubles with two decimals, image(path) under the image folder,
// array("arrData", items) as a page variable declared in front of the call. A method with a
// result (bool, int or ORV::StrWrapper) waits for the page and reads the result; a void method
// does not wait. A class whose runner never waits declares
// `static constexpr bool kRunsWithoutWaiting = true;`. Outside a browser window (window id -1)
// nothing runs and results read false, 0 and "".
//
// The class's statics (its member-variable indices and definition list) are defined once, in the
// plug-in that defines the class (WEQControlDefinition.h); a wrapper made in another module (a
// host's `CORVWEQLabel label;` or `CORVWEQLabel(control)`) uses the plug-in's registration.
#include <initializer_list>
#include <string>
#include <type_traits>

#include "frame/WEQHolders.h"
#include "frame/WEQScriptCall.h"
#include "frame/WEQWindow.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"
#include "orv/ScriptFunction.h"
#include "weq/weq.h"

namespace ORV {

// An image-path argument: written as the image folder, "/" and the path.
struct WEQImagePath {
    const StrWrapper& path;
};

// An array argument: the page variable of that name, declared in front of the call.
struct WEQArrayArg {
    const char* variable;
    const ORVArray& items;
};

template <class>
inline constexpr bool kUnsupportedArgument = false;

// The script table of a browser-drawn class (WEQControlDefinition.h).
template <class T>
struct WEQScriptTable;

}  // namespace ORV

// Default visibility: the per-class statics (Registered) are the plug-in's exported symbols.
template <class T>
class ORV_EXPORT CORVWEQControlBase : public ORV::CORVCtrl<T> {
    using Base = ORV::CORVCtrl<T>;

public:
    // The first object of the class registers its member variables (CORVCtrl).
    CORVWEQControlBase() = default;
    // Takes the control's handle; registers nothing.
    explicit CORVWEQControlBase(const ORV::CCtrlBase& control) : Base(control) {}
    CORVWEQControlBase(const CORVWEQControlBase& other) = default;
    T& operator=(const ORV::CCtrlBase& control) {
        Base::operator=(control);
        return static_cast<T&>(*this);
    }
    // Not virtual: a control object is only ever freed as its exact class (the registry's
    // destroyer, which the engine calls once the object's last control is gone).
    ~CORVWEQControlBase() = default;

    ORV::StrWrapper GetTypeName() override { return ORV::StrWrapper(std::string("ORVWEQ") + T::kControlName); }
    static std::string BrowserType() { return std::string("WEQ") + T::kControlName; }

    // Shows or hides the element in the page (in a browser window), and the engine control.
    void SetVisible(bool visible) override {
        RunInWindow([&] { return ORV::VisibilityScript(ElementName(), visible); }, false);
        this->Ctrl()->SetVisible(visible);
    }

    // Adds the control to the page of its nearest browser window control. A control that is in
    // a page already stays as it is: a second add would leave its element behind in the page
    // and make it the owner of a new one.
    void OnFinishCreate() override {
        if (ElementName().empty()) CreateInWindow(BrowserType());
    }

    // An instance that ends takes its element out of its page (the library's element and the
    // page object). Its children ended before it, each taking its own; a browser window that is
    // gone has taken them all.
    void Destroy(tagInstance*) override {
        const int id = GetWEQWindowId_(&this->m_handle);
        const std::string element = ElementName();
        if (id != -1 && !element.empty()) RemoveWEQCtrl(id, element.c_str());
    }

    // Script function "SetFusion": the element's fusion flag.
    void SetFusion(bool fusion) {
        SetFusionChild_(&this->m_handle, CORVValue(fusion));
        const int id = GetWEQWindowId_(&this->m_handle);
        const std::string element = ElementName();
        if (id != -1 && !element.empty()) SetWEQCtrlFusionChild(id, element.c_str(), fusion);
    }

    // Script function "OnBgResized" (the "resize" event of "Background"): gives the element the
    // control's rectangle when it has another one. (The engine sends "resize" after the layout
    // pass, which has cleared the layout's changed mark; comparing the rectangles is what keeps
    // an unchanged control from sending anything.)
    void OnBgResized(ORV::CArea) {
        ORV::CCtrlBase window = FindParentWEQWindow(*this->Ctrl());
        if (window.GetJSObject().IsNull()) return;
        const int id = CORVWEQWindow(window).GetWEQWindowID();
        if (id == -1) return;
        const std::string element = ElementName();
        const WEQRect current = GetWEQCtrlRect(id, element.c_str());
        if (!current) return;  // the page has no such element
        const ORV::Rect rect = this->GetRect();
        const CWEQRect wanted(WEQ_Rect_Create(rect.left, rect.top, rect.right, rect.bottom));
        const CWEQRect before(WEQ_Rect_CreateByAnother(current));
        if (WEQ_Rect_EqualAnother(wanted.Get(), before.Get())) return;
        SetWEQCtrlRect(id, element.c_str(), wanted);
        ResizeWEQCtrlByName(GetWEQWindowFromId(id), element.c_str());
    }

    // The nearest browser window control among the control's ancestors; a null control when
    // there is none.
    static ORV::CCtrlBase FindParentWEQWindow(const ORV::CCtrlBase& control) {
        for (ORV::CCtrlBase parent = control.GetParent(); !parent.GetJSObject().IsNull(); parent = parent.GetParent())
            if (parent.GetType() == "ORVWEQWindow") return parent;
        return ORV::CCtrlBase();
    }

    // A double argument's text ("%.2f"-style, "." whatever the locale).
    static std::string FormatDouble(double value) { return ORV::FormatDouble(value); }

    static ORV::MemberVarList& MemberVars() { return Registered().vars; }

protected:
    // One method call on the element's page object.
    template <class R = void, class... A>
    R call(const char* method, const A&... arguments) {
        static_assert(std::is_void_v<R> || std::is_same_v<R, bool> || std::is_same_v<R, int> ||
                          std::is_same_v<R, ORV::StrWrapper>,
                      "a browser-drawn method returns nothing, a bool, an int or a text");
        ORV::WEQScriptCall script(method);
        (AddArgument(script, arguments), ...);
        script.Finish();
        const CWEQValue result = RunScript(script.Call(), script.Prefix(), WaitsFor<R>());
        if constexpr (!std::is_void_v<R>) return ReadResult<R>(result);
    }

    static ORV::WEQImagePath image(const ORV::StrWrapper& path) { return {path}; }
    static ORV::WEQArrayArg array(const char* variable, const ORV::ORVArray& items) { return {variable, items}; }

    // Runs prefix, the element name, "." and call in the control's browser window and returns
    // the value that received the result (filled when waiting). Outside one nothing runs and the
    // value is the library's integer 0 (read as false, 0 and "").
    CWEQValue RunScript(const std::string& call, const std::string& prefix, bool wait) {
        return RunInWindow([&] { return ORV::ControlScript(prefix, ElementName(), call); }, wait);
    }

    // The member variables of an instance, by its engine handle.
    // A host's value is stored as it comes, whatever its kind, as hosts have always been able to.
    static void SetCtrlName_(ORV::ORVJSObject* handle, const CORVValue& value) {
        Write(handle, Registered().ctrlName.Index(), value);
    }
    static void SetWEQWindowId_(ORV::ORVJSObject* handle, const CORVValue& value) {
        Write(handle, Registered().windowId.Index(), value);
    }
    static void SetFusionChild_(ORV::ORVJSObject* handle, const CORVValue& value) {
        Write(handle, Registered().fusionChild.Index(), value);
    }
    static ORV::StrWrapper GetCtrlName_(ORV::ORVJSObject* handle) { return s_CtrlName(handle).AsString(); }
    static int GetWEQWindowId_(ORV::ORVJSObject* handle) {
        const CORVValue& id = s_WEQWindowId(handle);
        return id.IsNull() ? -1 : id.AsInt();
    }
    static bool IsFusionChild_(ORV::ORVJSObject* handle) {
        return Stored(handle, Registered().fusionChild.Index()).AsBool();
    }
    // The stored value itself; a null value when the handle names no such instance.
    static const CORVValue& s_CtrlName(ORV::ORVJSObject* handle) {
        return Stored(handle, Registered().ctrlName.Index());
    }
    static const CORVValue& s_WEQWindowId(ORV::ORVJSObject* handle) {
        return Stored(handle, Registered().windowId.Index());
    }

private:
    // The class's registration: the three member variables of every browser-drawn class, whose
    // indices the engine fills in when the class's first object registers the list. Defined once,
    // in the plug-in that defines T (WEQControlDefinition.h), and created when it loads. Their
    // values are read and written by index: a host may have stored any kind of value (above), and
    // a handle that names no instance of the class reads as a null value.
    struct Registration {
        ORV::MemberVar<ORV::StrWrapper> ctrlName;
        ORV::MemberVar<int> windowId;
        ORV::MemberVar<bool> fusionChild;
        ORV::MemberVarList vars{
            {"CtrlName", ctrlName, ORV::StrWrapper("")},
            {"WEQWindowId", windowId, -1},
            {"FusionChild", fusionChild, false},
        };
    };
    static Registration& Registered();
    friend struct ORV::WEQScriptTable<T>;

    // The one runner of the control's scripts (method calls, visibility): in the control's
    // browser window, with a null value to receive the result. Outside a window nothing runs and
    // the value is the library's integer 0.
    template <class MakeScript>
    CWEQValue RunInWindow(MakeScript makeScript, bool wait) {
        const int id = GetWEQWindowId_(&this->m_handle);
        if (id == -1) return CWEQValue(WEQ_Value_CreateInt(0));
        const std::string script = makeScript();
        CWEQValue result(WEQ_Value_CreateNull());
        ExecuteJavaScript(id, script.c_str(), wait, result.Address());
        return result;
    }

    std::string ElementName() { return GetCtrlName_(&this->m_handle).ToStdString(); }

    static const CORVValue& Stored(ORV::ORVJSObject* handle, int index) {
        static const CORVValue none;
        const CORVValueEx* value = handle ? GetMemberVarValue(*handle, GetMemberVarComponent(*handle), index) : nullptr;
        return value ? *value : none;
    }
    static void Write(ORV::ORVJSObject* handle, int index, const CORVValue& value) {
        if (handle) ORV::WriteMemberVar(*handle, index, value);
    }

    // Adds the control to the page of its nearest browser window as an element of its browser
    // type, under its parent's element, and replays its properties there.
    void CreateInWindow(const std::string& browserType) {
        ORV::CCtrlBase self = *this->Ctrl();
        ORV::CCtrlBase windowControl = FindParentWEQWindow(self);
        if (windowControl.GetJSObject().IsNull()) return;  // in no page: every method runs nothing
        CORVWEQWindow window(windowControl);
        const ORV::ORVReLayout layout = this->GetReLayout();
        ORV::CCtrlBase parent = self.GetParent();
        const ORV::StrWrapper parentElement = window.GetWEQCtrlName(parent.GetJSObjectPtr());
        const std::string element =
            window.AddCtrl(ORV::StrWrapper(browserType), parentElement, layout);
        const int id = window.GetWEQWindowID();

        ORV::ORVJSObject* handle = &this->m_handle;
        SetWEQWindowId_(handle, CORVValue(id));
        SetCtrlName_(handle, CORVValue(element.c_str()));
        window.SetWEQCtrlName(handle, ORV::StrWrapper(element));
        windowControl.ReSize(true);

        const ORV::StrWrapper replay = window.GetWEQCtrlPropStr(handle, false);
        SetCtrlPropsByName(id, element.c_str(), replay.GetText());
        ExcuteCtrlPropsByName(id, element.c_str());

        const ORV::StrWrapper parentName = parent.GetName(parent.GetJSObject());
        const ORV::StrWrapper ownName = self.GetName(*handle);
        SetWEQCtrlParentORVName(id, element.c_str(), parentName.GetText());
        SetWEQCtrlORVName(id, ownName.GetText(), element.c_str());
        if (IsFusionChild_(handle)) SetWEQCtrlFusionChild(id, element.c_str(), true);
    }

    template <class R>
    static constexpr bool WaitsFor() {
        if constexpr (std::is_void_v<R>) {
            return false;
        } else if constexpr (requires { T::kRunsWithoutWaiting; }) {
            return !T::kRunsWithoutWaiting;
        } else {
            return true;
        }
    }

    template <class A>
    static void AddArgument(ORV::WEQScriptCall& script, const A& argument) {
        if constexpr (std::is_same_v<A, ORV::StrWrapper>) {
            script.AddText(std::string_view(argument.GetText(), argument.GetLength()));
        } else if constexpr (std::is_same_v<A, bool>) {
            script.AddBool(argument);
        } else if constexpr (std::is_same_v<A, int>) {
            script.AddInt(argument);
        } else if constexpr (std::is_same_v<A, double>) {
            script.AddDouble(argument);
        } else if constexpr (std::is_same_v<A, ORV::WEQImagePath>) {
            const ORV::StrWrapper folder = CORVWEQWindow::GetImageDir();
            script.AddImagePath(std::string_view(folder.GetText(), folder.GetLength()),
                                std::string_view(argument.path.GetText(), argument.path.GetLength()));
        } else if constexpr (std::is_same_v<A, ORV::WEQArrayArg>) {
            script.AddArray(argument.variable, argument.items);
        } else {
            static_assert(ORV::kUnsupportedArgument<A>,
                          "a browser-drawn method argument is a text, an int, a bool, a double, image() or array()");
        }
    }

    template <class R>
    static R ReadResult(const CWEQValue& result) {
        if constexpr (std::is_same_v<R, bool>) {
            return WEQ_Value_GetBool(result.Get());
        } else if constexpr (std::is_same_v<R, int>) {
            return WEQ_Value_GetInt(result.Get());
        } else {
            const char16_t* text = WEQ_Value_GetWString(result.Get());
            return text ? ORV::MakeStrWrapper(text) : ORV::StrWrapper("");
        }
    }
};
