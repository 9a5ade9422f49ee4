#pragma once
// The custom list view: a vertical, scrolling column of designer-made entries in the area
// "Background". Every entry is a clone of the template area "CustomListArea" and may carry a
// clone of a template control (found by the name in "groupTemp" or "itemTemp"), bound to the
// entry's area; the template controls themselves are hidden. With groups ("HasGroup", copied from
// "bHasGroup" on completion) entries are groups and the items inside them; without, plain items.
// A mouse-up or double click selects an entry (UI state 3) and raises 128 (groups) or 129.
//
// Entry ids are the positions the entries were inserted at and are never renumbered. Removing an
// entry hides its bound control and leaves it to the engine.
#include <vector>

#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"

// One entry: its area (not owned) and its id.
class ORVKERNEL_API CORVCusListItem {
public:
    explicit CORVCusListItem(const ORV::CArea& entry) : area(entry) {}

    int32_t id = -1;
    ORV::CArea area;
    bool isGroup = false;
};

// One group, in screen order: its area and the number of items it holds.
struct ORVKERNEL_API tagCusListGroupInfo {
    ORV::CArea area;
    int32_t itemCount = 0;
};
inline void RemapHandles(tagCusListGroupInfo& group, ORV::CloneMap& map) { ORV::RemapHandles(group.area, map); }

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_CUSTOMLISTVIEW_METHODS(M)                                                                          \
    M(script_flat, ORV::CArea, GetItemByIndex, (int, index))                                                      \
    M(script_flat, ORV::CArea, GetItemById, (int, id))                                                            \
    M(script_flat, int, GetSelectedItemIndex)                                                                     \
    M(script_flat, int, GetSelectedItemId)                                                                        \
    M(script_flat, ORV::CArea, GetSelectedItemArea)                                                               \
    M(flat, CORVCusListItem*, GetSelectedItem)                                                                    \
    M(script_flat, OUT(const ORV::ORVArray&, items, ORV::flat::Pointers), GetAllItem)                             \
    M(script_flat, ORV::CCtrlBase, GetBindCtrlByIndex, (int, index))                                              \
    /* Removing a group removes the items up to the next group. Removing the selected entry */                    \
    /* clears the selection; removing an earlier one moves "SelectedIndex" with it. */                            \
    M(script_flat, void, RemoveItemByIndex, (int, index))                                                         \
    M(script_flat, void, RemoveAll)                                                                               \
    M(script_flat, void, RemoveSelectItem)                                                                        \
    M(script_flat_by_hand, void, SelectItem, (ORV::CArea, area))                                                  \
    /* One slot per entry: the bound control's handle, or a null value when the entry has none. */                \
    M(script_flat, OUT(const ORV::ORVArray&, controls, ORV::flat::Handles), GetAllBindCtrls)                      \
    M(script_flat, void, SetSelectItemByIndex, (int, index))                                                      \
    M(script_flat, void, SetSelectItemById, (int, id))                                                            \
    M(script_flat, void, SetGroupTempHeight, (int, height))                                                       \
    M(script_flat, void, SetGroupTempWidth, (int, width))                                                         \
    M(script_flat, void, SetItemTempHeight, (int, height))                                                        \
    M(script_flat, void, SetItemTempWidth, (int, width))                                                          \
    M(script_flat_by_hand, void, SetItemWidth, (ORV::CArea, area), (int, width))                                  \
    M(script_flat_by_hand, void, SetItemHeight, (ORV::CArea, area), (int, height))                                \
    M(script_flat, void, SetGroupTemp, (const ORV::StrWrapper&, name))                                            \
    M(script_flat, void, SetItemTemp, (const ORV::StrWrapper&, name))                                             \
    M(script_flat, void, SetDrawGridLine, (bool, draw))                                                           \
    M(script_flat, void, SetDrawGridHorLineAndColor, (bool, draw), (const ORV::Color&, color))                    \
    M(script_flat, void, SetDrawGridVerLineAndColor, (bool, draw), (const ORV::Color&, color))                    \
    M(script_flat, void, SetGridWidthArray, (const ORV::ORVArray&, widths, ORV::flat::Ints))                      \
    /* An empty area when the mode does not match (groups for InsertGroup and InsertGroupItem). */                \
    M(script_flat, ORV::CArea, InsertGroup, (int, index), (const ORV::StrWrapper&, name), (bool, resize))         \
    M(script_flat_by_hand, ORV::CArea, InsertGroupItem, (ORV::CArea, group), (int, index),                        \
        (const ORV::StrWrapper&, name),                                                                           \
        (bool, resize))                                                                                           \
    /* An index outside 0 ... count appends. */                                                                   \
    M(script_flat, ORV::CArea, InsertItem, (int, index), (const ORV::StrWrapper&, name), (bool, resize))          \
    M(script_flat, int, GetItemCount)                                                                             \
    M(script_flat, ORV::CArea, AppendItem, (const ORV::StrWrapper&, name), (bool, resize))                        \
    /* Out of range: nothing. */                                                                                  \
    M(script, void, SetItemBgColorByIndex, (int, index), (Enum<ORV::UISTATE>, state), (const ORV::Color&, color)) \
    M(script, void, SetItemBgImageByIndex, (int, index), (Enum<ORV::UISTATE>, state),                             \
        (const ORV::StrWrapper&, path))                                                                           \
    /* ---- script forms ---- */                                                                                  \
    M(script, void, OnItemMouseUp, (ORV::CArea, area), (int, x), (int, y))                                        \
    M(script, void, DrawLines, (ORV::CRender, render), (ORV::CArea, area))                                        \
    M(script_as, bool, HasSelectedItem, "GetSelectedItem")                                                        \
    M(script_shared, ORV::CallOnFinishCreate, "OnFinishCreate")                                                   \
    M(script_also_as, void, OnItemMouseUp, "OnItemDoubleClick", (ORV::CArea, area), (int, x), (int, y))

class ORVKERNEL_API CORVCustomListView : public ORV::CORVCtrl<CORVCustomListView> {
public:
    static constexpr int kTemplateIds[] = {127, -1};
    static constexpr int kGroupSelectedEvent = 128;
    static constexpr int kItemSelectedEvent = 129;

    CORVCustomListView() = default;
    explicit CORVCustomListView(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVCustomListView(const CORVCustomListView& other) = default;
    CORVCustomListView& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    // Frees the entry records; the areas and controls are the engine's.
    void Destroy(tagInstance* instance) override;
    // Binds the areas, copies the sizes and the mode, finds and hides the template controls; in
    // the engine's test state adds two groups with one item each.
    void OnFinishCreate() override;

    ORV_KC_CUSTOMLISTVIEW_METHODS(ORV_KC_DECLARE)


    // The entry whose area's handle object is at address, or null; the address is only compared.
    CORVCusListItem* EntryByHandleObject(const void* address);

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVCustomListView();

private:
    CORVCusListItem* EntryAt(int index);
    int EntryCount();
    int PositionOf(const ORV::CArea& area);
    // A new entry area of the given size at position (appended when outside 0 ... count), its
    // record and its bound control's slot.
    ORV::CArea AddEntry(int position, const ORV::StrWrapper& name, int width, int height, bool isGroup,
                        ORV::CCtrlBase* templateCtrl, bool nameCtrl);
    void HideTemplate(const ORV::CCtrlBase& control);
    void FindTemplate(ORV::CCtrlBase* slot, const ORV::StrWrapper& name);
    void RemoveEntry(int index);
    // Takes the count entries from first out at once (the items of a group that went), each
    // list spliced once.
    void RemoveEntries(int first, int count);
    void RemoveClones();
    void ClearSelection();
};
