#pragma once
#include <cstdint>
// The outlook bar: a vertical stack of groups, each a header (picture, icon, caption) followed by
// its items, one group open at a time. Groups are clones of the template area "GroupArea" in
// "Background"; items are clones of "ItemArea" in their group, each showing its own copy of the
// item template control (the control of the skin that "itemTemp" names, hidden by the bar). The
// open group fills the height the other headers leave; the others shrink to their header.
//
// "vecGroupArray" and "vecItemArray" list the groups and items in creation order; removals take
// the entries of deleted areas out with them, so indexes always name live groups.
#include <vector>

#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_OUTLOOKBAR_METHODS(M)                                                                           \
    /* "GroupCount", not the number of groups that exist. */                                                   \
    M(script_flat, int, GetGroupCount)                                                                         \
    /* The child areas of area (a group counts its header). */                                                 \
    M(script_flat, int, GetGroupItemCount, (ORV::CArea, area))                                                 \
    /* An empty area for an index outside the groups. */                                                       \
    M(script_flat, ORV::CArea, GetGroupByIndex, (int, index))                                                  \
    M(script_flat, void, RemoveGroupByIndex, (int, index))                                                     \
    M(script_flat, void, RemoveAllGroup)                                                                       \
    M(script_flat, void, RemoveGroupItemByIndex, (ORV::CArea, area), (int, index))                             \
    /* On a group, its items only (the header stays); on any other area, all its children. */                  \
    M(script_flat, void, RemoveAllGroupItem, (ORV::CArea, area))                                               \
    M(script_flat, void, SetGroupText, (const ORV::StrWrapper&, text))                                         \
    M(script_flat, void, SetGroupTextByIndex, (int, index), (const ORV::StrWrapper&, text))                    \
    M(script_flat, void, SetGroupIcon, (const ORV::StrWrapper&, path))                                         \
    M(script_flat, void, SetGroupIconByIndex, (int, index), (const ORV::StrWrapper&, path))                    \
    M(script_flat, void, SetGroupIconVisible, (bool, visible))                                                 \
    M(script_flat, void, SetGroupIconVisibleByIndex, (int, index), (bool, visible))                            \
    M(script_flat, void, SetItemTemp, (const ORV::StrWrapper&, name))                                          \
    M(script_flat, void, SetItemTempHeight, (int, height))                                                     \
    M(script_flat, void, SetItemGap, (int, gap))                                                               \
    M(script_flat, void, SetGroupHeight, (int, height))                                                        \
    M(script_flat, void, SetGroupExpandByIndex, (int, index))                                                  \
    M(script_flat, ORV::CArea, AppendGroup, (const ORV::StrWrapper&, name), (const ORV::StrWrapper&, caption)) \
    /* Without an item template control the item area is made and shows nothing. */                            \
    M(script_flat, ORV::CArea, AppendItem, (ORV::CArea, group), (int, value), (const ORV::StrWrapper&, name),  \
        (bool, refresh))                                                                                       \
    M(script, void, OnGroupMouseUp, (ORV::CArea, area), (int, x), (int, y))                                    \
    M(script_shared, ORV::CallOnFinishCreate, "OnFinishCreate")

class ORVKERNEL_API CORVOutLookBar : public ORV::CORVCtrl<CORVOutLookBar> {
public:
    static constexpr int kTemplateIds[] = {126, -1};
    // Creation clones "GroupCount" groups of "ItemCount" items each, G × (1 + N) areas (each item
    // with its copy of the item template): at most this many, 128 groups of 128 items.
    static constexpr int64_t kMaxCreatedAreas = 128 * 129;

    CORVOutLookBar() = default;
    explicit CORVOutLookBar(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVOutLookBar(const CORVOutLookBar& other) = default;
    CORVOutLookBar& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    // Builds "GroupCount" groups of "ItemCount" items and opens group 1.
    void OnFinishCreate() override;
    int GetPreStyleType() override;

    ORV_KC_OUTLOOKBAR_METHODS(ORV_KC_DECLARE)

    std::vector<ORV::CArea>* MemberVar_vecGroupArray();
    ORV::CCtrlBase* MemberVar_ctrlTemplate();
    std::vector<ORV::CArea>* MemberVar_vecItemArray();
    ORV::CArea* MemberVar_bgArea();
    ORV::CArea* MemberVar_groupAreTemp();

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVOutLookBar();

private:
    void Refresh();
    void Expand(const ORV::CArea& group);
    ORV::CArea GroupAt(int index);
    ORV::CArea HeaderOf(const ORV::CArea& group);
    ORV::CArea IconOf(int index);
    void SetAreaHeight(ORV::CArea area, double height);
    bool IsGroup(const ORV::CArea& area);
    // Takes the entries of area's children from index first on out of both lists.
    void ForgetChildren(const ORV::CArea& area, int first);
    void Forget(std::vector<ORV::CArea>& list, const ORV::ORVJSObject& handle);
};
