#pragma once
// What a clone's copy of a pointer-valued member variable is made with. When the engine clones a
// control it copies the source's areas, graphics and (when asked) child controls first; then it
// gives the clone its own copy of every pointer value through the field's copier, which names the
// clone's objects through this map, never the source's.
#include "orv/Handle.h"

namespace ORV {

class CloneMap {
public:
    // The clone's counterpart of an engine object: its copy of an area or a graphic of the
    // source, the clone itself for the source, its copy of a child control or of an engine scroll
    // bar. A null handle for any other object of the source (the clone has no copy of it); any
    // other handle (another control, its areas, nothing) as it is.
    virtual ORVJSObject Map(const ORVJSObject& handle) const = 0;

    // Records a copier made of records of the source (an item a list owns): a copier notes each
    // copy it makes, so that other values can name the clone's copy of the same record.
    virtual void NoteCopy(const void* original, void* copy) = 0;
    // The copy noted for original; null when none was made.
    virtual void* CopyOf(const void* original) const = 0;

    // Runs fix(place, map) once every value of the clone is copied: references from one value to
    // records that another value owns are mapped then, whatever the order of the variables.
    using Fix = void (*)(void* place, CloneMap& map);
    virtual void AfterCopies(Fix fix, void* place) = 0;

protected:
    ~CloneMap() = default;
};

// Gives the clone's own copy of the object a pointer value holds (the source's object is only
// read), with every engine object and record it names mapped through map; null when the clone
// starts without one.
using MemberVarCopier = void* (*)(const void* object, CloneMap& map);

}  // namespace ORV
