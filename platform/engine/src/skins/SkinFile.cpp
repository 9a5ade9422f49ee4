// Skin files, skin windows built from their forms, and the per-message work of the engine.
// The skin file format is documented in docs/skin-format.md.
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Area.h"
#include "Build.h"
#include "Resize.h"
#include "Control.h"
#include "Graphic.h"
#include "JsonReader.h"
#include "Layout.h"
#include "NativeWindow.h"
#include "PlugInEntry.h"
#include "PlugIns.h"
#include "Popups.h"
#include "Report.h"
#include "Skin.h"
#include "Template.h"
#include "Timers.h"
#include "WrapperAccess.h"
#include "orv/Skin.h"
#include "orvengine/Inspect.h"
#include "win/FileRead.h"

namespace orvengine {


namespace {

// The largest skin file read: the bound of the browser library's pages (docs/skin-format.md).
constexpr size_t kMaxSkinBytes = size_t(64) << 20;

void Report(const std::string& message) { ReportError(message); }

class Skin final : public IORVResource {
public:
    // plugInPlaces: the line and column of each entry of the document's "plugins" array.
    Skin(int id, std::string path, std::string folder, Json document, std::vector<std::string> plugInPlaces)
        : m_id(id), m_path(std::move(path)), m_folder(std::move(folder)), m_document(std::move(document)),
          m_plugInPlaces(std::move(plugInPlaces)) {}

    int PrepareSkin(int) override {
        LoadDefaultPlugIns();
        int failures = 0;
        if (const Json* plugIns = Find(m_document, "plugins"); plugIns && plugIns->is_array())
            for (size_t i = 0; i < plugIns->size(); ++i)
                if (!LoadPlugInEntry((*plugIns)[i], m_plugInPlaces[i])) ++failures;
        m_prepared = true;
        return failures;
    }

    ORV::CORVWindow* CreateSkinWindow(const ORV::StrWrapper& formName, void* parent, int) override {
        if (!m_prepared) PrepareSkin(0);
        const Json* forms = Find(m_document, "forms");
        const Json* form = forms ? Find(*forms, formName.GetText()) : nullptr;
        if (!form || !form->is_object()) return nullptr;
        auto* window = new SkinWindow;
        window->skinId = m_id;
        window->skinFolder = m_folder;
        window->formName = formName.ToStdString();
        window->nativeParent = parent;
        window->width = Int(*form, "width", 800);
        window->height = Int(*form, "height", 600);
        AttachNativeWindow(window);  // the native window's client size wins over the form's
        window->root = BuildRoot(window, *form);
        if (const Json* controls = Find(*form, "controls"); controls && controls->is_array())
            for (const Json& entry : *controls) BuildControl(entry, window->root, window, formName.ToStdString());
        LayoutWindow(window);
        CompleteTree(window->root);
        SendInitialResize(window->root);
        window->needLayout = window->needDraw = true;
        return WindowWrapper(window);
    }

    int GetSkinId() const override { return m_id; }
    const std::string& Folder() const { return m_folder; }

private:
    // Loads the plug-in that a "plugins" entry names, when the entry may name it (PlugInEntry.h);
    // anything else is reported with its place and never loaded.
    bool LoadPlugInEntry(const Json& entry, const std::string& place) {
        const std::string where = m_path + ": " + place + ": ";
        if (!entry.is_string()) {
            Report(where + "the plug-in entry " + entry.dump() + " is not a file name; it is not loaded");
            return false;
        }
        const std::string name = entry.get<std::string>();
        std::string refusal;
        const std::string file = ResolvePlugInEntry(name, {m_folder, EngineModuleFolder()}, refusal);
        if (file.empty()) {
            Report(where + "the plug-in entry \"" + name + "\" " + refusal + "; it is not loaded");
            return false;
        }
        std::string error;
        if (LoadPlugIn(file, &error)) return true;
        Report(where + error);
        return false;
    }

    static const Json* Find(const Json& object, const char* key) {
        if (!object.is_object()) return nullptr;
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }
    static int Int(const Json& object, const char* key, int fallback) {
        const Json* value = Find(object, key);
        return value && value->is_number() ? JsonToValue(*value).AsInt() : fallback;
    }

    // The form itself: a control without a plug-in that fills the window, with an optional
    // background colour.
    static Control* BuildRoot(SkinWindow* window, const Json& form) {
        Control* root = CreateControl(nullptr, "ORVSkinForm", "", nullptr, nullptr);
        root->window = window;
        root->layout->SetRelayout(ORV::ORVReLayout{0, 0, CRelativeLayout::SPACE_PERCENT, 100, 0, 0,
                                                   CRelativeLayout::SPACE_PERCENT, 100});
        root->rect.SetRect(0, 0, window->width, window->height);
        if (const Json* background = Find(form, "background"); background && background->is_string()) {
            auto* area = new Area(root, "Background");
            area->layout.Write(area->handle).SetRelayout(ORV::ORVReLayout{0, 0, CRelativeLayout::SPACE_PERCENT, 100, 0, 0,
                                                       CRelativeLayout::SPACE_PERCENT, 100});
            area->drawColor = true;
            auto* fill = new Graphic(area, GraphicType::Color, "bgClr");
            fill->SetAttr("fillColor", JsonToValue(*background));
            area->StatesFor("DefaultValue").states.push_back(UIStateGraphics{ORV::UISTATE_NORMAL, {fill}});
            AttachTopArea(root, area);
        }
        return root;
    }

    void BuildControl(const Json& entry, Control* parent, SkinWindow* window, const std::string& where) {
        const Json* type = Find(entry, "type");
        const Json* name = Find(entry, "name");
        std::string typeName = type && type->is_string() ? type->get<std::string>() : "";
        std::string controlName = name && name->is_string() ? name->get<std::string>() : "";
        std::string path = where + "/" + (controlName.empty() ? typeName : controlName);
        std::string error;
        Control* control = CreateControlOfType(typeName, controlName, parent, window, &error);
        if (!control) {
            Report(m_path + ": " + path + ": " + error);
            return;
        }
        if (const Json* layout = Find(entry, "layout"); layout && layout->is_object()) {
            for (auto it = layout->begin(); it != layout->end(); ++it) ApplyLayoutAttr(*control->layout, it.key(), JsonToValue(*it));
            control->layout->SetChanged(true);
        }
        if (const Json* props = Find(entry, "props"); props && props->is_object())
            for (auto it = props->begin(); it != props->end(); ++it) {
                ReportPastMaximum(*control, path, it.key(), *it);
                control->SetProperty(it.key(), JsonToValue(*it), true);
            }
        if (const Json* children = Find(entry, "children"); children && children->is_array())
            for (const Json& child : *children) BuildControl(child, control, window, path);
    }

    // A number past its template's "max" is reported with the control's path; the property holds
    // the maximum (Template.cpp).
    void ReportPastMaximum(Control& control, const std::string& path, const std::string& name, const Json& value) {
        const Property* property = control.FindProperty(name);
        if (!property || !property->def || !property->def->maximum || !value.is_number()) return;
        const double maximum = *property->def->maximum;
        if (!(value.get<double>() > maximum)) return;
        std::ostringstream limit;
        limit << maximum;
        Report(m_path + ": " + path + ": the property \"" + name + "\" is " + value.dump() + ", more than " +
               limit.str() + "; " + limit.str() + " is used");
    }

    // The skin window object handed to the host, kept by the skin while its window lives: the
    // objects of windows destroyed since are let go first, so that opening and closing forms
    // keeps no memory.
    ORV::CORVWindow* WindowWrapper(SkinWindow* window) {
        std::erase_if(m_windows, [](const auto& kept) { return FindWindow(kept->GetJSObject()) == nullptr; });
        auto wrapper = std::make_unique<ORV::CORVWindow>(window->handle);
        ORV::CORVWindow* raw = wrapper.get();
        m_windows.push_back(std::move(wrapper));
        return raw;
    }

    int m_id;
    std::string m_path;
    std::string m_folder;
    Json m_document;
    std::vector<std::string> m_plugInPlaces;
    bool m_prepared = false;
    std::vector<std::unique_ptr<ORV::CORVWindow>> m_windows;
};

std::vector<std::unique_ptr<Skin>>& Skins() {
    // Never destroyed: an opened skin lives until the process ends.
    static auto* skins = new std::vector<std::unique_ptr<Skin>>;
    return *skins;
}

std::string g_locale = "C";

// The largest width and height of a form: its window's picture is drawn in memory at that size,
// so a few bytes of skin could otherwise ask for gigabytes.
constexpr double kMaxFormSide = 8192;

// Reports each form width or height past kMaxFormSide, with its place, and holds it there. The
// places are found in one pass over the text, however many there are.
void LimitFormSizes(Json& document, const std::string& file, const std::string& text) {
    struct Oversized {
        std::string form;
        const char* key;
        Json* size;
    };
    std::vector<Oversized> oversized;
    std::vector<Json::json_pointer> places;
    Json& forms = document["forms"];
    for (auto form = forms.begin(); form != forms.end(); ++form) {
        if (!form->is_object()) continue;
        for (const char* key : {"width", "height"}) {
            auto size = form->find(key);
            if (size == form->end() || !size->is_number() || size->get<double>() <= kMaxFormSide) continue;
            oversized.push_back(Oversized{form.key(), key, &*size});
            places.push_back(Json::json_pointer("/forms") / form.key() / key);
        }
    }
    if (oversized.empty()) return;
    const std::vector<std::string> positions = TextPositions(text, OffsetsOfValues(text, places));
    for (size_t i = 0; i < oversized.size(); ++i) {
        const Oversized& entry = oversized[i];
        Report(file + ": " + positions[i] + ": the " + entry.key + " of the form \"" + entry.form + "\" is " +
               entry.size->dump() + ", more than " + std::to_string(int(kMaxFormSide)) + "; " +
               std::to_string(int(kMaxFormSide)) + " is used");
        *entry.size = static_cast<int>(kMaxFormSide);
    }
}

// The line and column of each entry of the document's "plugins" array, for its reports, found in
// one pass over the text.
std::vector<std::string> PlugInPlaces(const Json& document, const std::string& text) {
    const auto plugIns = document.find("plugins");
    if (plugIns == document.end() || !plugIns->is_array()) return {};
    std::vector<Json::json_pointer> entries;
    for (size_t i = 0; i < plugIns->size(); ++i) entries.push_back(Json::json_pointer("/plugins") / i);
    return TextPositions(text, OffsetsOfValues(text, entries));
}

}  // namespace

std::string SkinFolderOf(int skinId) {
    for (const auto& skin : Skins())
        if (skin->GetSkinId() == skinId) return skin->Folder();
    // Test windows (Inspect.h) have negative skin ids and only a folder.
    if (skinId < 0)
        for (SkinWindow* window : AllWindows())
            if (window->skinId == skinId) return window->skinFolder;
    return std::string();
}

void CloseAllSkins() { Skins().clear(); }

Control* FindInWindow(Control* control, const std::string& name) {
    if (!control) return nullptr;
    for (Control* child : control->children) {
        if (child->name == name) return child;
        if (Control* found = FindInWindow(child, name)) return found;
    }
    return nullptr;
}


}  // namespace orvengine

using namespace orvengine;

IORVResource* OpenSkin(const ORV::StrWrapper& path, int) {
    std::string file = path.ToStdString();
    // Read as the browser library reads pages: only a regular file of a bounded size, never
    // waited for (a FIFO, a device or a folder given as the skin is refused at once).
    std::string text, refusal;
    if (!win::ReadRegularFile(file, kMaxSkinBytes, text, refusal)) {
        Report(file + ": cannot be opened" + (refusal.empty() ? "" : " (" + refusal + ")"));
        return nullptr;
    }
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    Json document;
    JsonProblem problem;
    if (!ReadJson(text, document, problem)) {
        Report(file + ": " + TextPosition(text, problem.offset) + ": " + problem.reason);
        return nullptr;
    }
    if (!document.is_object() || !document.contains("forms") || !document["forms"].is_object()) {
        Report(file + ": " + TextPosition(text, OffsetOfValue(text, Json::json_pointer())) +
               ": not a skin (an object with \"forms\" is expected)");
        return nullptr;
    }
    LimitFormSizes(document, file, text);
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(file), ec);
    std::string folder = (ec ? std::filesystem::path(file) : absolute).parent_path().string();
    auto& skins = Skins();
    std::vector<std::string> plugInPlaces = PlugInPlaces(document, text);
    skins.push_back(std::make_unique<Skin>(static_cast<int>(skins.size()) + 1, file, folder, std::move(document),
                                           std::move(plugInPlaces)));
    return skins.back().get();
}

void ORVMsgLookWork() {
    AdvanceClockFromRealTime();
    FollowPopupWindows();
    for (SkinWindow* window : AllWindows()) WindowWork(window);
    RunNativeAutorun();
}

namespace ORV {

StrWrapper SetORVDllLocale(const char* locale) {
    StrWrapper previous(g_locale);
    if (locale) g_locale = locale;
    return previous;
}

int CORVWindow::GetSkinId() const {
    SkinWindow* window = FindWindow(m_handle);
    return window ? window->skinId : 0;
}

CCtrlBase CORVWindow::GetCtrlByName(const StrWrapper& name) const {
    SkinWindow* window = FindWindow(m_handle);
    Control* control = window ? FindInWindow(window->root, name.ToStdString()) : nullptr;
    return control ? CCtrlBase(control->handle) : CCtrlBase();
}

CORVWindow CCtrlBase::GetORVWindow() const {
    Control* control = FindControl(m_handle);
    SkinWindow* window = WindowOf(control);
    return window ? CORVWindow(window->handle) : CORVWindow();
}

}  // namespace ORV
