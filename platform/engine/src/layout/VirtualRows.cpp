#include "VirtualRows.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Area.h"
#include "Control.h"
#include "LayoutHooks.h"
#include "Scrolling.h"
#include "Skin.h"

namespace orvengine {

namespace {

// A copy of the template row, listed last in area (as CArea::Clone makes one); null when the
// area refuses it.
Area* MakeRow(Area* area, Area* rowTemplate) {
    Control* control = area->owner;
    IdMap copied;
    SharedBoundList bound;
    Area* row = rowTemplate->CloneTree(control, &copied, Area::CopyGraphics::Shared, &bound);
    row->attached = false;
    row->templateArea = false;
    row->isClone = true;
    row->needResize = true;
    control->CopyBindings(copied, &bound, rowTemplate, row);
    area->InsertListed(row, -1);
    if (!row->attached) {
        delete row;
        return nullptr;
    }
    return row;
}

void Show(Area* row, bool visible) {
    if (row->visible == visible) return;
    row->visible = visible;
    row->NoteChange();
}

// The most rows an area holds at a time: rows of no height in a tall area make no more.
constexpr int64_t kMostRowsInView = 4096;

// The positions [first, last) in view, with one row on either side.
std::pair<int64_t, int64_t> PositionsInView(const Area& area, const VirtualRows& rows) {
    const int64_t advance = std::max<int64_t>(rows.advance, 1);
    const int64_t top = -int64_t(area.Offset(true));
    const int64_t visible = ExtentOf(&area, true).visible;
    const int64_t first = std::clamp<int64_t>(top / advance - 1, 0, rows.count);
    const int64_t last = std::clamp<int64_t>((top + visible + advance - 1) / advance + 1, first, rows.count);
    return {first, std::min(last, first + kMostRowsInView)};
}

struct Filling {
    ORV::ORVJSObject row;
    int64_t position;
};

// Gives every position in view a row (keeping the rows that show one already, then reusing
// spare rows, then making rows) and hides the rows left over. The rows to fill, in order.
std::vector<Filling> AssignRows(Area* area) {
    VirtualRows& rows = *area->RowsOnDemand();
    std::erase_if(rows.rows, [&](const VirtualRows::Row& row) {
        const Area* made = FindArea(row.area);
        return !made || made->parent != area;
    });
    const auto [first, last] = PositionsInView(*area, rows);
    std::vector<bool> covered(static_cast<size_t>(last - first), false);
    std::vector<size_t> spare;
    for (size_t k = 0; k < rows.rows.size(); ++k) {
        VirtualRows::Row& row = rows.rows[k];
        if (row.position >= first && row.position < last && !covered[row.position - first])
            covered[row.position - first] = true;
        else
            spare.push_back(k);
    }
    std::vector<Filling> filling;
    Area* rowTemplate = FindArea(rows.rowTemplate);
    size_t nextSpare = 0;
    for (int64_t position = first; position < last; ++position) {
        if (covered[position - first]) continue;
        Area* made = nullptr;
        if (nextSpare < spare.size()) {
            VirtualRows::Row& row = rows.rows[spare[nextSpare++]];
            row.position = position;
            made = FindArea(row.area);
        } else if (rowTemplate && rowTemplate->owner == area->owner && (made = MakeRow(area, rowTemplate))) {
            rows.rows.push_back({made->handle, position});
        }
        if (!made) break;
        Show(made, true);
        filling.push_back({made->handle, position});
    }
    for (size_t k : std::vector<size_t>(spare.begin() + static_cast<std::ptrdiff_t>(nextSpare), spare.end())) {
        rows.rows[k].position = -1;
        if (Area* row = FindArea(rows.rows[k].area)) Show(row, false);
    }
    return filling;
}

// Set while an area's rows are refreshed: a fill that scrolls or refills the area asks for no
// refresh inside this one (its changes are placed by the next pass).
std::vector<uint64_t> g_refreshing;

}  // namespace

void SetVirtualRows(Area* area, Area* rowTemplate, int64_t count, const std::string& fill) {
    if (!area) return;
    if (!area->RowsOnDemand()) {
        area->OwnExtras().virtualRows = std::make_unique<VirtualRows>();
        for (Area* child : area->children)
            if (!child->templateArea) area->RowsOnDemand()->rows.push_back({child->handle, -1});
    }
    VirtualRows& rows = *area->RowsOnDemand();
    rows.rowTemplate = rowTemplate ? rowTemplate->handle : ORV::ORVJSObject();
    rows.fill = fill;
    rows.count = std::max<int64_t>(count, 0);
    for (VirtualRows::Row& row : rows.rows) row.position = -1;  // every row is filled again
    area->NoteChange();
    NoteLayoutChange(area->owner);
}

void StopVirtualRows(Area* area) {
    if (!area || !area->RowsOnDemand()) return;
    area->OwnExtras().virtualRows.reset();
    area->NoteChange();
    NoteLayoutChange(area->owner);
}

int64_t VirtualRowPosition(const Area* row) {
    if (!row || !row->parent || !row->parent->RowsOnDemand()) return -1;
    for (const VirtualRows::Row& made : row->parent->RowsOnDemand()->rows)
        if (made.area == row->handle) return made.position;
    return -1;
}

void RefreshVirtualRows(Area* area) {
    if (!area || !area->RowsOnDemand() || !area->owner) return;
    const uint64_t id = area->handle.GetId();
    if (std::find(g_refreshing.begin(), g_refreshing.end(), id) != g_refreshing.end()) {
        area->NoteChange();  // the next pass refreshes them
        NoteLayoutChange(area->owner);
        return;
    }
    const std::vector<Filling> filling = AssignRows(area);
    if (filling.empty()) return;
    g_refreshing.push_back(id);
    const ORV::ORVJSObject areaHandle = area->handle, controlHandle = area->owner->handle;
    const std::string fill = area->RowsOnDemand()->fill;
    for (const Filling& row : filling) {
        Control* control = FindControl(controlHandle);
        if (!control || !FindArea(row.row)) continue;
        control->CallScript(fill, {CORVValue(row.row), CORVValue(static_cast<long>(row.position))});
    }
    std::erase(g_refreshing, id);
    // Placed where their positions are now (a fill may have refilled or scrolled the area).
    for (const Filling& row : filling)
        if (Area* made = FindArea(row.row); made && made->parent && made->parent->handle == areaHandle)
            if (const int64_t position = VirtualRowPosition(made); position >= 0 && made->visible) PlaceVirtualRow(made, position);
    if (Control* control = FindControl(controlHandle))
        if (SkinWindow* window = WindowOf(control)) window->needDraw = true;
}

}  // namespace orvengine
