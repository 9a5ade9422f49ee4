#pragma once
// The engine's record of a graphic: one drawing element of an area in one value state and one UI
// state. Attributes are applied by their template key, from the template, from a property
// reference or from a wrapper method; the typed fields below are what drawing reads.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CompactText.h"
#include "CopyOnWrite.h"
#include "Edit.h"
#include "Objects.h"
#include "orv/Types.h"
#include "orv/Value.h"

namespace orvengine {

struct Area;

enum class GraphicType { Image, Color, Text, Edit, Gif, CustomDraw, Wormhole, Unknown };
GraphicType GraphicTypeFromName(const std::string& name);
const char* GraphicTypeName(GraphicType type);

// How a text graphic draws its text. The text itself is the graphic's own (Graphic::text):
// the copies of a graphic share its style, and writing a text copies nothing else. The packed
// form of the template format holds both, in fourteen fields each ended by ";": text; font
// family; font size; colour; horizontal alignment; vertical alignment; bold; italic; horizontal
// offset; vertical offset; underline; strike-out; word wrap; end ellipsis.
struct TextStyle {
    std::string fontFamily = "微软雅黑";
    int fontSize = 12;
    ORV::Color color = ORV::Color(0, 0, 0, 255);
    int horAlign = 0;  // 0 left, 1 center, 2 right
    int verAlign = 1;  // 0 top, 1 middle, 2 bottom
    bool bold = false;
    bool italic = false;
    int horOffset = 0;
    int verOffset = 0;
    bool underline = false;
    bool strikeOut = false;
    bool wordWrap = false;
    bool ellipsis = false;

    bool operator==(const TextStyle&) const = default;

    // The style of a packed text, its first field (the text) into text. Missing trailing fields
    // keep their defaults; unreadable numbers read as 0.
    static TextStyle Parse(const std::string& packed, std::string& text);
    // The packed form of text in this style.
    std::string Format(std::string_view text) const;
};

// Picture data of an image graphic. A packed ImageProp text ("path;l t r b;five ints;x1 y1 x2 y2;n")
// sets all of it; a plain path sets only the path.
struct ImageData {
    std::string path;
    std::array<int, 4> nineSplit{0, 0, 0, 0};       // left, top, right, bottom margins
    std::array<int, 4> source{0, 0, 0, 0};          // x1 y1 x2 y2; all 0: the whole picture
    std::array<int, 5> repeat{1, 1, 1, 1, 1};       // per part (four edges, centre): 1 stretch, 2 tile
    int drawMode = 0;                               // the packed text's last field, kept as read
    bool packed = false;  // set by a packed text: its fields win over separate nineSplit/sourceTarget/repeat
};

// The editing state of an edit graphic, made when first written: most graphics are no edit
// graphics, and every graphic is copied for each control built from its template, so the state
// (larger than the rest of a graphic) is not carried by the others. Reading it from a graphic
// that has none reads the defaults.
class EditSlot {
public:
    EditSlot() = default;
    EditSlot(const EditSlot& other) : m_data(other.m_data ? std::make_unique<EditData>(*other.m_data) : nullptr) {}
    EditSlot& operator=(const EditSlot& other) {
        if (this != &other) m_data = other.m_data ? std::make_unique<EditData>(*other.m_data) : nullptr;
        return *this;
    }
    EditData& operator*() {
        if (!m_data) m_data = std::make_unique<EditData>();
        return *m_data;
    }
    const EditData& operator*() const { return m_data ? *m_data : Defaults(); }
    EditData* operator->() { return &**this; }
    const EditData* operator->() const { return &**this; }

private:
    static const EditData& Defaults();
    std::unique_ptr<EditData> m_data;
};

// The shape, fill and border of a colour graphic.
struct ColorStyle {
    std::string shape = "Rectangle";
    bool hasFill = false;
    ORV::Color fillColor;
    bool hasBorder = false;
    ORV::Color borderColor;
    int borderSize = 0;
    std::string borderType = "solid";
    std::string useRectangle = "UseBoth";
    int roundSize = 0;
};

// What only a few kinds of graphic set: a text's link, the custom-draw function, the wormhole's
// background and bitmap, and the attributes no typed field reads.
struct GraphicExtras {
    // Text
    bool hyperlink = false;
    bool useShellExecute = false;
    std::string url;

    // CustomDraw: the control's script function that draws the graphic.
    std::string drawFun;

    // Wormhole: a bitmap handed in from outside (BGRA, top-down), else the background.
    bool whDrawColor = false;
    ORV::Color whBackColor = ORV::Color(0, 0, 0, 0);
    bool whHasBackColor = false;  // "WHBackColor" held a colour ("" holds none)
    std::string whBackImage;
    std::vector<uint8_t> bitmap;
    int bitmapWidth = 0;
    int bitmapHeight = 0;

    std::map<std::string, CORVValue> extra;  // attributes no typed field reads (edit settings, ...)
};

// Everything a graphic draws with but its text. A graphic copied from another (a clone's, a
// frozen table's) shares the other's whole GraphicData until it writes any of it, and within it
// the picture, styles and extras (CopyOnWrite) until it writes one of them: reads go through
// "->", writes through Write(), which copies the piece first while it is shared.
struct GraphicData {
    GraphicType type = GraphicType::Unknown;
    std::string name;
    bool visible = true;

    // Image, Gif, Wormhole background image
    CopyOnWrite<ImageData> image;
    bool isIcon = false;
    int gifInterval = 100;  // ms per frame
    int gifXOffset = 0;
    int gifFrame = 0;
    bool gifIsGif = false;       // gif mode: the file's frames, whatever gifXOffset says
    bool gifTimerOn = false;     // steps on the engine clock only while its timer runs
    bool gifLoop = true;         // false: the timer stops on the last frame
    // Picture mode with an xOffset: the picture is a strip of frames gifXOffset pixels wide.
    bool ShowsStrip() const { return !gifIsGif && gifXOffset > 0; }

    // Color
    CopyOnWrite<ColorStyle> colorStyle;

    // Text (and the edit graphic's text); the text itself is the graphic's own (Graphic::text).
    CopyOnWrite<TextStyle> textStyle;

    // Edit: the text being edited and how it is edited and drawn.
    EditSlot edit;

    void* drawFunPtr = nullptr;  // set by CCustomDrawGraphic::SetDrawFunPtr, wins over extras->drawFun

    CopyOnWrite<GraphicExtras> extras;
};

// A graphic holds its handle, its area and its text; the rest (GraphicData) is shared with the
// graphic it was copied from until it writes some of it. A list's row that writes the text of
// one of its template's graphics then holds that text and a counted reference, nothing else.
struct Graphic : EngineObject {
    Graphic(Area* area, GraphicType type, std::string name);
    Graphic(Area* area, const Graphic& from);
    ~Graphic() override;

    // Applies one attribute by its template key ("src", "fillColor", "text", ...). Unknown keys
    // are kept as they came.
    void SetAttr(const std::string& key, const CORVValue& value);
    CORVValue GetAttr(const std::string& key) const;
    // A copy of this graphic for area (clones).
    Graphic* CloneInto(Area* target) const { return new Graphic(target, *this); }

    // The pieces to write: the data is copied first while shared, then the piece.
    TextStyle& WriteTextStyle() { return data.Write().textStyle.Write(); }
    ColorStyle& WriteColorStyle() { return data.Write().colorStyle.Write(); }
    ImageData& WriteImage() { return data.Write().image.Write(); }
    GraphicExtras& WriteExtras() { return data.Write().extras.Write(); }
    EditData& WriteEdit() { return *data.Write().edit; }

    Area* area;
    CompactText text;  // what a text graphic shows (see TextStyle)
    CopyOnWrite<GraphicData> data;
};

Graphic* FindGraphic(const ORV::ORVJSObject& handle);

// Alignment names of text styles: horizontal 0 left, 1 center, 2 right; vertical 0 top, 1 middle
// (also "center" and anything else), 2 bottom.
int HorAlignOf(const std::string& name);
int VerAlignOf(const std::string& name);
// A colour value or text ("0x...", "#..."); "" or anything unreadable is no colour (false).
bool ReadColor(const CORVValue& value, ORV::Color& color);

}  // namespace orvengine
