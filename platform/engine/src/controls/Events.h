#pragma once
// Host handlers, subscriptions and the synchronous dispatch of mouse, key and custom events.
#include <array>
#include <cstdint>
#include <string>

#include "orv/Objects.h"
#include "orv/ScriptFunction.h"
#include "orv/Value.h"
#include "orvengine/Inspect.h"

namespace orvengine {

struct Control;

enum class HandlerKind { Mouse, Key, Custom };

// The value of an event argument that carries nothing.
constexpr uint64_t kUnusedEventValue = 0xFFFFFFFFu;

// Registers the CtrlEventHandler record that value points to (a copy is kept; the same record
// twice counts once).
void AddHostHandler(Control* control, HandlerKind kind, const CORVValue& record);
void AddHostCallback(Control* control, HandlerKind kind, void* context, ORV::CCtrlBase::EventCallback callback);

void DispatchMouse(Control* control, int type, int x, int y);
void DispatchKey(Control* control, int type, int key, int flags);
// Host handlers first, in registration order, then subscribed controls; each listener's
// function receives (sender control, array [event, a, b, c, d]).
void DispatchCustom(Control* control, int event, const std::array<uint64_t, 4>& values);

// The same with values: host callbacks get the first two values that are numbers (else the
// unused value), subscribers the array [event, values...].
void DispatchValues(Control* control, int event, const ORV::ORVArray& values);
// Whether a custom event of the control would reach anyone: a host handler or callback, or a
// subscription to that event.
bool HasCustomListeners(const Control* control, int event);
// Drops every subscription to the control's events.
void DropSubscriptions(Control* control);

ORV::ScriptFunction FindScript(Control* control, const std::string& name);
void Subscribe(Control* control, int event, const CORVValue& function, bool add, const CORVValue& target);

// ---- the input-handler hook (Inspect.h, SetInputHandlerHook) ----
// What the engine enters for input and control events: the script function an area event runs,
// the release and wheel functions it calls by name, a subscribed receiver of another control's
// event; and each receiver subscribed. Without a hook set each note is one test of a pointer.
// The function of that name that the control's class registers (nothing when it has none).
void NoteHandler(HandlerNote note, Control* control, const std::string& function);
// The names the control's class registers the function under.
void NoteHandler(HandlerNote note, Control* control, ORV::ScriptFunction function);

}  // namespace orvengine
