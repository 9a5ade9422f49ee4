/*
 * Creates and releases the library handles that a window and its elements hold, and looks elements
 * up by name.
 */
#include "Window.h"

WEQWindowObject::WEQWindowObject(int windowId)
    : id(windowId), rectHandle(weq::NewRect({}, weq::Owner::Library)) {}

WEQWindowObject::~WEQWindowObject() {
    for (const weq::Element& element : elements) {
        weq::ReleaseLibraryHandle(element.layout);
        weq::ReleaseLibraryHandle(element.rect);
    }
    weq::ReleaseLibraryHandle(rectHandle);
    weq::ReleaseLibraryHandle(bmpRect);
}

// The pointer is into the vector, so adding or removing elements may invalidate it.
weq::Element* WEQWindowObject::FindElement(const std::string& name) {
    for (weq::Element& element : elements)
        if (element.name == name) return &element;
    return nullptr;
}
