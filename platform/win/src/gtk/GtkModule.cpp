// The desktop's message boxes and file, folder and colour dialogs, shown with GTK 3 (libOrvWinGtk.so). The
// stand-in loads this module only when such a dialog is shown on a display (GtkModule.h).
//
// A dialog runs in a loop of this module rather than in gtk_dialog_run: each turn lets GLib
// handle what is waiting (at most 5 ms of waiting), then calls the stand-in's tick, which keeps
// the owner's SDL windows drawn. So both event sources are served from one thread, and the
// stand-in's code never runs nested inside GTK's own loop.
#include <gdk/gdk.h>
#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <clocale>
#include <string>

#include "GtkModule.h"

#define ORV_GTK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr guint kWakeMilliseconds = 5;
// The file chooser's size, made smaller on a smaller screen.
constexpr int kChooserWidth = 800;
constexpr int kChooserHeight = 560;
constexpr int kScreenMargin = 40;
constexpr int kMessageBoxMinWidth = 280;
// A turn of GLib handles at most this many sources, so that the tick always comes.
constexpr int kMaxDispatchesPerTurn = 64;

// GTK's own labels come from its translations in the language the stand-in names ("zh_CN"),
// chosen through LANGUAGE, which gettext heeds in any locale but "C": the messages' category
// alone becomes C.UTF-8 then. GTK never sets the process's locale, so the rest of the process
// reads and writes numbers as before.
void UseLanguage(const char* language) {
    if (!language || !*language) return;
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (!messages || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    g_setenv("LANGUAGE", language, TRUE);
}

bool StartGtk() {
    static const bool started = [] {
        gtk_disable_setlocale();
        return gtk_init_check(nullptr, nullptr) != FALSE;
    }();
    return started;
}

// Windows matches patterns without regard to case: "*.gltf" becomes "*.[gG][lL][tT][fF]".
std::string CaseFreePattern(const std::string& pattern) {
    std::string glob;
    for (unsigned char c : pattern) {
        if (std::isalpha(c)) {
            glob += '[';
            glob += static_cast<char>(std::tolower(c));
            glob += static_cast<char>(std::toupper(c));
            glob += ']';
        } else {
            glob += static_cast<char>(c);
        }
    }
    return glob;
}

GtkFileFilter* MakeFilter(const OrvGtkFilter& filter) {
    GtkFileFilter* made = gtk_file_filter_new();
    gtk_file_filter_set_name(made, filter.name ? filter.name : "");
    const std::string patterns = filter.patterns ? filter.patterns : "";
    size_t start = 0;
    while (start <= patterns.size()) {
        const size_t end = std::min(patterns.find(';', start), patterns.size());
        const std::string pattern = patterns.substr(start, end - start);
        if (!pattern.empty()) gtk_file_filter_add_pattern(made, CaseFreePattern(pattern).c_str());
        start = end + 1;
    }
    return made;
}

// Gives the dialog a size that fits the screen's work area.
void FitSize(GtkWidget* dialog, int width, int height) {
    GdkDisplay* display = gtk_widget_get_display(dialog);
    GdkMonitor* monitor = display ? gdk_display_get_primary_monitor(display) : nullptr;
    if (!monitor && display) monitor = gdk_display_get_monitor(display, 0);
    if (monitor) {
        GdkRectangle area{};
        gdk_monitor_get_workarea(monitor, &area);
        width = std::max(200, std::min(width, area.width - kScreenMargin));
        height = std::max(200, std::min(height, area.height - kScreenMargin));
    }
    gtk_window_set_default_size(GTK_WINDOW(dialog), width, height);
    // The file chooser sizes itself again when it is shown: the hints keep it on the screen.
    GdkGeometry limits{};
    limits.max_width = width;
    limits.max_height = height;
    gtk_window_set_geometry_hints(GTK_WINDOW(dialog), nullptr, &limits, GDK_HINT_MAX_SIZE);
}

// Makes the dialog modal and keeps it above the owner's native window, centred on the screen.
void PlaceOverOwner(GtkWidget* dialog, uint64_t ownerWindow) {
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    gtk_widget_realize(dialog);
#ifdef GDK_WINDOWING_X11
    GdkDisplay* display = gtk_widget_get_display(dialog);
    if (ownerWindow && GDK_IS_X11_DISPLAY(display)) {
        if (GdkWindow* owner = gdk_x11_window_foreign_new_for_display(display, static_cast<Window>(ownerWindow))) {
            gdk_window_set_transient_for(gtk_widget_get_window(dialog), owner);
            g_object_unref(owner);
        }
    }
#else
    (void)ownerWindow;
#endif
}

struct Outcome {
    bool done = false;
    int response = GTK_RESPONSE_NONE;
};

void OnResponse(GtkDialog*, int response, gpointer data) {
    auto* outcome = static_cast<Outcome*>(data);
    outcome->done = true;
    outcome->response = response;
}

gboolean Wake(gpointer) { return G_SOURCE_CONTINUE; }

// Escape and the window's close ask to delete the dialog: it answers GTK_RESPONSE_DELETE_EVENT
// (a cancel) and stays until this module destroys it.
gboolean KeepOnDelete(GtkWidget*, GdkEvent*, gpointer) { return TRUE; }

void HandleWaiting() {
    for (int i = 0; i < kMaxDispatchesPerTurn && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

// The keyboard focus goes to the dialog once it is on the screen: without a window manager
// nobody else gives it.
gboolean TakeFocus(GtkWidget* dialog, GdkEvent*, gpointer) {
    if (GdkWindow* window = gtk_widget_get_window(dialog)) gdk_window_focus(window, GDK_CURRENT_TIME);
    return FALSE;
}

// Shows the dialog and runs until it answers; the response.
int RunModal(GtkWidget* dialog, OrvGtkTick tick, void* tickContext) {
    Outcome outcome;
    const gulong handler = g_signal_connect(dialog, "response", G_CALLBACK(OnResponse), &outcome);
    const gulong mapped = g_signal_connect(dialog, "map-event", G_CALLBACK(TakeFocus), nullptr);
    const gulong deleted = g_signal_connect(dialog, "delete-event", G_CALLBACK(KeepOnDelete), nullptr);
    const guint wake = g_timeout_add(kWakeMilliseconds, Wake, nullptr);
    gtk_window_present(GTK_WINDOW(dialog));
    while (!outcome.done) {
        g_main_context_iteration(nullptr, TRUE);  // the wake source ends the wait within 5 ms
        HandleWaiting();
        if (tick) tick(tickContext);
    }
    g_signal_handler_disconnect(dialog, deleted);
    g_signal_handler_disconnect(dialog, mapped);
    g_source_remove(wake);
    g_signal_handler_disconnect(dialog, handler);
    return outcome.response;
}

// Destroys the dialog and lets GTK take its window off the screen.
// Destroys the dialog and waits until the X server has taken its window away, so that the
// owner's focus request that follows is never undone by the dialog's going.
void Close(GtkWidget* dialog) {
    GdkDisplay* display = gtk_widget_get_display(dialog);
    gtk_widget_destroy(dialog);
    HandleWaiting();
    gdk_display_sync(display);
}

const char* AcceptLabel(int kind) {
    switch (kind) {
    case ORV_GTK_SAVE: return "保存(_S)";
    case ORV_GTK_FOLDER: return "选择(_S)";
    default: return "打开(_O)";
    }
}

GtkFileChooserAction ChooserAction(int kind) {
    switch (kind) {
    case ORV_GTK_SAVE: return GTK_FILE_CHOOSER_ACTION_SAVE;
    case ORV_GTK_FOLDER: return GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER;
    default: return GTK_FILE_CHOOSER_ACTION_OPEN;
    }
}

void SetInitialPlace(GtkFileChooser* chooser, const OrvGtkFileRequest& request) {
    const bool hasFolder = request.initialFolder && *request.initialFolder;
    const bool hasName = request.initialName && *request.initialName;
    if (hasFolder) {
        gtk_file_chooser_set_current_folder(chooser, request.initialFolder);
    } else {
        gchar* current = g_get_current_dir();  // as Windows starts in the current directory
        gtk_file_chooser_set_current_folder(chooser, current);
        g_free(current);
    }
    if (!hasName) return;
    if (request.kind == ORV_GTK_SAVE) {
        gchar* base = g_path_get_basename(request.initialName);
        if (g_path_is_absolute(request.initialName)) {
            gchar* folder = g_path_get_dirname(request.initialName);
            gtk_file_chooser_set_current_folder(chooser, folder);
            g_free(folder);
        }
        gtk_file_chooser_set_current_name(chooser, base);
        g_free(base);
    } else if (g_path_is_absolute(request.initialName) && g_file_test(request.initialName, G_FILE_TEST_EXISTS)) {
        gtk_file_chooser_set_filename(chooser, request.initialName);  // selects it in its folder
    }
}

// The first widget below widget, depth first, for which found holds.
GtkWidget* FindWidget(GtkWidget* widget, bool (*found)(GtkWidget*)) {
    if (found(widget)) return widget;
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* result = nullptr;
    for (GList* child = children; child && !result; child = child->next)
        result = FindWidget(GTK_WIDGET(child->data), found);
    g_list_free(children);
    return result;
}

bool IsEntry(GtkWidget* widget) { return GTK_IS_ENTRY(widget); }

// The file chooser's location entry (its search entry is another GtkEntry).
bool IsLocationEntry(GtkWidget* widget) {
    return GTK_IS_ENTRY(widget) && std::strcmp(G_OBJECT_TYPE_NAME(widget), "GtkFileChooserEntry") == 0;
}

// The folder typed into a folder chooser's location entry, taken when the dialog answers. The
// entry completes a typed folder that holds a single folder with that one, in place and
// selected, and the chooser would hand out that subfolder instead of the folder typed; Enter
// takes the completion into the text before the dialog answers, so the text is read as Enter
// is pressed in the entry.
struct TypedFolder {
    std::string atEnter;  // the text typed when Enter was pressed in the entry
    std::string path;
};

// What the user typed into the location entry: its text without a completion not yet taken (the
// selected end of the text). Empty when there is no location entry.
std::string TypedText(GtkWidget* dialog) {
    GtkWidget* entry = FindWidget(dialog, IsLocationEntry);
    const char* shown = entry ? gtk_entry_get_text(GTK_ENTRY(entry)) : nullptr;
    if (!shown || !*shown) return std::string();
    gint start = 0, end = 0;
    if (gtk_editable_get_selection_bounds(GTK_EDITABLE(entry), &start, &end) &&
        end == gtk_entry_get_text_length(GTK_ENTRY(entry))) {
        gchar* before = gtk_editable_get_chars(GTK_EDITABLE(entry), 0, start);
        std::string typed = before;
        g_free(before);
        return typed;
    }
    return shown;
}

gboolean KeepTextAtEnter(GtkWidget* dialog, GdkEventKey* key, gpointer data) {
    const bool enter = key->keyval == GDK_KEY_Return || key->keyval == GDK_KEY_KP_Enter || key->keyval == GDK_KEY_ISO_Enter;
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog));
    if (enter && focus && IsLocationEntry(focus)) static_cast<TypedFolder*>(data)->atEnter = TypedText(dialog);
    return FALSE;  // the dialog handles the key as it would
}

void KeepTypedFolder(GtkDialog* dialog, int response, gpointer data) {
    if (response != GTK_RESPONSE_ACCEPT) return;
    auto* typed = static_cast<TypedFolder*>(data);
    const std::string typedText = typed->atEnter.empty() ? TypedText(GTK_WIDGET(dialog)) : typed->atEnter;
    if (typedText.empty()) return;
    const char* text = typedText.c_str();
    gchar* folder = nullptr;
    if (g_path_is_absolute(text)) {
        folder = g_canonicalize_filename(text, nullptr);
    } else if (gchar* current = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(dialog))) {
        folder = g_canonicalize_filename(text, current);
        g_free(current);
    }
    if (folder && g_file_test(folder, G_FILE_TEST_IS_DIR)) typed->path = folder;
    g_free(folder);
}

}  // namespace

ORV_GTK_EXPORT int orv_gtk_file_dialog(const OrvGtkFileRequest* request, char** path) {
    if (!request || !path || !StartGtk()) return -1;
    *path = nullptr;
    GtkWidget* dialog = gtk_file_chooser_dialog_new(request->title ? request->title : "", nullptr,
                                                    ChooserAction(request->kind), "取消(_C)", GTK_RESPONSE_CANCEL,
                                                    AcceptLabel(request->kind), GTK_RESPONSE_ACCEPT, nullptr);
    if (!dialog) return -1;
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, request->confirmOverwrite ? TRUE : FALSE);
    if (request->kind != ORV_GTK_FOLDER) {
        for (int i = 0; i < request->filterCount; ++i) {
            GtkFileFilter* filter = MakeFilter(request->filters[i]);
            gtk_file_chooser_add_filter(chooser, filter);  // the chooser takes the reference
            if (i == request->filterIndex) gtk_file_chooser_set_filter(chooser, filter);
        }
    }
    SetInitialPlace(chooser, *request);
    FitSize(dialog, kChooserWidth, kChooserHeight);
    PlaceOverOwner(dialog, request->ownerWindow);
    TypedFolder typed;
    if (request->kind == ORV_GTK_FOLDER) {
        g_signal_connect(dialog, "response", G_CALLBACK(KeepTypedFolder), &typed);
        g_signal_connect(dialog, "key-press-event", G_CALLBACK(KeepTextAtEnter), &typed);
    }
    int result = 0;
    if (RunModal(dialog, request->tick, request->tickContext) == GTK_RESPONSE_ACCEPT) {
        if (!typed.path.empty()) {
            *path = strdup(typed.path.c_str());
            result = *path ? 1 : -1;
        } else if (gchar* chosen = gtk_file_chooser_get_filename(chooser)) {
            *path = strdup(chosen);
            g_free(chosen);
            result = *path ? 1 : -1;
        }
    }
    Close(dialog);
    return result;
}

namespace {


void AcceptDialog(GtkEntry*, gpointer dialog) { gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK); }

// Enter in the editor's "#rrggbb" entry takes the colour typed and accepts it, as Enter in the
// Windows dialog's fields presses its OK button.
void AcceptOnEnter(GtkWidget* dialog) {
    if (GtkWidget* entry = FindWidget(dialog, IsEntry)) g_signal_connect_after(entry, "activate", G_CALLBACK(AcceptDialog), dialog);
}

}  // namespace

ORV_GTK_EXPORT int orv_gtk_color_dialog(const OrvGtkColorRequest* request, uint32_t* rgb) {
    if (!request || !rgb || !StartGtk()) return -1;
    GtkWidget* dialog = gtk_color_chooser_dialog_new(request->title ? request->title : "", nullptr);
    if (!dialog) return -1;
    GtkColorChooser* chooser = GTK_COLOR_CHOOSER(dialog);
    gtk_color_chooser_set_use_alpha(chooser, FALSE);
    const GdkRGBA initial{((request->initialRgb >> 16) & 0xFF) / 255.0, ((request->initialRgb >> 8) & 0xFF) / 255.0,
                          (request->initialRgb & 0xFF) / 255.0, 1.0};
    gtk_color_chooser_set_rgba(chooser, &initial);
    if (request->showEditor) g_object_set(dialog, "show-editor", TRUE, nullptr);
    AcceptOnEnter(dialog);
    PlaceOverOwner(dialog, request->ownerWindow);
    int result = 0;
    if (RunModal(dialog, request->tick, request->tickContext) == GTK_RESPONSE_OK) {
        GdkRGBA chosen{};
        gtk_color_chooser_get_rgba(chooser, &chosen);
        const auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
        *rgb = (byte(chosen.red) << 16) | (byte(chosen.green) << 8) | byte(chosen.blue);
        result = 1;
    }
    Close(dialog);
    return result;
}

namespace {

GtkMessageType MessageType(int kind) {
    switch (kind) {
    case ORV_GTK_WARNING: return GTK_MESSAGE_WARNING;
    case ORV_GTK_QUESTION: return GTK_MESSAGE_QUESTION;
    case ORV_GTK_ERROR: return GTK_MESSAGE_ERROR;
    case ORV_GTK_INFORMATION: return GTK_MESSAGE_INFO;
    default: return GTK_MESSAGE_OTHER;
    }
}

// The icon of the box's kind, from the desktop's icon theme; none for a plain box, as on Windows.
const char* IconName(int kind) {
    switch (kind) {
    case ORV_GTK_WARNING: return "dialog-warning";
    case ORV_GTK_QUESTION: return "dialog-question";
    case ORV_GTK_ERROR: return "dialog-error";
    case ORV_GTK_INFORMATION: return "dialog-information";
    default: return nullptr;
    }
}

// GTK 3 message dialogs show no icon of their own since 3.12: the box is given its kind's icon
// beside the text, as Windows draws it.
void ShowIcon(GtkWidget* dialog, int kind) {
    const char* name = IconName(kind);
    if (!name) return;
    GtkWidget* image = gtk_image_new_from_icon_name(name, GTK_ICON_SIZE_DIALOG);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_message_dialog_set_image(GTK_MESSAGE_DIALOG(dialog), image);
    G_GNUC_END_IGNORE_DEPRECATIONS
    gtk_widget_show(image);
}

// "是(Y)" becomes "是(_Y)": the letter in brackets is the button's access key, as on Windows.
std::string Mnemonic(const char* label) {
    std::string text = label ? label : "";
    const size_t open = text.rfind('(');
    if (open != std::string::npos && open + 2 < text.size() && text[open + 2] == ')' &&
        std::isalpha(static_cast<unsigned char>(text[open + 1])))
        text.insert(open + 1, "_");
    return text;
}

}  // namespace

ORV_GTK_EXPORT int orv_gtk_message_box(const OrvGtkMessageRequest* request) {
    if (!request || request->buttonCount <= 0 || !request->buttons || !StartGtk()) return -1;
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, MessageType(request->kind), GTK_BUTTONS_NONE,
                                               "%s", request->text ? request->text : "");
    if (!dialog) return -1;
    gtk_window_set_title(GTK_WINDOW(dialog), request->title ? request->title : "");
    ShowIcon(dialog, request->kind);
    // A short text makes a box narrower than a window manager's title bar needs to show the title
    // beside its buttons: the box is at least this wide, so the title stays readable.
    gtk_widget_set_size_request(dialog, kMessageBoxMinWidth, -1);
    for (int i = 0; i < request->buttonCount; ++i)
        gtk_dialog_add_button(GTK_DIALOG(dialog), Mnemonic(request->buttons[i].label).c_str(), request->buttons[i].id);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), request->returnId);
    if (GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), request->returnId))
        gtk_widget_grab_focus(button);
    PlaceOverOwner(dialog, request->ownerWindow);
    // Buttons answer with their ids (all positive); Escape and the close answer a negative code.
    const int response = RunModal(dialog, request->tick, request->tickContext);
    Close(dialog);
    return response > 0 ? response : request->escapeId;
}

ORV_GTK_EXPORT void orv_gtk_set_language(const char* language) { UseLanguage(language); }

ORV_GTK_EXPORT void orv_gtk_free(char* text) { free(text); }

// What a link may not hand to the desktop's handler, which would run it or start what it names:
// programs, libraries, launchers, archives of programs and scripts (each with its subtypes).
static const char* const kRunnableTypes[] = {
    "application/x-executable",  "application/x-sharedlib",     "application/x-desktop",
    "application/x-shellscript", "application/x-java-archive",  "application/java-archive",
    "application/x-jar",         "application/x-java",          "application/x-ms-dos-executable",
    "application/x-msdownload",  "application/x-msi",           "text/x-python",
    "text/x-python3",            "application/x-perl",          "text/x-perl",
    "application/x-ruby",        "application/x-php",           "application/javascript",
    "text/javascript",           "application/x-desktop-entry",
};

ORV_GTK_EXPORT int orv_gtk_is_document(const char* path, const unsigned char* head, size_t size) {
    if (size >= 2 && head[0] == '#' && head[1] == '!') return 0;  // a script, whatever its name
    gboolean uncertain = FALSE;
    gchar* type = g_content_type_guess(path, head, size, &uncertain);
    if (!type) return 0;
    // GIO counts every text as possibly executable (a script); of those, the runnable ones are
    // in the list, and plain text, web pages, sources and the like are documents.
    bool document = !(g_content_type_can_be_executable(type) && !g_content_type_is_a(type, "text/plain"));
    for (const char* runnable : kRunnableTypes)
        if (g_content_type_is_a(type, runnable)) document = false;
    g_free(type);
    return document ? 1 : 0;
}
