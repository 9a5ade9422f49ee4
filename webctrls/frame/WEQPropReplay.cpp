// Property replay: the script that brings a browser-drawn control's page object to the
// control's property values when the control is added to a page. One line per property whose
// value differs from its template default, calling the property's setter on the element's page
// object. Every text goes through the script-text escaper; numbers are written with ".".
#include <algorithm>
#include <string>

#include "frame/WEQWindow.h"
#include "orv/Components.h"
#include "orv/ScriptText.h"

using ORV::StrWrapper;

namespace {

const char kLineIndent[] = "    ";
const char kArrayVariable[] = "arr";
const char kImageFolderMarker[] = "images/";
constexpr int kFloatDecimals = 6;  // as "%f" writes

enum DataType {
    kBool = 1,
    kText = 2,
    kInt = 3,
    kInt64 = 4,
    kUInt64 = 5,
    kFloat = 6,
    kDouble = 7,
    kStyledText = 8,
    kArray = 10,
    kImagePath = 14,
};

bool IsText(int type) { return type == kText || type == kStyledText || type == kImagePath; }
bool IsNumber(int type) { return type >= kInt && type <= kDouble; }

std::string TextOf(const CORVValue& value) {
    const StrWrapper text = value.AsString();
    return std::string(text.GetText(), text.GetLength());
}

std::string Slashed(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

// A text as the page receives it. Without the descendants (a control being created), a text
// that names a picture under "images/" (backslashes read as "/") becomes a path under the image
// folder: cut before its first ";" (the rest of a packed picture text), put after the image
// folder and "/", and every backslash of the joined path, the folder's too, becomes "/".
std::string ReplayedText(const std::string& text, bool withChildren) {
    if (withChildren) return text;
    std::string path = Slashed(text);
    if (path.find(kImageFolderMarker) == std::string::npos) return text;
    path.erase(std::min(path.find(';'), path.size()));
    return Slashed(CORVWEQWindow::GetImageDir().ToStdString() + "/" + path);
}

// One element of an array or collection: a type-3 number in decimal, other numbers and booleans
// in their text form, anything else as a literal.
void AppendElement(std::string& out, const CORVValue& element) {
    const int type = element.GetDataType();
    if (type == kInt)
        out += std::to_string(element.AsInt());
    else if (IsNumber(type) || type == kBool)
        out += TextOf(element);
    else
        ORV::AppendScriptLiteral(out, TextOf(element), '\'');
}

void AppendArrayLine(std::string& script, const std::string& call, const CORVValue& value) {
    const ORV::ORVArray* items = value.AsArray();
    if (!items || items->empty()) {
        script += call + "(";
        ORV::AppendScriptLiteral(script, TextOf(value), '\'');
        script += ");\n";
    } else if (items->IsCollection()) {
        script += call + "(";
        for (int i = 0; i < items->GetCount(); ++i) {
            if (i) script += ',';
            AppendElement(script, (*items)[i]);
        }
        script += ");\n";
    } else {
        script += std::string(kLineIndent) + "var " + kArrayVariable + " = [];\n";
        for (int i = 0; i < items->GetCount(); ++i) {
            script += std::string(kLineIndent) + kArrayVariable + ".push(";
            AppendElement(script, (*items)[i]);
            script += ");\n";
        }
        script += call + "(" + kArrayVariable + ");\n";
    }
}

// The line of one property, by its template type; nothing for a type that is not replayed.
void AppendPropertyLine(std::string& script, const std::string& element, const std::string& setter, int type,
                        const CORVValue& value, bool withChildren) {
    const std::string call = kLineIndent + element + "." + setter;
    if (type == kBool) {
        script += call + (value.AsBool() ? "(true);\n" : "(false);\n");
    } else if (type == kInt || type == kInt64 || type == kUInt64) {
        script += call + "(" + std::to_string(value.AsInt()) + ");\n";
    } else if (type == kFloat || type == kDouble) {
        script += call + "(" + ORV::FormatScriptFixed(value.AsDouble(), kFloatDecimals) + ");\n";
    } else if (IsText(type)) {
        script += call + "(";
        ORV::AppendScriptLiteral(script, ReplayedText(TextOf(value), withChildren), '\'');
        script += ");\n";
    } else if (type == kArray) {
        AppendArrayLine(script, call, value);
    }
}

bool DiffersFromDefault(const CORVValueEx& value) {
    const CPropsReference* reference = value.GetPropsRef();
    const CORVValue* templateDefault = reference ? reference->GetTemplateVar() : nullptr;
    return templateDefault && value != *templateDefault;
}

}  // namespace

StrWrapper CORVWEQWindow::GetWEQCtrlPropStr(ORV::ORVJSObject* handle, bool withChildren) {
    if (!handle) return StrWrapper("");
    std::string script;
    const std::string element = GetWEQCtrlName(handle).ToStdString();
    ORV::CCtrlBase control(*handle);
    if (!element.empty()) {
        for (const CORVValueEx* value : control.GetAllProps()) {
            if (!value || !DiffersFromDefault(*value)) continue;
            const CDesignerPropField field(value->GetDesignPropField());
            const std::string setter = field.GetSetFun().ToStdString();
            if (setter.empty()) continue;  // nothing in the page applies it
            AppendPropertyLine(script, element, setter, field.GetDataType(), *value, withChildren);
        }
    }
    if (withChildren) {
        for (int i = 0; i < control.GetChildCount(); ++i) {
            ORV::CCtrlBase child = control.GetChildByIndex(i);
            if (!child.IsCancelSave()) script += GetWEQCtrlPropStr(child.GetJSObjectPtr(), true).ToStdString();
        }
    }
    return StrWrapper(script);
}
