#pragma once
// Text written into page scripts. Every text that goes into a script as a string literal goes
// through the one escaper here, in either quote style, so that the page receives exactly the text
// and nothing of it runs; every number goes through the one formatter, which writes "." whatever
// the locale. The plug-ins' script calls and property replay and the application's page calls
// all use it.
#include <string>
#include <string_view>

namespace ORV {

// The characters an escaped text is written in. Utf8 keeps every other character as its UTF-8
// bytes. Ascii writes every character from U+0080 up as a \uXXXX escape (a character beyond
// U+FFFF as its surrogate pair), so the script is plain ASCII and reads the same whether it is
// taken as UTF-8 or in a code page.
enum class ScriptCharset { Utf8, Ascii };

// Appends text with every character that could end or break a string literal written as its
// escape sequence: backslash, both quote characters, carriage return, line feed, U+2028, U+2029
// (line terminators to the script engine) and NUL. Bytes that are not well-formed UTF-8 become
// U+FFFD, so the script stays well-formed UTF-8, the one encoding the browser library reads
// scripts in.
void AppendScriptEscaped(std::string& out, std::string_view text, ScriptCharset charset = ScriptCharset::Utf8);
std::string EscapeScriptText(std::string_view text, ScriptCharset charset = ScriptCharset::Utf8);

// A string literal of text between two quote characters (' or ").
void AppendScriptLiteral(std::string& out, std::string_view text, char quote = '"',
                         ScriptCharset charset = ScriptCharset::Utf8);
std::string ScriptLiteral(std::string_view text, char quote = '"', ScriptCharset charset = ScriptCharset::Utf8);

// A number in fixed-point notation with exactly decimals digits after "." (rounded as printf's
// "%.<decimals>f" rounds), whatever the C locale; NaN, infinity and minus infinity as NaN,
// Infinity and -Infinity. Any magnitude is written whole.
void AppendScriptFixed(std::string& out, double value, int decimals);
std::string FormatScriptFixed(double value, int decimals);

}  // namespace ORV
