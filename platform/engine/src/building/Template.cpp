/*
 * Turns the JSON template of a control type into a ControlTemplate and builds controls from it.
 * ParseTemplate checks the document and reads the properties and value states, but makes no areas.
 * The first BuildFromTemplate builds the area tree from the JSON into a hidden prototype control;
 * that control and later ones then clone the prototype's areas and share its graphics. Properties
 * get their defaults before any area is built, because "#Name#" references read them, and the
 * setter scripts run last, on the finished tree. Controls keep pointers into the template, so it
 * has to outlive them.
 */
#include "Template.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "Area.h"
#include "Control.h"
#include "Graphic.h"
#include "Report.h"

namespace orvengine {

namespace {

// Value states a template may name without declaring them.
const std::map<std::string, int> kKnownValueStates = {
    {"DefaultValue", ORV::VALUESTATE_DEFAULT},
    {"Unchecked", ORV::VALUESTATE_UNCHECKED},
    {"Checked", ORV::VALUESTATE_CHECKED},
    {"HalfChecked", ORV::VALUESTATE_HALFCHECKED},
};

int UIStateFromName(const std::string& name) {
    static const std::map<std::string, int> states = {
        {"normal", ORV::UISTATE_NORMAL}, {"hot", ORV::UISTATE_HOT},         {"press", ORV::UISTATE_PRESS},
        {"disable", ORV::UISTATE_DISABLE}, {"focus", ORV::UISTATE_FOCUS}, {"selected", ORV::UISTATE_SELECTED},
    };
    auto it = states.find(name);
    // Zero stands for an unknown name, and BuildValueState leaves such a state out.
    return it == states.end() ? 0 : it->second;
}

// Null for a missing key and also for a value that is no object, so callers need not check the
// parent first. A member that is JSON null still gives a pointer. The result points into the
// document and holds only while that is left unchanged.
const Json* Member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A value-state number as the int it is read as; none for a number that no int holds (too large,
// or not whole).
std::optional<int> ValueStateNumber(const Json& value) {
    // Unsigned numbers are tested first because is_number_integer is true for them as well. Read
    // as signed, 18446744073709551615 would wrap to -1 and pass the range test below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<Json::number_unsigned_t>();
        return number <= INT_MAX ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<Json::number_integer_t>();
        return number >= INT_MIN && number <= INT_MAX ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The range is tested before the cast, since casting a double that int cannot hold is
        // undefined. So 2.0 gives 2, while 2.5 and 1e10 give none.
        if (number >= INT_MIN && number <= INT_MAX && std::trunc(number) == number) return static_cast<int>(number);
    }
    return std::nullopt;
}

// Reads an object's "ValueState" (name to number) into states; entries that are no numbers are
// left out.
void ReadValueStates(const Json& owner, std::map<std::string, int>& states) {
    if (const Json* declared = Member(owner, "ValueState"); declared && declared->is_object())
        for (auto it = declared->begin(); it != declared->end(); ++it)
            if (std::optional<int> number = ValueStateNumber(*it)) states[it.key()] = *number;
}

// The place of the first value-state number that no int holds, in owner's "ValueState", or null.
std::optional<Json::json_pointer> BadValueState(const Json& owner, const Json::json_pointer& at) {
    // Only numbers can be bad here. Text or null under "ValueState" passes this check and is later
    // left out by ReadValueStates.
    if (const Json* declared = Member(owner, "ValueState"); declared && declared->is_object())
        for (auto it = declared->begin(); it != declared->end(); ++it)
            if (it->is_number() && !ValueStateNumber(*it)) return at / "ValueState" / it.key();
    return std::nullopt;
}

// The same over a set of areas (name to area object) and their child areas.
std::optional<Json::json_pointer> BadValueStateInAreas(const Json& areas, const Json::json_pointer& at) {
    if (!areas.is_object()) return std::nullopt;
    for (auto it = areas.begin(); it != areas.end(); ++it) {
        // The pointer grows along with the descent, so a bad number deep in the tree can be
        // reported at its position in the text.
        const Json::json_pointer area = at / it.key();
        if (auto bad = BadValueState(*it, area)) return bad;
        if (const Json* info = Member(*it, "info"))
            if (const Json* children = Member(*info, "child"))
                if (auto bad = BadValueStateInAreas(*children, area / "info" / "child")) return bad;
    }
    return std::nullopt;
}

// Names are case-sensitive: "String" gives DT_STRING, while "string" falls through to DT_TEXT.
// DataTypeOf keeps the two apart as well, with codes 2 and 8.
CORVValue::DataType TextKindOf(const std::string& type) {
    if (type == "String") return CORVValue::DT_STRING;
    if (type == "ImageProp") return CORVValue::DT_IMAGEPATH;
    return CORVValue::DT_TEXT;
}

}  // namespace

DesignField::DesignField(const std::string& name, const CORVValue& defaultValue, int dataType)
    : CPropFieldBase(ORV::StrWrapper(name), defaultValue, dataType) {}

const PropertyDef* ControlTemplate::Find(const std::string& name) const {
    const size_t at = PositionOf(name);
    return at == NameIndex::kNone ? nullptr : properties[at].get();
}

size_t ControlTemplate::PositionOf(std::string_view name) const {
    return propertyNames.Find(name, properties.size(), [&](size_t i) -> const std::string& { return properties[i]->name; });
}

// The codes drive ConvertedToType: 1 is read as a boolean, 3 to 5 as int, 6 and 7 as double, 10 as
// an array and the others as text. IsNumberType relies on 3 to 7 being the numbers, so a new
// numeric code must fall in that range or be added there.
int DataTypeOf(const std::string& type) {
    static const std::map<std::string, int> codes = {
        {"Bool", 1},    {"Boolean", 1}, {"String", 2},    {"string", 8},     {"Color", 8},
        {"Combo", 8},   {"TextStyle", 8}, {"ImageProp", 14}, {"Number", 3},   {"number", 3},
        {"int", 4},     {"Int", 5},     {"NumberF", 6},   {"Float", 6},      {"Double", 7},
        {"Array", 10},  {"Collection", 10},
    };
    auto it = codes.find(type);
    return it == codes.end() ? 8 : it->second;  // an unknown type is kept as text
}

CORVValue JsonToValue(const Json& value) {
    switch (value.type()) {
        case Json::value_t::boolean: return CORVValue(value.get<bool>());
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: {
            // Integers are 32-bit in the engine; larger ones are clamped.
            double d = value.get<double>();
            // The clamp is done in double, which holds both bounds exactly, so the cast cannot
            // overflow: 3000000000 becomes 2147483647.
            return CORVValue(static_cast<int>(std::clamp(d, -2147483648.0, 2147483647.0)));
        }
        case Json::value_t::number_float: return CORVValue(value.get<double>());
        case Json::value_t::string: return CORVValue(value.get<std::string>().c_str());
        case Json::value_t::array: {
            ORV::ORVArray array;
            for (const Json& item : value) array.push_back(JsonToValue(item));
            return CORVValue(array);
        }
        // An object is carried as its compact JSON text; a JSON null falls to the default below
        // and gives an empty value.
        case Json::value_t::object: return CORVValue(value.dump().c_str());
        default: return CORVValue();
    }
}

namespace {

bool IsNumberType(int dataType) { return dataType >= 3 && dataType <= 7; }

CORVValue ConvertedToType(const PropertyDef& def, const CORVValue& value) {
    switch (def.dataType) {
        case 1: return CORVValue(value.AsBool());
        case 3:
        case 4:
        case 5: return CORVValue(value.AsInt());
        case 6:
        case 7: return CORVValue(value.AsDouble());
        case 10: {
            if (value.AsArray()) {
                CORVValue copy(value);
                copy.AsArray()->SetCollection(def.type == "Collection");
                return copy;
            }
            ORV::ORVArray array;  // a single value becomes a one-element array
            // Null gives an empty array, not an array holding one null.
            if (!value.IsNull()) array.push_back(value);
            array.SetCollection(def.type == "Collection");
            return CORVValue(array);
        }
        default:
            if (value.GetDataType() == CORVValue::DT_COLOR && def.type == "Color")
                return CORVValue(value.AsColor().ToString(), CORVValue::DT_TEXT);
            return CORVValue(value.AsString(), TextKindOf(def.type));
    }
}

}  // namespace

// The limit is compared after conversion, and the maximum itself goes through the same conversion,
// so a capped value keeps the property's type. With a maximum of 100, an "Int" given 250 becomes
// the int 100. There is no lower limit.
CORVValue ConvertToPropertyType(const PropertyDef& def, const CORVValue& value) {
    const CORVValue converted = ConvertedToType(def, value);
    if (def.maximum && IsNumberType(def.dataType) && converted.AsDouble() > *def.maximum)
        return ConvertedToType(def, CORVValue(*def.maximum));
    return converted;
}

// Only a string that is one reference from end to end counts. "#Width#" gives "Width"; "##" is too
// short, "#ff0000" lacks the closing mark and "#a#b#" has a mark inside, so these give the empty
// string, which callers take to mean a literal value.
std::string ReferencedProperty(const Json& value) {
    if (!value.is_string()) return std::string();
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() < 3 || text.front() != '#' || text.back() != '#') return std::string();
    std::string name = text.substr(1, text.size() - 2);
    return name.find('#') == std::string::npos ? name : std::string();
}

namespace {

std::unique_ptr<PropertyDef> ReadProperty(const std::string& name, const Json& object) {
    auto def = std::make_unique<PropertyDef>();
    def->name = name;
    const Json* type = Member(object, "type");
    def->type = type && type->is_string() ? type->get<std::string>() : "String";
    const Json* value = Member(object, "value");
    def->dataType = DataTypeOf(def->type);
    // A "Combo" whose value is a JSON boolean offers true and false: a boolean property.
    if (def->type == "Combo" && value && value->is_boolean()) def->dataType = CORVValue::DT_BOOL;
    if (const Json* setFun = Member(object, "setFun"); setFun && setFun->is_string()) def->setFun = setFun->get<std::string>();
    if (const Json* data = Member(object, "data")) def->data = *data;
    if (const Json* maximum = Member(object, "max"); maximum && maximum->is_number() && IsNumberType(def->dataType))
        def->maximum = maximum->get<double>();
    // Type, data type and maximum must be set by now, because the conversion reads them. The
    // default is therefore already capped and typed when the field and the controls take it; a
    // missing "value" is converted from an empty one.
    def->defaultValue = ConvertToPropertyType(*def, value ? JsonToValue(*value) : CORVValue());
    def->field = std::make_unique<DesignField>(name, def->defaultValue, def->dataType);
    // This points at the definition's own defaultValue. The definition lives on the heap behind a
    // unique_ptr, so the address holds when the template's property list grows.
    def->defaultRef = std::make_unique<TemplateDefault>(&def->defaultValue);
    def->field->setFun = def->setFun;
    def->field->typeName = def->type;
    def->field->collection = def->type == "Collection";
    if (const Json* title = Member(object, "title"); title && title->is_string()) def->field->title = title->get<std::string>();
    if (const Json* show = Member(object, "show"); show && show->is_boolean()) def->field->show = show->get<bool>();
    return def;
}

}  // namespace

// Returns null with the source, text position and reason in error when the document cannot be
// used. Wrong types in optional parts, such as a "Props" entry that is no object, are passed over
// instead of failing the template.
std::unique_ptr<ControlTemplate> ParseTemplate(const std::string& typeName, const std::string& text,
                                               const std::string& source, std::string* error) {
    auto fail = [&](size_t offset, const std::string& reason) {
        if (error) *error = source + ": " + TextPosition(text, offset) + ": " + reason;
        return nullptr;
    };
    auto tmpl = std::make_unique<ControlTemplate>();
    tmpl->typeName = typeName;
    JsonProblem problem;
    if (!ReadJson(text, tmpl->root, problem)) return fail(problem.offset, problem.reason);
    const Json::json_pointer root;
    if (!tmpl->root.is_object()) return fail(OffsetOfValue(text, root), "the template is not a JSON object");
    Json::json_pointer body = root / "Control";
    // body points into tmpl->root, so root must not be replaced or edited once this is set.
    tmpl->body = Member(tmpl->root, "Control");
    if (!tmpl->body) {
        const Json* modes = Member(tmpl->root, "Modes");
        if (modes && modes->is_object() && !modes->empty()) {
            // Without "Control", the first entry of "Modes" serves as the body and the other modes
            // are not read. The JSON pointer is moved along with it, so that error positions are
            // looked up in the right branch.
            tmpl->body = &*modes->begin();
            body = root / "Modes" / modes->begin().key();
        }
    }
    if (!tmpl->body || !tmpl->body->is_object())
        return fail(OffsetOfValue(text, root), "the template has neither \"Control\" nor \"Modes\"");
    std::optional<Json::json_pointer> bad = BadValueState(*tmpl->body, body);
    if (const Json* areas = Member(*tmpl->body, "Area"); areas && !bad) bad = BadValueStateInAreas(*areas, body / "Area");
    if (bad)
        return fail(OffsetOfValue(text, *bad), "the value state \"" + bad->back() + "\" is " + tmpl->root.at(*bad).dump() +
                                                   ", which is no whole number from " + std::to_string(INT_MIN) + " to " +
                                                   std::to_string(INT_MAX));

    // The known states go in first, so a template that declares one of these names replaces its
    // number.
    tmpl->valueStates = kKnownValueStates;
    ReadValueStates(*tmpl->body, tmpl->valueStates);
    if (const Json* state = Member(*tmpl->body, "DefaultValueState"); state && state->is_string()) {
        // With {"Open": 7} declared and no other state numbered 7, a default of "7" becomes
        // "Open". If several names share the number, the first in the map's name order wins, since
        // after that match the text is no longer the number. A name that matches nothing is kept
        // as written.
        std::string name = state->get<std::string>();
        // A number names the state by its number ("0").
        for (const auto& [stateName, number] : tmpl->valueStates)
            if (std::to_string(number) == name) name = stateName;
        tmpl->defaultValueState = name;
    }
    if (const Json* props = Member(*tmpl->body, "Props"); props && props->is_object())
        for (auto it = props->begin(); it != props->end(); ++it)
            if (it->is_object()) tmpl->properties.push_back(ReadProperty(it.key(), *it));
    return tmpl;
}

namespace {

// Applies a template value, binding it when it refers to a property.
template <class Apply>
void ApplyOrBind(Control* control, const Json& value, Binding::Target target, const ORV::ORVJSObject& object,
                 const std::string& key, Apply apply) {
    std::string property = ReferencedProperty(value);
    // A reference to a name the control has no property for is applied as plain text, marks
    // included. A known one is recorded as a binding and its current value is applied at once, so
    // the object does not wait for a property change to get its first value.
    if (!property.empty() && control->FindProperty(property)) {
        control->AddBinding(Binding{property, target, object, key});
        apply(CORVValue(control->FindProperty(property)->value));
    } else {
        apply(JsonToValue(value));
    }
}

void ApplyLayout(Control* control, Area* area, const Json& layout) {
    for (auto it = layout.begin(); it != layout.end(); ++it)
        ApplyOrBind(control, *it, Binding::Target::AreaInfo, area->handle, it.key(),
                    [&](const CORVValue& v) { area->SetInfoAttr(it.key(), v); });
}

void BuildGraphic(Control* control, Area* area, UIStateGraphics& state, const Json& object) {
    const Json* type = Member(object, "type");
    const Json* name = Member(object, "name");
    auto* graphic = new Graphic(area, GraphicTypeFromName(type && type->is_string() ? type->get<std::string>() : ""),
                                name && name->is_string() ? name->get<std::string>() : "");
    // The graphic belongs to the area's table from here on, and GraphicTable's destructor deletes
    // it.
    state.graphics.push_back(graphic);
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == "type" || it.key() == "name") continue;
        // The members of a "font" object are set on the graphic itself, as if they stood beside
        // "font". A "font" that is no object goes through the ordinary path below under its own
        // key.
        if (it.key() == "font" && it->is_object()) {
            for (auto font = it->begin(); font != it->end(); ++font)
                ApplyOrBind(control, *font, Binding::Target::Graphic, graphic->handle, font.key(),
                            [&](const CORVValue& v) { graphic->SetAttr(font.key(), v); });
            continue;
        }
        ApplyOrBind(control, *it, Binding::Target::Graphic, graphic->handle, it.key(),
                    [&](const CORVValue& v) { graphic->SetAttr(it.key(), v); });
    }
}

void BuildValueState(Control* control, Area* area, const std::string& valueState, const Json& object) {
    const Json* states = Member(object, "states");
    if (!states || !states->is_array()) return;
    // Asked for only once "states" is known to be an array, because StatesFor adds an entry when
    // the name is new. The reference points into the area's list of value states, so no value
    // state may be added to the area while it is in use.
    ValueStateGraphics& target = area->StatesFor(valueState);
    for (const Json& state : *states) {
        const Json* type = Member(state, "type");
        int uiState = UIStateFromName(type && type->is_string() ? type->get<std::string>() : "");
        if (!uiState) continue;
        // A UI state listed twice gets two entries, and Area::ActiveGraphics takes the first that
        // matches.
        target.states.push_back(UIStateGraphics{uiState, {}});
        if (const Json* graphics = Member(state, "graphicBase"); graphics && graphics->is_array())
            for (const Json& graphic : *graphics)
                if (graphic.is_object()) BuildGraphic(control, area, target.states.back(), graphic);
    }
}

Area* BuildArea(Control* control, const std::string& name, const Json& object);

void BuildChildren(Control* control, Area* area, const Json& children) {
    // The siblings are built before any is added, because an area's index is known only after
    // BuildArea has read its "info".
    std::vector<Area*> built;
    for (auto it = children.begin(); it != children.end(); ++it)
        if (it->is_object()) built.push_back(BuildArea(control, it.key(), *it));
    // Siblings are ordered by their "index"; equal indices keep the template's order.
    std::stable_sort(built.begin(), built.end(), [](const Area* a, const Area* b) { return a->settings->index < b->settings->index; });
    for (Area* child : built) area->AddChild(child);
}

// Returns an area that no list holds yet: BuildChildren puts it under its parent, and PrototypeOf
// attaches the top ones. BuildChildren calls back here for each child, so the tree is built by
// recursion.
Area* BuildArea(Control* control, const std::string& name, const Json& object) {
    auto* area = new Area(control, name);
    if (const Json* state = Member(object, "DefaultValueState"); state && state->is_string())
        area->settings.Write().ownValueState = state->get<std::string>();
    if (const Json* info = Member(object, "info"); info && info->is_object()) {
        for (auto it = info->begin(); it != info->end(); ++it) {
            if (it.key() == "child" || it.key() == "events") continue;
            // The layout's members are handed to SetInfoAttr just like those directly in "info",
            // so both places reach the same setters.
            if (it.key() == "layout" && it->is_object()) {
                ApplyLayout(control, area, *it);
                continue;
            }
            ApplyOrBind(control, *it, Binding::Target::AreaInfo, area->handle, it.key(),
                        [&](const CORVValue& v) { area->SetInfoAttr(it.key(), v); });
        }
        if (const Json* events = Member(*info, "events"); events && events->is_object())
            for (auto it = events->begin(); it != events->end(); ++it)
                if (it->is_string()) area->SetEvent(it.key(), it->get<std::string>());
    }
    // Apart from the reserved keys, each object in an area is taken as a value state named by its
    // key, as in "Checked": {"states": [...]}.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key() != "info" && it.key() != "ValueState" && it.key() != "DefaultValueState" && it->is_object())
            BuildValueState(control, area, it.key(), *it);
    if (const Json* info = Member(object, "info"))
        if (const Json* children = Member(*info, "child"); children && children->is_object())
            BuildChildren(control, area, *children);
    return area;
}

// The root layout takes literal values; references are not bound at the root. They read the
// properties' defaults, so the layout is read once, into the prototype, for every control of the
// type.
void ReadRootLayout(Control* prototype, const Json& layout) {
    prototype->layout = std::make_unique<CRelativeLayout>(prototype->handle);
    for (auto it = layout.begin(); it != layout.end(); ++it) {
        std::string property = ReferencedProperty(*it);
        // Needs the prototype's properties in place. An unknown name leaves this null, and the
        // reference is then applied as literal text.
        const Property* p = property.empty() ? nullptr : prototype->FindProperty(property);
        ApplyLayoutAttr(*prototype->layout, it.key(), p ? CORVValue(p->value) : JsonToValue(*it));
    }
}

// Only a fixed extent is written to the rectangle, with negative values raised to 0; for other
// space types the rectangle is left as it was. The control must already have a layout to copy
// into.
void ApplyRootLayout(Control* control, const CRelativeLayout& layout) {
    control->layout->CopyFrom(layout);
    if (control->layout->GetHorSpaceType() == CRelativeLayout::SPACE_FASTNESS)
        control->rect.SetWidth(std::max(0, control->layout->GetRelayout().widthValue));
    if (control->layout->GetVerSpaceType() == CRelativeLayout::SPACE_FASTNESS)
        control->rect.SetHeight(std::max(0, control->layout->GetRelayout().heightValue));
}

}  // namespace

namespace {

void AddPropertiesAtDefaults(Control* control, const ControlTemplate& tmpl) {
    control->propertiesOf = &tmpl;
    // The template's properties are appended in template order, so the one at position i in the
    // template stands at templateFirst + i in the control, behind those it already had.
    control->templateFirst = control->properties.size();
    control->properties.reserve(control->properties.size() + tmpl.properties.size());
    for (const auto& def : tmpl.properties) {
        control->properties.push_back(std::make_unique<Property>());
        Property& property = *control->properties.back();
        property.name = def->name;
        property.def = def.get();
        property.value = def->defaultValue;
        property.value.SetField(def->field.get());
        property.value.SetPropsRef(def->defaultRef.get());
    }
}

}  // namespace

// A template that no control was built from has a null prototype, and deleting null does nothing.
ControlTemplate::~ControlTemplate() { delete prototype; }

namespace {

// The template's area tree with its property references at the defaults, built from the document
// once, in a control of no window that the object table does not list (nothing can reach it).
const Control& PrototypeOf(const ControlTemplate& tmpl) {
    if (tmpl.prototype) return *tmpl.prototype;
    // Taken before the prototype exists, so that the ids from here up to the next free one cover
    // the control with its areas and graphics. That range is unlisted below, and its length
    // becomes prototypeObjects, which BuildFromTemplate uses to size its id map.
    const uint64_t first = ObjectTable::Instance().NextId();
    auto* prototype = new Control(nullptr, tmpl.typeName);
    // Must come before the layout and the areas: ApplyOrBind binds a reference only if the control
    // already has that property.
    AddPropertiesAtDefaults(prototype, tmpl);
    if (const Json* layout = Member(tmpl.root, "layout"); layout && layout->is_object()) ReadRootLayout(prototype, *layout);
    if (const Json* areas = Member(*tmpl.body, "Area"); areas && areas->is_object()) {
        std::vector<Area*> built;
        for (auto it = areas->begin(); it != areas->end(); ++it)
            if (it->is_object()) built.push_back(BuildArea(prototype, it.key(), *it));
        std::stable_sort(built.begin(), built.end(), [](const Area* a, const Area* b) { return a->settings->index < b->settings->index; });
        for (Area* area : built) AttachTopArea(prototype, area);
    }
    ObjectTable::Instance().Unlist(first, ObjectTable::Instance().NextId());
    tmpl.prototypeObjects = ObjectTable::Instance().NextId() - first;
    tmpl.prototype = prototype;
    return *prototype;
}

// The prototype's references as a control built from it takes them: a reference to a graphic
// the copies share names the prototype's area holding it and the graphic's number there
// (Binding::Target::AreaGraphic). copied maps the prototype's objects to the first control's.
std::shared_ptr<const PoolVector<Binding>> PrototypeReferences(const Control& prototype, const IdMap& copied,
                                                               const SharedBoundList& bound) {
    // SharedBound names an area by its copy's id, so the way back to the prototype needs this
    // reversed map. Reversing breaks the order by key, hence the sort before the lookups below.
    IdMap originalOf;  // copy -> prototype object
    originalOf.reserve(copied.size());
    for (const auto& [original, copy] : copied) originalOf.emplace_back(copy, original);
    IdMapSort(originalOf);
    std::vector<SharedBound> byGraphic(bound.begin(), bound.end());
    std::sort(byGraphic.begin(), byGraphic.end(), [](const SharedBound& a, const SharedBound& b) { return a.graphic < b.graphic; });
    auto references = std::make_shared<PoolVector<Binding>>();
    references->reserve(prototype.bindings.size());
    for (const Binding& binding : prototype.bindings) {
        const uint64_t original = binding.object.GetId();
        if (!original) continue;
        // The object was copied, so the reference keeps the prototype's id; the block's table
        // leads from there to each control's own copy.
        if (IdMapFind(copied, original)) {
            references->push_back(binding);
            continue;
        }
        auto shared = std::lower_bound(byGraphic.begin(), byGraphic.end(), original,
                                       [](const SharedBound& entry, uint64_t id) { return entry.graphic < id; });
        // Say prototype area 12 was copied to 50 and its graphic 14 sits in slot 2. The bound
        // entry is then {14, 50, 2}, and 50 leads back to 12, so the reference names area 12 and
        // slot 2. A graphic without such an entry gives 0 and its reference is dropped.
        const uint64_t area = shared != byGraphic.end() && shared->graphic == original ? IdMapFind(originalOf, shared->area) : 0;
        if (!area) continue;
        Binding& named = references->emplace_back(binding);
        named.target = Binding::Target::AreaGraphic;
        named.object = ORV::ORVJSObject(area);
        named.slot = shared->slot;
    }
    return references;
}

// The control's block of the template's references. The copies of the prototype's objects were
// made in one order; while each is as far from the first as in the first control built, every
// control shares one table of those places and keeps only the first id.
std::unique_ptr<BindingBlock> TemplateBlock(const ControlTemplate& tmpl, const Control& prototype, const IdMap& copied,
                                            const SharedBoundList& bound) {
    // Made with the first control's ids but expressed in the prototype's, so the same list serves
    // later controls.
    if (!tmpl.prototypeBindings) tmpl.prototypeBindings = PrototypeReferences(prototype, copied, bound);
    if (tmpl.prototypeBindings->empty() || copied.empty()) return nullptr;
    uint64_t first = copied.front().second;
    // copied is sorted by the prototype's ids, so its first entry need not hold the lowest copy
    // id.
    for (const auto& pair : copied) first = std::min(first, pair.second);
    // One below the lowest id, so that places start at 1 and 0 stays free. Copies 50, 52 and 51
    // give base 49 and places 1, 3 and 2; a later control with 90, 92 and 91 has base 89 and the
    // same places, and so shares the table.
    const uint64_t base = first - 1;
    auto block = std::make_unique<BindingBlock>();
    block->original = tmpl.prototypeBindings;
    auto samePlaces = [&](const IdMap& places) {
        // Entries are compared pairwise, which works because both maps are sorted by the
        // prototype's ids.
        if (places.size() != copied.size()) return false;
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i].first != copied[i].first || places[i].second != copied[i].second - base) return false;
        return true;
    };
    if (!tmpl.prototypePlaces) {
        auto places = std::make_shared<IdMap>(copied);
        for (auto& pair : *places) pair.second -= base;
        tmpl.prototypePlaces = std::move(places);
    }
    if (samePlaces(*tmpl.prototypePlaces)) {
        block->copies = tmpl.prototypePlaces;
        block->base = base;
    } else {
        block->copies = std::make_shared<const IdMap>(copied);  // ids of its own: a table of its own
    }
    return block;
}

}  // namespace

void BuildFromTemplate(Control* control, const ControlTemplate& tmpl) {
    control->tmpl = &tmpl;
    control->valueState = tmpl.defaultValueState;
    AddPropertiesAtDefaults(control, tmpl);
    const Control& prototype = PrototypeOf(tmpl);
    if (prototype.layout) ApplyRootLayout(control, *prototype.layout);
    // "Cursor", "Disable" and "layout" are read from the document's root, while the tooltip, areas
    // and properties come from the body.
    if (const Json* cursor = Member(tmpl.root, "Cursor"); cursor && cursor->is_string()) control->cursor = cursor->get<std::string>();
    if (const Json* tooltip = Member(*tmpl.body, "tooltip"); tooltip && tooltip->is_string())
        control->tooltip = tooltip->get<std::string>();
    // The areas are copies of the prototype's, with its references (the properties are at their
    // defaults, as the prototype's were when it was built).
    // The graphics are the prototype's, shared until written; those that references name are
    // named by their area and number.
    IdMap copied;
    copied.reserve(tmpl.prototypeObjects);
    SharedBoundList bound;
    for (const Area* area : prototype.areas) {
        Area* copy = area->CloneTree(control, &copied, Area::CopyGraphics::Shared, &bound);
        // CloneTree marks its copy as attached, and AttachTopArea returns at once for an attached
        // area. Without this reset the copy would not enter the control's list.
        copy->attached = false;
        AttachTopArea(control, copy);
    }
    // TemplateBlock compares the map entry by entry and looks ids up in it, so it must be sorted
    // once the last area is cloned and before that call.
    IdMapSort(copied);
    control->templateBindings = TemplateBlock(tmpl, prototype, copied, bound);
    // The prototype does not hold this setting, so each control reads it from the document and,
    // for a reference, gets a binding of its own.
    if (const Json* disable = Member(tmpl.root, "Disable"))
        ApplyOrBind(control, *disable, Binding::Target::RootDisable, ORV::ORVJSObject(), "Disable",
                    [&](const CORVValue& v) { control->disabled = v.AsBool(); });
    // Each property's setter runs once with its template value, in template order.
    ORV::ORVJSObject self = control->handle;
    for (const auto& def : tmpl.properties) {
        if (def->setFun.empty()) continue;
        Property* property = control->FindProperty(def->name);
        if (!property) continue;
        property->inSetter = true;
        control->CallScript(def->setFun, {CORVValue(property->value)});
        // The setter script may destroy the control, so it is looked up by handle before it is
        // touched again. The property is then found anew by name, as the script may also have
        // changed the property list.
        if (!FindControl(self)) return;
        if ((property = control->FindProperty(def->name))) property->inSetter = false;
    }
}

}  // namespace orvengine
