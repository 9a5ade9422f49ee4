// Our kernel controls beside Qt 5 Widgets and GTK 3, doing the same work, in windows of 800 x 600,
// at N rows (100,000 unless --rows says otherwise), each grid row of 10 cells. Every side's view
// has our view's place, row height and font size (kGridLook, kListLook), so that a frame paints
// the same cells; the program prints how many rows and columns each side has in view. Each round
// (5 unless --rounds says otherwise) runs every side once, the sides taking turns at going first.
// Each figure is the median of the rounds, and each ratio ours / theirs the median of the rounds'
// ratios with their range. Qt runs on its offscreen platform (QTableWidget and QListWidget filled
// as Qt's documentation does, and QTableView over a table model of our own), GTK on the X display
// (the program runs itself again under xvfb-run -a when none is set and xvfb-run is found;
// otherwise GTK's column is "-"). The rows, per side:
//   1. 1,000 deletions of the first row of an N-row grid, with the frame after them
//   2. 1,000 rows inserted first, each with its 11 texts, with the frame
//   3. the sort column's header click on N rows of random keys (bench::SortKeys), with the frame
//      (done before 1 and 2, on the grid the fill, first frame and wheel notches left)
//   4. the first frame after a grid of N rows was filled / after a list of N items was filled
//   5. one wheel notch with its frame over that grid / list (median of 20 notches)
//   6. 500 buttons and 500 labels, each added on its own (ours by AddControl, which lays the
//      window out after each): the window built with its first frame / a full frame again
//   7. N grid rows filled with their texts: into memory the process holds (a grid as large was
//      filled and freed just before) / in a process of its own, started for that fill alone
//   8. N list items filled: held memory / a process of its own
//   9. bytes a grid cell / a list item keeps, in that process of its own: the heap's bytes in use
//      after the fill and first frame less those before (GLib's slices given to malloc), and the
//      resident memory's growth
//  10. the N-item list cleared, with the frame
// A process of its own is this program run again with --measure and --side; it prints its figures
// on standard output, which the first reads through a pipe. --only grid|list|form runs one work
// alone in the first process, for profiling it.
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "PeerBench.h"
#include "SortKeys.h"

extern char** environ;

namespace peer {

const std::string& ScratchFolder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "peer_bench.XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::fprintf(stderr, "peer_bench: cannot make a folder for its files (%s)\n", std::strerror(errno));
            std::exit(1);
        }
        return pattern;
    }();
    return folder;
}

double AllocatorBytes() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr int kChanges = 1000;  // deletions and insertions at the top
constexpr int kNotches = 20;

enum Work {
    kDelete, kInsert, kSort, kGridFirstFrame, kListFirstFrame, kGridWheel, kListWheel, kFormBuild, kFormFrame, kFileFormBuild,
    kGridFillHeld, kGridFillFresh, kListFillHeld, kListFillFresh, kGridBytes, kListBytes, kGridResident,
    kListResident, kListClear,
    kWorks
};
using Figures = std::array<double, kWorks>;

struct Row {
    Work work;
    const char* label;
    bool bytes;  // a size in bytes, else a time in ms
};
const Row kRows[] = {
    {kDelete, "1. 1,000 deletions at row 0, with frame", false},
    {kInsert, "2. 1,000 insertions at row 0 (with texts), with frame", false},
    {kSort, "3. header-click sort, with frame", false},
    {kGridFirstFrame, "4a. first frame after a fill: grid", false},
    {kListFirstFrame, "4b. first frame after a fill: list", false},
    {kGridWheel, "5a. wheel notch with frame: grid", false},
    {kListWheel, "5b. wheel notch with frame: list", false},
    {kFormBuild, "6a. 500 buttons + 500 labels added one by one (ours: AddControl, a window layout each), with first frame", false},
    {kFormFrame, "6b. 500 buttons + 500 labels: a full frame", false},
    {kFileFormBuild, "6c. the same form read from a file (ours: skin file; GTK: GtkBuilder), built, with first frame", false},
    {kGridFillHeld, "7a. fill the grid, into held memory", false},
    {kGridFillFresh, "7b. fill the grid, in a process of its own", false},
    {kListFillHeld, "8a. fill the list, into held memory", false},
    {kListFillFresh, "8b. fill the list, in a process of its own", false},
    {kGridBytes, "9a. heap bytes per grid cell", true},
    {kGridResident, "9b. resident bytes per grid cell", true},
    {kListBytes, "9c. heap bytes per list item", true},
    {kListResident, "9d. resident bytes per list item", true},
    {kListClear, "10. clear the list, with frame", false},
};

using Clock = std::chrono::steady_clock;

double Time(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<double> Known(std::vector<double> values) {
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }), values.end());
    std::sort(values.begin(), values.end());
    return values;
}

double Median(const std::vector<double>& all) {
    const std::vector<double> values = Known(all);
    if (values.empty()) return kNone;
    const size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// The process's resident bytes (/proc/self/statm's second field, in pages).
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    return resident * double(sysconf(_SC_PAGESIZE));
}

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

template <class View>
double WheelNotches(View& view) {
    std::vector<double> notches;
    int delta = -120;
    for (int i = 0; i < kNotches; ++i, delta = -delta)
        notches.push_back(Time([&] {
            view.Wheel(delta);
            view.Frame();
        }));
    return Median(notches);
}

// What each side had in view after its first frame over the filled grid and list.
struct InView {
    Visible grid, list;
};

void GridWork(Side& side, int rows, Figures& f, InView& seen) {
    {
        auto earlier = side.MakeGrid();
        if (!earlier) return;  // a side without grids
        earlier->Fill(rows);
    }  // freed: the next fill reuses that memory
    auto grid = side.MakeGrid();
    f[kGridFillHeld] = Time([&] { grid->Fill(rows); });
    f[kGridFirstFrame] = Time([&] { grid->Frame(); });
    seen.grid = grid->InView();
    f[kGridWheel] = WheelNotches(*grid);
    grid->SetSortKeys(bench::SortKeys(rows, bench::KeyKind::Random));
    grid->Frame();
    f[kSort] = Time([&] {
        grid->SortClick();
        grid->Frame();
    });
    const int changes = std::min(kChanges, rows);
    f[kDelete] = Time([&] {
        for (int i = 0; i < changes; ++i) grid->DeleteTopRow();
        grid->Frame();
    });
    f[kInsert] = Time([&] {
        for (int i = 0; i < changes; ++i) grid->InsertTopRow(rows + i);
        grid->Frame();
    });
}

void ListWork(Side& side, int rows, Figures& f, InView& seen) {
    {
        auto earlier = side.MakeList();
        if (!earlier) return;  // a side without lists
        earlier->Fill(rows);
    }
    auto list = side.MakeList();
    f[kListFillHeld] = Time([&] { list->Fill(rows); });
    f[kListFirstFrame] = Time([&] { list->Frame(); });
    seen.list = list->InView();
    f[kListWheel] = WheelNotches(*list);
    f[kListClear] = Time([&] {
        list->Clear();
        list->Frame();
    });
}

// The time to make a form and draw its first frame; none when the side makes no such form.
double BuildTime(const std::function<std::unique_ptr<Form>()>& make, std::unique_ptr<Form>& form) {
    const double ms = Time([&] {
        form = make();
        if (form) form->Frame();
    });
    return form ? ms : kNone;
}

void FormWork(Side& side, Figures& f) {
    std::unique_ptr<Form> form;
    f[kFormBuild] = BuildTime([&] { return side.MakeForm(); }, form);
    if (form) {
        std::vector<double> frames;
        for (int i = 0; i < kNotches; ++i) frames.push_back(Time([&] { form->FullFrame(); }));
        f[kFormFrame] = Median(frames);
    }
    form.reset();
    f[kFileFormBuild] = BuildTime([&] { return side.MakeFormFromFile(); }, form);
}

// ---- a measurement in a process of its own ----

// The figures a fresh process gives: the fill's time, the heap's and the resident memory's
// growth over the fill and first frame, per unit (a grid cell, a list item).
struct Fresh {
    double fillMs = kNone, heapBytes = kNone, residentBytes = kNone;
};

template <class View>
Fresh MeasureFresh(std::unique_ptr<View> view, double units, int rows) {
    if (!view) return {};
    const double heap = view->HeapBytes(), resident = ResidentBytes();
    Fresh fresh;
    fresh.fillMs = Time([&] { view->Fill(rows); });
    view->Frame();
    fresh.heapBytes = (view->HeapBytes() - heap) / units;
    fresh.residentBytes = (ResidentBytes() - resident) / units;
    return fresh;
}

std::unique_ptr<Side> MakeSide(const std::string& name, int& argc, char** argv, std::string& why) {
    if (name == "ours") return MakeOurSide();
    if (name == "Qt") return MakeQtWidgetSide(argc, argv);
    if (name == "Qt model") return MakeQtModelSide(argc, argv);
    if (name == "GTK") return MakeGtkSide(argc, argv, why);
    why = "no side is called " + name;
    return nullptr;
}

// The child's part: one measurement ("grid" or "list") of one side, its figures on one line.
int MeasureAlone(const std::string& work, const std::string& sideName, int rows, int& argc, char** argv) {
    std::string why;
    const auto side = MakeSide(sideName, argc, argv, why);
    if (!side) {
        std::fprintf(stderr, "peer_bench: %s\n", why.c_str());
        return 1;
    }
    const Fresh fresh = work == "grid" ? MeasureFresh(side->MakeGrid(), double(rows) * kColumns, rows)
                                       : MeasureFresh(side->MakeList(), double(rows), rows);
    std::printf("%.17g %.17g %.17g\n", fresh.fillMs, fresh.heapBytes, fresh.residentBytes);
    std::fflush(stdout);
    return 0;
}

// Runs this program again for one measurement, GLib's slices given to malloc from its start (so
// that the heap's count sees GTK's rows), and reads its line. Nothing: the child failed.
Fresh SpawnFresh(const char* self, const std::string& work, const std::string& side, int rows) {
    int ends[2];
    if (pipe(ends) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    std::vector<std::string> env;
    for (char** var = environ; *var; ++var)
        if (std::strncmp(*var, "G_SLICE=", 8) != 0) env.push_back(*var);
    env.push_back("G_SLICE=always-malloc");
    std::vector<char*> envp;
    for (std::string& var : env) envp.push_back(var.data());
    envp.push_back(nullptr);
    std::string rowText = std::to_string(rows);
    std::string workText = work, sideText = side;
    char* args[] = {const_cast<char*>(self), const_cast<char*>("--measure"), workText.data(), const_cast<char*>("--side"),
                    sideText.data(), const_cast<char*>("--rows"), rowText.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawn(&child, self, &actions, nullptr, args, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string out;
    if (error == 0) {
        char buffer[256];
        ssize_t got;
        while ((got = read(ends[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
            if (got > 0) out.append(buffer, size_t(got));
    }
    close(ends[0]);
    if (error != 0) {
        std::fprintf(stderr, "peer_bench: could not run %s again (%s)\n", self, std::strerror(error));
        return {};
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    Fresh fresh;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(out.c_str(), "%lf %lf %lf", &fresh.fillMs, &fresh.heapBytes, &fresh.residentBytes) != 3) {
        std::fprintf(stderr, "peer_bench: the %s %s measurement of its own failed\n", side.c_str(), work.c_str());
        return {};
    }
    return fresh;
}

// ---- the table ----

std::string Amount(double value, bool bytes) {
    if (std::isnan(value)) return "-";
    char text[32];
    std::snprintf(text, sizeof text, bytes ? "%.0f B" : value < 10 ? "%.2f ms" : "%.1f ms", value);
    return text;
}

std::string Ratio(double value) {
    char text[32];
    std::snprintf(text, sizeof text, value < 0.1 ? "%.3f" : "%.2f", value);
    return text;
}

// The rounds' ratios ours / theirs: their median and range, then theirs (the median figure).
std::string Versus(const std::vector<double>& ours, const std::vector<double>& theirs, bool bytes) {
    const double figure = Median(theirs);
    if (std::isnan(figure)) return "-";
    std::vector<double> ratios;
    for (size_t r = 0; r < ours.size() && r < theirs.size(); ++r)
        if (!std::isnan(ours[r]) && !std::isnan(theirs[r]) && theirs[r] > 0) ratios.push_back(ours[r] / theirs[r]);
    ratios = Known(ratios);
    std::string text = "-";
    if (!ratios.empty())
        text = Ratio(Median(ratios)) + (ratios.size() > 1 ? " (" + Ratio(ratios.front()) + "–" + Ratio(ratios.back()) + ")" : "");
    return text + " · " + Amount(figure, bytes);
}

struct Options {
    int rows = 100000;
    int rounds = 5;
    bool display = true;  // run again under xvfb-run when no display is set
    int only = -1;        // one work alone (0 grid, 1 list, 2 form), for profiling; -1: all
    std::string measure;  // a child's one measurement: grid or list
    std::string side;     // the child's side
};

[[noreturn]] void Usage(const char* problem) {
    std::fprintf(stderr, "peer_bench: %s\n", problem);
    std::exit(2);
}

Options Read(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--rows" && hasValue)
            options.rows = std::atoi(argv[++i]);
        else if (arg == "--rounds" && hasValue)
            options.rounds = std::atoi(argv[++i]);
        else if (arg == "--no-xvfb")
            options.display = false;
        else if (arg == "--measure" && hasValue)
            options.measure = argv[++i];
        else if (arg == "--side" && hasValue)
            options.side = argv[++i];
        else if (arg == "--only" && hasValue) {
            const std::string work = argv[++i];
            options.only = work == "grid" ? 0 : work == "list" ? 1 : work == "form" ? 2 : -2;
        } else if (arg == "--help") {
            std::printf("usage: peer_bench [--rows N] [--rounds N] [--no-xvfb] [--only grid|list|form]\n");
            std::exit(0);
        }
        // Other options (-platform, --display, ...) are the toolkits' to read.
    }
    if (options.rows < 1 || options.rounds < 1) Usage("--rows and --rounds take a count of at least 1");
    if (options.only == -2) Usage("--only takes grid, list or form");
    if (!options.measure.empty() && options.measure != "grid" && options.measure != "list")
        Usage("--measure takes grid or list");
    return options;
}

// Without a display, runs this program again under xvfb-run -a (once: the second run has one or
// goes on without GTK). Returns only when it did not.
void RunUnderXvfbIfNeeded(const Options& options, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (!options.display || (display && *display) || std::getenv("ORV_PEER_BENCH_UNDER_XVFB")) return;
    setenv("ORV_PEER_BENCH_UNDER_XVFB", "1", 1);
    std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                               const_cast<char*>("-s"), const_cast<char*>("-screen 0 1280x1024x24")};
    for (char** arg = argv; *arg; ++arg) args.push_back(*arg);
    args.push_back(nullptr);
    std::fflush(stdout);
    execvp("xvfb-run", args.data());
    std::fprintf(stderr, "peer_bench: no DISPLAY and xvfb-run could not run (%s); GTK is left out\n", std::strerror(errno));
}

std::string Shown(const Visible& v, bool columns) {
    if (v.rows == 0) return "-";  // the side has no such view
    return std::to_string(v.rows) + (columns ? " × " + std::to_string(v.columns) : "");
}

}  // namespace
}  // namespace peer

int main(int argc, char** argv) {
    using namespace peer;
    const Options options = Read(argc, argv);
    if (!options.measure.empty()) return MeasureAlone(options.measure, options.side, options.rows, argc, argv);
    RunUnderXvfbIfNeeded(options, argv);
    const std::string loadAtStart = LoadAverage();

    std::vector<std::unique_ptr<Side>> sides;
    std::string noGtk;
    for (const char* name : {"ours", "Qt", "Qt model", "GTK"})
        if (auto side = MakeSide(name, argc, argv, noGtk)) sides.push_back(std::move(side));
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) Usage("cannot find its own program (/proc/self/exe) to run its measurements of their own");
    self[length] = '\0';

    std::printf("peer_bench: %d rows (grid rows of %d cells), %d rounds, windows %dx%d\n", options.rows, kColumns,
                options.rounds, kWidth, kHeight);
    std::fflush(stdout);
    Figures none;
    none.fill(kNone);
    std::vector<std::vector<Figures>> rounds(sides.size(), std::vector<Figures>(size_t(options.rounds), none));
    std::vector<InView> seen(sides.size());
    for (int round = 0; round < options.rounds; ++round) {
        for (auto work : {0, 1, 2, 3}) {  // grid, list, form, the measurements of their own
            if (options.only >= 0 && work != options.only) continue;
            for (size_t k = 0; k < sides.size(); ++k) {
                const size_t s = (k + size_t(round)) % sides.size();  // each side goes first in turn
                Figures& f = rounds[s][size_t(round)];
                Side& side = *sides[s];
                const double ms = Time([&] {
                    if (work == 0) GridWork(side, options.rows, f, seen[s]);
                    if (work == 1) ListWork(side, options.rows, f, seen[s]);
                    if (work == 2) FormWork(side, f);
                    if (work != 3) return;
                    const Fresh grid = SpawnFresh(self, "grid", side.Name(), options.rows);
                    f[kGridFillFresh] = grid.fillMs, f[kGridBytes] = grid.heapBytes, f[kGridResident] = grid.residentBytes;
                    const Fresh list = SpawnFresh(self, "list", side.Name(), options.rows);
                    f[kListFillFresh] = list.fillMs, f[kListBytes] = list.heapBytes, f[kListResident] = list.residentBytes;
                });
                static const char* const kWorkNames[] = {"grid", "list", "form", "processes of their own"};
                std::fprintf(stderr, "peer_bench: round %d, %s, %s: %.1f s\n", round + 1, side.Name().c_str(),
                             kWorkNames[work], ms / 1000);
            }
        }
        std::fprintf(stderr, "peer_bench: round %d of %d done\n", round + 1, options.rounds);
    }

    const auto perRound = [&](const char* name, Work w) {
        std::vector<double> values;
        for (size_t s = 0; s < sides.size(); ++s)
            if (sides[s]->Name() == name)
                for (const Figures& f : rounds[s]) values.push_back(f[w]);
        return values;
    };
    std::printf("\n| work | ours | Qt widgets | Qt model | GTK |\n| --- | --- | --- | --- | --- |\n");
    for (const Row& row : kRows) {
        const std::vector<double> ours = perRound("ours", row.work);
        std::printf("| %s | %s", row.label, Amount(Median(ours), row.bytes).c_str());
        for (const char* peer : {"Qt", "Qt model", "GTK"})
            std::printf(" | %s", Versus(ours, perRound(peer, row.work), row.bytes).c_str());
        std::printf(" |\n");
    }
    std::printf("\nPeer cells: ours / theirs, the median of the rounds' ratios (their range), then theirs, the median"
                " of the rounds. Below 1: ours took less.\n");
    std::printf("In view after the first frame (rows × data columns; list items):");
    for (size_t s = 0; s < sides.size(); ++s)
        std::printf(" %s grid %s, list %s;", sides[s]->Name().c_str(), Shown(seen[s].grid, true).c_str(),
                    Shown(seen[s].list, false).c_str());
    std::printf("\nQt %s widgets: QTableWidget (setRowCount, then setItem), QListWidget (addItems), QPushButton, QLabel;"
                " Qt model: QTableView over a QAbstractTableModel of a std::vector of rows. GTK: GtkTreeView over"
                " GtkListStore (fixed-height mode), GtkButton, GtkLabel.\n", QtVersion());
    if (!noGtk.empty()) std::printf("GTK: not run (%s); run under xvfb-run -a for its column.\n", noGtk.c_str());
    std::printf("Heap bytes: ours by the engine's count of bytes in use (HeapBytesInUse), the peers' by mallinfo2, every"
                " process run with G_SLICE=always-malloc; resident bytes: /proc/self/statm's growth.\n");
    std::error_code ignored;
    std::filesystem::remove_all(ScratchFolder(), ignored);
    std::printf("Load (/proc/loadavg, 1, 5, 15 min): %s at the start, %s at the end.\n", loadAtStart.c_str(),
                LoadAverage().c_str());
    return 0;
}
