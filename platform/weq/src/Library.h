#pragma once
// The library's state: settings, windows by id, client handlers by native window. Used on the
// user-interface thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Page.h"
#include "Window.h"

namespace weq {

// One ExecuteJavaScript call as the library received it (the inspection interface's script log).
struct ScriptCallRecord {
    int id = 0;
    std::string script;  // the bytes as passed
    bool wait = false;
    bool resultValue = false;  // the address of a value was passed
};

class Library final : public PageHost {
public:
    bool initialized = false;
    std::string subprocessPath;
    bool webSecurityDisabled = false;
    std::string ctrlDir, imageDir;  // UTF-8, as given
    int nextId = 1;
    std::map<int, std::unique_ptr<Window>> windows;
    std::map<WEQNativeWindow, std::unique_ptr<WEQClientHandlerObject>> handlers;
    // Every ExecuteJavaScript call since the last clear: the first kMaxScriptCalls kept, the
    // rest counted.
    static constexpr size_t kMaxScriptCalls = 100000;
    std::vector<ScriptCallRecord> scriptCalls;
    size_t scriptCallsDropped = 0;

    Window* Find(int id);
    Window* Find(WEQWindow window);
    WEQClientHandlerObject* FindHandler(WEQClientHandler handler);
    // The window whose current page is page (null when the page was replaced or the window closed).
    Window* Live(const Page& page);

    int NewWindow();
    // Loads a page (UTF-8 url; "" is the empty page) into the window.
    bool Load(int id, const std::string& url);
    // Creates every element's page object in the window's current page, then runs the stored
    // scripts, in element order.
    void RebuildElements(int id);
    bool RunStoredScript(int id, const std::string& name);
    std::string CtrlPagePath(const std::string& type) const;
    void SetStyle(Window& window, const std::string& id, const std::string& property, const std::string& value);
    void AddError(int id, const std::string& text);
    void LogScriptCall(int id, const char* script, bool wait, bool resultValue);
    // The native window is gone: the browser windows created in it and its client handler go too.
    void CloseWindowsOf(WEQNativeWindow native);
    void Shutdown();

    // PageHost
    void SetStyle(const Page& page, const std::string& id, const std::string& property,
                  const std::string& value) override;
    std::optional<std::string> GetStyle(const Page& page, const std::string& id, const std::string& property) override;
    Var Callback(const Page& page, int event, std::vector<Var> args) override;
    void Log(const Page& page, const std::string& level, const std::string& text) override;
    void Error(const Page& page, const std::string& text) override;
    std::pair<int, int> Size(const Page& page) override;
    std::string Title(const Page& page) override;
    bool PostToHost(const Page& page, int message, int wParam, int lParam) override;
    void Draw(const Page& page, const std::string& operation, const std::vector<double>& numbers,
              const std::vector<std::string>& texts) override;

private:
    void RunPageScripts(const std::shared_ptr<Page>& page, const std::string& pagePath,
                        const std::string& html);
    std::string ResolveScript(const Window& window, const std::string& src, const std::string& pageFolder,
                              std::string& whyNot) const;
};

// An ASCII identifier: what a browser type must be, as it names files and page globals.
bool IsIdentifier(const std::string& text);

// The one library of the process.
Library& Lib();

}  // namespace weq
