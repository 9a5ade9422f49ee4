#pragma once
// The main window: a borderless dialog whose whole user interface is the skin form "Tarnby_UI",
// built by the engine inside it. It binds the form's buttons, check box and browser window
// control, starts the editor's watcher, loads the editor page and shows itself maximised.
// Its handlers are in TarnbyDlg.cpp (window), Watcher.cpp (watcher, code editor),
// PageActions.cpp (page functions, browser callbacks), WorkPage.cpp (open, new) and
// ProjectExport.cpp (export).
#include <string>

#include "basic/Button.h"
#include "basic/Checkbox.h"
#include "frame/WEQWindow.h"
#include "orv/CtrlPlugIn.h"
#include "win/App.h"
#include "win/Shell.h"

class ExportReport;

// Sent from outside the system when the editor page is ready for its callbacks.
constexpr win::UINT WM_BROWSER_READY = win::WM_USER + 2019;

class CTarnbyDlg : public win::CDialogEx {
public:
    static constexpr win::UINT IDD = 102;

    CTarnbyDlg();
    ~CTarnbyDlg() override;

    win::BOOL PreTranslateMessage(win::MSG* msg) override;

protected:
    int OnCreate(win::LPCREATESTRUCT create) override;
    win::BOOL OnInitDialog() override;
    void OnSysCommand(win::UINT id, win::LPARAM lParam) override;
    void OnPaint() override;
    win::HCURSOR OnQueryDragIcon() override;
    void OnSize(win::UINT type, int cx, int cy) override;

private:
    // The fuzz target of open and export (fuzz/ProjectFoldersFuzz.cpp) runs their steps on a
    // dialog without a window, in folders of its own.
    friend struct ProjectFoldersRun;

    using Handler = void (*)(void* context, int code, const ORV::CCtrlBase& sender);

    // OnCreate's steps.
    void BindControls(ORV::CORVWindow& form);
    bool ReadFolders();
    bool HoldWorkFolder();
    void LoadEditorPage(ORV::CORVWindow& form);

    win::LRESULT OnBrowserReady(win::WPARAM wParam, win::LPARAM lParam);

    // Control handlers: context is the dialog; each acts on one event code only.
    static void OnCloseClicked(void* context, int code, const ORV::CCtrlBase& sender);
    static void OnMaximizeToggled(void* context, int code, const ORV::CCtrlBase& sender);
    static void OnMinimizeClicked(void* context, int code, const ORV::CCtrlBase& sender);
    static void OnExportClicked(void* context, int code, const ORV::CCtrlBase& sender);
    static void OnEditCodeClicked(void* context, int code, const ORV::CCtrlBase& sender);
    static void OnOpenClicked(void* context, int code, const ORV::CCtrlBase& sender);
    static void OnNewClicked(void* context, int code, const ORV::CCtrlBase& sender);
    static void OnSaveClicked(void* context, int code, const ORV::CCtrlBase& sender);
    static void OnEntityNewClicked(void* context, int code, const ORV::CCtrlBase& sender);
    static void OnPlayClicked(void* context, int code, const ORV::CCtrlBase& sender);
    static void OnGltfClicked(void* context, int code, const ORV::CCtrlBase& sender);

    // The work of open and new (WorkPage.cpp).
    void OpenPage();
    void NewProject();
    void ReplaceWorkPage(const std::string& page);
    // The work of export (ProjectExport.cpp).
    void ExportProject();
    void ExportModelFolders(const std::u16string& exportModelFolder, ExportReport& report);
    void CopyFolderInto(const std::u16string& source, const std::u16string& target, ExportReport& report);

    // The form's controls, bound once in OnCreate.
    CORVButton m_closeButton;      // "ORVButton_8"
    CORVButton m_minimizeButton;   // "ORVButton_6"
    CORVButton m_exportButton;     // "ORVButton_0ut"
    CORVCheckbox m_maximizeBox;    // "ORVCheckbox_1"
    CORVButton m_editCodeButton;   // "ORVButton_Vscode"
    CORVButton m_openButton;       // "ORVButton_Open"
    CORVButton m_newButton;        // "ORVButton_Create"
    CORVButton m_saveButton;       // "ORVButton_Save"
    CORVButton m_entityNewButton;  // "ORVButton_EntityNew"
    CORVButton m_playButton;       // "ORVButton_Play"
    CORVButton m_gltfButton;       // "ORVButton_Gltf"
    CORVWEQWindow m_editorWindow;  // "ORVWEQWindow1"

    win::HICON m_hIcon;
    // The watcher's launch; hProcess is its command processor while it runs, else null.
    win::SHELLEXECUTEINFOW m_watcher;
    std::u16string m_pagePath;    // the work folder followed by "\index.html"
    std::u16string m_workFolder;  // the executable's folder followed by "\Tarnby"
    std::u16string m_programName;  // the executable's file name, "Tarnby.exe"
    win::HANDLE m_workFolderLock = win::INVALID_HANDLE_VALUE;  // the work folder's lock file while held
    // The editor's two script tags, which open puts into a page and export takes out.
    const std::string m_inspectorTag;
    const std::string m_modelPathTag;
    std::u16string m_openedPagePath;  // the page last chosen with open
};

// The about box: caption, version text and an OK button.
class CAboutDlg : public win::CDialogEx {
public:
    static constexpr win::UINT IDD = 100;
    CAboutDlg() : win::CDialogEx(IDD) {}
};
