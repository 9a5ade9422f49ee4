// Long lists that change, through the kernel plug-in's flat functions in a skin window with the
// sample skin. Every argument counts items or rows (a grid row holds 10 cells), never cells.
// Each change benchmark fills its control (not timed), lays it out and draws it, then times the
// change it is named after together with the frame that follows it (the layout the change asked
// for runs there): List_RemoveAll of N items, also in a process where a sorted grid of N rows was
// just destroyed (List_RemoveAllAfterASortedGrid); CustomListView_RemoveAll of N entries;
// CustomListView_RemoveGroup of a group of N items; 1,000 deletions and 1,000 insertions (each
// row with its 10 texts) at the top of a grid of N rows; one row inserted at the top, appended or
// deleted at the top of a grid of N rows. The FirstFrameAfterFill ones time the first layout and
// frame of a grid of N rows or a list of N items just filled, and the wheel step one notch over a
// grid of N rows with its frame. Each size runs beside its 1,000-row counterpart.
// DataGrid_InsertFirstRow1000TimesAfterSort times the 1,000 insertions at the top of a grid of N
// rows that a header click sorted (or not, beside it); DataGrid_InsertColumnOnGroupRows one
// column inserted into a grid of N group rows, with its frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "OrvelleKernelCtrls.h"
#include "SortKeys.h"
#include "grid/DataGrid.h"
#include "orv/Alloc.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

namespace {

// Runs change, then the frame; the time of the change alone goes to the counter "change_ms".
template <class Change, class Window>
void ChangeAndFrame(benchmark::State& state, Window& ui, Change change) {
    const auto start = std::chrono::steady_clock::now();
    change();
    const auto changed = std::chrono::steady_clock::now();
    ui.Frame();
    state.counters["change_ms"] = std::chrono::duration<double, std::milli>(changed - start).count();
}

ORVStrRecord Text(const std::string& text) { return ORVStrRecord{text.c_str(), static_cast<uint32_t>(text.size())}; }

// A skin window holding one control of the kernel plug-in, laid out and drawn.
struct OneControl {
    OneControl(const char* type, int width, int height) {
        static const bool loaded = orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN);
        if (!loaded) std::abort();
        window = orvengine::CreateTestWindow(width, height, ORV_SKIN_FOLDER);
        control = orvengine::AddControl(window, ORV::ORVJSObject(), type, "control");
        orvengine::RunWindowWork(window);
    }
    ~OneControl() { orvengine::DestroyWindow(window); }
    void Frame() { orvengine::RunWindowWork(window); }
    ORV::ORVJSObject window, control;
};

struct ListWindow : OneControl {
    // Filled with items, laid out and drawn unless painted is false.
    explicit ListWindow(int items, bool painted = true) : OneControl("ORVList", 400, 500), list(List_New(&control)) {
        const ORVStrRecord none = Text("");
        for (int i = 0; i < items; ++i) {
            const std::string text = "item" + std::to_string(i);
            const ORVStrRecord record = Text(text);
            List_AppendItem(list, i, &record, &none);
        }
        if (painted) Frame();
    }
    ~ListWindow() { List_Delete(list); }
    CORVList* list;
};

// List_RemoveAll of N items and the frame after it.
void List_RemoveAll(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto ui = std::make_unique<ListWindow>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        ChangeAndFrame(state, *ui, [&] { ::List_RemoveAll(ui->list); });
        state.PauseTiming();
        ui.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(List_RemoveAll)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A custom list view in its template's group mode: groups of groupItems items each, entries in all.
struct ListViewWindow : OneControl {
    ListViewWindow(int entries, int groupItems) : OneControl("ORVCustomListView", 500, 600), view(CustomListView_New(&control)) {
        ORVEngineHandle* group = nullptr;
        for (int made = 0, inGroup = groupItems; made < entries; ++made) {
            const std::string name = "e" + std::to_string(made);
            const ORVStrRecord record = Text(name);
            if (inGroup == groupItems) {
                group = CustomListView_InsertGroup(view, -1, &record, 0);
                inGroup = 0;
            } else {
                CustomListView_InsertGroupItem(view, group, -1, &record, 0);
                ++inGroup;
            }
        }
        Frame();
    }
    ~ListViewWindow() { CustomListView_Delete(view); }
    CORVCustomListView* view;
};

// CustomListView_RemoveAll of N entries (groups of 1,000 items) and the frame after it.
void CustomListView_RemoveAll(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto ui = std::make_unique<ListViewWindow>(static_cast<int>(state.range(0)), 1000);
        state.ResumeTiming();
        ChangeAndFrame(state, *ui, [&] { ::CustomListView_RemoveAll(ui->view); });
        state.PauseTiming();
        ui.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(CustomListView_RemoveAll)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Removing the first of three groups of N items each (the group with its items, through
// CustomListView_RemoveItemByIndex) and the frame after it.
void CustomListView_RemoveGroup(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto ui = std::make_unique<ListViewWindow>(3 * (items + 1), items);
        state.ResumeTiming();
        ChangeAndFrame(state, *ui, [&] { CustomListView_RemoveItemByIndex(ui->view, 0); });
        state.PauseTiming();
        ui.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(CustomListView_RemoveGroup)->Arg(1000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int kColumns = 10;

struct GridWindow : OneControl {
    // Filled with rows of kColumns cells, laid out and drawn unless painted is false.
    explicit GridWindow(int rows, bool painted = true) : OneControl("ORVDataGrid", 800, 600), grid(DataGrid_New(&control)) {
        for (int c = 0; c < kColumns; ++c) {
            const std::string name = "c" + std::to_string(c);
            const ORVStrRecord record = Text(name);
            DataGrid_InsertColumn(grid, -1, &record, kColumnWidth, 0);
        }
        for (int r = 0; r < rows; ++r) AddRow(-1, r);
        if (painted) Frame();
    }
    ~GridWindow() { DataGrid_Delete(grid); }
    // Random keys in column kSortColumn, then a click on its header; stops the program unless the
    // rows came out sorted.
    void SortByRandomKeys(int rows) {
        const std::vector<std::string> keys = bench::SortKeys(rows, bench::KeyKind::Random);
        const ORVStrRecord none = Text("");
        for (int r = 0; r < rows; ++r) {
            const ORVStrRecord key = Text(keys[r]);
            DataGrid_SetItemText(grid, r, kSortColumn, &key, &none);
        }
        DataGrid_SetSortColByIndex(grid, kSortColumn);
        Frame();
        const int x = kRowHeaderWidth + kSortColumn * kColumnWidth + kColumnWidth / 2, y = kHeaderHeight / 2;
        orvengine::InjectMouseDown(window, x, y);
        orvengine::InjectMouseUp(window, x, y);
        Frame();
        if (rows > 0 && ItemText(0) != *std::min_element(keys.begin(), keys.end())) {
            std::fprintf(stderr, "the header click did not sort the grid\n");
            std::abort();
        }
    }
    std::string ItemText(int row) {
        ORVOutStrRecord record{nullptr, 0};
        DataGrid_GetItemText(grid, row, kSortColumn, &record);
        const std::string text = record.text ? std::string(record.text, record.length) : std::string();
        ORV::Free(record.text);
        return text;
    }
    // The places of the grid's template: the row headers' width, the header's height, and the
    // width every column is given here.
    static constexpr int kRowHeaderWidth = 150, kHeaderHeight = 50, kColumnWidth = 60, kSortColumn = 3;
    // A row of kColumns texts at index (-1: the end).
    void AddRow(int index, int number) {
        const std::string name = std::to_string(number);
        const ORVStrRecord record = Text(name), none = Text("");
        DataGrid_InsertRow(grid, index, &record, 0);
        const int row = index < 0 ? DataGrid_GetRowCount(grid) - 1 : index;
        for (int c = 0; c < kColumns; ++c) {
            const std::string text = std::to_string(c);
            const ORVStrRecord cell = Text(text);
            DataGrid_SetItemText(grid, row, c, &cell, &none);
        }
    }
    CORVDataGrid* grid;
};

// 1,000 x DataGrid_DeleteRowByIndex(0) on a grid of N rows of 10 cells, then the frame.
void DataGrid_DeleteFirstRow1000Times(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto ui = std::make_unique<GridWindow>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        ChangeAndFrame(state, *ui, [&] {
            for (int i = 0; i < 1000; ++i) DataGrid_DeleteRowByIndex(ui->grid, 0);
        });
        state.PauseTiming();
        ui.reset();
        state.ResumeTiming();
    }
}
// List_RemoveAll of N items, with its frame, in a process where a grid of N rows was just sorted by
// a click on a header and destroyed: the memory the list's items are built in was freed in the
// sorted order, unrelated to its addresses (as in a long session).
void List_RemoveAllAfterASortedGrid(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            GridWindow ui(rows);
            ui.SortByRandomKeys(rows);
        }
        auto list = std::make_unique<ListWindow>(rows);
        state.ResumeTiming();
        ChangeAndFrame(state, *list, [&] { ::List_RemoveAll(list->list); });
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(List_RemoveAllAfterASortedGrid)->Arg(1000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(DataGrid_DeleteFirstRow1000Times)->Arg(1000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// 1,000 rows inserted at the top of a grid of N rows of 10 cells, each row with its texts
// (DataGrid_InsertRow(0, its number), then DataGrid_SetItemText for each of its 10 cells), then
// the frame.
void InsertFirstRows1000Times(benchmark::State& state, int rows, bool sorted) {
    for (auto _ : state) {
        state.PauseTiming();
        auto ui = std::make_unique<GridWindow>(rows);
        if (sorted) ui->SortByRandomKeys(rows);
        state.ResumeTiming();
        ChangeAndFrame(state, *ui, [&] {
            for (int i = 0; i < 1000; ++i) ui->AddRow(0, rows + i);
        });
        state.PauseTiming();
        ui.reset();
        state.ResumeTiming();
    }
}

void DataGrid_InsertFirstRow1000Times(benchmark::State& state) {
    InsertFirstRows1000Times(state, static_cast<int>(state.range(0)), false);
}
BENCHMARK(DataGrid_InsertFirstRow1000Times)->Arg(1000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same 1,000 insertions at the top after the grid of N rows was sorted by a click on a header
// (Sorted: 1) or not (0): after a sort each insertion still finds the row template at once.
void DataGrid_InsertFirstRow1000TimesAfterSort(benchmark::State& state) {
    InsertFirstRows1000Times(state, static_cast<int>(state.range(0)), state.range(1) != 0);
}
BENCHMARK(DataGrid_InsertFirstRow1000TimesAfterSort)
    ->ArgNames({"rows", "sorted"})
    ->ArgsProduct({{10000, 100000, 300000}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One DataGrid_InsertColumn on a painted grid of N group rows (10 columns), with the frame after
// it: the column's cell widths are written row by row, and the long list is laid out once.
void DataGrid_InsertColumnOnGroupRows(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto ui = std::make_unique<GridWindow>(0, false);
        for (int g = 0; g < groups; ++g) {
            const std::string text = "group" + std::to_string(g);
            const ORVStrRecord record = Text(text);
            delete DataGrid_InsertGroup(ui->grid, -1, &record, 0);
        }
        // Scroll bars that hide when the mouse leaves them: the move over the grid makes it hold
        // its content's live rectangle, so that every layout it asks for runs at once.
        DataGrid_SetScrollBarAutoHide(ui->grid, 1);
        ui->Frame();
        orvengine::InjectMouseMove(ui->window, 400, 300);
        ui->Frame();
        const ORVStrRecord name = Text("added");
        state.ResumeTiming();
        ChangeAndFrame(state, *ui, [&] { DataGrid_InsertColumn(ui->grid, 0, &name, GridWindow::kColumnWidth, 0); });
        state.PauseTiming();
        ui.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(DataGrid_InsertColumnOnGroupRows)->Arg(60)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);

// One row of 10 cells inserted at the top of a painted grid of N rows, with the frame after it
// (the row goes again, untimed, so that every step sees N rows).
void DataGrid_InsertRowAtTopWithFrame(benchmark::State& state) {
    GridWindow ui(static_cast<int>(state.range(0)));
    int number = 0;
    for (auto _ : state) {
        ui.AddRow(0, number++);
        ui.Frame();
        state.PauseTiming();
        DataGrid_DeleteRowByIndex(ui.grid, 0);
        ui.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(DataGrid_InsertRowAtTopWithFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One row of 10 cells appended to a painted grid of N rows, with the frame after it (the row
// goes again, untimed).
void DataGrid_AppendRowWithFrame(benchmark::State& state) {
    GridWindow ui(static_cast<int>(state.range(0)));
    int number = 0;
    for (auto _ : state) {
        ui.AddRow(-1, number++);
        ui.Frame();
        state.PauseTiming();
        DataGrid_DeleteRowByIndex(ui.grid, DataGrid_GetRowCount(ui.grid) - 1);
        ui.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(DataGrid_AppendRowWithFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The top row of a painted grid of N rows deleted, with the frame after it (a row comes back at
// the top, untimed).
void DataGrid_DeleteRowAtTopWithFrame(benchmark::State& state) {
    GridWindow ui(static_cast<int>(state.range(0)));
    int number = 0;
    for (auto _ : state) {
        DataGrid_DeleteRowByIndex(ui.grid, 0);
        ui.Frame();
        state.PauseTiming();
        ui.AddRow(0, number++);
        ui.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(DataGrid_DeleteRowAtTopWithFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Whether a grid of rows fits in half the memory available now, by what 1,000 rows hold; a grid
// that would not is skipped rather than pushing the machine into swap.
bool GridFits(benchmark::State& state, int rows) {
    size_t perRow = 0;
    {
        const size_t before = orvengine::HeapBytesInUse();
        GridWindow probe(1000, false);
        perRow = (orvengine::HeapBytesInUse() - std::min(before, orvengine::HeapBytesInUse())) / 1000;
    }
    long pages = 0;
    if (FILE* info = std::fopen("/proc/meminfo", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, info))
            if (std::sscanf(line, "MemAvailable: %ld kB", &pages) == 1) break;
        std::fclose(info);
    }
    const double available = double(pages) * 1024.0, needed = double(perRow) * rows;
    if (needed <= available / 2) return true;
    state.SkipWithError(("a grid of " + std::to_string(rows) + " rows needs about " + std::to_string(needed / (1u << 30)) +
                         " GiB; half of what is available is " + std::to_string(available / 2 / (1u << 30)) + " GiB")
                            .c_str());
    return false;
}

// The first layout and frame after filling a grid of N rows of 10 cells (the fill untimed).
void DataGrid_FirstFrameAfterFill(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    if (!GridFits(state, rows)) return;
    for (auto _ : state) {
        state.PauseTiming();
        auto ui = std::make_unique<GridWindow>(rows, false);
        state.ResumeTiming();
        ui->Frame();
        state.PauseTiming();
        ui.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(DataGrid_FirstFrameAfterFill)->Arg(1000)->Arg(100000)->Arg(300000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

// One wheel notch over a painted grid of N rows, with its frame.
void DataGrid_WheelStepWithFrame(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    if (!GridFits(state, rows)) return;
    GridWindow ui(rows);
    const ORV::Rect content = orvengine::AreaRect(ui.control, "content");
    const int x = (content.left + content.right) / 2, y = (content.top + content.bottom) / 2;
    int delta = -120;
    for (auto _ : state) {
        orvengine::InjectWheel(ui.window, x, y, delta);
        ui.Frame();
        delta = -delta;
    }
}
BENCHMARK(DataGrid_WheelStepWithFrame)->Arg(1000)->Arg(100000)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The first layout and frame after filling a list of N items (the fill untimed).
void List_FirstFrameAfterFill(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto ui = std::make_unique<ListWindow>(static_cast<int>(state.range(0)), false);
        state.ResumeTiming();
        ui->Frame();
        state.PauseTiming();
        ui.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(List_FirstFrameAfterFill)->Arg(1000)->Arg(100000)->Arg(300000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
