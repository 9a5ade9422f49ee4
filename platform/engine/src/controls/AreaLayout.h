#pragma once
// An area's layout: its own, or one shared by every area whose layout has the same values.
//
// Most areas never change their layout: the copies of a template area (a control built from its
// type's prototype, the rows and cells of a list) lay out as their template does, and the cells
// of a grid's column are all given the column's width. Such areas hold one shared layout, found
// by its values, instead of a layout each. A shared layout has no owner, is never written, and
// lives while an area holds it. An area gets a layout of its own only when something is to write
// through a pointer to it (Write: the engine's own setters, and every pointer a host is handed),
// and keeps that one for its life, so a host's pointer never reaches a layout that others share.
// A value set without a pointer (SetValue) keeps an area that shares a layout sharing: it takes
// the shared layout with the new value, so the cells of a column given one width share one.
#include <cstdint>

#include "orv/Components.h"
#include "orv/Handle.h"
#include "orv/Objects.h"

namespace orvengine {

class AreaLayout {
public:
    // The layout every area starts with: shared, every value 0, near alignments, fixed sizes.
    AreaLayout();
    ~AreaLayout();
    AreaLayout(const AreaLayout&) = delete;
    AreaLayout& operator=(const AreaLayout&) = delete;

    // To read (what layout passes, drawing and input do).
    const CRelativeLayout* get() const { return reinterpret_cast<const CRelativeLayout*>(m_bits & ~kSharedBit); }
    const CRelativeLayout& operator*() const { return *get(); }
    const CRelativeLayout* operator->() const { return get(); }
    bool Shared() const { return (m_bits & kSharedBit) != 0; }
    explicit operator bool() const { return m_bits != 0; }

    // The area's own layout, to write or to hand out: made first, with the shared layout's
    // values, while the area shares one. owner is the area, which its own layout tells of changes.
    CRelativeLayout& Write(const ORV::ORVJSObject& owner);
    // A copy of an area lays out as its source does: it shares a layout of the source's values
    // (the source's own when that is shared, else the shared one of the same values).
    void ShareValuesOf(const AreaLayout& source);
    // Sets one value. An own layout is written; a shared one is replaced by the shared layout that
    // has the new value (made when there is none yet). False when the value was that already.
    bool SetValue(const ORV::ORVJSObject& owner, ORV::LayoutValue which, double value);
    // A layout pass placed the area: its own layout is no longer changed.
    void Placed();

    // Shared layouts alive (each set of values once), for tests.
    static size_t SharedCount();

private:
    static constexpr uintptr_t kSharedBit = 1;  // layouts come from the pool, aligned to 16
    void Release();
    uintptr_t m_bits = 0;  // the layout's address, with kSharedBit set for a shared one
};

}  // namespace orvengine
