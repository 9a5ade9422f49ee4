#pragma once
// Script functions and helpers shared by the kernel controls.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "orv/CORVCtrl.h"
#include "orv/CtrlPlugIn.h"
#include "orv/MemberVars.h"
#include "orv/Value.h"

namespace ORV {

// A result computed in 64 bits, held within the 32-bit range (pixels, offsets, sizes): the
// controls' arithmetic on the values a host may pass never overflows.
inline int ClampedToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// "OnFinishCreate": hands the engine's creation event to the control's OnFinishCreate.
bool CallOnFinishCreate(void* object, int argc, CORVValue* argv, CORVValue* result);
// A script function that only succeeds.
bool ReturnTrue(void* object, int argc, CORVValue* argv, CORVValue* result);

// Replaces fields with the parts of source between bytes of delimiters. A run of delimiters
// separates two fields once, a leading delimiter gives an empty first field, trailing delimiters
// add nothing; an empty source gives one empty field.
void SplitString(const std::string& source, const std::string& delimiters, std::vector<std::string>& fields);
// The first field that SplitString gives: the picture path of a packed picture text, the text of
// a packed text style. Empty when the source is empty or starts with a delimiter.
inline std::string FirstField(const std::string& source, const std::string& delimiters) {
    std::vector<std::string> fields;
    SplitString(source, delimiters, fields);
    return fields.front();  // SplitString always gives at least one field
}

// The fields of a packed text style (";"-ended, positional: 0 text, 1 font family, 2 size,
// 3 colour, 4 and 5 alignments, 8 and 9 offsets). Every ';' ends a field, so an empty field
// keeps its place; the text after the last ';' is a field only when it is not empty, and an
// empty style has no field.
std::vector<std::string> SplitTextStyle(const std::string& style);

// The decimal integer at the start of text: leading blanks and one sign allowed, reading stops
// at the first other character, no digits give 0 and a value beyond 32 bits gives the nearer
// limit.
int ReadIntPrefix(const std::string& text);

// The hexadecimal number of the (at most two) characters of text at pos, read up to the first
// character that is no hexadecimal digit: 0 to 255, and 0 when there is none (pos may lie past
// the end).
int ReadHexPair(const std::string& text, size_t pos);

// Calling the own object of another control: bind it to that control's instance, call it, undo
// the binding on every way out. One guard per way of undoing.
class DetachCloneInsGuard {
public:
    DetachCloneInsGuard(IORVCtrlPlugIn* object, tagInstance* instance) : m_pObject(object), m_pInstance(instance) {}
    ~DetachCloneInsGuard() {
        if (m_pInstance) m_pInstance->DetachCloneIns();
    }
    DetachCloneInsGuard(const DetachCloneInsGuard&) = delete;
    DetachCloneInsGuard& operator=(const DetachCloneInsGuard&) = delete;

private:
    [[maybe_unused]] IORVCtrlPlugIn* m_pObject;  // the object the instance was attached for
    tagInstance* m_pInstance;
};

class PopJSObjectGuard {
public:
    explicit PopJSObjectGuard(IORVCtrlPlugIn* object) : m_pObject(object) {}
    ~PopJSObjectGuard() {
        if (m_pObject) m_pObject->PopJSObject();
    }
    PopJSObjectGuard(const PopJSObjectGuard&) = delete;
    PopJSObjectGuard& operator=(const PopJSObjectGuard&) = delete;

private:
    IORVCtrlPlugIn* m_pObject;
};

// Binds the own object of the control that handle names to that control's instance and returns
// it (null, and nothing bound, when the control has no object). The caller undoes the binding
// with one of the guards above.
inline IORVCtrlPlugIn* AttachSibling(const ORVJSObject& handle, tagInstance** instance = nullptr) {
    tagInstance* inst = handle.GetCtrlHandle();
    IORVCtrlPlugIn* object = inst ? inst->GetCtrlPlugIn() : nullptr;
    if (object) inst->AttachCloneIns(handle);
    if (instance) *instance = object ? inst : nullptr;
    return object;
}

// The control interface of a control that has no object of its own: the engine-forwarding
// defaults of the control template class, acting on the control it is made for.
class PlainCtrl : public CORVCtrl<PlainCtrl> {
public:
    explicit PlainCtrl(const CCtrlBase& control) : CORVCtrl(control) {}
};

// Calls call(IORVCtrlPlugIn&) on the control that handle names, the way another control is
// reached: its own object, bound to it for the call, or, when it has none, the engine-forwarding
// defaults. False, and nothing called, when the handle names no live control.
template <class Call>
bool CallControl(const ORVJSObject& handle, Call&& call) {
    if (handle.IsNull()) return false;
    tagInstance* instance = nullptr;
    if (IORVCtrlPlugIn* object = AttachSibling(handle, &instance)) {
        DetachCloneInsGuard guard(object, instance);
        call(*object);
        return true;
    }
    PlainCtrl plain{CCtrlBase(handle)};
    call(static_cast<IORVCtrlPlugIn&>(plain));
    return true;
}

// Calls call(T&) on the own object of the control that handle names, bound to that control for
// the call, when the object is a T that reports the registered type name (any name when typeName
// is null); a control of another type (or none, or one without an object) counts as none: false,
// and nothing is called.
template <class T, class Call>
bool CallSiblingOfType(const ORVJSObject& handle, const char* typeName, Call&& call) {
    if (handle.IsNull()) return false;
    tagInstance* instance = nullptr;
    IORVCtrlPlugIn* object = AttachSibling(handle, &instance);
    DetachCloneInsGuard guard(object, instance);
    if (!object || (typeName && object->GetTypeName().ToStdString() != typeName)) return false;
    T* typed = dynamic_cast<T*>(object);
    if (!typed) return false;
    call(*typed);
    return true;
}

// The same for a control whose object is a T, whatever name it reports.
template <class T, class Call>
bool WithSibling(const ORVJSObject& handle, Call&& call) {
    return CallSiblingOfType<T>(handle, nullptr, std::forward<Call>(call));
}

}  // namespace ORV
