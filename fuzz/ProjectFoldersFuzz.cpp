// The application's open and export (CTarnbyDlg::OpenPage, ExportProject with its model folders
// and folder copies) over hostile folders: the input describes a small tree of folders, files,
// links, pipes and deep nesting in a fresh temporary folder (in /dev/shm where there is one),
// removed after the input, and the steps run over it with the dialogs answered. What they may touch is checked as a property:
// - open writes the work page only (or, when the page is a link, the file it leads to, and the
//   link stays), and only with the tags put into the chosen page's text;
// - export writes only inside the new export folder, and every file it writes is the copy of a
//   file of the work folder reached through no link (the page with the editor's tags taken out),
//   so nothing outside the work folder is read: a canary file outside it is never copied.
//
// The input is lines of space-separated fields, each field's "%XX" a byte (spaces, line feeds,
// zeros and any other byte in names and texts). A path is relative to the temporary folder; its
// first name is "work" (the work folder; another first name is put under it) or "target" (where
// exports go); ".", ".." and empty names are dropped, and nothing is made through a link.
//   d PATH            a folder                 f PATH TEXT    a file with the text
//   e PATH            an empty file            p PATH         a pipe (FIFO)
//   l PATH TARGET     a symbolic link; TARGET "@canary" is the canary file outside the work
//                     folder, "@outside" its folder, anything else the link's text as it is
//   n PATH COUNT NAME COUNT (at most 64) folders NAME one in the other below PATH, a file at the end
//   m JSON            the names that the page's modelsPath() gives (JSON parsed by the page)
//   o PATH            open, the file dialog answering PATH ("@canary": the canary file)
//   x [PATH]          export, the folder browser answering PATH (default "target")
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ProjectText.h"
#include "PageActions.h"
#include "TarnbyDlg.h"
#include "orv/ScriptText.h"
#include "weq/Inspect.h"
#include "weq/weq.h"
#include "win/App.h"
#include "win/Automation.h"
#include "win/Path.h"

namespace fs = std::filesystem;

// The dialog's steps and folders, reached as a friend of the dialog.
struct ProjectFoldersRun {
    static void SetWorkFolder(CTarnbyDlg& dialog, const std::u16string& folder) {
        dialog.m_workFolder = folder;
        dialog.m_pagePath = folder + u"\\index.html";
    }
    static void Open(CTarnbyDlg& dialog) { dialog.OpenPage(); }
    static void Export(CTarnbyDlg& dialog) { dialog.ExportProject(); }
    static const std::string& InspectorTag(const CTarnbyDlg& dialog) { return dialog.m_inspectorTag; }
    static const std::string& ModelPathTag(const CTarnbyDlg& dialog) { return dialog.m_modelPathTag; }
};

namespace {

constexpr size_t kMaxLines = 64;
constexpr int kMaxNesting = 64;

void Check(bool condition) {
    if (!condition) std::abort();
}

// A text no input holds (inputs that would are refused): the canary file's.
const std::string& Canary() {
    static const std::string canary = [] {
        std::random_device random;
        std::ostringstream text;
        text << "canary-" << std::hex << random() << random() << random() << random();
        return text.str();
    }();
    return canary;
}

// ---- what lies in a folder ----

struct Entry {
    char kind;         // 'd' folder, 'f' file, 'l' link, 'o' other (a pipe)
    std::string data;  // a file's bytes, a link's target
    bool operator==(const Entry&) const = default;
};
using Tree = std::map<std::string, Entry>;  // by path relative to the folder

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

Tree Scan(const fs::path& root) {
    Tree tree;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const fs::path path = it->path();
        struct stat info;
        if (lstat(path.c_str(), &info) != 0) continue;
        Entry entry{'o', {}};
        if (S_ISDIR(info.st_mode)) {
            entry.kind = 'd';
        } else if (S_ISREG(info.st_mode)) {
            entry = {'f', ReadFile(path)};
        } else if (S_ISLNK(info.st_mode)) {
            entry = {'l', fs::read_symlink(path, error).string()};
        }
        tree[path.lexically_relative(root).string()] = entry;  // the link's own name, not what it leads to
    }
    return tree;
}

bool Below(const std::string& path, const std::string& folder) {
    return path == folder || path.starts_with(folder + "/");
}

// The regular file at root/relative reached through no link: its bytes, or null.
std::optional<std::string> FileThroughNoLink(const fs::path& root, const fs::path& relative) {
    fs::path path = root;
    struct stat info;
    for (const fs::path& name : relative) {
        path /= name;
        if (lstat(path.c_str(), &info) != 0 || S_ISLNK(info.st_mode)) return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) return std::nullopt;
    return ReadFile(path);
}

// ---- the input ----

std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields;
    for (size_t start = 0; start <= line.size();) {
        const size_t end = std::min(line.find(' ', start), line.size());
        std::string field;
        for (size_t i = start; i < end; ++i) {
            const auto hex = [&](size_t k) { return std::isxdigit(static_cast<unsigned char>(line[k])); };
            if (line[i] == '%' && i + 2 < end && hex(i + 1) && hex(i + 2)) {
                field += static_cast<char>(std::stoi(std::string(line.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else {
                field += line[i];
            }
        }
        fields.push_back(std::move(field));
        start = end + 1;
    }
    return fields;
}

// A path inside the temporary folder, by names: under "work" or "target".
std::vector<std::string> NamesOf(const std::string& path) {
    std::vector<std::string> names;
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        if (!name.empty() && name != "." && name != ".." && name.find('\0') == std::string::npos) names.push_back(name);
        start = end + 1;
    }
    if (names.empty() || (names[0] != "work" && names[0] != "target")) names.insert(names.begin(), "work");
    return names;
}

class Run {
public:
    explicit Run(CTarnbyDlg& dialog) : m_dialog(dialog) {
        std::string pattern = (Base() / "tarnby-folders-XXXXXX").string();
        m_root = mkdtemp(pattern.data());
        fs::create_directories(m_root / "work");
        fs::create_directories(m_root / "target");
        fs::create_directories(m_root / "outside" / "secret");
        std::ofstream(m_root / "outside" / "canary.html") << Canary() << kComponentsJsTag;
        std::ofstream(m_root / "outside" / "secret" / "canary.bin") << Canary();
        ProjectFoldersRun::SetWorkFolder(m_dialog, Windows(m_root / "work"));
    }
    ~Run() {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    void Line(std::string_view line) {
        const std::vector<std::string> f = Fields(line);
        const std::string& op = f[0];
        const auto field = [&](size_t i) { return i < f.size() ? f[i] : std::string(); };
        if (op == "d") Make(field(1), [](const fs::path& p) { return mkdir(p.c_str(), 0755) == 0; });
        else if (op == "f") MakeFile(field(1), field(2));
        else if (op == "e") MakeFile(field(1), "");
        else if (op == "p") Make(field(1), [](const fs::path& p) { return mkfifo(p.c_str(), 0600) == 0; });
        else if (op == "l") MakeLink(field(1), field(2));
        else if (op == "n") Nest(field(1), std::atoi(field(2).c_str()), field(3));
        else if (op == "m") m_names = field(1);
        else if (op == "o") Open(field(1));
        else if (op == "x") Export(f.size() > 1 ? field(1) : "target");
    }

private:
    static std::u16string Windows(const fs::path& path) { return win::ToWindowsPath(path.string()); }

    // Open and export flush what they write to the disk (fsync), which on a disk shared with
    // builds took seconds an input: the folders are made in memory (/dev/shm) where there is room.
    static fs::path Base() {
        static const fs::path base = access("/dev/shm", W_OK | X_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base;
    }

    // Makes the entry's parents as folders and then the entry itself; nothing through a link.
    template <class Maker>
    bool Make(const std::string& path, Maker make) {
        const std::vector<std::string> names = NamesOf(path);
        fs::path at = m_root;
        for (size_t i = 0; i + 1 < names.size(); ++i) {
            at /= names[i];
            struct stat info;
            if (lstat(at.c_str(), &info) != 0 && mkdir(at.c_str(), 0755) != 0) return false;
            if (lstat(at.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
        }
        return make(at / names.back());
    }
    void MakeFile(const std::string& path, const std::string& text) {
        if (text.find(Canary()) != std::string::npos) return;
        Make(path, [&](const fs::path& p) {
            const int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd < 0) return false;
            const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            close(fd);
            return written;
        });
    }
    void MakeLink(const std::string& path, const std::string& target) {
        const std::string to = target == "@canary"    ? (m_root / "outside" / "canary.html").string()
                               : target == "@outside" ? (m_root / "outside").string()
                                                      : target;
        if (to.empty() || to.find('\0') != std::string::npos) return;
        Make(path, [&](const fs::path& p) { return symlink(to.c_str(), p.c_str()) == 0; });
    }
    void Nest(const std::string& path, int count, const std::string& name) {
        if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\0", 2)) != std::string::npos) return;
        std::string deep = path;
        for (int i = 0; i < std::clamp(count, 0, kMaxNesting); ++i) deep += "/" + name;
        MakeFile(deep + "/" + name, name);
    }

    // Whether root/names lead through no link (an existing name is a folder), so that what is
    // made below it stays in the temporary folder.
    bool LeadsThroughNoLink(const std::vector<std::string>& names) const {
        fs::path at = m_root;
        for (const std::string& name : names) {
            at /= name;
            struct stat info;
            if (lstat(at.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) return false;
        }
        return true;
    }

    void SetModelNames() {
        const std::string script = "modelsPath = function () { try { return JSON.parse(" +
                                   ORV::ScriptLiteral(m_names, '\'') + "); } catch (e) { return e.message; } };";
        ExecuteJavaScript(editorWindowId, script.c_str(), false, nullptr);
    }

    // The file a save of the work page writes: the page, or the file it leads to when it is a link
    // (the link stays).
    std::string SavedPage() const {
        const fs::path page = m_root / "work" / "index.html";
        std::error_code error;
        if (!fs::is_symlink(page, error)) return "work/index.html";
        const fs::path file = fs::canonical(page, error);
        if (error) return "work/index.html";
        const fs::path root = fs::canonical(m_root, error);
        return error ? "work/index.html" : file.lexically_relative(root).generic_string();
    }

    // Open writes the work page only (or the file it leads to): the chosen page's text with the
    // editor's tags.
    void Open(const std::string& path) {
        fs::path chosen = m_root;
        if (path == "@canary") chosen /= "outside/canary.html";
        for (const std::string& name : path == "@canary" ? std::vector<std::string>() : NamesOf(path)) chosen /= name;
        const Tree before = Scan(m_root);
        const std::string saved = SavedPage();
        win::automation::AnswerNextFileDialog(Windows(chosen));
        ProjectFoldersRun::Open(m_dialog);
        Tree after = Scan(m_root);
        const auto page = after.find(saved);
        const auto was = before.find(saved);
        const bool changed = page != after.end() && (was == before.end() || !(was->second == page->second));
        if (changed) {
            Check(page->second.kind == 'f');
            struct stat info;
            Check(stat(chosen.c_str(), &info) == 0 && S_ISREG(info.st_mode));
            std::string text = ReadFile(chosen);
            text.resize(std::min(text.find('\0'), text.size()));
            Check(InsertEditorTags(text, ProjectFoldersRun::InspectorTag(m_dialog), ProjectFoldersRun::ModelPathTag(m_dialog)));
            Check(page->second.data == text);
            after.erase(page);
        }
        Tree unchanged = before;
        if (changed) unchanged.erase(saved);
        Check(after == unchanged);
    }

    // Export writes inside the new export folder only, copies of the work folder's files reached
    // through no link, and the page without the editor's tags.
    void Export(const std::string& path) {
        const std::vector<std::string> names = NamesOf(path);
        if (!LeadsThroughNoLink(names)) return;  // the user's choice of a link is not the export's doing
        fs::path chosen = m_root;
        std::string exportFolder;
        for (const std::string& name : names) {
            chosen /= name;
            exportFolder += (exportFolder.empty() ? "" : "/") + name;
        }
        exportFolder += "/ExportFile";
        SetModelNames();
        const Tree before = Scan(m_root);
        win::automation::AnswerNextFolderBrowser(Windows(chosen));
        ProjectFoldersRun::Export(m_dialog);
        const Tree after = Scan(m_root);
        const bool existed = before.count(exportFolder) > 0;
        for (const auto& [name, entry] : after) {
            if (!existed && Below(name, exportFolder)) continue;
            const auto was = before.find(name);
            Check(was != before.end() && was->second == entry);
        }
        for (const auto& [name, entry] : before)
            if (existed || !Below(name, exportFolder)) Check(after.count(name) == 1);
        if (existed) return;
        const fs::path work = m_root / "work";
        const std::string prefix = exportFolder + "/";
        for (const auto& [name, entry] : after) {
            if (!name.starts_with(prefix) || entry.kind != 'f') continue;
            Check(entry.data.find(Canary()) == std::string::npos);
            const fs::path relative = name.substr(prefix.size());
            const std::optional<std::string> source = FileThroughNoLink(work, relative);
            Check(source.has_value());
            if (relative != "index.html") {
                Check(*source == entry.data);
                continue;
            }
            std::string page = source->substr(0, source->find('\0'));
            RemoveEditorTags(page, ProjectFoldersRun::InspectorTag(m_dialog), ProjectFoldersRun::ModelPathTag(m_dialog));
            Check(page == entry.data);
        }
    }

    CTarnbyDlg& m_dialog;
    fs::path m_root;
    std::string m_names = "[]";
};

CTarnbyDlg& Dialog() {
    static win::CWinApp app;  // the dialog takes its icon from the application
    static CTarnbyDlg dialog;
    return dialog;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No display: a message box answers at once (its cancel button), never waits for a person.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    weq::inspect::RunPagesOnThreads(true);  // in this process, where the sanitizers see the pages
    InitializeWEQ(nullptr, nullptr);
    editorWindowId = NewWEQWindowID();
    Dialog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    {
        Run run(Dialog());
        size_t lines = 0;
        for (size_t start = 0; start < input.size() && lines < kMaxLines; ++lines) {
            const size_t end = std::min(input.find('\n', start), input.size());
            run.Line(input.substr(start, end - start));
            start = end + 1;
        }
    }
    win::automation::ClearAnswers();
    win::automation::ClearShownDialogs();
    return 0;
}
