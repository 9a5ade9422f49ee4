// A library that no host may load from a skin: it is no plug-in, and once loaded its constructor
// appends its own file name and a line end to the file that ORV_TEST_LOAD_MARKS names. A test
// reads that file to tell which copies of it had their code run.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor)) void MarkTheLoad() {
    const char* marks = std::getenv("ORV_TEST_LOAD_MARKS");
    Dl_info self{};
    if (!marks || !dladdr(reinterpret_cast<void*>(&MarkTheLoad), &self) || !self.dli_fname) return;
    if (std::FILE* file = std::fopen(marks, "a")) {
        std::fprintf(file, "%s\n", self.dli_fname);
        std::fclose(file);
    }
}

}  // namespace
