// The peer benchmark's Qt 5 side, on Qt's offscreen platform (the windows draw into images in
// memory, as ours do). Each view is a child of a window of kWidth x kHeight, at the place, row
// height and font size of ours. A frame is the posted events handled (the views' delayed layouts
// among them), then the window repainted at once: every widget in it drawn into its backing store.
#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "PeerBench.h"

namespace peer {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

void FrameOf(QWidget& window) {
    QCoreApplication::processEvents();
    window.repaint();
}

// One wheel notch, delivered as the window system's event would be, to the view's viewport.
void WheelOver(QAbstractScrollArea& view, int delta) {
    QWidget* viewport = view.viewport();
    const QPointF centre(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent event(centre, viewport->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &event);
}

QFont OurFont() {
    QFont font;
    font.setPixelSize(kFontPixels);
    return font;
}

// A window of kWidth x kHeight with view at place, shown and drawn once.
class Window {
public:
    Window(QWidget& view, const Place& place) : m_view(view) {
        m_window.resize(kWidth, kHeight);
        view.setParent(&m_window);
        view.setGeometry(place.x, place.y, place.width, place.height);
        view.setFont(OurFont());
        view.show();
        m_window.show();
        Frame();
    }
    ~Window() { m_view.setParent(nullptr); }  // the view is its owner's member, not the window's to delete
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    void Frame() { FrameOf(m_window); }

private:
    QWidget& m_view;
    QWidget m_window;
};

QStringList ColumnNames() {
    QStringList names;
    for (int c = 0; c < kColumns; ++c) names << Text("c" + std::to_string(c));
    return names;
}

// A table view at our grid's look: fixed row height, header height, row header and column widths.
void LookLikeOurs(QTableView& view) {
    QHeaderView& rows = *view.verticalHeader();
    rows.setSectionResizeMode(QHeaderView::Fixed);
    rows.setMinimumSectionSize(1);
    rows.setDefaultSectionSize(kGridLook.rowHeight);
    rows.setFixedWidth(kGridLook.rowHeaderWidth);
    QHeaderView& columns = *view.horizontalHeader();
    columns.setDefaultSectionSize(kGridLook.columnWidth);
    columns.setFixedHeight(kGridLook.rowHeight);
}

// The rows and columns at least partly inside the viewport.
Visible InViewOf(QTableView& view) {
    const QWidget& viewport = *view.viewport();
    const auto count = [](int first, int last, int total) { return first < 0 ? 0 : (last < 0 ? total : last + 1) - first; };
    return {count(view.rowAt(0), view.rowAt(viewport.height() - 1), view.model()->rowCount()),
            count(view.columnAt(0), view.columnAt(viewport.width() - 1), view.model()->columnCount())};
}

// QTableWidget: the row count set, then its items cell by cell, the row number in the vertical
// header's item.
class TableWidgetGrid final : public Grid {
public:
    TableWidgetGrid() : m_table(0, kColumns), m_window(m_table, kGridLook.place) {
        m_table.setHorizontalHeaderLabels(ColumnNames());
        LookLikeOurs(m_table);
        Frame();
    }
    void Fill(int rows) override {
        m_table.setRowCount(rows);
        for (int r = 0; r < rows; ++r) WriteItems(r, r);
    }
    void AppendRow(int number) override { Write(m_table.rowCount(), number); }
    void InsertTopRow(int number) override { Write(0, number); }
    void DeleteTopRow() override { m_table.removeRow(0); }
    void SetSortKeys(const std::vector<std::string>& keys) override {
        for (size_t r = 0; r < keys.size(); ++r) m_table.item(int(r), kSortColumn)->setText(Text(keys[r]));
    }
    // What a click on the header of a sorting table does.
    void SortClick() override { m_table.sortItems(kSortColumn, Qt::AscendingOrder); }
    void Wheel(int delta) override { WheelOver(m_table, delta); }
    void Frame() override { m_window.Frame(); }
    Visible InView() override { return InViewOf(m_table); }

private:
    void Write(int row, int number) {
        m_table.insertRow(row);
        WriteItems(row, number);
    }
    void WriteItems(int row, int number) {
        m_table.setVerticalHeaderItem(row, new QTableWidgetItem(Text(RowText(number))));
        for (int c = 0; c < kColumns; ++c) m_table.setItem(row, c, new QTableWidgetItem(Text(ColumnText(c))));
    }
    QTableWidget m_table;
    Window m_window;
};

// A table model over a vector of rows, each row its header text and then its cells' texts.
class RowsModel final : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumns; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        return m_rows[size_t(index.row())][index.column() + 1];
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Horizontal) return Text("c" + std::to_string(section));
        return section >= 0 && size_t(section) < m_rows.size() ? m_rows[size_t(section)][0] : QVariant();
    }
    // Byte order of the column's texts, as our grid sorts (these are ASCII, where UTF-16 order is
    // byte order); stable, as ours is.
    void sort(int column, Qt::SortOrder order) override {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const int at = column + 1;
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](const QStringList& a, const QStringList& b) {
            return order == Qt::AscendingOrder ? a[at] < b[at] : b[at] < a[at];
        });
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    void Fill(int rows) {
        beginInsertRows({}, 0, rows - 1);
        m_rows.reserve(size_t(rows));
        for (int r = 0; r < rows; ++r) m_rows.push_back(RowOf(r));
        endInsertRows();
    }
    void Insert(int row, int number) {
        beginInsertRows({}, row, row);
        m_rows.insert(m_rows.begin() + row, RowOf(number));
        endInsertRows();
    }
    void RemoveFirst() {
        beginRemoveRows({}, 0, 0);
        m_rows.erase(m_rows.begin());
        endRemoveRows();
    }
    void SetColumn(int column, const std::vector<std::string>& texts) {
        const size_t rows = std::min(texts.size(), m_rows.size());
        for (size_t r = 0; r < rows; ++r) m_rows[r][column + 1] = Text(texts[r]);
        if (rows > 0) emit dataChanged(index(0, column), index(int(rows) - 1, column));
    }

private:
    static QStringList RowOf(int number) {
        QStringList row;
        row.reserve(kColumns + 1);
        row << Text(RowText(number));
        for (int c = 0; c < kColumns; ++c) row << Text(ColumnText(c));
        return row;
    }
    std::vector<QStringList> m_rows;
};

// QTableView over RowsModel, sorting on a header click.
class TableViewGrid final : public Grid {
public:
    TableViewGrid() : m_window(m_view, kGridLook.place) {
        m_view.setModel(&m_model);
        m_view.setSortingEnabled(true);
        m_view.horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);  // no sort until the click
        LookLikeOurs(m_view);
        Frame();
    }
    ~TableViewGrid() override { m_view.setModel(nullptr); }
    void Fill(int rows) override { m_model.Fill(rows); }
    void AppendRow(int number) override { m_model.Insert(m_model.rowCount(), number); }
    void InsertTopRow(int number) override { m_model.Insert(0, number); }
    void DeleteTopRow() override { m_model.RemoveFirst(); }
    void SetSortKeys(const std::vector<std::string>& keys) override { m_model.SetColumn(kSortColumn, keys); }
    // What a click on the header of a sorting view does.
    void SortClick() override { m_view.sortByColumn(kSortColumn, Qt::AscendingOrder); }
    void Wheel(int delta) override { WheelOver(m_view, delta); }
    void Frame() override { m_window.Frame(); }
    Visible InView() override { return InViewOf(m_view); }

private:
    RowsModel m_model;  // outlives the view
    QTableView m_view;
    Window m_window;
};

// Items as high as our list's item pitch.
class PitchDelegate final : public QStyledItemDelegate {
public:
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kListLook.itemPitch};
    }
};

class ListWidgetList final : public List {
public:
    ListWidgetList() : m_window(m_list, kListLook.place) {
        m_list.setItemDelegate(&m_delegate);
        m_list.setUniformItemSizes(true);  // what Qt advises for a long list of like items
        Frame();
    }
    void Fill(int items) override {
        QStringList texts;
        texts.reserve(items);
        for (int i = 0; i < items; ++i) texts << Text(RowText(i));
        m_list.addItems(texts);
    }
    void Append(int number) override { m_list.addItem(Text(RowText(number))); }
    void Clear() override { m_list.clear(); }
    void Wheel(int delta) override { WheelOver(m_list, delta); }
    void Frame() override { m_window.Frame(); }
    Visible InView() override {
        const QWidget& viewport = *m_list.viewport();
        const QModelIndex first = m_list.indexAt({1, 0}), last = m_list.indexAt({1, viewport.height() - 1});
        if (!first.isValid()) return {};
        return {(last.isValid() ? last.row() + 1 : m_list.count()) - first.row(), 1};
    }

private:
    PitchDelegate m_delegate;  // outlives the list
    QListWidget m_list;
    Window m_window;
};

class WidgetForm final : public Form {
public:
    WidgetForm() {
        m_window.resize(kWidth, kHeight);
        for (int i = 0; i < kFormControls; ++i) {
            const QString text = Text(FormText(i));
            QWidget* control = IsButton(i) ? static_cast<QWidget*>(new QPushButton(text, &m_window)) : new QLabel(text, &m_window);
            const Place p = FormPlace(i);
            control->setGeometry(p.x, p.y, p.width, p.height);
        }
        m_window.show();
    }
    void Frame() override { FrameOf(m_window); }
    void FullFrame() override { m_window.repaint(); }

private:
    QWidget m_window;
};

// The one application of the process, made with its first Qt side and ended with its last (before
// the end of main: Qt cannot end it among the process's exit handlers).
std::shared_ptr<QApplication> StartQt(int& argc, char** argv) {
    static std::weak_ptr<QApplication> running;
    if (auto app = running.lock()) return app;
    // Offscreen unless the caller chose a platform: no display is needed, and nothing is shown.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    auto app = std::make_shared<QApplication>(argc, argv);
    running = app;
    return app;
}

class QtSide : public Side {
public:
    explicit QtSide(std::shared_ptr<QApplication> app) : m_app(std::move(app)) {}

private:
    std::shared_ptr<QApplication> m_app;
};

class QtWidgetSide final : public QtSide {
public:
    using QtSide::QtSide;
    std::string Name() const override { return "Qt"; }
    std::unique_ptr<Grid> MakeGrid() override { return std::make_unique<TableWidgetGrid>(); }
    std::unique_ptr<List> MakeList() override { return std::make_unique<ListWidgetList>(); }
    std::unique_ptr<Form> MakeForm() override { return std::make_unique<WidgetForm>(); }
};

class QtModelSide final : public QtSide {
public:
    using QtSide::QtSide;
    std::string Name() const override { return "Qt model"; }
    std::unique_ptr<Grid> MakeGrid() override { return std::make_unique<TableViewGrid>(); }
};

}  // namespace

std::unique_ptr<Side> MakeQtWidgetSide(int& argc, char** argv) { return std::make_unique<QtWidgetSide>(StartQt(argc, argv)); }
std::unique_ptr<Side> MakeQtModelSide(int& argc, char** argv) { return std::make_unique<QtModelSide>(StartQt(argc, argv)); }
const char* QtVersion() { return qVersion(); }

}  // namespace peer
