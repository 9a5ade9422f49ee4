#pragma once
// The drawing surface handed to custom-draw functions and the font record they draw text with.
#include <cstdint>
#include <string>

#include "orv/Export.h"
#include "orv/Handle.h"
#include "orv/Objects.h"
#include "orv/StrWrapper.h"
#include "orv/Types.h"
#include "orv/Value.h"

namespace ORV {

enum LINETYPE { LINETYPE_SOLID = 0, LINETYPE_DASH = 1, LINETYPE_DOT = 2 };
// Text alignment of a font record: 0 near (left/top), 1 centre, 2 far (right/bottom), 3 not set.
enum ALIGNTYPE { ALIGN_NEAR = 0, ALIGN_CENTER = 1, ALIGN_FAR = 2, ALIGN_NOTSET = 3 };

class ORV_ENGINE_API ORVFont {
public:
    ORVFont();
    // Family, size, colour, bold, italic, underline, word wrap, horizontal and vertical alignment.
    void SetTo(const StrWrapper& family, int size, int red, int green, int blue, int alpha, bool bold, bool italic,
               bool underline, bool wordWrap, int horAlign, int verAlign);
    void SetFontFamily(const StrWrapper& family);
    void SetFontSize(int size);
    void SetFontColor(const Color& color);
    void SetTextColor(const StrWrapper& color);  // "0xAARRGGBB"
    void SetHorAlign(int align);
    void SetVerAlign(int align);
    void SetBold(bool bold);

    const std::string& GetFontFamily() const { return family; }
    int GetFontSize() const { return size; }
    const Color& GetFontColor() const { return color; }
    int GetHorAlign() const { return horAlign; }
    int GetVerAlign() const { return verAlign; }
    bool IsBold() const { return bold; }
    bool IsItalic() const { return italic; }
    bool IsUnderline() const { return underline; }
    bool IsWordWrap() const { return wordWrap; }

    std::string family;
    int size;
    Color color;
    bool bold, italic, underline, wordWrap;
    int horAlign, verAlign;
};

// The drawing surface that a custom-draw graphic's function receives (not owned). Coordinates are
// the skin window's. Calls on a surface that is no longer being drawn do nothing.
class ORV_ENGINE_API CRender : public CBase {
public:
    CRender() { m_nKind = 21; }
    // Takes the value's object; the value is consumed.
    explicit CRender(CORVValue value) {
        m_handle = value.AsObject();
        m_nKind = 21;
    }

    void SaveState();
    void RestoreState();
    void SetAntiAlias(bool on);
    void SetClipRect(const Rect& rect);
    // Restricts drawing to the circle; the last argument is kept for the engine's choice.
    void SetClipRound(int centerX, int centerY, int radius, int mode);
    // Draws the source part of the picture (all zero: the whole picture) scaled into dest.
    void DrawImage(const Rect& dest, const Rect& source, const StrWrapper& path, int mode);
    void FillRect(const Rect& rect, const StrWrapper& color, int mode);
    void FillRectWithColor(const Rect& rect, const Color& color, int mode);
    void DrawRectWithColor(const Rect& rect, const Color& color, int width);
    void DrawLine(int x1, int y1, int x2, int y2, const StrWrapper& color, int width, int lineType);
    void DrawLineWithColor(int x1, int y1, int x2, int y2, const Color& color, int width, int lineType);
    // points: an array of values alternating x and y, or of points.
    void FillPolygonWithColor(const ORVArray& points, const Color& color);
    void FillEllipseWithColor(int x, int y, const Color& color, int radius);
    void DrawORVText(const Rect& rect, const StrWrapper& text, const ORVFont& font);
    // An offscreen cache of a region, for controls that redraw the same picture often.
    void CacheImage(int x, int y, int width, int height, int id);
    void EndCacheImage(int id);
    bool IsExistCacheImage(int id);
    void DestroyCacheImage(int id);
};

}  // namespace ORV
