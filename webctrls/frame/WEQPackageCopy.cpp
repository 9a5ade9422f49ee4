// The control-page package copy: the page folders of the browser types a browser window holds
// and the shared page scripts, from a package folder to a target folder. Paths are Windows or
// Linux paths ("/" and "\" both separate parts), mapped by the Windows stand-in's rule. Nothing
// is reported; what cannot be copied is skipped and the rest is still copied.
#include <filesystem>
#include <system_error>
#include <vector>

#include "frame/WEQWindow.h"
#include "win/Path.h"

namespace fs = std::filesystem;
using ORV::StrWrapper;

namespace {

// The shared scripts of the package, copied in this order after the type folders.
const char* const kSharedScripts[] = {"anime.min.js", "jquery.js", "echarts.js", "publicMethod.js", "WEQControlBase.js"};

fs::path LocalPath(const StrWrapper& path) { return fs::path(win::ToLinuxPath(path.ToStdWString())); }

// Linux marks hidden files and folders by a leading "." (there are no system files).
bool IsHidden(const fs::path& path) {
    const std::string name = path.filename().string();
    return !name.empty() && name[0] == '.';
}

void CopyOneFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
}

// Copies a folder with everything in it, empty subfolders included, overwriting files that are
// there, leaving out hidden files and folders (with what is in them). The source is listed
// before anything is copied, so a target inside the source does not copy into itself.
void CopyFolder(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (!fs::is_directory(from, error)) return;
    std::vector<fs::path> folders, files;
    fs::recursive_directory_iterator it(from, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path& entry = it->path();
        std::error_code kindError;
        const bool isFolder = it->is_directory(kindError);
        if (IsHidden(entry)) {
            if (isFolder) it.disable_recursion_pending();
            continue;
        }
        if (isFolder)
            folders.push_back(entry.lexically_relative(from));
        else if (it->is_regular_file(kindError))
            files.push_back(entry.lexically_relative(from));
    }
    fs::create_directories(to, error);
    for (const fs::path& folder : folders) fs::create_directories(to / folder, error);
    for (const fs::path& file : files) CopyOneFile(from / file, to / file);
}

}  // namespace

void CORVWEQWindow::CopyWEQCtrlDir(const StrWrapper& packageFolder, const StrWrapper& targetFolder) {
    // An empty folder name would mean the current folder: there is nothing to copy from or to.
    if (packageFolder.IsEmpty() || targetFolder.IsEmpty()) return;
    const fs::path package = LocalPath(packageFolder);
    const fs::path target = LocalPath(targetFolder);
    if (const std::vector<StrWrapper>* types = GetCtrlTypeList())
        for (const StrWrapper& type : *types) CopyFolder(package / type.ToStdString(), target / type.ToStdString());
    for (const char* script : kSharedScripts) {
        std::error_code error;
        if (fs::is_regular_file(package / script, error)) CopyOneFile(package / script, target / script);
    }
}
