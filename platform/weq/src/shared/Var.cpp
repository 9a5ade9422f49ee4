/*
 * Builds tagged values: each function starts from a default Var, sets its type and fills the one
 * member belonging to that tag. Strings and arrays are moved in, not copied again.
 */
#include "Var.h"

namespace weq {

Var Var::Bool(bool value) {
    Var v;
    v.type = WEQ_VALUE_BOOL;
    v.boolean = value;
    return v;
}

Var Var::Int(int32_t value) {
    Var v;
    v.type = WEQ_VALUE_INT;
    v.integer = value;
    return v;
}

Var Var::Double(double value) {
    Var v;
    v.type = WEQ_VALUE_DOUBLE;
    v.number = value;
    return v;
}

Var Var::String(std::u16string value) {
    Var v;
    v.type = WEQ_VALUE_STRING;
    v.text = std::move(value);
    return v;
}

Var Var::Array(std::vector<Var> items) {
    Var v;
    v.type = WEQ_VALUE_ARRAY;
    v.items = std::move(items);
    return v;
}

}  // namespace weq
