/*
 * Edits the look of a tab item through the graphics of its area, and gives a cloned tab record an
 * item of its own. The setters look graphics up by name, some also by UI state, and write to them
 * with owner as the engine context, so owner must be filled in before a setter runs. The
 * constructor fills only the area part of the item.
 */
#include "containers/TabRecords.h"

#include "orv/MemberVars.h"

using ORV::StrWrapper;

namespace {
const StrWrapper kDefaultValue("DefaultValue");
}

CORVTabItem::CORVTabItem(ORV::CArea area) { static_cast<ORV::CArea&>(*this) = area; }

void RemapHandles(TabAreaInfo& info, ORV::CloneMap& map) {
    ORV::RemapHandles(info.area, map);
    if (!info.item) return;
    // A cloned record can still share the source's item at this point; remapping that object in
    // place would redirect the source tab too.
    auto copy = std::make_shared<CORVTabItem>(*info.item);
    ORV::RemapHandles(static_cast<ORV::CArea&>(*copy), map);
    ORV::RemapHandles(copy->owner, map);
    // Must come before the move below, after which info.item no longer holds the old address and
    // copy is empty.
    map.NoteCopy(info.item.get(), copy.get());
    info.item = std::move(copy);
}

ORV::CGraphicBase CORVTabItem::OwnGraphic(const char* graphic, const StrWrapper& state) const {
    return GetGraphicByStateAndName(owner, StrWrapper(graphic), state, kDefaultValue);
}

void CORVTabItem::SetText(const StrWrapper& newText) {
    // Keeps the plain string beside the graphics; SetTextByState writes its one graphic and leaves
    // this member as it was.
    text = newText;
    const ORV::CArea textArea = GetArea(owner, StrWrapper("ItemText"));
    for (const ORV::CGraphicBase& graphic : textArea.GetGraphicsByName(owner, StrWrapper("text")))
        ORV::CTextGraphic(graphic).SetText(owner, newText);
}

void CORVTabItem::SetTextHorOffset(int offset) {
    const ORV::CArea textArea = GetArea(owner, StrWrapper("ItemText"));
    for (const ORV::CGraphicBase& graphic : textArea.GetGraphicsByName(owner, StrWrapper("text")))
        ORV::CTextGraphic(graphic).SetHorOffset(owner, offset);
}

void CORVTabItem::SetTextByState(const StrWrapper& state, const StrWrapper& value) {
    ORV::CTextGraphic(OwnGraphic("text", state)).SetText(owner, value);
}
void CORVTabItem::SetFontSizeByState(const StrWrapper& state, int size) {
    ORV::CTextGraphic(OwnGraphic("text", state)).SetFontSize(owner, size);
}
void CORVTabItem::SetFontColorByState(const StrWrapper& state, const ORV::Color& color) {
    ORV::CTextGraphic(OwnGraphic("text", state)).SetFontColor(owner, color);
}
void CORVTabItem::SetFontFamilyByState(const StrWrapper& state, const StrWrapper& family) {
    ORV::CTextGraphic(OwnGraphic("text", state)).SetFontFamily(owner, family);
}
void CORVTabItem::SetIconByState(const StrWrapper& state, const StrWrapper& path) {
    const ORV::CArea icon = GetArea(owner, StrWrapper("ItemIcon"));
    ORV::CImageGraphic(icon.GetGraphicByStateAndName(owner, StrWrapper("ItemIcon"), state, kDefaultValue))
        .SetPicturePath(owner, path);
}
void CORVTabItem::SetBgByState(const StrWrapper& state, const StrWrapper& path) {
    ORV::CImageGraphic(OwnGraphic("ItemTemp", state)).SetPicturePath(owner, path);
}
