#include "AreaLayout.h"

#include <cstring>
#include <unordered_map>

#include "LayoutHooks.h"

namespace orvengine {

namespace {

// What makes two layouts alike: the values bit for bit (a NaN equals itself, as the setters see
// it), the alignments and the space types.
struct LayoutKey {
    uint64_t hor = 0, ver = 0, width = 0, height = 0;
    uint8_t horAlign = 0, verAlign = 0, horSpaceType = 0, verSpaceType = 0;
    bool operator==(const LayoutKey&) const = default;
};

uint64_t Bits(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

struct KeyHash {
    size_t operator()(const LayoutKey& key) const {
        uint64_t h = key.horAlign | uint64_t(key.verAlign) << 8 | uint64_t(key.horSpaceType) << 16 |
                     uint64_t(key.verSpaceType) << 24;
        for (uint64_t part : {key.hor, key.ver, key.width, key.height}) h = (h ^ part) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

// A layout that areas share: one per set of values, with no owner, never written.
struct SharedLayout final : CRelativeLayout {
    explicit SharedLayout(const LayoutKey& k) : CRelativeLayout(ORV::ORVJSObject()), key(k) {}
    const LayoutKey key;
    size_t holders = 0;
};

// Every shared layout by its values. Never destroyed: areas may go during static teardown.
std::unordered_map<LayoutKey, SharedLayout*, KeyHash>& SharedLayouts() {
    static auto* layouts = new std::unordered_map<LayoutKey, SharedLayout*, KeyHash>;
    return *layouts;
}

// The last value set on a shared layout and the shared layout that came of it: the cells of a
// column are given one width after another, each from the template's layout, so the next such
// change needs no look-up by values. It holds neither layout; one that goes forgets it.
struct LastChange {
    const CRelativeLayout* from = nullptr;
    ORV::LayoutValue which = ORV::LayoutValue::HorValue;
    uint64_t value = 0;
    SharedLayout* to = nullptr;
};
LastChange g_lastChange;

void Drop(const CRelativeLayout* layout) {
    auto* shared = const_cast<SharedLayout*>(static_cast<const SharedLayout*>(layout));
    if (--shared->holders > 0) return;
    if (g_lastChange.from == shared || g_lastChange.to == shared) g_lastChange = LastChange{};
    SharedLayouts().erase(shared->key);
    delete shared;
}

}  // namespace

// The friend of CRelativeLayout: reads and writes its values without telling an owner.
struct LayoutAccess {
    static LayoutKey KeyOf(const CRelativeLayout& layout) {
        return LayoutKey{Bits(layout.m_horValue), Bits(layout.m_verValue), Bits(layout.m_widthValue),
                         Bits(layout.m_heightValue), layout.m_horAlign, layout.m_verAlign,
                         layout.m_horSpaceType, layout.m_verSpaceType};
    }
    static void Take(CRelativeLayout& layout, const LayoutKey& key) {
        std::memcpy(&layout.m_horValue, &key.hor, sizeof key.hor);
        std::memcpy(&layout.m_verValue, &key.ver, sizeof key.ver);
        std::memcpy(&layout.m_widthValue, &key.width, sizeof key.width);
        std::memcpy(&layout.m_heightValue, &key.height, sizeof key.height);
        layout.m_horAlign = key.horAlign;
        layout.m_verAlign = key.verAlign;
        layout.m_horSpaceType = key.horSpaceType;
        layout.m_verSpaceType = key.verSpaceType;
        layout.m_bChanged = false;
    }
    // The shared layout of key's values, held once more.
    static SharedLayout* Hold(const LayoutKey& key) {
        auto [at, made] = SharedLayouts().try_emplace(key, nullptr);
        if (made) {
            at->second = new SharedLayout(key);
            Take(*at->second, key);
        }
        ++at->second->holders;
        return at->second;
    }
};

namespace {
uintptr_t SharedBits(const CRelativeLayout* layout) { return reinterpret_cast<uintptr_t>(layout) | 1; }
}  // namespace

AreaLayout::AreaLayout() {
    // Held once more by the function itself, so it is never freed.
    static SharedLayout* const none = LayoutAccess::Hold(LayoutKey{});
    ++none->holders;
    m_bits = SharedBits(none);
}

AreaLayout::~AreaLayout() { Release(); }

void AreaLayout::Release() {
    if (Shared()) Drop(get());
    else delete get();
    m_bits = 0;
}

CRelativeLayout& AreaLayout::Write(const ORV::ORVJSObject& owner) {
    if (!Shared()) return *const_cast<CRelativeLayout*>(get());
    auto* own = new CRelativeLayout(owner);
    LayoutAccess::Take(*own, LayoutAccess::KeyOf(*get()));
    Release();
    m_bits = reinterpret_cast<uintptr_t>(own);
    return *own;
}

void AreaLayout::ShareValuesOf(const AreaLayout& source) {
    // A shared source's layout is the one of its values.
    SharedLayout* shared = source.Shared() ? const_cast<SharedLayout*>(static_cast<const SharedLayout*>(source.get()))
                                           : LayoutAccess::Hold(LayoutAccess::KeyOf(*source));
    if (source.Shared()) ++shared->holders;
    Release();
    m_bits = SharedBits(shared);
}

bool AreaLayout::SetValue(const ORV::ORVJSObject& owner, ORV::LayoutValue which, double value) {
    if (Shared() && g_lastChange.from == get() && g_lastChange.which == which && g_lastChange.value == Bits(value)) {
        SharedLayout* shared = g_lastChange.to;
        ++shared->holders;
        Release();
        m_bits = SharedBits(shared);
        NoteLayoutChangeOf(owner);
        return true;
    }
    LayoutKey key = LayoutAccess::KeyOf(*get());
    uint64_t& field = which == ORV::LayoutValue::HorValue  ? key.hor
                      : which == ORV::LayoutValue::VerValue ? key.ver
                      : which == ORV::LayoutValue::WidthValue ? key.width
                                                              : key.height;
    if (field == Bits(value)) return false;
    field = Bits(value);
    if (Shared()) {
        SharedLayout* shared = LayoutAccess::Hold(key);
        g_lastChange = LastChange{get(), which, Bits(value), shared};
        Release();
        m_bits = SharedBits(shared);
        NoteLayoutChangeOf(owner);  // what the layout's own setter would tell
        return true;
    }
    auto* own = const_cast<CRelativeLayout*>(get());
    switch (which) {
        case ORV::LayoutValue::HorValue: own->SetHorValue(value); break;
        case ORV::LayoutValue::VerValue: own->SetVerValue(value); break;
        case ORV::LayoutValue::WidthValue: own->SetWidthValue(value); break;
        case ORV::LayoutValue::HeightValue: own->SetHeightValue(value); break;
    }
    return true;
}

void AreaLayout::Placed() {
    if (!Shared()) const_cast<CRelativeLayout*>(get())->SetChanged(false);
}

size_t AreaLayout::SharedCount() { return SharedLayouts().size(); }

}  // namespace orvengine
