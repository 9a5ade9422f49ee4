// Export: a copy of the project (the work page without the editor's tags, its scripts, the
// models its scene uses and the images) in a new folder "ExportFile" of the user's choosing. What
// a link leads to is never copied; every step that fails is counted and the first one told.
#include "ProjectExport.h"

#include <algorithm>

#include "PageActions.h"
#include "ProjectText.h"
#include "TarnbyDlg.h"
#include "weq/weq.h"
#include "win/Dialogs.h"
#include "win/File.h"
#include "win/Path.h"

namespace {

constexpr win::UINT kFolderBrowserFlags = win::BIF_NEWDIALOGSTYLE | win::BIF_EDITBOX;

constexpr char16_t kExportFolderNotMade[] = u"无法创建导出文件夹，未导出。";
constexpr char16_t kNoFileSystemFolder[] = u"所选的项目不是文件系统中的文件夹，未导出。";
constexpr char16_t kPageIsALink[] = u"工作页面是一个链接，导出不读取链接指向的文件。";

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

// Whether a copy's error is about its target: a full or write-protected disk is where the copy
// goes, not where it comes from.
bool IsTargetError(win::DWORD code) {
    return code == win::ERROR_DISK_FULL || code == win::ERROR_WRITE_PROTECT || code == win::ERROR_FILE_TOO_LARGE ||
           code == win::ERROR_NOT_ENOUGH_QUOTA;
}

}  // namespace

void ExportReport::Fail(const std::u16string& path, win::DWORD code) { Fail(FileError{path, SystemErrorText(code)}); }

void ExportReport::Fail(const FileError& error) {
    if (m_failures++ == 0) m_first = error;
}

void ExportReport::FailCopy(const std::u16string& source, const std::u16string& target, win::DWORD code) {
    Fail(IsTargetError(code) ? target : source, code);
}

void ExportReport::Add(const win::CopyFolderReport& copy, const std::u16string& source, const std::u16string& target) {
    if (copy.failures == 0) return;
    const std::u16string& failed = copy.firstFailure;
    const bool below = failed.starts_with(source) && (failed.size() == source.size() || failed[source.size()] == u'\\');
    FailCopy(failed, below ? target + failed.substr(source.size()) : target, copy.firstError);
    m_failures += static_cast<int>(copy.failures) - 1;
}

std::u16string ExportReport::Text() const {
    return u"导出未完成：有 " + Decimal(static_cast<unsigned>(m_failures)) + u" 项未能导出。\n第一个失败的是" +
           QuotedPath(m_first.path) + u"：\n" + m_first.reason;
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

// Copies the model folders that the page's scene uses. Names that lead anywhere else, also
// through a link, are skipped.
void CTarnbyDlg::ExportModelFolders(const std::u16string& exportModelFolder, ExportReport& report) {
    for (const std::u16string& folder : PageModelFolders(editorWindowId)) {
        if (!LeadsThroughNoLink(m_workFolder, u"model\\" + folder)) continue;
        CopyFolderInto(m_workFolder + u"\\model\\" + folder, exportModelFolder + u"\\" + folder, report);
    }
}
