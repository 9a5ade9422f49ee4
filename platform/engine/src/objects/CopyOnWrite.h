#pragma once
// A value that the copies of its holder share until one of them writes it. Every control built
// from a template copies the template's records; most of what they hold (styles, pictures, texts
// of the template) is never written in the copy, so the copies hold a counted reference to one
// value and make their own only when they first write it (copy before write). A value lives as
// long as any holder refers to it, whichever of them goes first.
//
// The count is a plain one: engine objects, and so every holder, live on the user-interface
// thread. Destroying a long list drops several counts per row, and a locked count would hold
// back the memory reads around each of them.

#include "Pool.h"

namespace orvengine {

template <class T>
class CopyOnWrite {
public:
    // Every default-made holder shares one value of T's defaults.
    CopyOnWrite() : m_node(DefaultNode()) { m_node->Hold(); }
    CopyOnWrite(const CopyOnWrite& other) : m_node(other.m_node) { m_node->Hold(); }
    CopyOnWrite& operator=(const CopyOnWrite& other) {
        other.m_node->Hold();
        Drop();
        m_node = other.m_node;
        return *this;
    }
    ~CopyOnWrite() { Drop(); }

    const T& operator*() const { return m_node->value; }
    const T* operator->() const { return &m_node->value; }
    // The holder's own value to write, copied first while another holder shares it.
    T& Write() {
        if (m_node->refs != 1) {
            Node* own = new Node(m_node->value);
            Drop();
            m_node = own;
        }
        return m_node->value;
    }
    // Both holders refer to the same value.
    bool SharesWith(const CopyOnWrite& other) const { return m_node == other.m_node; }

private:
    struct Node : Pooled {
        Node() = default;
        explicit Node(const T& from) : value(from) {}
        void Hold() { ++refs; }
        unsigned refs = 1;
        T value;
    };
    // Held once by the function itself, so it is never freed.
    static Node* DefaultNode() {
        static Node* const node = new Node();
        return node;
    }
    void Drop() {
        if (--m_node->refs == 0) delete m_node;
    }

    Node* m_node;
};

}  // namespace orvengine
