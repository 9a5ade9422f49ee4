// A small program holding the engine (linked with its objects) that reports what its fonts came
// to: the alias file it loaded, then the family that draws Latin and Chinese text asked for in
// "微软雅黑", one a line. FontAliasTest starts it in the ways a program can be started.
#include <cstdio>

#include "Text.h"

int main() {
    std::printf("%s\n", orvengine::FontAliasFile().c_str());
    std::printf("%s\n", orvengine::ResolvedFamily("微软雅黑", "Label").c_str());
    std::printf("%s\n", orvengine::ResolvedFamily("微软雅黑", "中文").c_str());
    return 0;
}
