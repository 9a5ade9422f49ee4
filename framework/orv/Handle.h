#pragma once
// Handles of engine objects and the engine's record of a control instance.
#include <cstdint>

#include "orv/Export.h"

class IORVCtrlPlugIn;
class tagInstance;

namespace ORV {

class CCtrlBase;

// Names one engine object (control, area, graphic, component). A handle stays safe to use after
// its object is gone: it then reads as null and calls through it do nothing.
class ORV_ENGINE_API ORVJSObject {
public:
    ORVJSObject();
    explicit ORVJSObject(uint64_t id);  // engine side
    ORVJSObject(const ORVJSObject& other);
    ORVJSObject& operator=(const ORVJSObject& other);
    ~ORVJSObject();

    // Null: names nothing, or names an object that no longer exists.
    bool IsNull() const;
    bool IsNotNull() const { return !IsNull(); }
    void SetNull();
    // The control instance this handle names; an instance that answers with nothing when the
    // handle names no control.
    tagInstance* GetCtrlHandle() const;

    uint64_t GetId() const { return m_id; }
    bool operator==(const ORVJSObject& other) const { return m_id == other.m_id; }
    bool operator!=(const ORVJSObject& other) const { return m_id != other.m_id; }

private:
    uint64_t m_id;
};

}  // namespace ORV

// The engine's side of a control's plug-in object: binds it to one of the instances it serves
// for the length of a call from another control.
class ORV_ENGINE_API tagCtrlHandle {
public:
    // Makes the plug-in object act for the instance named by handle until the matching
    // DetachCloneIns, which restores the binding that was in force before.
    void AttachCloneIns(const ORV::ORVJSObject& handle);
    void DetachCloneIns();

protected:
    tagCtrlHandle() = default;
    ~tagCtrlHandle() = default;
    tagCtrlHandle(const tagCtrlHandle&) = delete;
    tagCtrlHandle& operator=(const tagCtrlHandle&) = delete;
};

// One control instance of the engine. Clones of a control are instances of their own that may
// share the plug-in object.
class ORV_ENGINE_API tagInstance : public tagCtrlHandle {
public:
    // The engine control wrapper of this instance (never null; empty for a missing instance).
    ORV::CCtrlBase* GetCtrlBase(bool withFlag) const;
    // The plug-in object that implements the control, or null.
    IORVCtrlPlugIn* GetCtrlPlugIn() const;
    // The engine's own handle of this instance.
    ORV::ORVJSObject* GetJSObject() const;

protected:
    tagInstance() = default;
    ~tagInstance() = default;
};
