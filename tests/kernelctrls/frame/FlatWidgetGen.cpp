// Writes the flat functions of the flat-convention test classes (FlatWidget.h) as kernelctrls/
// flatgen writes the controls': FlatWidgetGen <folder> writes FlatWidgetFlat.cpp,
// PlainWidgetFlat.cpp and FlatWidgetFlat.h, their declarations with that of the body written by
// hand.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "FlatWidget.h"
#include "flatgen/FlatWriter.h"

FLATGEN_OBJECT(flattest::FlatWidget)
FLATGEN_OBJECT(flattest::PlainWidget)

namespace {

using namespace flatgen;

const char* const kComment = "// Written by FlatWidgetGen from FlatWidget.h.\n";

bool Write(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file) std::cerr << "FlatWidgetGen: cannot write " << path << "\n";
    return static_cast<bool>(file);
}

// The functions' declarations, and the body's.
std::string Header(const std::vector<Family>& controls) {
    std::string text = std::string("#pragma once\n") + kComment + "#include \"FlatWidget.h\"\n#include \"OrvelleKernelCtrls.h\"\n\n";
    text += BodyDeclarations(controls) + "\nextern \"C\" {\n";
    for (const Family& control : controls) {
        text += "ORVKC_API " + control.objectType + " " + control.prefix + "_New(ORVEngineHandle* handle);\n";
        text += "ORVKC_API void " + control.prefix + "_Delete(void* " + control.object + ");\n";
        for (const Function& function : control.functions) text += Declaration(control, function);
    }
    return text + "}\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: FlatWidgetGen <folder>\n";
        return 2;
    }
    const std::string folder = argv[1];
    const std::vector<Family> controls = {
        FamilyOf<flattest::FlatWidget>("FlatWidget", "widget", FLATGEN_FUNCTIONS(FLATTEST_WIDGET_METHODS)),
        FamilyOf<flattest::PlainWidget>("PlainWidget", "widget", {})};
    bool written = Write(folder + "/FlatWidgetFlat.h", Header(controls));
    for (const Family& control : controls)
        written = Write(folder + "/" + control.prefix + "Flat.cpp",
                        Source(kComment, "FlatWidget.h", "FlatWidgetFlat.h", {control})) && written;
    return written ? 0 : 1;
}
