#pragma once
// The browser window control: owns one browser window of the browser library and shows its
// off-screen bitmap through the "bk" wormhole graphic of its "Background" area. It hosts the
// browser-drawn controls: each adds itself to the window's page as a named element when it
// finishes creation (WEQControlBase.h). The class also keeps the plug-in's image folder and the
// table of skin windows whose window procedure has been handed to the library.
//
// Every operation that needs a browser window does nothing while the window id is -1. All state
// is in engine member variables and in the statics of WEQWindow.cpp; call the class through its
// methods (the index variables stay inside the plug-in).
#include <string>
#include <vector>

#include "frame/WEQExport.h"
#include "frame/WEQHolders.h"
#include "orv/CORVCtrl.h"

class ORVWEQ_API CORVWEQWindow : public ORV::CORVCtrl<CORVWEQWindow> {
public:
    static constexpr int kTemplateIds[] = {103, -1};

    CORVWEQWindow() = default;
    explicit CORVWEQWindow(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVWEQWindow(const CORVWEQWindow& other) = default;
    CORVWEQWindow& operator=(const ORV::CCtrlBase& control);
    // The engine control and the browser window stay.
    ~CORVWEQWindow();

    ORV::StrWrapper GetTypeName() override;
    // Creates the browser window in the control's skin window, once.
    void OnFinishCreate() override;

    int GetWEQWindowID();

    // The element name ("WEQCtrlName") of another control, by its engine handle.
    void SetWEQCtrlName(ORV::ORVJSObject* handle, const ORV::StrWrapper& name);
    ORV::StrWrapper GetWEQCtrlName(ORV::ORVJSObject* handle);
    // The property-replay script of a browser-drawn control (docs/webctrls.md). withChildren
    // adds its descendants' scripts and leaves texts as they are; without, image paths are
    // rewritten under the image folder.
    ORV::StrWrapper GetWEQCtrlPropStr(ORV::ORVJSObject* handle, bool withChildren);
    void SetCtrlPropsByName(const ORV::StrWrapper& name, const ORV::StrWrapper& script);
    void ExcuteCtrlPropsByName(const ORV::StrWrapper& name);

    // Adds an element of the browser type under the parent element ("" for none) and returns its
    // name; takes a window id first if the window has none.
    std::string AddCtrl(const ORV::StrWrapper& type, const ORV::StrWrapper& parentName,
                        const ORV::ORVReLayout& layout);
    // Removes the element and those of the control's engine descendants, deepest first.
    void RemoveCtrl(ORV::ORVJSObject* handle, const ORV::StrWrapper& name);
    void SetCtrlLayout(const ORV::StrWrapper& name, const ORV::ORVReLayout& layout);
    // The URL's bytes go to the library unchanged: code-page text, as the library takes page
    // paths (a path the code page cannot represent as an ASCII file URL; docs/weq.md, "Text").
    void LoadURL(const ORV::StrWrapper& url);
    void SetWEQCtrlRect(const ORV::StrWrapper& name, const CWEQRect& rect);
    void SetWEQCtrlParent(const ORV::StrWrapper& name, const ORV::StrWrapper& parentName);
    // Copies the page folders of the browser types added to this window and the five shared
    // scripts from the package folder into the target folder (docs/webctrls.md).
    void CopyWEQCtrlDir(const ORV::StrWrapper& packageFolder, const ORV::StrWrapper& targetFolder);

    // Background settings, the setters of the template's properties.
    void SetDrawColor(bool drawColor);
    // Pushes the colour the "bk" graphic holds (its "BgColor" binding); the text is not read.
    void SetBgColor(const ORV::StrWrapper& color);
    void SetBgImage(const ORV::StrWrapper& path);
    void SetTitle(const ORV::StrWrapper& title);
    void SetWEQCtrlCustomEvent(int event, WEQCtrlCallBackFunc function);

    // The library's control-page folder.
    static void SetWEQCtrlDir(const ORV::StrWrapper& path);
    // The plug-in's image folder (also the library's).
    static void SetImageDir(const ORV::StrWrapper& path);
    static ORV::StrWrapper GetImageDir();

    // Script function "OnBgResized" (the "resize" event of "Background"): moves the browser
    // window to the control's rectangle.
    void OnBgResized(ORV::CArea area);
    // The browser types added to this window, each once, in the order of first addition.
    std::vector<ORV::StrWrapper>* GetCtrlTypeList();

    static ORV::MemberVarList& MemberVars();

private:
    int WindowId();
    void SetWindowId(int id);
    int TakeWindowId();
    WEQWindow WindowPtr();
    ORV::CWormholeGraphic BackgroundGraphic();
    void RegisterWindowProc(ORV::CORVWindowBase* base, void* nativeWindow, int windowId);
};

// The paint callback of the browser library: hands the window's bitmap to the "bk" graphic of
// the browser window control that created the window and redraws that control.
ORVWEQ_API void OnWEQWindowPaint(WEQWindow window);
