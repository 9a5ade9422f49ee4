// The control-page package copy: the page folders of the browser types a browser window holds
// and the shared page scripts, from a package folder to a target folder. Paths are Windows or
// Linux paths ("/" and "\" both separate parts). Each item is one entry of the package copied by
// the Windows layer's folder copy, whose one rule keeps the copy inside the package and the
// target: no link is followed on either side, hidden entries are left out, and a type that is
// not a plain name copies nothing. Nothing is reported; what cannot be copied is skipped and the
// rest is still copied.
#include <string>

#include "frame/WEQWindow.h"
#include "win/File.h"

using ORV::StrWrapper;

namespace {

// The shared scripts of the package, copied in this order after the type folders.
const char16_t* const kSharedScripts[] = {u"anime.min.js", u"jquery.js", u"echarts.js", u"publicMethod.js",
                                          u"WEQControlBase.js"};

}  // namespace

void CORVWEQWindow::CopyWEQCtrlDir(const StrWrapper& packageFolder, const StrWrapper& targetFolder) {
    // An empty folder name would mean the current folder: there is nothing to copy from or to.
    if (packageFolder.IsEmpty() || targetFolder.IsEmpty()) return;
    const std::u16string package = packageFolder.ToStdWString();
    const std::u16string target = targetFolder.ToStdWString();
    if (const std::vector<StrWrapper>* types = GetCtrlTypeList())
        for (const StrWrapper& type : *types)
            win::CopyFolderEntryW(package.c_str(), target.c_str(), type.ToStdWString().c_str());
    for (const char16_t* script : kSharedScripts) win::CopyFolderEntryW(package.c_str(), target.c_str(), script);
}
