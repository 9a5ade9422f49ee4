#pragma once
// The tab control's records: the item (an area cloned from the template "ItemTemp" with its id,
// text and data) and the per-insertion record that owns an item. The popup's scroll bar pictures
// are the popup look's (lists/PopupLook.h).
#include <memory>

#include "frame/KernelExport.h"
#include "orv/CloneMap.h"
#include "orv/Objects.h"
#include "orv/StrWrapper.h"

// One tab item. Its engine calls name the tab control (owner) as their context.
class ORVKERNEL_API CORVTabItem : public ORV::CArea {
public:
    // Takes the area over (its handle and kind, and its engine object when it owned one).
    explicit CORVTabItem(ORV::CArea area);

    // The text of every "text" graphic of the child area "ItemText", in all its states.
    void SetText(const ORV::StrWrapper& text);
    void SetTextHorOffset(int offset);
    // The item area's own graphics of one UI state (by name) in the value state "DefaultValue".
    void SetTextByState(const ORV::StrWrapper& state, const ORV::StrWrapper& text);
    void SetFontSizeByState(const ORV::StrWrapper& state, int size);
    void SetFontColorByState(const ORV::StrWrapper& state, const ORV::Color& color);
    void SetFontFamilyByState(const ORV::StrWrapper& state, const ORV::StrWrapper& family);
    // The picture of the child area "ItemIcon" in one UI state.
    void SetIconByState(const ORV::StrWrapper& state, const ORV::StrWrapper& path);
    void SetBgByState(const ORV::StrWrapper& state, const ORV::StrWrapper& path);

    ORV::StrWrapper name;
    ORV::StrWrapper text;
    ORV::StrWrapper data;
    int id = 0;
    ORV::ORVJSObject owner;

private:
    ORV::CGraphicBase OwnGraphic(const char* graphic, const ORV::StrWrapper& state) const;
};

// One record per item of a tab: the item's area and the item itself, which the record owns (an
// item goes with its last record).
struct TabAreaInfo {
    ORV::CArea area;
    std::shared_ptr<CORVTabItem> item;
};

// A clone's record owns a copy of the item that names the clone's copy of the item's area; the
// copy is noted, so the clone's list of items ("TabItems") names it too.
void RemapHandles(TabAreaInfo& info, ORV::CloneMap& map);
