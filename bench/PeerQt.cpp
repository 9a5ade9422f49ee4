// The peer benchmark's Qt 5 side, on Qt's offscreen platform (the windows draw into images in
// memory, as ours do). A frame is the posted events handled (the views' delayed layouts among
// them), then the window repainted at once: every widget in it drawn into its backing store.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QWheelEvent>
#include <cstdlib>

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

void Show(QWidget& window) {
    window.resize(kWidth, kHeight);
    window.show();
    FrameOf(window);
}

QStringList ColumnNames() {
    QStringList names;
    for (int c = 0; c < kColumns; ++c) names << Text("c" + std::to_string(c));
    return names;
}

// QTableWidget: items set cell by cell, the row number in the vertical header's item.
class TableWidgetGrid final : public Grid {
public:
    TableWidgetGrid() : m_table(0, kColumns) {
        m_table.setHorizontalHeaderLabels(ColumnNames());
        m_table.horizontalHeader()->setDefaultSectionSize(60);
        Show(m_table);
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
    void Frame() override { FrameOf(m_table); }

private:
    void Write(int row, int number) {
        m_table.insertRow(row);
        m_table.setVerticalHeaderItem(row, new QTableWidgetItem(Text(RowText(number))));
        for (int c = 0; c < kColumns; ++c) m_table.setItem(row, c, new QTableWidgetItem(Text(ColumnText(c))));
    }
    QTableWidget m_table;
};

// QTableView over a QStandardItemModel: a row of items added in one call.
class TableViewGrid final : public Grid {
public:
    TableViewGrid() : m_model(0, kColumns) {
        m_model.setHorizontalHeaderLabels(ColumnNames());
        m_view.setModel(&m_model);
        m_view.horizontalHeader()->setDefaultSectionSize(60);
        Show(m_view);
    }
    ~TableViewGrid() override { m_view.setModel(nullptr); }
    void AppendRow(int number) override { Write(m_model.rowCount(), number); }
    void InsertTopRow(int number) override { Write(0, number); }
    void DeleteTopRow() override { m_model.removeRow(0); }
    // Each key as a new item at its place: QStandardItem::setText finds the item's row by a
    // search from where it last stood, which after the deletions at the top is a long one.
    void SetSortKeys(const std::vector<std::string>& keys) override {
        for (size_t r = 0; r < keys.size(); ++r) m_model.setItem(int(r), kSortColumn, new QStandardItem(Text(keys[r])));
    }
    // What a click on the header of a sorting view does.
    void SortClick() override { m_view.sortByColumn(kSortColumn, Qt::AscendingOrder); }
    void Wheel(int delta) override { WheelOver(m_view, delta); }
    void Frame() override { FrameOf(m_view); }

private:
    void Write(int row, int number) {
        QList<QStandardItem*> items;
        items.reserve(kColumns);
        for (int c = 0; c < kColumns; ++c) items << new QStandardItem(Text(ColumnText(c)));
        m_model.insertRow(row, items);
        m_model.setVerticalHeaderItem(row, new QStandardItem(Text(RowText(number))));
    }
    QStandardItemModel m_model;  // outlives the view
    QTableView m_view;
};

class ListWidgetList final : public List {
public:
    ListWidgetList() { Show(m_list); }
    void Append(int number) override { m_list.addItem(Text(RowText(number))); }
    void Clear() override { m_list.clear(); }
    void Wheel(int delta) override { WheelOver(m_list, delta); }
    void Frame() override { FrameOf(m_list); }

private:
    QListWidget m_list;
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

class QtWidgetSide final : public Side {
public:
    QtWidgetSide(int& argc, char** argv) {
        // Offscreen unless the caller chose a platform: no display is needed, and nothing is shown.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    std::string Name() const override { return "Qt"; }
    std::unique_ptr<Grid> MakeGrid() override { return std::make_unique<TableWidgetGrid>(); }
    std::unique_ptr<List> MakeList() override { return std::make_unique<ListWidgetList>(); }
    std::unique_ptr<Form> MakeForm() override { return std::make_unique<WidgetForm>(); }

private:
    std::unique_ptr<QApplication> m_app;
};

class QtViewSide final : public Side {
public:
    std::string Name() const override { return "Qt view"; }
    std::unique_ptr<Grid> MakeGrid() override { return std::make_unique<TableViewGrid>(); }
};

}  // namespace

std::unique_ptr<Side> MakeQtWidgetSide(int& argc, char** argv) { return std::make_unique<QtWidgetSide>(argc, argv); }
std::unique_ptr<Side> MakeQtViewSide() { return std::make_unique<QtViewSide>(); }
const char* QtVersion() { return qVersion(); }

}  // namespace peer
