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
#define ORV_KC_OUTLOOKBAR_METHODS(M)                                                                                  \
    /* "GroupCount", not the number of groups that exist. */                                                          \
    M(SF, int, GetGroupCount)                                                                                         \
    /* The child areas of area (a group counts its header). */                                                        \
    M(SF, int, GetGroupItemCount, (ORV::CArea, area))                                                                 \
    /* An empty area for an index outside the groups. */                                                              \
    M(SF, ORV::CArea, GetGroupByIndex, (int, index))                                                                  \
    M(SF, void, RemoveGroupByIndex, (int, index))                                                                     \
    M(SF, void, RemoveAllGroup)                                                                                       \
    M(SF, void, RemoveGroupItemByIndex, (ORV::CArea, area), (int, index))                                             \
    /* On a group, its items only (the header stays); on any other area, all its children. */                         \
    M(SF, void, RemoveAllGroupItem, (ORV::CArea, area))                                                               \
    M(SF, void, SetGroupText, (const ORV::StrWrapper&, text))                                                         \
    M(SF, void, SetGroupTextByIndex, (int, index), (const ORV::StrWrapper&, text))                                    \
    M(SF, void, SetGroupIcon, (const ORV::StrWrapper&, path))                                                         \
    M(SF, void, SetGroupIconByIndex, (int, index), (const ORV::StrWrapper&, path))                                    \
    M(SF, void, SetGroupIconVisible, (bool, visible))                                                                 \
    M(SF, void, SetGroupIconVisibleByIndex, (int, index), (bool, visible))                                            \
    M(SF, void, SetItemTemp, (const ORV::StrWrapper&, name))                                                          \
    M(SF, void, SetItemTempHeight, (int, height))                                                                     \
    M(SF, void, SetItemGap, (int, gap))                                                                               \
    M(SF, void, SetGroupHeight, (int, height))                                                                        \
    M(SF, void, SetGroupExpandByIndex, (int, index))                                                                  \
    M(SF, ORV::CArea, AppendGroup, (const ORV::StrWrapper&, name), (const ORV::StrWrapper&, caption))                 \
    /* Without an item template control the item area is made and shows nothing. */                                   \
    M(SF, ORV::CArea, AppendItem, (ORV::CArea, group), (int, value), (const ORV::StrWrapper&, name), (bool, refresh)) \
    M(S, void, OnGroupMouseUp, (ORV::CArea, area), (int, x), (int, y))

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
