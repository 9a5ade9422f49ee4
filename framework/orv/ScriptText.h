#pragma once
// Text written into page scripts. Every text that goes into a script as a string literal goes
// through the one escaper here, in either quote style, so that the page receives exactly the text
// and nothing of it runs; every number goes through the one formatter, which writes "." whatever
// the locale. The plug-ins' script calls and property replay and the application's page calls
// all use it.
#include <string>
#include <string_view>

namespace ORV {

// Appends text with every character that could end or break a string literal written as its
// escape sequence: backslash, both quote characters, carriage return, line feed, U+2028, U+2029
// (line terminators to the script engine) and NUL. Bytes that are not well-formed UTF-8 become
// U+FFFD, so the script stays UTF-8 (the library reads a script that is not UTF-8 in the code
// page, which would garble every other text of it).
void AppendScriptEscaped(std::string& out, std::string_view text);
std::string EscapeScriptText(std::string_view text);

// A string literal of text between two quote characters (' or ").
void AppendScriptLiteral(std::string& out, std::string_view text, char quote = '"');
std::string ScriptLiteral(std::string_view text, char quote = '"');

// A number in fixed-point notation with exactly decimals digits after "." (rounded as printf's
// "%.<decimals>f" rounds), whatever the C locale; NaN, infinity and minus infinity as NaN,
// Infinity and -Infinity. Any magnitude is written whole.
void AppendScriptFixed(std::string& out, double value, int decimals);
std::string FormatScriptFixed(double value, int decimals);

}  // namespace ORV
