#pragma once
// Control templates: the JSON document a plug-in hands over per control type, read once per type
// and used to build every control of that type.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "JsonReader.h"
#include "NameIndex.h"
#include "Objects.h"
#include "orv/Components.h"
#include "orv/Value.h"

namespace orvengine {

struct Control;
struct Binding;

// The design field of a template property: what the property editor and the property replay read.
class DesignField : public CPropFieldBase {
public:
    DesignField(const std::string& name, const CORVValue& defaultValue, int dataType);
    std::string setFun;
    std::string title;
    std::string typeName;
    bool show = true;
    bool collection = false;
};

// A stored property value's way back to its template default.
class TemplateDefault : public CPropsReference {
public:
    explicit TemplateDefault(const CORVValue* value) : m_value(value) {}
    const CORVValue* GetTemplateVar() const override { return m_value; }

private:
    const CORVValue* m_value;
};

struct PropertyDef {
    std::string name;
    std::string type;     // the template's type text
    int dataType = 0;     // data-type code (interface/README.md, "Values")
    CORVValue defaultValue;  // converted to the type
    std::string setFun;
    std::unique_ptr<DesignField> field;
    std::unique_ptr<TemplateDefault> defaultRef;
    Json data;            // Combo choices or Collection element descriptors
    // "max" of a number property: a larger value, from a skin or a set, is held at it.
    std::optional<double> maximum;
};

struct ControlTemplate {
    ControlTemplate() = default;
    ControlTemplate(const ControlTemplate&) = delete;
    ControlTemplate& operator=(const ControlTemplate&) = delete;
    ~ControlTemplate();  // the prototype goes with it
    std::string typeName;  // the registered type name it was loaded for
    Json root;
    const Json* body = nullptr;  // "Control", or the first of "Modes"
    std::vector<std::unique_ptr<PropertyDef>> properties;  // template order
    std::map<std::string, int> valueStates;
    std::string defaultValueState = "DefaultValue";
    const PropertyDef* Find(const std::string& name) const;
    // The position in properties of the property of that name, or NameIndex::kNone.
    size_t PositionOf(std::string_view name) const;
    mutable NameIndex propertyNames;  // finds properties by name (PositionOf)
    // The area tree built once from the document, copied into every control of the type.
    mutable Control* prototype = nullptr;
    mutable size_t prototypeObjects = 0;  // objects the prototype was built of (areas, graphics, ...)
    // The prototype's property references as every control built from it takes them (naming the
    // prototype's objects), and the places of its copied objects among the copies, which a
    // control whose copies were made with consecutive ids in the same order shares
    // (Control::templateBindings).
    mutable std::shared_ptr<const PoolVector<Binding>> prototypeBindings;
    mutable std::shared_ptr<const IdMap> prototypePlaces;
};

// The data-type code and value kind of a template property type.
int DataTypeOf(const std::string& type);
// A value converted to a property's declared type.
CORVValue ConvertToPropertyType(const PropertyDef& def, const CORVValue& value);
// A JSON value as an engine value (integers, floats, booleans, texts, arrays).
CORVValue JsonToValue(const Json& value);

// Reads a template. On malformed input returns null and describes the problem ("<source>: line
// L, column C: reason"): text that ReadJson refuses, a root that is no object or has no body, a
// value-state number that no int holds. Duplicate keys: the last value wins, at the place of the
// first.
std::unique_ptr<ControlTemplate> ParseTemplate(const std::string& typeName, const std::string& text,
                                               const std::string& source, std::string* error);

// Builds a control from its template: root layout, properties at their defaults, the area tree
// with its states and graphics, property references, the root's Disable and the value state;
// then calls each property's setFun with its value, in template order.
void BuildFromTemplate(Control* control, const ControlTemplate& tmpl);

// "#Name#": the property name, or empty when the text is no reference.
std::string ReferencedProperty(const Json& value);

}  // namespace orvengine
