#pragma once
// A text in 16 bytes: up to 15 bytes held inside, a longer one in a block of its own (its length
// first, then its bytes). Every graphic that shows a text of its own (a list's item, a grid's
// cell) and every area's name is one, and most such texts are short: a std::string takes twice
// the room.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "Pool.h"

namespace orvengine {

class CompactText {
public:
    CompactText() = default;
    CompactText(std::string_view text) { Assign(text); }  // as a std::string is made of one
    CompactText(const CompactText& other) { Assign(other.view()); }
    CompactText& operator=(const CompactText& other) { return *this = other.view(); }
    // Safe when text lies in this one: the new text is made before the old one goes.
    CompactText& operator=(std::string_view text) {
        CompactText made(text);
        std::swap(m_bytes, made.m_bytes);
        std::swap(m_tag, made.m_tag);
        return *this;
    }
    ~CompactText() { Release(); }

    std::string_view view() const {
        if (m_tag != kOutside) return std::string_view(m_bytes, m_tag);
        const char* block = Block();
        size_t size;
        std::memcpy(&size, block, sizeof size);
        return std::string_view(block + sizeof size, size);
    }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    size_t size() const { return view().size(); }
    bool empty() const { return m_tag == 0; }
    // Whether the text lies in a block of its own.
    bool Outside() const { return m_tag == kOutside; }
    friend bool operator==(const CompactText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const CompactText& a, const CompactText& b) { return a.view() == b.view(); }
    friend std::ostream& operator<<(std::ostream& out, const CompactText& text) { return out << text.view(); }

private:
    static constexpr size_t kInside = 15;
    static constexpr uint8_t kOutside = 0xFF;

    void Assign(std::string_view text) {
        if (text.size() <= kInside) {
            if (!text.empty()) std::memcpy(m_bytes, text.data(), text.size());  // a default view's data is null
            m_tag = static_cast<uint8_t>(text.size());
            return;
        }
        const size_t size = text.size();
        char* block = static_cast<char*>(PoolTake(sizeof size + size));
        std::memcpy(block, &size, sizeof size);
        std::memcpy(block + sizeof size, text.data(), size);
        std::memcpy(m_bytes, &block, sizeof block);
        m_tag = kOutside;
    }
    char* Block() const {
        char* block;
        std::memcpy(&block, m_bytes, sizeof block);
        return block;
    }
    void Release() {
        if (m_tag != kOutside) return;
        PoolGive(Block(), sizeof(size_t) + view().size());
        m_tag = 0;
    }

    char m_bytes[kInside] = {};
    uint8_t m_tag = 0;  // the length of a text held inside, or kOutside
};
static_assert(sizeof(CompactText) == 16);

}  // namespace orvengine
