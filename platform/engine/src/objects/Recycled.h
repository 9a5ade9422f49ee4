#pragma once
// A vector for one step of a walk (a layout pass, a drawn area's children) that takes its storage
// from earlier steps and hands it back: walks that run every frame over thousands of areas then
// allocate nothing once warm. Walks nest (a pass may start another), so storage is kept in a
// small pool rather than in one buffer. Under AddressSanitizer nothing is kept, so that a pointer
// into a step's storage used after the step is reported.
#include <cstddef>
#include <utility>
#include <vector>

#include "AddressSanitized.h"

namespace orvengine {

template <class T>
class Recycled {
public:
    Recycled() {
        if constexpr (kAddressSanitized) return;
        auto& pool = Pool();
        if (!pool.empty()) {
            m_items = std::move(pool.back());
            pool.pop_back();
        }
    }
    ~Recycled() {
        m_items.clear();
        if constexpr (kAddressSanitized) return;
        auto& pool = Pool();
        if (pool.size() < kPoolSize && m_items.capacity() <= kLargestKept) pool.push_back(std::move(m_items));
    }
    Recycled(const Recycled&) = delete;
    Recycled& operator=(const Recycled&) = delete;

    std::vector<T>& operator*() { return m_items; }
    const std::vector<T>& operator*() const { return m_items; }
    std::vector<T>* operator->() { return &m_items; }
    const std::vector<T>* operator->() const { return &m_items; }

private:
    static constexpr size_t kPoolSize = 32;
    static constexpr size_t kLargestKept = size_t(1) << 20;

    static std::vector<std::vector<T>>& Pool() {
        static thread_local std::vector<std::vector<T>> pool;
        return pool;
    }

    std::vector<T> m_items;
};

}  // namespace orvengine
