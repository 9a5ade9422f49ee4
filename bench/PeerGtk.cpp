// The peer benchmark's GTK 3 side: GtkTreeView over a GtkListStore for the grid (the row number
// in a first column, as GTK has no row headers) and for the list, GtkButton and GtkLabel in a
// GtkFixed for the form, each view placed in its window and given its row height and font size as
// ours has them. GTK needs a display (Xvfb will do). A frame is the pending events handled,
// the window's size request and allocation brought up to date, then the whole window drawn with
// gtk_widget_draw into an image surface of its size. The views run in fixed-height mode with
// fixed-width columns, the way GTK's documentation advises for long lists (no row is measured).
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "PeerBench.h"

namespace peer {
namespace {

void Pump() {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

// A top-level window of kWidth x kHeight around child.
GtkWidget* TopLevelAround(GtkWidget* child) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), kWidth, kHeight);
    gtk_container_add(GTK_CONTAINER(window), child);
    return window;
}

// A top-level window, shown, with the image surface its frames go to.
class Window {
public:
    explicit Window(GtkWidget* window) : m_window(window) {
        m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
        gtk_widget_show_all(m_window);
    }
    ~Window() {
        gtk_widget_destroy(m_window);
        cairo_surface_destroy(m_surface);
        Pump();
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Frame() {
        Pump();
        gtk_container_check_resize(GTK_CONTAINER(m_window));
        cairo_t* cr = cairo_create(m_surface);
        gtk_widget_draw(m_window, cr);
        cairo_destroy(cr);
        cairo_surface_flush(m_surface);
    }

private:
    GtkWidget* m_window;
    cairo_surface_t* m_surface;
};

// Byte order of the texts in a column, as our grid orders them (GTK's own default collates).
int ByBytes(GtkTreeModel* model, GtkTreeIter* a, GtkTreeIter* b, gpointer column) {
    gchar *first = nullptr, *second = nullptr;
    gtk_tree_model_get(model, a, GPOINTER_TO_INT(column), &first, -1);
    gtk_tree_model_get(model, b, GPOINTER_TO_INT(column), &second, -1);
    const int order = std::strcmp(first ? first : "", second ? second : "");
    g_free(first);
    g_free(second);
    return order;
}

// A text cell renderer rowHeight high in our font size.
GtkCellRenderer* TextRenderer(int rowHeight) {
    GtkCellRenderer* renderer = gtk_cell_renderer_text_new();
    PangoFontDescription* font = pango_font_description_from_string("Sans");
    pango_font_description_set_absolute_size(font, kFontPixels * PANGO_SCALE);
    g_object_set(renderer, "font-desc", font, "ypad", 0, nullptr);
    pango_font_description_free(font);
    gtk_cell_renderer_set_fixed_size(renderer, -1, rowHeight);
    return renderer;
}

// A tree view of string columns over store, in a scrolled window, each column fixed at width.
GtkWidget* ViewOf(GtkListStore* store, int columns, int width, int rowHeight) {
    GtkWidget* view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
    for (int c = 0; c < columns; ++c) {
        GtkTreeViewColumn* column = gtk_tree_view_column_new_with_attributes(
            ("c" + std::to_string(c)).c_str(), TextRenderer(rowHeight), "text", c, nullptr);
        gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
        gtk_tree_view_column_set_fixed_width(column, width);
        gtk_tree_view_append_column(GTK_TREE_VIEW(view), column);
    }
    gtk_tree_view_set_fixed_height_mode(GTK_TREE_VIEW(view), TRUE);
    return view;
}

// child in a scrolled window at place, in a GtkFixed for the window.
GtkWidget* Placed(GtkWidget* child, const Place& place) {
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_container_add(GTK_CONTAINER(scrolled), child);
    gtk_widget_set_size_request(scrolled, place.width, place.height);
    GtkWidget* fixed = gtk_fixed_new();
    gtk_fixed_put(GTK_FIXED(fixed), scrolled, place.x, place.y);
    return fixed;
}

// The rows of the view at least partly visible, and of its columns from firstColumn those that are.
Visible InViewOf(GtkWidget* widget, int firstColumn) {
    GtkTreeView* view = GTK_TREE_VIEW(widget);
    Visible visible;
    GtkTreePath *start = nullptr, *end = nullptr;
    if (gtk_tree_view_get_visible_range(view, &start, &end)) {
        visible.rows = gtk_tree_path_get_indices(end)[0] - gtk_tree_path_get_indices(start)[0] + 1;
        gtk_tree_path_free(start);
        gtk_tree_path_free(end);
    }
    GdkRectangle shown;
    gtk_tree_view_get_visible_rect(view, &shown);
    const int columns = int(gtk_tree_view_get_n_columns(view));
    for (int c = firstColumn; c < columns; ++c) {
        GtkTreeViewColumn* column = gtk_tree_view_get_column(view, c);
        const int left = gtk_tree_view_column_get_x_offset(column), width = gtk_tree_view_column_get_width(column);
        if (left < shown.x + shown.width && left + width > shown.x) ++visible.columns;
    }
    return visible;
}

// One wheel notch: the scrolled window moves its adjustment by page^(2/3), as GTK does for a
// notch of a wheel without smooth scrolling.
void WheelOver(GtkWidget* view, int delta) {
    GtkAdjustment* adjustment = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view));
    const double step = std::pow(gtk_adjustment_get_page_size(adjustment), 2.0 / 3.0);
    gtk_adjustment_set_value(adjustment, gtk_adjustment_get_value(adjustment) + (delta < 0 ? step : -step));
}

class TreeGrid final : public Grid {
public:
    static constexpr int kStoreColumns = kColumns + 1;  // the row number, then the cells

    TreeGrid()
        : m_store(NewStore()),
          m_view(ViewOf(m_store, kStoreColumns, kGridLook.columnWidth, kGridLook.rowHeight)),
          m_window(TopLevelAround(Placed(m_view, kGridLook.place))) {
        // The row number's column as wide as our row headers.
        gtk_tree_view_column_set_fixed_width(gtk_tree_view_get_column(GTK_TREE_VIEW(m_view), 0), kGridLook.rowHeaderWidth);
        gtk_tree_sortable_set_sort_func(GTK_TREE_SORTABLE(m_store), kSortColumn + 1, ByBytes,
                                        GINT_TO_POINTER(kSortColumn + 1), nullptr);
        for (int c = 0; c < kStoreColumns; ++c) m_columns[c] = c;
        Frame();
        HeaderAsHighAsRows();
    }
    ~TreeGrid() override { g_object_unref(m_store); }

    void AppendRow(int number) override { Write(-1, number); }
    void InsertTopRow(int number) override { Write(0, number); }
    void DeleteTopRow() override {
        GtkTreeIter first;
        if (gtk_tree_model_get_iter_first(GTK_TREE_MODEL(m_store), &first)) gtk_list_store_remove(m_store, &first);
    }
    void SetSortKeys(const std::vector<std::string>& keys) override {
        GtkTreeIter row;
        bool more = gtk_tree_model_get_iter_first(GTK_TREE_MODEL(m_store), &row);
        for (size_t r = 0; r < keys.size() && more; ++r) {
            gtk_list_store_set(m_store, &row, kSortColumn + 1, keys[r].c_str(), -1);
            more = gtk_tree_model_iter_next(GTK_TREE_MODEL(m_store), &row);
        }
    }
    // What a click on a sortable column's header does.
    void SortClick() override {
        gtk_tree_sortable_set_sort_column_id(GTK_TREE_SORTABLE(m_store), kSortColumn + 1, GTK_SORT_ASCENDING);
    }
    void Wheel(int delta) override { WheelOver(m_view, delta); }
    void Frame() override { m_window.Frame(); }
    Visible InView() override { return InViewOf(m_view, 1); }

private:
    // The column titles made as high as their labels must be for the header to be a row high, as ours is.
    void HeaderAsHighAsRows() {
        GtkTreeView* view = GTK_TREE_VIEW(m_view);
        std::vector<GtkWidget*> titles;
        for (int c = 0; c < kStoreColumns; ++c) {
            GtkTreeViewColumn* column = gtk_tree_view_get_column(view, c);
            titles.push_back(gtk_label_new(gtk_tree_view_column_get_title(column)));
            gtk_widget_show(titles.back());
            gtk_tree_view_column_set_widget(column, titles.back());
        }
        Frame();
        int x = 0, header = 0;
        gtk_tree_view_convert_bin_window_to_widget_coords(view, 0, 0, &x, &header);
        const int height = gtk_widget_get_allocated_height(titles.front()) + kGridLook.rowHeight - header;
        for (GtkWidget* title : titles) gtk_widget_set_size_request(title, -1, std::max(height, 1));
        Frame();
    }
    static GtkListStore* NewStore() {
        GType types[kStoreColumns];
        for (GType& type : types) type = G_TYPE_STRING;
        return gtk_list_store_newv(kStoreColumns, types);
    }
    // A row with all its texts in one call (one row-inserted signal).
    void Write(int position, int number) {
        std::string texts[kStoreColumns];
        texts[0] = RowText(number);
        for (int c = 0; c < kColumns; ++c) texts[c + 1] = ColumnText(c);
        GValue values[kStoreColumns] = {};
        for (int c = 0; c < kStoreColumns; ++c) {
            g_value_init(&values[c], G_TYPE_STRING);
            g_value_set_static_string(&values[c], texts[c].c_str());
        }
        GtkTreeIter row;
        gtk_list_store_insert_with_valuesv(m_store, &row, position, m_columns, values, kStoreColumns);
        for (GValue& value : values) g_value_unset(&value);
    }

    GtkListStore* m_store;
    GtkWidget* m_view;
    Window m_window;
    int m_columns[kStoreColumns];
};

class TreeList final : public List {
public:
    TreeList()
        : m_store(gtk_list_store_new(1, G_TYPE_STRING)),
          m_view(ViewOf(m_store, 1, kListLook.place.width - 20, kListLook.itemPitch)),
          m_window(TopLevelAround(Placed(m_view, kListLook.place))) {
        gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(m_view), FALSE);  // as ours, a list has none
        Frame();
    }
    ~TreeList() override { g_object_unref(m_store); }
    void Append(int number) override {
        GtkTreeIter row;
        gtk_list_store_insert_with_values(m_store, &row, -1, 0, RowText(number).c_str(), -1);
    }
    void Clear() override { gtk_list_store_clear(m_store); }
    void Wheel(int delta) override { WheelOver(m_view, delta); }
    void Frame() override { m_window.Frame(); }
    Visible InView() override { return InViewOf(m_view, 0); }

private:
    GtkListStore* m_store;
    GtkWidget* m_view;
    Window m_window;
};

GtkWidget* FixedForm() {
    GtkWidget* fixed = gtk_fixed_new();
    for (int i = 0; i < kFormControls; ++i) {
        const std::string text = FormText(i);
        GtkWidget* control = IsButton(i) ? gtk_button_new_with_label(text.c_str()) : gtk_label_new(text.c_str());
        const Place p = FormPlace(i);
        gtk_widget_set_size_request(control, p.width, p.height);
        gtk_fixed_put(GTK_FIXED(fixed), control, p.x, p.y);
    }
    return fixed;
}

class FixedFormWindow final : public Form {
public:
    FixedFormWindow() : m_window(TopLevelAround(FixedForm())) {}
    void Frame() override { m_window.Frame(); }
    void FullFrame() override { m_window.Frame(); }  // gtk_widget_draw draws every widget

private:
    Window m_window;
};

// The form as a GtkBuilder file: a window holding a GtkFixed of the controls.
std::string FormBuilderFile() {
    const std::string path = ScratchFolder() + "/Peer.ui";
    static const bool written = [&] {
        std::ofstream file(path);
        file << "<interface>\n<object class=\"GtkWindow\" id=\"window\"><property name=\"default-width\">" << kWidth
             << "</property><property name=\"default-height\">" << kHeight << "</property>\n<child><object class=\"GtkFixed\">\n";
        for (int i = 0; i < kFormControls; ++i) {
            const Place p = FormPlace(i);
            file << "<child><object class=\"" << (IsButton(i) ? "GtkButton" : "GtkLabel") << "\"><property name=\"label\">"
                 << FormText(i) << "</property><property name=\"width-request\">" << p.width
                 << "</property><property name=\"height-request\">" << p.height
                 << "</property></object><packing><property name=\"x\">" << p.x << "</property><property name=\"y\">" << p.y
                 << "</property></packing></child>\n";
        }
        file << "</object></child>\n</object>\n</interface>\n";
        return bool(file);
    }();
    if (!written) std::abort();
    return path;
}

// The builder's window, taken from it (the builder drops its reference as it goes).
GtkWidget* BuiltWindow() {
    GtkBuilder* builder = gtk_builder_new_from_file(FormBuilderFile().c_str());
    GtkWidget* window = GTK_WIDGET(gtk_builder_get_object(builder, "window"));
    g_object_unref(builder);
    return window;
}

class BuiltFormWindow final : public Form {
public:
    BuiltFormWindow() : m_window(BuiltWindow()) {}
    void Frame() override { m_window.Frame(); }
    void FullFrame() override { m_window.Frame(); }

private:
    Window m_window;
};

class GtkSide final : public Side {
public:
    std::string Name() const override { return "GTK"; }
    std::unique_ptr<Grid> MakeGrid() override { return std::make_unique<TreeGrid>(); }
    std::unique_ptr<List> MakeList() override { return std::make_unique<TreeList>(); }
    std::unique_ptr<Form> MakeForm() override { return std::make_unique<FixedFormWindow>(); }
    std::unique_ptr<Form> MakeFormFromFile() override { return std::make_unique<BuiltFormWindow>(); }
};

}  // namespace

std::unique_ptr<Side> MakeGtkSide(int& argc, char** argv, std::string& why) {
    if (!gtk_init_check(&argc, &argv)) {
        const char* display = g_getenv("DISPLAY");
        why = display && *display ? std::string("GTK could not open the display ") + display : "no DISPLAY is set";
        return nullptr;
    }
    return std::make_unique<GtkSide>();
}

}  // namespace peer
