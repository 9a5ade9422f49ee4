// Our kernel controls beside Qt 5 Widgets and GTK 3, doing the same work in one process, in
// windows of 800 x 600, at N rows (100,000 unless --rows says otherwise), each grid row of 10
// cells. Each round (5 unless --rounds says otherwise) runs every side once, the sides taking
// turns at going first; each figure is the median of the rounds. Qt runs on its offscreen
// platform (QTableWidget; --qt-view adds QTableView over QStandardItemModel), GTK on the X
// display (the program runs itself again under xvfb-run -a when none is set and xvfb-run is
// found; otherwise GTK's column is "-"). The rows, per side:
//   1. 1,000 deletions of the first row of an N-row grid, with the frame after them
//   2. 1,000 rows inserted first, each with its 11 texts, with the frame
//   3. the sort column's header click on N rows of random keys (bench::SortKeys), with the frame
//      (done before 1 and 2, on the grid the fill, first frame and wheel notches left)
//   4. the first frame after a grid of N rows was filled / after a list of N items was filled
//   5. one wheel notch with its frame over that grid / list (median of 20 notches)
//   6. 500 buttons and 500 labels: the window built with its first frame / a full frame again
//   7. N grid rows appended with their texts: into memory the process holds (a grid as large
//      was filled and freed just before) / fresh from the system (free memory given back first)
//   8. N list items appended (held memory)
//   9. heap bytes a grid cell / a list item keeps: the allocator's bytes in use after the fill
//      and first frame, less those before, over N x 10 cells / N items
//  10. the N-item list cleared, with the frame
// Ratios are ours / theirs: below 1, ours took less. --only grid|list|form runs one work alone,
// for profiling it: the list's figures then come without the grid's work before them (whose freed
// memory the list's items otherwise reuse), and its first frame pays the process's first text set-up.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "PeerBench.h"
#include "SortKeys.h"

namespace peer {

double AllocatorBytes() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr int kChanges = 1000;  // deletions and insertions at the top
constexpr int kNotches = 20;

enum Work {
    kDelete, kInsert, kSort, kGridFirstFrame, kListFirstFrame, kGridWheel, kListWheel,
    kFormBuild, kFormFrame, kGridFillHeld, kGridFillFresh, kListFill, kGridBytes, kListBytes, kListClear,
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
    {kFormBuild, "6a. 500 buttons + 500 labels: build and first frame", false},
    {kFormFrame, "6b. 500 buttons + 500 labels: a full frame", false},
    {kGridFillHeld, "7a. fill the grid, into held memory", false},
    {kGridFillFresh, "7b. fill the grid, fresh from the system", false},
    {kListFill, "8. fill the list (held memory)", false},
    {kGridBytes, "9a. heap bytes per grid cell", true},
    {kListBytes, "9b. heap bytes per list item", true},
    {kListClear, "10. clear the list, with frame", false},
};

using Clock = std::chrono::steady_clock;

double Time(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }), values.end());
    if (values.empty()) return kNone;
    std::sort(values.begin(), values.end());
    const size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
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

void FillGrid(Grid& grid, int rows) {
    for (int r = 0; r < rows; ++r) grid.AppendRow(r);
}

// Free memory back to the system, so that the next fill has to take fresh pages.
void GiveBackFreeMemory() { malloc_trim(0); }

void GridWork(Side& side, int rows, Figures& f) {
    GiveBackFreeMemory();
    {
        auto fresh = side.MakeGrid();
        if (!fresh) return;  // a side without grids
        f[kGridFillFresh] = Time([&] { FillGrid(*fresh, rows); });
    }  // freed: the next fill reuses that memory
    auto grid = side.MakeGrid();
    const double before = grid->HeapBytes();
    f[kGridFillHeld] = Time([&] { FillGrid(*grid, rows); });
    f[kGridFirstFrame] = Time([&] { grid->Frame(); });
    f[kGridBytes] = (grid->HeapBytes() - before) / (double(rows) * kColumns);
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

void ListWork(Side& side, int rows, Figures& f) {
    {
        auto earlier = side.MakeList();
        if (!earlier) return;  // a side without lists
        for (int i = 0; i < rows; ++i) earlier->Append(i);
    }
    auto list = side.MakeList();
    const double before = list->HeapBytes();
    f[kListFill] = Time([&] {
        for (int i = 0; i < rows; ++i) list->Append(i);
    });
    f[kListFirstFrame] = Time([&] { list->Frame(); });
    f[kListBytes] = (list->HeapBytes() - before) / rows;
    f[kListWheel] = WheelNotches(*list);
    f[kListClear] = Time([&] {
        list->Clear();
        list->Frame();
    });
}

void FormWork(Side& side, Figures& f) {
    std::unique_ptr<Form> form;
    f[kFormBuild] = Time([&] {
        form = side.MakeForm();
        if (form) form->Frame();
    });
    if (!form) {
        f[kFormBuild] = kNone;
        return;
    }
    std::vector<double> frames;
    for (int i = 0; i < kNotches; ++i) frames.push_back(Time([&] { form->FullFrame(); }));
    f[kFormFrame] = Median(frames);
}

std::string Amount(double value, bool bytes) {
    if (std::isnan(value)) return "-";
    char text[32];
    std::snprintf(text, sizeof text, bytes ? "%.0f B" : value < 10 ? "%.2f ms" : "%.1f ms", value);
    return text;
}

// ours / theirs, with theirs.
std::string Versus(double ours, double theirs, bool bytes) {
    if (std::isnan(theirs)) return "-";
    char ratio[32] = "-";
    if (!std::isnan(ours) && theirs > 0) std::snprintf(ratio, sizeof ratio, "%.2f", ours / theirs);
    return std::string(ratio) + " (" + Amount(theirs, bytes) + ")";
}

struct Options {
    int rows = 100000;
    int rounds = 5;
    bool display = true;  // run again under xvfb-run when no display is set
    bool qtView = false;  // QTableView over QStandardItemModel beside QTableWidget
    int only = -1;        // one work alone (0 grid, 1 list, 2 form), for profiling; -1: all
};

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
        else if (arg == "--qt-view")
            options.qtView = true;
        else if (arg == "--only" && hasValue) {
            const std::string work = argv[++i];
            options.only = work == "grid" ? 0 : work == "list" ? 1 : work == "form" ? 2 : -2;
        } else if (arg.rfind("-", 0) == 0 && arg != "--help") {
            // Options of the toolkits (-platform, --display, ...) are theirs to read.
        } else if (arg == "--help") {
            std::printf("usage: peer_bench [--rows N] [--rounds N] [--no-xvfb] [--qt-view] [--only grid|list|form]\n");
            std::exit(0);
        }
    }
    if (options.rows < 1 || options.rounds < 1) {
        std::fprintf(stderr, "peer_bench: --rows and --rounds take a count of at least 1\n");
        std::exit(2);
    }
    if (options.only == -2) {
        std::fprintf(stderr, "peer_bench: --only takes grid, list or form\n");
        std::exit(2);
    }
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

}  // namespace
}  // namespace peer

int main(int argc, char** argv) {
    using namespace peer;
    const Options options = Read(argc, argv);
    RunUnderXvfbIfNeeded(options, argv);

    std::vector<std::unique_ptr<Side>> sides;
    sides.push_back(MakeOurSide());
    sides.push_back(MakeQtWidgetSide(argc, argv));
    if (options.qtView) sides.push_back(MakeQtViewSide());
    std::string noGtk;
    if (auto gtk = MakeGtkSide(argc, argv, noGtk)) sides.push_back(std::move(gtk));

    std::printf("peer_bench: %d rows (grid rows of %d cells), %d rounds, windows %dx%d; medians of the rounds\n",
                options.rows, kColumns, options.rounds, kWidth, kHeight);
    std::fflush(stdout);
    Figures none;
    none.fill(kNone);
    std::vector<std::vector<Figures>> rounds(sides.size(), std::vector<Figures>(size_t(options.rounds), none));
    for (int round = 0; round < options.rounds; ++round) {
        for (auto work : {0, 1, 2}) {
            if (options.only >= 0 && work != options.only) continue;
            for (size_t k = 0; k < sides.size(); ++k) {
                const size_t s = (k + size_t(round)) % sides.size();  // each side goes first in turn
                Figures& f = rounds[s][round];
                const double ms = Time([&] {
                    if (work == 0) GridWork(*sides[s], options.rows, f);
                    if (work == 1) ListWork(*sides[s], options.rows, f);
                    if (work == 2) FormWork(*sides[s], f);
                });
                std::fprintf(stderr, "peer_bench: round %d, %s, %s: %.1f s\n", round + 1, sides[s]->Name().c_str(),
                             work == 0 ? "grid" : work == 1 ? "list" : "form", ms / 1000);
            }
        }
        std::fprintf(stderr, "peer_bench: round %d of %d done\n", round + 1, options.rounds);
    }

    std::vector<Figures> medians(sides.size());
    for (size_t s = 0; s < sides.size(); ++s)
        for (int w = 0; w < kWorks; ++w) {
            std::vector<double> values;
            for (const Figures& f : rounds[s]) values.push_back(f[w]);
            medians[s][w] = Median(values);
        }
    const auto figure = [&](const char* name, Work w) {
        for (size_t s = 0; s < sides.size(); ++s)
            if (sides[s]->Name() == name) return medians[s][w];
        return kNone;
    };

    std::printf("\n| work | ours | Qt | GTK |\n| --- | --- | --- | --- |\n");
    for (const Row& row : kRows) {
        const double ours = figure("ours", row.work);
        std::string qt = Versus(ours, figure("Qt", row.work), row.bytes);
        const double view = figure("Qt view", row.work);
        if (!std::isnan(view)) qt = "widget " + qt + "; view " + Versus(ours, view, row.bytes);
        std::printf("| %s | %s | %s | %s |\n", row.label, Amount(ours, row.bytes).c_str(), qt.c_str(),
                    Versus(ours, figure("GTK", row.work), row.bytes).c_str());
    }
    std::printf("\nQt and GTK cells: ours / theirs (theirs). Qt widget: QTableWidget, QListWidget, QPushButton, "
                "QLabel; Qt view: QTableView over QStandardItemModel. GTK: GtkTreeView over GtkListStore, "
                "GtkButton, GtkLabel.\n");
    if (!options.qtView)
        std::printf("Qt view (QTableView over QStandardItemModel) left out: --qt-view adds it. Its untimed steps (writing\n"
                    "the keys item by item, freeing the model) grow with the square of the rows in this Qt (%s),\n"
                    "taking minutes at 100,000 rows.\n", QtVersion());
    if (!noGtk.empty()) std::printf("GTK: not run (%s); run under xvfb-run -a for its column.\n", noGtk.c_str());
    std::printf("Heap bytes: ours by the engine's count of bytes in use (HeapBytesInUse), the peers' by mallinfo2.\n");
    return 0;
}
