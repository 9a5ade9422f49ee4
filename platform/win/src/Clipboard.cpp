// Global memory blocks and the clipboard. The stand-in keeps one clipboard per process; blocks
// are looked up by handle, so a stale or foreign handle is refused rather than read through.
#include "win/Clipboard.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace win {

namespace {

// Hands out zeroed memory blocks and lets one of them be the clipboard's text. A block starts in
// the caller's hands, and SetClipboardData passes it to the clipboard, which frees it when other
// text replaces it or EmptyClipboard runs. The Windows-style clipboard calls work only between
// OpenClipboard and CloseClipboard, while the automation functions ignore the open flag. One mutex
// guards the block table and the clipboard state together.
struct Block {
    std::vector<unsigned char> bytes;
    int locks = 0;
};

struct Memory {
    std::mutex lock;
    std::map<HGLOBAL, std::unique_ptr<Block>> blocks;
    // The clipboard.
    bool open = false;
    HGLOBAL text = nullptr;  // the CF_UNICODETEXT block the clipboard owns
};

Memory& TheMemory() {
    static auto* memory = new Memory;  // lives for the process: blocks may be freed at exit
    return *memory;
}

// The caller must already hold memory.lock. A null handle finds nothing, because no block is ever
// stored under null.
Block* Find(Memory& memory, HGLOBAL handle) {
    auto it = memory.blocks.find(handle);
    return it == memory.blocks.end() ? nullptr : it->second.get();
}

void DropClipboardText(Memory& memory) {
    if (memory.text) memory.blocks.erase(memory.text);
    memory.text = nullptr;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, size_t bytes) {
    (void)flags;  // blocks always start zeroed and never move
    Memory& memory = TheMemory();
    std::lock_guard guard(memory.lock);
    auto block = std::make_unique<Block>();
    // A request for 0 bytes still gets one byte, so GlobalLock has a real address to return and
    // GlobalSize gives 1.
    block->bytes.assign(bytes ? bytes : 1, 0);
    // The handle is the Block's own address, which stays the same when the unique_ptr moves into
    // the map.
    HGLOBAL handle = block.get();
    memory.blocks[handle] = std::move(block);
    return handle;
}

void* GlobalLock(HGLOBAL handle) {
    Memory& memory = TheMemory();
    std::lock_guard guard(memory.lock);
    Block* block = Find(memory, handle);
    if (!block) return nullptr;
    ++block->locks;
    return block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL handle) {
    Memory& memory = TheMemory();
    std::lock_guard guard(memory.lock);
    Block* block = Find(memory, handle);
    if (!block || block->locks == 0) return FALSE;
    // TRUE means that locks remain. After two GlobalLock calls, the first unlock gives TRUE (2 to
    // 1) and the second FALSE (1 to 0).
    return --block->locks > 0 ? TRUE : FALSE;
}

size_t GlobalSize(HGLOBAL handle) {
    Memory& memory = TheMemory();
    std::lock_guard guard(memory.lock);
    Block* block = Find(memory, handle);
    return block ? block->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    Memory& memory = TheMemory();
    std::lock_guard guard(memory.lock);
    // A block that the clipboard owns cannot be freed by its former owner. Failure returns the
    // handle itself, success null.
    if (!Find(memory, handle) || handle == memory.text) return handle;
    memory.blocks.erase(handle);
    return nullptr;
}

BOOL OpenClipboard(HWND) {
    Memory& memory = TheMemory();
    std::lock_guard guard(memory.lock);
    if (memory.open) return FALSE;
    memory.open = true;
    return TRUE;
}

BOOL CloseClipboard() {
    Memory& memory = TheMemory();
    std::lock_guard guard(memory.lock);
    if (!memory.open) return FALSE;
    memory.open = false;
    return TRUE;
}

BOOL EmptyClipboard() {
    Memory& memory = TheMemory();
    std::lock_guard guard(memory.lock);
    if (!memory.open) return FALSE;
    DropClipboardText(memory);
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    Memory& memory = TheMemory();
    std::lock_guard guard(memory.lock);
    if (!memory.open || format != CF_UNICODETEXT || !Find(memory, data)) return nullptr;
    // Setting the block that is already there must not drop it, or the clipboard would keep a
    // handle to erased memory.
    if (data != memory.text) DropClipboardText(memory);
    memory.text = data;
    return data;
}

HANDLE GetClipboardData(UINT format) {
    Memory& memory = TheMemory();
    std::lock_guard guard(memory.lock);
    if (!memory.open || format != CF_UNICODETEXT) return nullptr;
    return memory.text;
}

namespace automation {

std::u16string ClipboardText() {
    Memory& memory = TheMemory();
    std::lock_guard guard(memory.lock);
    Block* block = Find(memory, memory.text);
    if (!block) return std::u16string();
    std::u16string text(block->bytes.size() / sizeof(char16_t), u'\0');
    std::memcpy(text.data(), block->bytes.data(), text.size() * sizeof(char16_t));
    // The text ends at the first zero unit. Without one, find gives npos and substr keeps
    // everything.
    return text.substr(0, text.find(u'\0'));
}

void SetClipboardText(const std::u16string& text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    std::memcpy(GlobalLock(block), text.data(), text.size() * sizeof(char16_t));
    GlobalUnlock(block);
    // The lock is taken only now because GlobalAlloc, GlobalLock and GlobalUnlock each take the
    // same non-recursive mutex.
    Memory& memory = TheMemory();
    std::lock_guard guard(memory.lock);
    DropClipboardText(memory);
    memory.text = block;
}

}  // namespace automation

}  // namespace win
