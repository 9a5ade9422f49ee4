// Open and new: the work page replaced by a page the user chooses, with the editor's tags put in,
// or by the blank template. A page that cannot be read or written leaves the work page as it was.
#include "TarnbyDlg.h"

#include "Files.h"
#include "PageActions.h"
#include "ProjectText.h"
#include "weq/weq.h"
#include "win/Dialogs.h"

namespace {

constexpr win::DWORD kReadOnlyHidden = win::OFN_READONLY | win::OFN_HIDEREADONLY;

constexpr char16_t kPageNotRead[] = u"无法读取所选的页面，工作页面未改变。";
constexpr char16_t kTemplateNotRead[] = u"无法读取新建工程的模板，工作页面未改变。";
constexpr char16_t kPageNotWritten[] = u"无法保存工作页面，工作页面未改变。";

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
