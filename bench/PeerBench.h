#pragma once
// The peer benchmark's sides: our kernel controls, Qt 5 Widgets and GTK 3, each behind the same
// small interfaces, so that the driver (PeerBench.cpp) runs exactly the same steps on every side
// and times them the same way. Each side lives in a file of its own (the toolkits' headers do
// not mix), and each does a step with its toolkit's own call for it.
#include <memory>
#include <string>
#include <vector>

namespace peer {

constexpr int kWidth = 800, kHeight = 600;  // every window, on every side
constexpr int kColumns = 10;                // a grid row's cells
constexpr int kSortColumn = 3;              // the column the sort click orders by
constexpr int kFormControls = 1000;         // 500 buttons and 500 labels, alternating

// Where a control goes in its window.
struct Place {
    int x, y, width, height;
};

// The views' geometry, the same on every side so that a frame paints the same cells: ours as its
// templates draw them, the peers' views set to it. A grid's rows are as high as its header row.
struct GridLook {
    Place place;
    int rowHeight, rowHeaderWidth, columnWidth;
};
constexpr GridLook kGridLook{{0, 0, 500, 500}, 50, 150, 60};
struct ListLook {
    Place place;
    int itemPitch;  // an item's height with the gap below it
};
constexpr ListLook kListLook{{100, 100, 200, 300}, 30};
constexpr int kFontPixels = 16;  // our templates' 12 pt at 96 dpi

// What a frame of a view shows: the rows (or items) and the data columns at least partly in view.
struct Visible {
    int rows = 0, columns = 0;
};

// The texts every side writes: a row's number for its header (or first column), a cell's column
// number for its cell, a list item's number for the item.
inline std::string RowText(int row) { return std::to_string(row); }
inline std::string ColumnText(int column) { return std::to_string(column); }

// Where a form control goes: 40 per line of 20 x 24 px, all 1,000 within the window.
inline Place FormPlace(int i) { return {(i % 40) * 20, (i / 40) * 24, 18, 22}; }
inline bool IsButton(int i) { return i % 2 == 0; }
inline std::string FormText(int i) { return (IsButton(i) ? "B" : "L") + std::to_string(i); }

// A folder of the run's own for the files the sides write (the forms read from files), removed
// at the end of the run.
const std::string& ScratchFolder();

// The heap bytes in use from the C allocator (mallinfo2: in-use blocks and mapped blocks).
double AllocatorBytes();

// A grid of kColumns text columns at kGridLook in a window of kWidth x kHeight.
class Grid {
public:
    virtual ~Grid() = default;
    // Rows 0 to rows - 1 appended to the empty grid, each its header text and its kColumns cell
    // texts, the way the toolkit's documentation fills a table.
    virtual void Fill(int rows) {
        for (int r = 0; r < rows; ++r) AppendRow(r);
    }
    virtual void AppendRow(int number) = 0;     // its header text and its kColumns cell texts
    virtual void InsertTopRow(int number) = 0;  // the same, as the first row
    virtual void DeleteTopRow() = 0;
    virtual void SetSortKeys(const std::vector<std::string>& keys) = 0;  // column kSortColumn, row by row
    virtual void SortClick() = 0;                // the header click's work: ascending by kSortColumn
    virtual void Wheel(int delta) = 0;           // one notch over the rows (delta -120: down)
    virtual void Frame() = 0;                    // layout and drawing of what changed, done now
    virtual Visible InView() = 0;                // after a frame
    virtual double HeapBytes() { return AllocatorBytes(); }
};

// A list of text items at kListLook in a window of kWidth x kHeight.
class List {
public:
    virtual ~List() = default;
    // Items 0 to items - 1 appended to the empty list, the way the toolkit's documentation does.
    virtual void Fill(int items) {
        for (int i = 0; i < items; ++i) Append(i);
    }
    virtual void Append(int number) = 0;
    virtual void Clear() = 0;
    virtual void Wheel(int delta) = 0;
    virtual void Frame() = 0;
    virtual Visible InView() = 0;  // after a frame; columns: 1
    virtual double HeapBytes() { return AllocatorBytes(); }
};

// A window of kWidth x kHeight holding kFormControls buttons and labels at FormPlace.
class Form {
public:
    virtual ~Form() = default;
    virtual void Frame() = 0;      // what the build asked for laid out and drawn
    virtual void FullFrame() = 0;  // every control drawn again
};

// One toolkit (or one way of using it). A null maker result: the side does not do that work.
class Side {
public:
    virtual ~Side() = default;
    virtual std::string Name() const = 0;
    // Each made shown and drawn once, empty (the form: built, not yet drawn).
    virtual std::unique_ptr<Grid> MakeGrid() { return nullptr; }
    virtual std::unique_ptr<List> MakeList() { return nullptr; }
    virtual std::unique_ptr<Form> MakeForm() { return nullptr; }
    // The same form read from a file in the toolkit's own format (written once, untimed), built
    // and not yet drawn.
    virtual std::unique_ptr<Form> MakeFormFromFile() { return nullptr; }
};

std::unique_ptr<Side> MakeOurSide();
// Qt on its offscreen platform: QTableWidget, QListWidget and the form's widgets; the second side
// is QTableView over a table model of our own, as a Qt program with a large table has (grid work
// only). The application is made with the first side.
std::unique_ptr<Side> MakeQtWidgetSide(int& argc, char** argv);
std::unique_ptr<Side> MakeQtModelSide(int& argc, char** argv);
const char* QtVersion();
// GTK 3 on the display DISPLAY names; null, with the reason in why, when it cannot open one.
std::unique_ptr<Side> MakeGtkSide(int& argc, char** argv, std::string& why);

}  // namespace peer
