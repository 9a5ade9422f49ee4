/*
 * Delivers mouse, key and custom events synchronously to those registered on a control: host
 * handlers first, then host callbacks, then the script functions of subscribed controls. Key
 * events go to handlers only and mouse events end with the callbacks; custom events go through all
 * three. The called code may destroy controls or change the lists, so the loops walk copies and
 * look the control up by its handle again before each call. A hook, when one is set, is told the
 * names of script functions as they are subscribed and just before a subscriber is entered.
 */
#include "Events.h"

#include <algorithm>

#include "Control.h"

namespace orvengine {

namespace {

std::vector<HostHandler>* HandlersOf(Control* control, HandlerKind kind) {
    switch (kind) {
        case HandlerKind::Mouse: return &control->mouseHandlers;
        case HandlerKind::Key: return &control->keyHandlers;
        case HandlerKind::Custom: return &control->customHandlers;
    }
    return nullptr;
}

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
    // An entry equal to one already listed is dropped, so registering twice still gives one call
    // per event, at the first entry's place in the order.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Calls each handler of a snapshot, stopping when a handler destroyed the control.
void CallHandlers(Control* control, std::vector<HostHandler> handlers, int code) {
    // The handle is copied before the first call because control may dangle after it. The list was
    // passed by value, so a handler may add or remove handlers without disturbing this loop.
    ORV::ORVJSObject handle = control->handle;
    for (const HostHandler& handler : handlers) {
        Control* alive = FindControl(handle);
        if (!alive) return;
        handler.function(handler.context, code, alive->wrapper);
    }
}

void CallCallbacks(Control* control, std::vector<HostCallback> callbacks, int code, int a, int b) {
    ORV::ORVJSObject handle = control->handle;
    for (const HostCallback& entry : callbacks) {
        // Callbacks identify the control by its handle, where CallHandlers passes the wrapper, so
        // here the lookup serves only as a test that the control still exists.
        if (!FindControl(handle)) return;
        entry.callback(entry.context, code, handle, a, b);
    }
}

}  // namespace

void AddHostHandler(Control* control, HandlerKind kind, const CORVValue& record) {
    // The cast cannot check what the pointer leads to: the caller must pass a CtrlEventHandler
    // record. Its context and function are copied below, so the record itself need not outlive the
    // call.
    auto* source = static_cast<const CtrlEventHandler*>(record.AsPtr());
    if (!control || !source || !source->function) return;
    AddOnce(*HandlersOf(control, kind), HostHandler{source->context, source->function});
}

void AddHostCallback(Control* control, HandlerKind kind, void* context, ORV::CCtrlBase::EventCallback callback) {
    if (!control || !callback) return;
    auto& list = kind == HandlerKind::Mouse ? control->mouseCallbacks : control->customCallbacks;
    AddOnce(list, HostCallback{context, callback});
}

void DispatchMouse(Control* control, int type, int x, int y) {
    if (!control) return;
    CallHandlers(control, control->mouseHandlers, type);
    if (Control* alive = FindControl(control->handle)) CallCallbacks(alive, alive->mouseCallbacks, type, x, y);
}

void DispatchKey(Control* control, int type, int, int) {
    if (control) CallHandlers(control, control->keyHandlers, type);
}

void DispatchCustom(Control* control, int event, const std::array<uint64_t, 4>& values) {
    if (!control) return;
    // Taken before anything is called: once a handler has run, control may be gone, and the steps
    // below start from this handle.
    ORV::ORVJSObject sender = control->handle;
    CallHandlers(control, control->customHandlers, event);
    // Callbacks have room for two values, cut to int, so kUnusedEventValue arrives as -1.
    if (Control* alive = FindControl(sender))
        CallCallbacks(alive, alive->customCallbacks, event, static_cast<int>(values[0]), static_cast<int>(values[1]));
    Control* alive = FindControl(sender);
    if (!alive) return;
    // A subscriber may subscribe or unsubscribe during the loop. This round still follows the
    // copy, so one removed meanwhile is called once more if its control exists.
    std::vector<Subscription> subscriptions = alive->subscriptions;
    for (const Subscription& subscription : subscriptions) {
        if (subscription.event != event) continue;
        Control* listener = FindControl(subscription.target);
        // An earlier subscriber may have destroyed either side. A missing listener is skipped
        // alone; a missing sender makes the loop skip the remaining entries.
        if (!listener || !FindControl(sender)) continue;
        ORV::ORVArray array;
        array.push_back(CORVValue(event));
        // Signed, so that a sign-extended negative value reads back as its 32-bit number.
        for (uint64_t value : values) array.push_back(CORVValue(static_cast<long>(value)));
        CORVValue args[2] = {CORVValue(sender), CORVValue(array)};
        CORVValue result;
        // The note comes before the call because the function may destroy the listener, whose
        // class the note needs.
        NoteHandler(HandlerNote::Entered, listener, subscription.function);
        listener->WithPlugIn([&](IORVCtrlPlugIn* object) { subscription.function(object, 2, args, &result); });
    }
}

void DispatchValues(Control* control, int event, const ORV::ORVArray& values) {
    if (!control) return;
    ORV::ORVJSObject sender = control->handle;
    CallHandlers(control, control->customHandlers, event);
    // Positions are kept: for the values "x" and 7 the callbacks get -1 and 7. A missing value
    // becomes -1 too.
    auto number = [&](size_t i) {
        return i < static_cast<size_t>(values.size()) && values[static_cast<int>(i)].IsNumber() ? values[static_cast<int>(i)].AsInt()
                                                                                       : static_cast<int>(kUnusedEventValue);
    };
    if (Control* alive = FindControl(sender)) CallCallbacks(alive, alive->customCallbacks, event, number(0), number(1));
    Control* alive = FindControl(sender);
    if (!alive) return;
    std::vector<Subscription> subscriptions = alive->subscriptions;
    for (const Subscription& subscription : subscriptions) {
        if (subscription.event != event) continue;
        Control* listener = FindControl(subscription.target);
        if (!listener || !FindControl(sender)) continue;
        ORV::ORVArray array;
        array.push_back(CORVValue(event));
        // Subscribers get the values with their types and in full, so the array length varies,
        // unlike the five entries DispatchCustom builds.
        for (int i = 0; i < values.size(); ++i) array.push_back(values[i]);
        CORVValue args[2] = {CORVValue(sender), CORVValue(array)};
        CORVValue result;
        NoteHandler(HandlerNote::Entered, listener, subscription.function);
        listener->WithPlugIn([&](IORVCtrlPlugIn* object) { subscription.function(object, 2, args, &result); });
    }
}

bool HasCustomListeners(const Control* control, int event) {
    if (!control) return false;
    // Handlers and callbacks are not tied to an event number, so a single one counts for any
    // event. Subscriptions are matched by event, but their listeners are not looked up, so true
    // does not promise a call.
    if (!control->customHandlers.empty() || !control->customCallbacks.empty()) return true;
    for (const Subscription& subscription : control->subscriptions)
        if (subscription.event == event) return true;
    return false;
}

void DropSubscriptions(Control* control) {
    if (control) control->subscriptions.clear();
}

ORV::ScriptFunction FindScript(Control* control, const std::string& name) {
    if (!control || !control->scripts) return nullptr;
    // scripts is a function that yields the class's map, and both the function and its result may
    // be null.
    ORV::ScriptFunctionMap* map = control->scripts();
    if (!map) return nullptr;
    auto it = map->find(name);
    return it == map->end() ? nullptr : it->second;
}

void Subscribe(Control* control, int event, const CORVValue& function, bool add, const CORVValue& target) {
    auto script = reinterpret_cast<ORV::ScriptFunction>(function.AsPtr());
    ORV::ORVJSObject listener = target.AsObject();
    // The listener must exist for removing as well as for adding. A subscription that stays behind
    // after its listener is gone is skipped at dispatch.
    if (!control || !script || !FindControl(listener)) return;
    Subscription subscription{event, script, listener};
    auto& list = control->subscriptions;
    if (add) {
        AddOnce(list, subscription);
        NoteHandler(HandlerNote::Subscribed, FindControl(listener), script);
    } else {
        // Erases the entries equal to the record built above; when there is none, the list stays
        // as it is.
        list.erase(std::remove(list.begin(), list.end(), subscription), list.end());
    }
}

namespace {
InputHandlerHook g_handlerHook = nullptr;
}  // namespace

void SetInputHandlerHook(InputHandlerHook hook) { g_handlerHook = hook; }

void NoteHandler(HandlerNote note, Control* control, const std::string& function) {
    // FindScript returns null for a null control, so typeName is read only from a real one.
    if (g_handlerHook && FindScript(control, function)) g_handlerHook(note, control->typeName, function);
}

void NoteHandler(HandlerNote note, Control* control, ORV::ScriptFunction function) {
    if (!g_handlerHook || !control || !control->scripts) return;
    // The map leads from name to function, so the names have to be found by a full scan. A
    // function registered under two names is reported twice.
    if (ORV::ScriptFunctionMap* map = control->scripts())
        for (const auto& [name, registered] : *map)
            if (registered == function) g_handlerHook(note, control->typeName, name);
}

}  // namespace orvengine
