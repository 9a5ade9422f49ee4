#include "Graphic.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <sstream>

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

int ToInt(const std::string& text) { return CORVValue(text.c_str()).AsInt(); }

bool ToBool(const std::string& text) { return CORVValue(text.c_str()).AsBool(); }

template <size_t N>
std::array<int, N> ParseInts(const std::string& text, const std::array<int, N>& fallback) {
    std::array<int, N> values{};
    std::istringstream in(text);
    for (size_t i = 0; i < N; ++i) {
        long long v;
        if (!(in >> v)) return fallback;
        values[i] = static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
    }
    return values;
}

template <size_t N>
std::string FormatInts(const std::array<int, N>& values) {
    std::string text;
    for (size_t i = 0; i < N; ++i) text += (i ? " " : "") + std::to_string(values[i]);
    return text;
}

}  // namespace

int HorAlignOf(const std::string& name) { return name == "center" ? 1 : name == "right" ? 2 : 0; }
int VerAlignOf(const std::string& name) {
    return name == "top" ? 0 : name == "bottom" ? 2 : 1;  // "middle", "center" and anything else
}

namespace {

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
    if (text.rfind("0x", 0) != 0 && text.rfind("0X", 0) != 0 && text[0] != '#') return false;
    color = ORV::Color(text);
    return true;
}

namespace {

void ApplyImageText(ImageData& image, const std::string& text) {
    std::vector<std::string> fields = SplitFields(text, ';');
    image.path = fields.empty() ? std::string() : fields[0];
    image.packed = fields.size() > 1;
    if (!image.packed) return;
    if (fields.size() > 1) image.nineSplit = ParseInts<4>(fields[1], image.nineSplit);
    if (fields.size() > 2) image.repeat = ParseInts<5>(fields[2], image.repeat);
    if (fields.size() > 3) image.source = ParseInts<4>(fields[3], image.source);
    if (fields.size() > 4) image.drawMode = ToInt(fields[4]);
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
    TextStyle style;
    std::vector<std::string> f = SplitFields(packed, ';');
    auto at = [&](size_t i) -> const std::string* { return i < f.size() ? &f[i] : nullptr; };
    text = f.empty() ? std::string() : f[0];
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

std::string TextStyle::Format(const std::string& text) const {
    auto b = [](bool v) { return v ? "true" : "false"; };
    std::string s;
    for (const std::string& field :
         {text, fontFamily, std::to_string(fontSize), color.ToString().ToStdString(), std::string(HorAlignName(horAlign)),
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

Graphic::Graphic(Area* a, GraphicType t, std::string n) : EngineObject(ObjectKind::Graphic), area(a) {
    type = t;
    name = std::move(n);
    attached = true;
}

Graphic::Graphic(Area* a, const GraphicData& data) : EngineObject(ObjectKind::Graphic), GraphicData(data), area(a) {
    attached = true;
}

Graphic::~Graphic() {
    if (area && area->owner) area->owner->ForgetBindingsOf(*this);
}

void Graphic::SetAttr(const std::string& key, const CORVValue& value) {
    // Once written, the lists above the area learn of it (whichever branch below applies it).
    struct Noted {
        Area* area;
        ~Noted() {
            if (area) area->NoteGraphicWrite();
        }
    } noted{area};
    if (type == GraphicType::Edit && edit->ApplyAttr(key, value)) return;
    std::string text = value.AsString().ToStdString();
    if (key == "visible") {
        visible = value.AsBool();
    } else if (key == "src" && type == GraphicType::Wormhole) {
        extras.Write().whBackImage = text;
    } else if (key == "src") {
        ApplyImageText(image.Write(), text);
    } else if (key == "nineSplit") {
        if (!image->packed) image.Write().nineSplit = ParseInts<4>(text, image->nineSplit);
    } else if (key == "sourceTarget") {
        if (!image->packed) image.Write().source = ParseInts<4>(text, image->source);
    } else if (key == "repeat") {
        if (!image->packed) image.Write().repeat = ParseInts<5>(text, image->repeat);
    } else if (key == "isIcon") {
        isIcon = value.AsBool();
    } else if (key == "timeInterval") {
        gifInterval = std::max(1, value.AsInt());
    } else if (key == "xOffset") {
        gifXOffset = value.AsInt();
    } else if (key == "shape") {
        colorStyle.Write().shape = text;
    } else if (key == "fillColor") {
        ColorStyle& style = colorStyle.Write();
        style.hasFill = ReadColor(value, style.fillColor);
    } else if (key == "borderColor") {
        ColorStyle& style = colorStyle.Write();
        style.hasBorder = ReadColor(value, style.borderColor);
    } else if (key == "borderSize") {
        colorStyle.Write().borderSize = std::max(0, value.AsInt());
    } else if (key == "borderType") {
        colorStyle.Write().borderType = text;
    } else if (key == "useRectangle") {
        colorStyle.Write().useRectangle = text;
    } else if (key == "roundSize") {
        colorStyle.Write().roundSize = std::max(0, value.AsInt());
    } else if (key == "text") {
        std::string shown;
        const TextStyle style = TextStyle::Parse(text, shown);
        if (!(style == *textStyle)) textStyle.Write() = style;  // the same style stays shared
        this->text = std::move(shown);
    } else if (key == "fontFamily") {
        if (!text.empty()) textStyle.Write().fontFamily = text;
    } else if (key == "fontSize") {
        textStyle.Write().fontSize = value.AsInt();
    } else if (key == "fontColor") {
        ORV::Color color;
        if (ReadColor(value, color)) textStyle.Write().color = color;
    } else if (key == "HorAlign") {
        textStyle.Write().horAlign = HorAlignOf(text);
    } else if (key == "VerAlign") {
        textStyle.Write().verAlign = VerAlignOf(text);
    } else if (key == "hyperlink") {
        extras.Write().hyperlink = value.AsBool();
    } else if (key == "useShellExecute") {
        extras.Write().useShellExecute = value.AsBool();
    } else if (key == "URL") {
        extras.Write().url = text;
    } else if (key == "drawFun") {
        extras.Write().drawFun = text;
    } else if (key == "WHBackDrawColor") {
        extras.Write().whDrawColor = value.AsBool();
    } else if (key == "WHBackColor") {
        GraphicExtras& own = extras.Write();
        own.whHasBackColor = ReadColor(value, own.whBackColor);
    } else if (key == "WHBackImg") {
        extras.Write().whBackImage = text;
    } else {
        extras.Write().extra[key] = value;
    }
}

CORVValue Graphic::GetAttr(const std::string& key) const {
    if (key == "visible") return CORVValue(visible);
    if (key == "src") return CORVValue(image->path.c_str());
    if (key == "nineSplit") return CORVValue(FormatInts(image->nineSplit).c_str());
    if (key == "sourceTarget") return CORVValue(FormatInts(image->source).c_str());
    if (key == "repeat") return CORVValue(FormatInts(image->repeat).c_str());
    if (key == "fillColor") return colorStyle->hasFill ? CORVValue(colorStyle->fillColor) : CORVValue("");
    if (key == "borderColor") return colorStyle->hasBorder ? CORVValue(colorStyle->borderColor) : CORVValue("");
    if (key == "borderSize") return CORVValue(colorStyle->borderSize);
    if (key == "roundSize") return CORVValue(colorStyle->roundSize);
    if (key == "text") return CORVValue(textStyle->Format(text).c_str());
    if (key == "HorAlign") return CORVValue(HorAlignName(textStyle->horAlign));
    if (key == "VerAlign") return CORVValue(VerAlignName(textStyle->verAlign));
    if (key == "URL") return CORVValue(extras->url.c_str());
    if (key == "drawFun") return CORVValue(extras->drawFun.c_str());
    auto it = extras->extra.find(key);
    return it == extras->extra.end() ? CORVValue() : it->second;
}

Graphic* FindGraphic(const ORV::ORVJSObject& handle) {
    Graphic* graphic = ObjectTable::Instance().Find<Graphic>(handle, ObjectKind::Graphic);
    // Found by its handle, it may be written: copies of its area made from now on copy it anew.
    if (graphic && graphic->area) graphic->area->ForgetFrozen();
    return graphic;
}

}  // namespace orvengine
