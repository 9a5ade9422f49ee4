// The page-function buttons, the browser-ready message and the browser callbacks.
#include "PageActions.h"

#include <cstdio>

#include "TarnbyDlg.h"
#include "orv/ScriptText.h"
#include "orv/TextConversion.h"
#include "weq/weq.h"
#include "win/App.h"
#include "win/Dialogs.h"

int editorWindowId = 0;
win::COLORREF lastModelColor = 0;

namespace {

constexpr int kColorEvent = 1;
constexpr int kModelFileEvent = 2;

// Both callbacks return this 0 on every path, also after a cancelled dialog: the choice itself
// reaches the page through a script call.
CWEQValue Answer() { return CWEQValue(WEQ_Value_CreateInt(0)); }

}  // namespace

void RunPageScript(const std::string& script) {
    // ExecuteJavaScript takes a place for a result even when, as here with false, it does not wait
    // for one; PageModelFolders passes true because it reads its result.
    CWEQValue ignored(WEQ_Value_CreateNull());
    ExecuteJavaScript(editorWindowId, script.c_str(), false, ignored.Address());
}

std::string ModelColorText(win::COLORREF color) {
    // Exactly "#", six hex digits and the ending zero. Red is the lowest byte, so 0x000080FF gives
    // "#ff8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", win::GetRValue(color), win::GetGValue(color),
                  win::GetBValue(color));
    return text;
}

std::u16string ModelPathOf(const std::u16string& chosenFile) {
    std::u16string path;
    for (char16_t c : chosenFile) {
        if (c == u'\\')
            path += u"//";
        else
            path += c;
    }
    // Looked for in the wide text: in the code page the bytes of "model" could also be the
    // second bytes of double-byte characters.
    const size_t model = path.find(u"model");
    return model == std::u16string::npos ? std::u16string() : path.substr(model);
}

std::string SetModelPathScript(const std::u16string& modelPath) {
    // In ASCII: the script reads the same whatever encoding it is taken in.
    return "SetModelPath(" + ORV::ScriptLiteral(ORV::Utf16ToUtf8(modelPath), '"', ORV::ScriptCharset::Ascii) + ")";
}

// ---- buttons ----

void CTarnbyDlg::OnSaveClicked(void*, int code, const ORV::CCtrlBase&) {
    // Other notification codes are ignored. The context pointer is not needed, unlike in
    // OnExportClicked, as the script finds its page through editorWindowId.
    if (code == ORV::MOUSE_CLICK) RunPageScript("btnSave()");
}

void CTarnbyDlg::OnEntityNewClicked(void*, int code, const ORV::CCtrlBase&) {
    if (code == ORV::MOUSE_CLICK) RunPageScript("addEntity()");
}

void CTarnbyDlg::OnPlayClicked(void*, int code, const ORV::CCtrlBase&) {
    if (code == ORV::MOUSE_CLICK) RunPageScript("animatePase()");
}

void CTarnbyDlg::OnGltfClicked(void*, int code, const ORV::CCtrlBase&) {
    if (code == ORV::MOUSE_CLICK) RunPageScript("exportGltf()");
}

// ---- the page's callbacks ----

win::LRESULT CTarnbyDlg::OnBrowserReady(win::WPARAM, win::LPARAM) {
    // The numbers tie each callback to the page's request for it, so a number changed here must
    // change in the page as well.
    m_editorWindow.SetWEQCtrlCustomEvent(kColorEvent, &OnPickModelColor);
    m_editorWindow.SetWEQCtrlCustomEvent(kModelFileEvent, &OnPickGltfModel);
    return 0;
}

CWEQValue OnPickModelColor(const CWEQArray&) {
    // CC_RGBINIT makes the dialog start on lastModelColor; without it the colour passed in would
    // be ignored.
    win::CColorDialog dialog(lastModelColor, win::CC_RGBINIT | win::CC_FULLOPEN);
    if (dialog.DoModal() == win::IDOK) {
        // Kept only after OK, so a cancelled dialog changes neither the next starting colour nor
        // the page.
        lastModelColor = dialog.GetColor();
        RunPageScript("SetModelColor(\"" + ModelColorText(lastModelColor) + "\")");
    }
    return Answer();
}

CWEQValue OnPickGltfModel(const CWEQArray&) {
    win::CFileDialog dialog(win::TRUE, nullptr, nullptr, win::OFN_HIDEREADONLY,
                            u"gltf Files (*.gltf)|*.gltf|All Files (*.*)|*.*||");
    if (dialog.DoModal() != win::IDOK) return Answer();
    const std::u16string modelPath = ModelPathOf(dialog.GetPathName());
    // A file whose path has no "model" cannot be named to the page: the user is told and
    // SetModelPath is not called.
    if (modelPath.empty()) {
        win::AfxMessageBox(u"请选择model文件夹下的模型！", win::MB_OK);
        return Answer();
    }
    RunPageScript(SetModelPathScript(modelPath));
    return Answer();
}
