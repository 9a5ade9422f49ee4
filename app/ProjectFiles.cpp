// Open, new and export of the editor's project: the page of the work folder with its scripts,
// models and images.
#include "ProjectFiles.h"

#include <algorithm>
#include <vector>

#include "Files.h"
#include "PageActions.h"
#include "TarnbyDlg.h"
#include "weq/weq.h"
#include "win/Dialogs.h"
#include "win/File.h"
#include "win/Path.h"

namespace {

constexpr win::DWORD kReadOnlyHidden = win::OFN_READONLY | win::OFN_HIDEREADONLY;
constexpr win::UINT kFolderBrowserFlags = win::BIF_NEWDIALOGSTYLE | win::BIF_EDITBOX;

// Inserts the tag with its carriage return before the first components.js tag, when it is missing.
bool InsertMissingTag(std::string& page, const std::string& tag) {
    if (page.find(tag) != std::string::npos) return true;
    const size_t place = page.find(kComponentsJsTag);
    if (place == std::string::npos) return false;
    page.insert(place, TagWithCarriageReturn(tag));
    return true;
}

void RemoveTag(std::string& page, const std::string& tag) {
    const size_t at = page.find(tag);
    if (at == std::string::npos) return;
    const size_t end = at + tag.size();
    page.erase(at, end < page.size() && page[end] == '\r' ? tag.size() + 1 : tag.size());
}

// Whether base\relative leads through no symbolic link (no reparse point) at any of relative's
// names: the export copies nothing that a link leads to, inside the work folder or outside it.
bool LeadsThroughNoLink(const std::u16string& base, const std::u16string& relative) {
    std::u16string path = base;
    for (size_t start = 0; start <= relative.size();) {
        const size_t end = std::min(relative.find(u'\\', start), relative.size());
        path += u'\\' + relative.substr(start, end - start);
        const win::DWORD attributes = win::GetFileAttributesW(path.c_str());
        const bool exists = attributes != win::INVALID_FILE_ATTRIBUTES;
        if (exists && (attributes & win::FILE_ATTRIBUTE_REPARSE_POINT)) return false;
        start = end + 1;
    }
    return true;
}

std::u16string WithoutTrailingSeparators(std::u16string path) {
    while (!path.empty() && (path.back() == u'\\' || path.back() == u'/')) path.pop_back();
    return path;
}

}  // namespace

std::string TagWithCarriageReturn(const std::string& tag) { return tag + '\r'; }

bool InsertEditorTags(std::string& page, const std::string& inspectorTag, const std::string& modelPathTag) {
    std::string result = page;
    if (!InsertMissingTag(result, inspectorTag) || !InsertMissingTag(result, modelPathTag)) return false;
    page = std::move(result);
    return true;
}

void RemoveEditorTags(std::string& page, const std::string& inspectorTag, const std::string& modelPathTag) {
    RemoveTag(page, inspectorTag);
    RemoveTag(page, modelPathTag);
}

std::u16string ModelSubfolder(const std::u16string& name) {
    if (name.empty() || name.front() == u'\\' || name.front() == u'/' || name.find(u':') != std::u16string::npos)
        return {};
    std::vector<std::u16string> parts;
    std::u16string part;
    auto takePart = [&]() -> bool {
        if (part == u"..") {
            if (parts.empty()) return false;  // above "model"
            parts.pop_back();
        } else if (!part.empty() && part != u".") {
            parts.push_back(part);
        }
        part.clear();
        return true;
    };
    for (char16_t c : name) {
        if (c != u'\\' && c != u'/') {
            part += c;
        } else if (!takePart()) {
            return {};
        }
    }
    if (!takePart()) return {};
    std::u16string folder;
    for (const std::u16string& p : parts) folder += (folder.empty() ? u"" : u"\\") + p;
    return folder;
}

namespace {

// Whether a copy's error is about its target: a full or write-protected disk is where the copy
// goes, not where it comes from.
bool IsTargetError(win::DWORD code) {
    return code == win::ERROR_DISK_FULL || code == win::ERROR_WRITE_PROTECT || code == win::ERROR_FILE_TOO_LARGE ||
           code == win::ERROR_NOT_ENOUGH_QUOTA;
}

// A file named in a box: as the desktop names it, in quotation marks.
std::u16string Quoted(const std::u16string& path) { return u"“" + win::DesktopPath(path) + u"”"; }

}  // namespace

// What an export could not copy or write: how many steps failed and the first of them.
class ExportReport {
public:
    void Fail(const std::u16string& path, win::DWORD code) { Fail(FileError{path, SystemErrorText(code)}); }
    void Fail(const FileError& error) {
        if (m_failures++ == 0) m_first = error;
    }
    // A copy of source to target that failed: the side that the error is about.
    void FailCopy(const std::u16string& source, const std::u16string& target, win::DWORD code) {
        Fail(IsTargetError(code) ? target : source, code);
    }
    // A folder copy of source into target: its first failure, named on the side it is about (the
    // report names the source's entry; the target's is the same name below target).
    void Add(const win::CopyFolderReport& copy, const std::u16string& source, const std::u16string& target) {
        if (copy.failures == 0) return;
        const std::u16string& failed = copy.firstFailure;
        const bool below = failed.starts_with(source) && (failed.size() == source.size() || failed[source.size()] == u'\\');
        FailCopy(failed, below ? target + failed.substr(source.size()) : target, copy.firstError);
        m_failures += static_cast<int>(copy.failures) - 1;
    }
    bool Complete() const { return m_failures == 0; }
    std::u16string Text() const {
        return u"导出未完成：有 " + Decimal(static_cast<unsigned>(m_failures)) + u" 项未能导出。\n第一个失败的是" +
               Quoted(m_first.path) + u"：\n" + m_first.reason;
    }

private:
    int m_failures = 0;
    FileError m_first;
};

namespace {

// "What failed" with the file and the system's reason, for a message box.
std::u16string FailureText(const std::u16string& what, const FileError& error) {
    return what + u"\n" + Quoted(error.path) + u"：\n" + error.reason;
}

constexpr char16_t kPageNotRead[] = u"无法读取所选的页面，工作页面未改变。";
constexpr char16_t kTemplateNotRead[] = u"无法读取新建工程的模板，工作页面未改变。";
constexpr char16_t kPageNotWritten[] = u"无法保存工作页面，工作页面未改变。";
constexpr char16_t kExportFolderNotMade[] = u"无法创建导出文件夹，未导出。";
constexpr char16_t kNoFileSystemFolder[] = u"所选的项目不是文件系统中的文件夹，未导出。";
constexpr char16_t kPageIsALink[] = u"工作页面是一个链接，导出不读取链接指向的文件。";

}  // namespace

// Writes the page over the work page and reloads it; a page that cannot be written leaves the
// work page as it was, says why and reloads nothing.
void CTarnbyDlg::ReplaceWorkPage(const std::string& page) {
    FileError error;
    if (!WriteWholeFile(m_pagePath, page, error)) {
        MessageBox(FailureText(kPageNotWritten, error).c_str(), nullptr, win::MB_OK | win::MB_ICONERROR);
        return;
    }
    Refresh(editorWindowId);
}

// ---- open ----

void CTarnbyDlg::OnOpenClicked(void* context, int code, const ORV::CCtrlBase&) {
    if (code == ORV::MOUSE_CLICK) static_cast<CTarnbyDlg*>(context)->OpenPage();
}

void CTarnbyDlg::OpenPage() {
    win::CFileDialog dialog(win::TRUE, u"", u"", kReadOnlyHidden, u"(*.html)|*.html||");
    if (dialog.DoModal() != win::IDOK) return;
    m_openedPagePath = dialog.GetPathName();
    std::string page;
    FileError error;
    if (!ReadWholeFile(m_openedPagePath, page, error)) {
        MessageBox(FailureText(kPageNotRead, error).c_str(), nullptr, win::MB_OK | win::MB_ICONERROR);
        return;
    }
    if (!InsertEditorTags(page, m_inspectorTag, m_modelPathTag)) {
        // Without the components.js tag the editor's scripts have no place in the page: the work
        // page stays as it is.
        MessageBox(u"页面缺少 components.js 脚本，未打开！", nullptr, win::MB_OK);
        return;
    }
    ReplaceWorkPage(page);
}

// ---- new ----

void CTarnbyDlg::OnNewClicked(void* context, int code, const ORV::CCtrlBase&) {
    if (code == ORV::MOUSE_CLICK) static_cast<CTarnbyDlg*>(context)->NewProject();
}

void CTarnbyDlg::NewProject() {
    if (MessageBox(u"是否新建", nullptr, win::MB_YESNO) != win::IDYES) return;
    std::string page;
    FileError error;
    if (!ReadWholeFile(m_workFolder + u"\\js\\index.orv3d", page, error)) {
        MessageBox(FailureText(kTemplateNotRead, error).c_str(), nullptr, win::MB_OK | win::MB_ICONERROR);
        return;
    }
    ReplaceWorkPage(page);
}

// ---- export ----

void CTarnbyDlg::OnExportClicked(void* context, int code, const ORV::CCtrlBase&) {
    if (code == ORV::MOUSE_CLICK) static_cast<CTarnbyDlg*>(context)->ExportProject();
}

void CTarnbyDlg::ExportProject() {
    win::BROWSEINFOW browse{};
    browse.lpszTitle = u"请选择文件夹";
    browse.ulFlags = kFolderBrowserFlags;
    win::PIDLIST_ABSOLUTE item = win::SHBrowseForFolderW(&browse);
    if (!item) return;
    char16_t chosen[win::MAX_PATH] = {};
    const bool hasPath = win::SHGetPathFromIDListW(item, chosen);
    win::CoTaskMemFree(item);
    // An item without a file-system path gives nowhere to export to (an empty path would put
    // the export at the root of the drive).
    if (!hasPath || !chosen[0]) {
        MessageBox(kNoFileSystemFolder, nullptr, win::MB_OK | win::MB_ICONERROR);
        return;
    }

    const std::u16string exportFolder = WithoutTrailingSeparators(chosen) + u"\\ExportFile";
    if (win::PathIsDirectoryW(exportFolder.c_str())) {
        MessageBox(u"文件已存在!", nullptr, win::MB_OK);
        return;
    }
    if (!win::CreateDirectoryW(exportFolder.c_str(), nullptr)) {
        const FileError error{exportFolder, SystemErrorText(win::GetLastError())};
        MessageBox(FailureText(kExportFolderNotMade, error).c_str(), nullptr, win::MB_OK | win::MB_ICONERROR);
        return;
    }

    ExportReport report;
    auto createFolder = [&report](const std::u16string& folder) {
        if (win::CreateDirectoryW(folder.c_str(), nullptr)) return true;
        report.Fail(folder, win::GetLastError());
        return false;
    };
    const std::u16string scripts = exportFolder + u"\\js";
    if (createFolder(scripts)) {
        for (const char16_t* file : {u"components.js", u"orv3d_master.min.js"}) {
            const std::u16string name = std::u16string(u"js\\") + file;
            const std::u16string source = m_workFolder + u"\\" + name, target = scripts + u"\\" + file;
            if (LeadsThroughNoLink(m_workFolder, name) && !win::CopyFileW(source.c_str(), target.c_str(), win::FALSE))
                report.FailCopy(source, target, win::GetLastError());
        }
    }
    const std::u16string models = exportFolder + u"\\model";
    if (createFolder(models)) ExportModelFolders(models, report);
    const std::u16string images = exportFolder + u"\\images";
    if (createFolder(images) && LeadsThroughNoLink(m_workFolder, u"images"))
        CopyFolderInto(m_workFolder + u"\\images", images, report);

    // The page too is read only where no link leads: a link would put the file it names, inside
    // the work folder or outside it, into the export.
    std::string page;
    FileError error;
    if (!LeadsThroughNoLink(m_workFolder, u"index.html")) {
        report.Fail(FileError{m_pagePath, kPageIsALink});
    } else if (!ReadWholeFile(m_pagePath, page, error)) {
        report.Fail(error);
    } else {
        RemoveEditorTags(page, m_inspectorTag, m_modelPathTag);
        if (!WriteWholeFile(exportFolder + u"\\index.html", page, error)) report.Fail(error);
    }
    if (report.Complete())
        MessageBox(u"导出成功!", nullptr, win::MB_OK);
    else
        MessageBox(report.Text().c_str(), nullptr, win::MB_OK | win::MB_ICONWARNING);
}

void CTarnbyDlg::CopyFolderInto(const std::u16string& source, const std::u16string& target, ExportReport& report) {
    win::CopyFolderReport copy;
    if (win::CopyFolderW(source.c_str(), target.c_str(), &copy)) return;
    if (copy.failures > 0)
        report.Add(copy, source, target);
    else
        report.Fail(source, win::GetLastError());  // no folder to copy
}

std::vector<std::u16string> PageModelFolders(int windowId) {
    std::vector<std::u16string> found;
    CWEQValue result(WEQ_Value_CreateNull());
    ExecuteJavaScript(windowId, "modelsPath()", true, result.Address());
    const WEQArray names = WEQ_Value_GetArray(result.Get());
    if (!names) return found;  // no array: nothing is named
    const CWEQArray folders(WEQ_Array_CreateArrayByAnother(names));
    const int count = WEQ_Array_GetLength(folders.Get());
    for (int i = 0; i < count; ++i) {
        std::u16string name;
        {
            const CWEQValue element(WEQ_Value_CreateValue(WEQ_Array_GetValue(folders.Get(), i)));
            if (const char16_t* text = WEQ_Value_GetWString(element.Get())) name = text;
        }
        std::u16string folder = ModelSubfolder(name);
        if (!folder.empty()) found.push_back(std::move(folder));
    }
    return found;
}

// Copies the model folders that the page's scene uses. Names that lead anywhere else, also
// through a link, are skipped.
void CTarnbyDlg::ExportModelFolders(const std::u16string& exportModelFolder, ExportReport& report) {
    for (const std::u16string& folder : PageModelFolders(editorWindowId)) {
        if (!LeadsThroughNoLink(m_workFolder, u"model\\" + folder)) continue;
        CopyFolderInto(m_workFolder + u"\\model\\" + folder, exportModelFolder + u"\\" + folder, report);
    }
}
