#pragma once
// The drop-down list that other controls open under themselves (the combo box, the data grid,
// the tab control). An opener has the engine hand it out by popup name and id, stores the name
// and id in it, fills it with UpdateItems, styles it, asks its preferred height, shows it, and
// subscribes to its event 452. A release on a row hides the popup and raises 452 with the row's
// text, colour or picture path as a value.
//
// Rows are areas cloned from the template row "Item" of "ListArea". They are kept for reuse: a
// shorter list hides the surplus rows, a longer one clones only the rows it lacks. Position k of
// "vecCloneAreas" (every row made) and of "vecItemAreas" (the rows the style setters and the
// preferred heights go over) name the same row.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"
#include "orv/Render.h"

class CORVPopupList;

// Who filled a popup with rows made on demand, and from which state of its items: an opener
// that finds its own fill still there reopens the popup without filling it again.
struct PopupFill {
    ORV::ORVJSObject opener;
    uint64_t stamp = 0;
    int kind = 0;
    bool operator==(const PopupFill&) const = default;
};

// What the rows show: the values UpdateItems gave the rows [0, values.size()) for a kind (the
// rows beyond are hidden), and per row setting the last value applied and to how many rows of
// "vecItemAreas". A reopening with the same items and style then touches no row; a setting is
// applied again only to rows made since, or to all when its value changes.
//
// Filled on demand (ShowValuesOnDemand), values is the whole list and the engine makes rows only
// for the values in view; each row made later takes every setting given so far (looks), so the
// rows look as if all had been there when the setters ran.
struct PopupRowsShown {
    bool filled = false;
    int kind = 0;
    std::vector<CORVValue> values;
    struct Applied {
        std::string value;
        size_t rows = 0;
    };
    std::map<std::string, Applied> settings;
    bool onDemand = false;
    PopupFill fill;
    std::map<std::string, std::function<void(CORVPopupList&, ORV::CArea&)>> looks;
};
// A clone's rows are its own: it starts with nothing noted and applies everything.
inline void* CopyPopupRowsShownVarValue(const void*, ORV::CloneMap&) { return new PopupRowsShown; }

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_POPUPLIST_METHODS(M)                                                                \
    /* ---- background ---- */                                                                     \
    M(script_flat, void, SetBGDrawColorMode, (bool, drawColor))                                    \
    M(script_flat, bool, IsBGDrawImgMode)                                                          \
    M(script_flat, void, SetBGImgAttr, (const ORV::StrWrapper&, picture))                          \
    /* Switches the background to colour and sets it. */                                           \
    M(script_flat, void, SetBackGroundColor, (const ORV::Color&, color))                           \
    /* ---- rows' look (the rows present now; rows cloned later keep the template's look) ---- */  \
    M(script_flat, void, SetItemDrawColor, (bool, drawColor))                                      \
    M(script_flat, void, SetItemColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))    \
    M(script_flat, void, SetTextColor, (const ORV::Color&, color))                                 \
    M(script_flat, void, SetTextSize, (int, size))                                                 \
    M(script_flat, void, SetTextAlignType, (bool, horizontal), (Enum<ORV::ALIGNTYPE>, align))      \
    M(script_flat, void, SetTextOffsetValue, (bool, horizontal), (int, offset))                    \
    /* Height first. */                                                                            \
    M(script_flat, void, SetImageItemSize, (int, height), (int, width))                            \
    M(script_flat, void, SetItemHeight, (int, height))                                             \
    /* ---- sizes ---- */                                                                          \
    /* Rows x row height plus the gaps between them and the list's one-pixel inset, for at most */ \
    /* five visible rows (GetPreferenceNoScrollHeight: at most "noScrollCount" rows). */           \
    M(script_flat, uint64_t, GetPreferenceHeight)                                                  \
    M(script_flat, uint64_t, GetPreferenceNoScrollHeight)                                          \
    M(script_flat, void, SetNoScrollMaxCount, (int, count))                                        \
    /* ---- items ---- */                                                                          \
    /* Empties "vecItemAreas"; the rows stay in the list and in "vecCloneAreas". */                \
    M(script_flat, void, RemoveAllItems)                                                           \
    M(script_flat, void, SetColorItem)                                                             \
    M(script_flat, void, SetTextItem)                                                              \
    M(script_flat, void, SetImageItem)                                                             \
    M(script_flat, void, SetItemGap, (int, gap))                                                   \
    M(script_flat, int, GetItemGap)                                                                \
    /* One row per value, of the current item kind; scrolls the list back to its top. */           \
    M(script_flat, void, UpdateItems, (ORV::ORVArray, items, ORV::flat::Texts))                    \
    M(script_flat, void, SetPopupListName, (ORV::StrWrapper, name))                                \
    M(script_flat, void, SetPopupListID, (int, id))                                                \
    /* The list area's vertical scroll bar (a wrapper of nothing when there is none). */           \
    M(flat, ORV::CCtrlBase, GetVerScrollBar)                                                       \
    /* The engine's call for a row made on demand: shows value position of the kept values. */     \
    M(script, void, FillRow, (ORV::CArea, row), (int, position))                                   \
    /* ---- event handler ---- */                                                                  \
    /* "mouseUp" of a row: hides the popup, then raises 452 with what the row shows. */            \
    M(script, void, itemMouseUp, (ORV::CArea, row), (int, x), (int, y))

class ORVKERNEL_API CORVPopupList : public ORV::CORVCtrl<CORVPopupList> {
public:
    static constexpr int kTemplateIds[] = {105, -1};
    static constexpr int kChoiceEvent = 452;
    // Rows sized for by GetPreferenceHeight; a longer list scrolls.
    static constexpr unsigned kMaxSizedRows = 5;

    CORVPopupList() = default;
    explicit CORVPopupList(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVPopupList(const CORVPopupList& other) = default;
    CORVPopupList& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;
    // Binds "listArea" and "itemAreaTemp" once the control is complete.
    void OnFinishCreate() override;

    ORV_KC_POPUPLIST_METHODS(ORV_KC_DECLARE)

    // UpdateItems for a long list: the values are kept, and rows are made only for those in view
    // (and reused as the list scrolls), filled by "FillRow". fill names who filled it and from
    // what (HoldsFill).
    void ShowValuesOnDemand(std::vector<CORVValue> values, const PopupFill& fill);
    // The popup still shows that fill on demand, of its current item kind.
    bool HoldsFill(const PopupFill& fill);
    // Scrolls the list back to its top.
    void ScrollToTop();

    // ---- member variables ----
    std::vector<ORV::CArea>* MemberVar_ItemAreas();
    std::vector<ORV::CArea>* MemberVar_CloneAreas();
    ORV::CArea* MemberVar_ListArea();
    ORV::CArea* MemberVar_ItemAreaTemp();
    PopupRowsShown* MemberVar_RowsShown();
    static ORV::MemberVarList& MemberVars();

    virtual ~CORVPopupList();

private:
    enum class Kind { None, Text, Color, Image };
    Kind ItemKind();
    void SetKind(Kind kind);
    // Rows x h + gaps + 2 for at most limit visible rows.
    uint64_t PreferredHeight(uint64_t limit);
    // The text graphic of a row.
    ORV::CTextGraphic RowText(const ORV::CArea& row);
    // Applies a row setting (named setting, its value as text) to the rows of "vecItemAreas" that
    // do not have it yet: all when the value differs from the last one applied, else the rows
    // made since; apply(popup, row) is kept for the rows made on demand later.
    template <class Apply>
    void StyleRows(const std::string& setting, const std::string& value, Apply apply);
    // Shows value in row as the item kind shows it (the part of the kind shown, the others hidden).
    void ShowInRow(ORV::CArea& row, const CORVValue& value, Kind kind);
    // Rows made on demand end: the rows made stay, and the next fill goes over all of them.
    void StopOnDemand();
};

// The screen point of (x, y) in a window whose rectangle on the screen CJsCppAPIs::GetWindowRect
// gave (its origin 0, 0 when the array holds none): added in 64 bits and held within the 32-bit
// range, so that an opener's popup place never overflows, wherever the window lies.
ORV::Point PopupScreenPoint(const ORV::ORVArray& windowRect, int64_t x, int64_t y);
