/*
 * Turns a plug-in entry into the real path of a file, or into a refusal text. The entry is first
 * judged as written, then looked up folder by folder; the first folder that holds something under
 * that name decides, and what is found there is judged again after its links are resolved.
 */
#include "PlugInEntry.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace orvengine {

namespace {

namespace fs = std::filesystem;

constexpr char kPlugInExtension[] = ".octrl";

// Whether path lies below folder; both are real paths (no links, no "." or "..").
bool LiesInside(const fs::path& path, const fs::path& folder) {
    // Compares whole path components, so "/a/bc" does not lie inside "/a/b"; the folder itself
    // does not count as inside either.
    const auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return inFolder == folder.end() && inPath != path.end();
}

// What is wrong with the entry as written, before any file is looked at; empty when nothing is.
std::string RefusalOfName(const fs::path& name) {
    if (name.empty()) return "names no file";
    if (name.has_root_path()) return "is an absolute path";
    if (name.extension() != kPlugInExtension) return "does not have the plug-in extension \".octrl\"";
    // "a/../b.octrl" normalizes to "b.octrl" and passes; "a/../../b.octrl" keeps a leading ".."
    // and is refused.
    const fs::path normal = name.lexically_normal();
    if (!normal.empty() && *normal.begin() == "..") return "climbs out of its folder with \"..\"";
    return {};
}

}  // namespace

std::string ResolvePlugInEntry(const std::string& entry, const std::vector<std::string>& folders,
                               std::string& refusal) {
    const fs::path name(entry);
    refusal = RefusalOfName(name);
    if (!refusal.empty()) return {};
    for (const std::string& folder : folders) {
        if (folder.empty()) continue;
        std::error_code error;
        const fs::path candidate = fs::path(folder) / name;
        // symlink_status does not follow the link, so a dangling link counts as found and is
        // refused by canonical below instead of falling through to the next folder.
        if (!fs::exists(fs::symlink_status(candidate, error))) {
            if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
                refusal = "cannot be looked up: " + error.message();
                return {};
            }
            continue;
        }
        const fs::path real = fs::canonical(candidate, error);
        // The folder is resolved too; otherwise one reached through a link would not be a prefix
        // of the real path.
        const fs::path realFolder = error ? fs::path() : fs::canonical(folder, error);
        if (error) {
            refusal = "cannot be looked up: " + error.message();
        } else if (!LiesInside(real, realFolder)) {
            refusal = "leads out of its folder (to " + real.string() + ")";
        } else if (real.extension() != kPlugInExtension) {
            refusal = "leads to a file without the plug-in extension (" + real.string() + ")";
        } else if (!fs::is_regular_file(real, error)) {
            refusal = "is not a file";
        } else {
            return real.string();
        }
        return {};
    }
    refusal = "is in neither the skin's folder nor the engine's folder";
    return {};
}

}  // namespace orvengine
