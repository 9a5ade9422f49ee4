#pragma once
// Plain engine types as the system sees them: colours, rectangles, points, relative layouts and
// the engine's small enumerations.
#include <cstdint>
#include <string>

#include "orv/Export.h"
#include "orv/StrWrapper.h"

// The engine's 32-bit colour as it crosses the flat function interface: 0xAARRGGBB.
typedef uint32_t ORVColor;

// An engine enumeration passed by number.
template <class E>
struct Enum {
    int value;
    Enum(int v = 0) : value(v) {}
    Enum(E e) : value(static_cast<int>(e)) {}
    operator int() const { return value; }
};

namespace ORV {

// UI states of an area. Numbers are the engine's; templates name them "normal", "hot", "press",
// "disable" and "selected".
enum UISTATE {
    UISTATE_NONE = 0,
    UISTATE_NORMAL = 1,
    UISTATE_HOT = 2,
    UISTATE_PRESS = 3,
    UISTATE_DISABLE = 4,
    UISTATE_FOCUS = 5,
    UISTATE_SELECTED = 6,
};

// UI states of an edit graphic, each with a font, a fill and a border of its own: 0 the default
// text (shown while the field is empty and unfocused), 1 normal, 2 hot, 3 drawn as 1, 4 focus.
enum EDITUISTATE {
    EDITUISTATE_DEFAULTTEXT = 0,
    EDITUISTATE_NORMAL = 1,
    EDITUISTATE_HOT = 2,
    EDITUISTATE_PRESS = 3,
    EDITUISTATE_FOCUS = 4,
};

// Value states of a control or area ("DefaultValue", "Unchecked", "Checked", "HalfChecked").
enum VALUESTATE {
    VALUESTATE_DEFAULT = 0,
    VALUESTATE_UNCHECKED = 1,
    VALUESTATE_CHECKED = 2,
    VALUESTATE_HALFCHECKED = 3,
};

// Area kinds. The controls look their own template areas up as AREA_CTRL.
enum AreaType {
    AREA_ANY = 0,
    AREA_CTRL = 6,
};

// Mouse event codes delivered to host mouse handlers.
enum MouseEventType {
    MOUSE_NONE = 0,
    MOUSE_LBUTTONDOWN = 1,
    MOUSE_CLICK = 2,  // left button released over the control
    MOUSE_MOVE = 3,
    MOUSE_MOVEIN = 4,
    MOUSE_MOVEOUT = 5,
    MOUSE_DBLCLICK = 6,
    MOUSE_RBUTTONDOWN = 7,
    MOUSE_RBUTTONUP = 8,
    MOUSE_WHEEL = 9,
};

// Key event codes delivered to host key handlers.
enum KeyEventType {
    KEY_NONE = 0,
    KEY_DOWN = 1,
    KEY_UP = 2,
    KEY_CHAR = 3,
};

class ORV_ENGINE_API Color {
public:
    Color();  // opaque black
    Color(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255);
    explicit Color(ORVColor packed);
    // Parses "0xAARRGGBB" (also "#AARRGGBB"/"#RRGGBB"); anything else gives transparent black.
    explicit Color(const std::string& text);
    explicit Color(const StrWrapper& text);

    ORVColor ToORVColor() const;
    StrWrapper ToString() const;  // "0xAARRGGBB", lower-case digits
    void SetAlpha(uint8_t alpha) { a = alpha; }
    bool operator==(const Color& other) const;
    bool operator!=(const Color& other) const { return !(*this == other); }

    uint8_t r, g, b, a;
};

// Left, top, right, bottom: four signed 32-bit fields in this order.
class ORV_ENGINE_API Rect {
public:
    Rect();
    Rect(int32_t left, int32_t top, int32_t right, int32_t bottom);

    void SetRect(int32_t x, int32_t y, int32_t width, int32_t height);
    int32_t GetLeft() const { return left; }
    int32_t GetTop() const { return top; }
    int32_t GetRight() const { return right; }
    int32_t GetBottom() const { return bottom; }
    int32_t GetX() const { return left; }
    int32_t GetY() const { return top; }
    int32_t GetWidth() const;
    int32_t GetHeight() const;
    int32_t GetCenterX() const;
    int32_t GetCenterY() const;
    // Edges; SetWidth and SetHeight keep the left and top edges, SetX and SetY move the
    // rectangle keeping its size.
    void SetTo(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void SetLeft(int32_t value) { left = value; }
    void SetTop(int32_t value) { top = value; }
    void SetRight(int32_t value) { right = value; }
    void SetBottom(int32_t value) { bottom = value; }
    void SetX(int32_t x);
    void SetY(int32_t y);
    void SetWidth(int32_t width);
    void SetHeight(int32_t height);
    bool IsEmpty() const;
    // includeEdge: the right and bottom edges count as inside.
    bool PtInRect(int32_t x, int32_t y, bool includeEdge = false) const;
    bool operator==(const Rect& other) const;
    bool operator!=(const Rect& other) const { return !(*this == other); }

    int32_t left, top, right, bottom;
};

class ORV_ENGINE_API Point {
public:
    Point() : x(0), y(0) {}
    Point(int32_t px, int32_t py) : x(px), y(py) {}
    bool operator==(const Point& other) const { return x == other.x && y == other.y; }
    int32_t x, y;
};

// A relative layout as eight integers, in this order.
struct ORVReLayout {
    int32_t horAlign;
    int32_t horValue;
    int32_t horSpaceType;
    int32_t widthValue;
    int32_t verAlign;
    int32_t verValue;
    int32_t verSpaceType;
    int32_t heightValue;
};

}  // namespace ORV
