/*
 * Turns template attributes, given as key and value, into the state of one graphic and reads part
 * of them back. SetAttr offers an Edit graphic's keys to EditData first, then tries its own, and
 * stores unknown ones in a map that GetAttr falls back on. Graphics share their data until one
 * writes, so reads use the const view and a write accessor is called only where a change may
 * follow. Packed texts, with fields split at ';', carry a whole image or text style in one value;
 * TextStyle::Parse and Format are the two directions for text.
 */
#include "Graphic.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <locale>
#include <sstream>
#include <string_view>

#include "Area.h"
#include "Control.h"

namespace orvengine {

namespace {

std::vector<std::string> SplitFields(const std::string& packed, char delimiter) {
    std::vector<std::string> fields;
    std::string field;
    for (char c : packed) {
        if (c == delimiter) {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty()) fields.push_back(field);
    return fields;
}

// The conversion goes through CORVValue, so a number inside a packed text follows the same rules
// as one given as an attribute of its own.
int ToInt(const std::string& text) { return CORVValue(text.c_str()).AsInt(); }

bool ToBool(const std::string& text) { return CORVValue(text.c_str()).AsBool(); }

template <size_t N>
std::array<int, N> ParseInts(const std::string& text, const std::array<int, N>& fallback) {
    std::array<int, N> values{};
    std::istringstream in(text);
    in.imbue(std::locale::classic());  // the skin's numbers read the same whatever the global locale
    for (size_t i = 0; i < N; ++i) {
        long long v;
        // All or nothing: "1 2 3" read as four numbers gives the fallback, not three new values
        // and a zero. Whatever follows the Nth number is ignored.
        if (!(in >> v)) return fallback;
        // Clamped rather than cut to 32 bits: 3000000000 becomes 2147483647, where a plain cast
        // would turn it negative.
        values[i] = static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
    }
    return values;
}

template <size_t N>
std::string FormatInts(const std::array<int, N>& values) {
    std::string text;
    // Separated by spaces as ParseInts expects, so a value from GetAttr can be given to SetAttr
    // again.
    for (size_t i = 0; i < N; ++i) text += (i ? " " : "") + std::to_string(values[i]);
    return text;
}

}  // namespace

// Names are compared exactly and anything unknown is left, so "Center" gives 0.
int HorAlignOf(const std::string& name) { return name == "center" ? 1 : name == "right" ? 2 : 0; }
int VerAlignOf(const std::string& name) {
    return name == "top" ? 0 : name == "bottom" ? 2 : 1;  // "middle", "center" and anything else
}

namespace {

// These names must be ones that HorAlignOf and VerAlignOf map back to the same number, because
// Format writes them and Parse reads them.
const char* HorAlignName(int a) { return a == 1 ? "center" : a == 2 ? "right" : "left"; }
const char* VerAlignName(int a) { return a == 0 ? "top" : a == 2 ? "bottom" : "middle"; }

}  // namespace

// A colour text; "" (or anything unreadable) means no colour.
bool ReadColor(const CORVValue& value, ORV::Color& color) {
    if (value.GetDataType() == CORVValue::DT_COLOR) {
        color = value.AsColor();
        return true;
    }
    std::string text = value.AsString().ToStdString();
    if (text.empty()) return false;
    // Only texts starting with 0x, 0X or # are taken as colours. For a name such as "red" color
    // stays untouched, so the caller decides whether to keep the old colour or to clear a flag.
    if (text.rfind("0x", 0) != 0 && text.rfind("0X", 0) != 0 && text[0] != '#') return false;
    color = ORV::Color(text);
    return true;
}

namespace {

void ApplyImageText(ImageData& image, const std::string& text) {
    std::vector<std::string> fields = SplitFields(text, ';');
    image.path = fields.empty() ? std::string() : fields[0];
    // Packed means that more than a path was given, and SetAttr then ignores the separate
    // nineSplit, sourceTarget and repeat keys. "a.png;" splits into one field only, so it is not
    // packed.
    image.packed = fields.size() > 1;
    if (!image.packed) return;
    // The current value is the fallback here and below, so a field that is malformed or left out
    // keeps what an earlier key or text had set.
    if (fields.size() > 1) image.nineSplit = ParseInts<4>(fields[1], image.nineSplit);
    if (fields.size() > 2) image.repeat = ParseInts<5>(fields[2], image.repeat);
    if (fields.size() > 3) image.source = ParseInts<4>(fields[3], image.source);
    if (fields.size() > 4) image.drawMode = ToInt(fields[4]);
}

// The style of a packed text's fields after its text, parsed once for the last few such fields
// read: the texts of a form's buttons and labels, or of a list's rows, come in a few styles. The
// graphics given one of them share its style until one writes it. (The entries are never freed,
// like the default style.)
const CopyOnWrite<TextStyle>& StyleOfPackedText(const std::string& packed, size_t textEnd) {
    struct Recent {
        bool used = false;
        std::string fields;
        CopyOnWrite<TextStyle> style;
    };
    constexpr size_t kRecent = 4;
    // The table is shared by all graphics and has no lock, so calls must not overlap.
    static auto* const recent = new std::array<Recent, kRecent>();
    static size_t next = 0;
    // The key starts at the first ';': "OK;Arial;12" and "Cancel;Arial;12" both look up
    // ";Arial;12" and share one entry.
    const std::string_view fields = std::string_view(packed).substr(textEnd);
    for (const Recent& entry : *recent)
        if (entry.used && entry.fields == fields) return entry.style;
    // Entries are replaced in turn, so a fifth distinct style takes the place of the first.
    // Graphics that were given the old style hold their own handle to it and keep it. The returned
    // reference leads into the table, so it has to be copied before a later call can replace the
    // entry.
    Recent& entry = (*recent)[next++ % kRecent];
    std::string ignored;
    CopyOnWrite<TextStyle> parsed;
    parsed.Write() = TextStyle::Parse(packed, ignored);
    entry.used = true;
    entry.fields.assign(fields);
    entry.style = parsed;
    return entry.style;
}

}  // namespace

GraphicType GraphicTypeFromName(const std::string& name) {
    if (name == "Image") return GraphicType::Image;
    if (name == "Color") return GraphicType::Color;
    if (name == "Text") return GraphicType::Text;
    if (name == "Edit") return GraphicType::Edit;
    if (name == "Gif") return GraphicType::Gif;
    if (name == "CustomDraw") return GraphicType::CustomDraw;
    if (name == "Wormhole") return GraphicType::Wormhole;
    return GraphicType::Unknown;
}

// Unknown gives "", which GraphicTypeFromName turns into Unknown again.
const char* GraphicTypeName(GraphicType type) {
    switch (type) {
        case GraphicType::Image: return "Image";
        case GraphicType::Color: return "Color";
        case GraphicType::Text: return "Text";
        case GraphicType::Edit: return "Edit";
        case GraphicType::Gif: return "Gif";
        case GraphicType::CustomDraw: return "CustomDraw";
        case GraphicType::Wormhole: return "Wormhole";
        default: return "";
    }
}

TextStyle TextStyle::Parse(const std::string& packed, std::string& text) {
    // Parsing starts from a default style, so fields left out at the end keep their defaults:
    // "OK;Arial;14" sets the text, family and size only.
    TextStyle style;
    std::vector<std::string> f = SplitFields(packed, ';');
    auto at = [&](size_t i) -> const std::string* { return i < f.size() ? &f[i] : nullptr; };
    text = f.empty() ? std::string() : f[0];
    // Family and colour also keep the default when their field is present but empty. The other
    // fields are converted whenever they are present, so an empty alignment gives left or middle.
    if (auto v = at(1); v && !v->empty()) style.fontFamily = *v;
    if (auto v = at(2)) style.fontSize = ToInt(*v);
    if (auto v = at(3); v && !v->empty()) style.color = ORV::Color(*v);
    if (auto v = at(4)) style.horAlign = HorAlignOf(*v);
    if (auto v = at(5)) style.verAlign = VerAlignOf(*v);
    if (auto v = at(6)) style.bold = ToBool(*v);
    if (auto v = at(7)) style.italic = ToBool(*v);
    if (auto v = at(8)) style.horOffset = ToInt(*v);
    if (auto v = at(9)) style.verOffset = ToInt(*v);
    if (auto v = at(10)) style.underline = ToBool(*v);
    if (auto v = at(11)) style.strikeOut = ToBool(*v);
    if (auto v = at(12)) style.wordWrap = ToBool(*v);
    if (auto v = at(13)) style.ellipsis = ToBool(*v);
    return style;
}

std::string TextStyle::Format(std::string_view text) const {
    auto b = [](bool v) { return v ? "true" : "false"; };
    std::string s;
    // These are the 14 fields in the order of the positions in Parse, each closed by ';'. A field
    // added or moved here has to change there as well.
    for (const std::string& field :
         {std::string(text), fontFamily, std::to_string(fontSize), color.ToString().ToStdString(), std::string(HorAlignName(horAlign)),
          std::string(VerAlignName(verAlign)), std::string(b(bold)), std::string(b(italic)), std::to_string(horOffset),
          std::to_string(verOffset), std::string(b(underline)), std::string(b(strikeOut)), std::string(b(wordWrap)),
          std::string(b(ellipsis))})
        s += field + ";";
    return s;
}

const EditData& EditSlot::Defaults() {
    static const EditData defaults;
    return defaults;
}

// Every cell of a grid and part of a list item that was written owns one: the pool's blocks come
// in steps of 8 bytes, so the record takes 56.
static_assert(sizeof(Graphic) <= 56);

Graphic::Graphic(Area* a, GraphicType t, std::string n) : EngineObject(ObjectKind::Graphic), area(a) {
    // Write gives this graphic data of its own to fill, so the type and name do not reach the
    // defaults that other graphics share.
    GraphicData& own = data.Write();
    own.type = t;
    own.name = std::move(n);
    attached = true;
}

// Copies the handle to the data, not the data: both graphics read the same record until one of
// them writes. The EngineObject base is built anew, so the copy is an object of its own.
Graphic::Graphic(Area* a, const Graphic& from)
    : EngineObject(ObjectKind::Graphic), area(a), text(from.text), data(from.data) {
    attached = true;
}

Graphic::~Graphic() {
    // Runs while the members still exist, since a destructor's body comes before their
    // destruction. A graphic without an area or an owner has nobody to tell.
    if (area && area->owner) area->owner->ForgetBindingsOf(*this);
}

void Graphic::SetAttr(const std::string& key, const CORVValue& value) {
    // Once written, the lists above the area learn of it (whichever branch below applies it).
    struct Noted {
        // As a destructor this runs after the last write and also covers the early return of the
        // edit branch. The note is sent even when the value changed nothing.
        Area* area;
        ~Noted() {
            if (area) area->NoteGraphicWrite();
        }
    } noted{area};
    // The data is copied only by a branch that writes some of it: a text alone copies nothing.
    const GraphicData& read = *data;
    // The edit goes first because fontFamily, fontSize and others are keys of both: for an Edit
    // graphic they set the styles of its states, not the text style below. Keys it does not know,
    // such as visible, fall through.
    if (read.type == GraphicType::Edit && WriteEdit().ApplyAttr(key, value)) return;
    std::string text = value.AsString().ToStdString();
    if (key == "visible") {
        data.Write().visible = value.AsBool();
    } else if (key == "src" && read.type == GraphicType::Wormhole) {
        // For a Wormhole src means the same as WHBackImg.
        WriteExtras().whBackImage = text;
    } else if (key == "src") {
        ApplyImageText(WriteImage(), text);
    } else if (key == "nineSplit") {
        // The order of the keys matters: after a packed src this key is ignored, while before one
        // it is the fallback for a split that the packed text lacks.
        if (!read.image->packed) WriteImage().nineSplit = ParseInts<4>(text, data->image->nineSplit);
    } else if (key == "sourceTarget") {
        if (!read.image->packed) WriteImage().source = ParseInts<4>(text, data->image->source);
    } else if (key == "repeat") {
        if (!read.image->packed) WriteImage().repeat = ParseInts<5>(text, data->image->repeat);
    } else if (key == "isIcon") {
        data.Write().isIcon = value.AsBool();
    } else if (key == "timeInterval") {
        data.Write().gifInterval = std::max(1, value.AsInt());
    } else if (key == "xOffset") {
        data.Write().gifXOffset = value.AsInt();
    } else if (key == "shape") {
        WriteColorStyle().shape = text;
    } else if (key == "fillColor") {
        ColorStyle& style = WriteColorStyle();
        // An unreadable colour, "" included, switches the fill off; the old fillColor stays
        // stored, but GetAttr then reports "".
        style.hasFill = ReadColor(value, style.fillColor);
    } else if (key == "borderColor") {
        ColorStyle& style = WriteColorStyle();
        style.hasBorder = ReadColor(value, style.borderColor);
    } else if (key == "borderSize") {
        WriteColorStyle().borderSize = std::max(0, value.AsInt());
    } else if (key == "borderType") {
        WriteColorStyle().borderType = text;
    } else if (key == "useRectangle") {
        WriteColorStyle().useRectangle = text;
    } else if (key == "roundSize") {
        WriteColorStyle().roundSize = std::max(0, value.AsInt());
    } else if (key == "text") {
        // Without a ';' find gives npos, which min turns into the size: the whole value is the
        // text and its style part is empty. That parses to the default style, so a plain "Hello"
        // also resets an earlier fontSize or fontColor; such keys have to be set after text.
        const size_t textEnd = std::min(text.find(';'), text.size());
        const CopyOnWrite<TextStyle>& style = StyleOfPackedText(text, textEnd);
        if (!(*style == *read.textStyle)) data.Write().textStyle = style;  // the same style stays shared
        // The cut has to wait until here, because StyleOfPackedText reads the fields behind
        // textEnd from the same string.
        text.resize(textEnd);
        // this-> is needed because the local text hides the member.
        this->text = std::move(text);
    } else if (key == "fontFamily") {
        if (!text.empty()) WriteTextStyle().fontFamily = text;
    } else if (key == "fontSize") {
        WriteTextStyle().fontSize = value.AsInt();
    } else if (key == "fontColor") {
        ORV::Color color;
        // A text style has no "no colour" state, so unlike fillColor an unreadable value keeps the
        // earlier colour and writes nothing.
        if (ReadColor(value, color)) WriteTextStyle().color = color;
    } else if (key == "HorAlign") {
        WriteTextStyle().horAlign = HorAlignOf(text);
    } else if (key == "VerAlign") {
        WriteTextStyle().verAlign = VerAlignOf(text);
    } else if (key == "hyperlink") {
        WriteExtras().hyperlink = value.AsBool();
    } else if (key == "useShellExecute") {
        WriteExtras().useShellExecute = value.AsBool();
    } else if (key == "URL") {
        WriteExtras().url = text;
    } else if (key == "drawFun") {
        WriteExtras().drawFun = text;
    } else if (key == "WHBackDrawColor") {
        WriteExtras().whDrawColor = value.AsBool();
    } else if (key == "WHBackColor") {
        GraphicExtras& extras = WriteExtras();
        extras.whHasBackColor = ReadColor(value, extras.whBackColor);
    } else if (key == "WHBackImg") {
        WriteExtras().whBackImage = text;
    } else {
        // An unknown key is kept with its original value and type, not as the text made above, and
        // GetAttr returns it unchanged.
        WriteExtras().extra[key] = value;
    }
}

CORVValue Graphic::GetAttr(const std::string& key) const {
    // Reading through the const view copies nothing, so asking for an attribute leaves shared data
    // shared.
    const GraphicData& d = *data;
    if (key == "visible") return CORVValue(d.visible);
    if (key == "src") return CORVValue(d.image->path.c_str());
    if (key == "nineSplit") return CORVValue(FormatInts(d.image->nineSplit).c_str());
    if (key == "sourceTarget") return CORVValue(FormatInts(d.image->source).c_str());
    if (key == "repeat") return CORVValue(FormatInts(d.image->repeat).c_str());
    if (key == "fillColor") return d.colorStyle->hasFill ? CORVValue(d.colorStyle->fillColor) : CORVValue("");
    if (key == "borderColor") return d.colorStyle->hasBorder ? CORVValue(d.colorStyle->borderColor) : CORVValue("");
    if (key == "borderSize") return CORVValue(d.colorStyle->borderSize);
    if (key == "roundSize") return CORVValue(d.colorStyle->roundSize);
    // The packed form comes back with all its fields even if a plain text was set: "Hello" returns
    // as "Hello;" followed by the style.
    if (key == "text") return CORVValue(d.textStyle->Format(text.view()).c_str());
    if (key == "HorAlign") return CORVValue(HorAlignName(d.textStyle->horAlign));
    if (key == "VerAlign") return CORVValue(VerAlignName(d.textStyle->verAlign));
    if (key == "URL") return CORVValue(d.extras->url.c_str());
    if (key == "drawFun") return CORVValue(d.extras->drawFun.c_str());
    // A key that is not found gives a default-constructed CORVValue. find is used because
    // operator[] would insert the key, which a const map does not allow.
    auto it = d.extras->extra.find(key);
    return it == d.extras->extra.end() ? CORVValue() : it->second;
}

Graphic* FindGraphic(const ORV::ORVJSObject& handle) {
    // The intent of the caller is not known here, so a lookup that only reads makes the area
    // forget its frozen state as well.
    Graphic* graphic = ObjectTable::Instance().Find<Graphic>(handle, ObjectKind::Graphic);
    // Found by its handle, it may be written: copies of its area made from now on copy it anew.
    if (graphic && graphic->area) graphic->area->ForgetFrozen();
    return graphic;
}

}  // namespace orvengine
