#pragma once
// The script texts of browser-drawn controls: one method call on the control's object in its
// page, the visibility script, and the number form of double arguments. Pure text; running it is
// the control base's business (WEQControlBase.h).
//
// A method call is the method's name, its arguments in parentheses separated by commas without
// blanks, and a semicolon: SetText("ab"); An array argument is a page variable that the prefix
// declares in front of the call: var arrData = [];arrData.push("1");SetData(arrData);
#include <string>
#include <string_view>

#include "orv/Value.h"

namespace ORV {

class WEQScriptCall {
public:
    explicit WEQScriptCall(std::string_view method);

    // The arguments, in parameter order.
    void AddText(std::string_view text);          // a string literal of exactly the text
    void AddInt(int value);                       // decimal
    void AddBool(bool value);                     // 1 or 0
    void AddDouble(double value);                 // FormatDouble
    // A string literal of the image folder, "/" and the path ("/" and the path without a folder).
    void AddImagePath(std::string_view imageFolder, std::string_view path);
    // The variable's name; the prefix declares it empty and pushes each element's text form as
    // a string literal, in element order (an empty array gets the declaration alone).
    void AddArray(std::string_view variable, const ORVArray& items);
    // Closes the argument list: after it, Call() is the whole call text.
    void Finish();

    const std::string& Call() const { return m_call; }
    const std::string& Prefix() const { return m_prefix; }

private:
    void Separate();

    std::string m_call;
    std::string m_prefix;
    bool m_firstArgument = true;
};

// A double as an argument: fixed-point with two decimals, rounded as "%.2f" rounds, with "."
// whatever the locale (0.004 gives 0.00, -1.5 gives -1.50); NaN, Infinity, -Infinity.
std::string FormatDouble(double value);

// The script run for one method call: the prefix, the element name, "." and the call.
std::string ControlScript(std::string_view prefix, std::string_view element, std::string_view call);

// The script that shows or hides an element: $('#name').css({"display":"block",});
std::string VisibilityScript(std::string_view element, bool visible);

}  // namespace ORV
