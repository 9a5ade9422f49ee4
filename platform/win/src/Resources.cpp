// Per-module resources. The build embeds each resource's bytes in its module and registers them
// from the module's static initialisation (cmake/EmbedResources.cmake); lookups then go by
// (module, type, name). Types and names are kept in one normal form: a number n as "#n", a
// text in ASCII upper case, as Windows compares them. A resource handle is the address of the
// table's record, which never moves; every handle passed in is checked against the table, so a
// bad one gives null or 0, never a read through it.
#include <sys/auxv.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "win/Module.h"

namespace win {
namespace {

constexpr unsigned kMaxResourceNumber = 0xFFFF;

std::u16string NumberName(unsigned number) {
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + number % 10));
        number /= 10;
    } while (number != 0);
    return u"#" + digits;
}

// The normal form of a type or name; none for the number 0 (no name) or a malformed "#".
std::optional<std::u16string> NormalName(const char16_t* name) {
    if (IS_INTRESOURCE(name)) {
        const auto number = static_cast<unsigned>(reinterpret_cast<uintptr_t>(name));
        if (number == 0) return std::nullopt;
        return NumberName(number);
    }
    if (name[0] == u'#') {
        unsigned number = 0;
        const char16_t* c = name + 1;
        for (; *c >= u'0' && *c <= u'9'; ++c) {
            number = number * 10 + (*c - u'0');
            if (number > kMaxResourceNumber) return std::nullopt;
        }
        if (*c != u'\0' || c == name + 1 || number == 0) return std::nullopt;
        return NumberName(number);
    }
    std::u16string text(name);
    for (char16_t& c : text)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    return text;
}

struct ResourceKey {
    HMODULE module;
    std::u16string type;
    std::u16string name;
    bool operator<(const ResourceKey& other) const {
        return std::tie(module, type, name) < std::tie(other.module, other.type, other.name);
    }
};

struct Resource {
    const unsigned char* data;
    size_t size;
};

class ResourceTable {
public:
    void Add(ResourceKey key, const unsigned char* data, size_t size) {
        std::lock_guard lock(m_mutex);
        Resource& resource = m_resources[std::move(key)];
        resource = {data, size};
        m_handles.insert(&resource);
    }

    HRSRC Find(const ResourceKey& key) const {
        std::lock_guard lock(m_mutex);
        auto found = m_resources.find(key);
        return found == m_resources.end() ? nullptr : const_cast<Resource*>(&found->second);
    }

    // The record a handle names, copied out under the lock; none for a bad handle.
    std::optional<Resource> Get(const void* handle) const {
        std::lock_guard lock(m_mutex);
        if (!m_handles.contains(static_cast<const Resource*>(handle))) return std::nullopt;
        return *static_cast<const Resource*>(handle);
    }

private:
    mutable std::mutex m_mutex;
    std::map<ResourceKey, Resource> m_resources;
    std::set<const Resource*> m_handles;
};

ResourceTable& TheTable() {
    static ResourceTable table;
    return table;
}

HMODULE MainProgram() { return GetModuleFromAddress(reinterpret_cast<const void*>(getauxval(AT_PHDR))); }

}  // namespace

void RegisterResource(const void* anchor, const char16_t* type, int id, const unsigned char* data, size_t size) {
    if (!type || !data || id < 1 || id > static_cast<int>(kMaxResourceNumber)) return;
    HMODULE module = GetModuleFromAddress(anchor);
    std::optional<std::u16string> typeName = NormalName(type);
    if (!module || !typeName) return;
    TheTable().Add({module, std::move(*typeName), NumberName(static_cast<unsigned>(id))}, data, size);
}

HRSRC FindResourceW(HMODULE module, const char16_t* name, const char16_t* type) {
    if (!name || !type) return nullptr;
    std::optional<std::u16string> typeName = NormalName(type);
    std::optional<std::u16string> resourceName = NormalName(name);
    if (!typeName || !resourceName) return nullptr;
    return TheTable().Find({module ? module : MainProgram(), std::move(*typeName), std::move(*resourceName)});
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) { return TheTable().Get(resource) ? resource : nullptr; }

void* LockResource(HGLOBAL data) {
    std::optional<Resource> resource = TheTable().Get(data);
    return resource ? const_cast<unsigned char*>(resource->data) : nullptr;
}

DWORD SizeofResource(HMODULE, HRSRC resource) {
    std::optional<Resource> found = TheTable().Get(resource);
    if (!found) return 0;
    return found->size > UINT32_MAX ? UINT32_MAX : static_cast<DWORD>(found->size);
}

BOOL FreeResource(HGLOBAL) { return 0; }

}  // namespace win
