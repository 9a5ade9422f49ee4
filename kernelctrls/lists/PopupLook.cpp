/*
 * Carries the settings of one look record over to a popup list and to its scroll bar, and reads
 * the shared part of that record from a control's member variables. An opener calls Read, fills in
 * the remaining fields, then passes the record to the list overload and to the bar overload.
 * Settings that have an empty state are tested before they are sent; the plain colours, flags and
 * the alignment have none and go out at every call.
 */
#include "lists/PopupLook.h"

#include <utility>

#include "input/ScrollBar.h"
#include "lists/PopupList.h"

using ORV::StrWrapper;

void PopupLook::ApplyTo(CORVPopupList& list) const {
    list.SetTextColor(fontColor);
    if (fontSize) list.SetTextSize(*fontSize);
    list.SetTextAlignType(true, fontHorAlign);
    if (fontHorOffset) list.SetTextOffsetValue(true, *fontHorOffset);
    list.SetItemDrawColor(itemDrawColor);
    // The element's place is the state number: a list in which just element 2 was written has size
    // 3, elements 0 and 1 are skipped, and one call goes out for state 2.
    for (size_t state = 0; state < itemColors.size(); ++state)
        if (itemColors[state]) list.SetItemColor(static_cast<int>(state), *itemColors[state]);
    // The background colour turns colour drawing on: the mode goes first.
    list.SetProp("bDrawColor", bgDrawColor);
    list.SetBackGroundColor(bgColor);
    if (!bgImage.IsEmpty()) list.SetProp("sBgImg", bgImage);
    // One call takes both sizes, height before width, so a width of 16 with the height left at -1
    // sets nothing.
    if (imageWidth != -1 && imageHeight != -1) list.SetImageItemSize(imageHeight, imageWidth);
    if (itemGap) list.SetItemGap(*itemGap);
}

void PopupLook::ApplyTo(CORVScrollBar& bar) const {
    if (!scrollBgPath.IsEmpty()) bar.SetBgImgPath(scrollBgPath);
    // Source and nine travel in one call: when just one of them is given, the other is passed on
    // empty.
    if (!scrollBgSource.IsEmpty() || !scrollBgNine.IsEmpty()) bar.SetBgImgSrcNine(scrollBgSource, scrollBgNine);
    using Path = void (CORVScrollBar::*)(Enum<ORV::UISTATE>, const StrWrapper&);
    using SourceNine = void (CORVScrollBar::*)(Enum<ORV::UISTATE>, const StrWrapper&, const StrWrapper&);
    // The three parts differ in their image list and in their two setters, so a table of member
    // pointers lets one loop serve them. The images are references into this record, not copies.
    const struct {
        const ScrollImageList& images;
        Path path;
        SourceNine sourceNine;
    } parts[] = {
        {thumbImages, &CORVScrollBar::SetThumbImgPath, &CORVScrollBar::SetThumbImgSrcNine},
        {upButtonImages, &CORVScrollBar::SetUpBtnImgPath, &CORVScrollBar::SetUpBtnImgSrcNine},
        {downButtonImages, &CORVScrollBar::SetDownBtnImgPath, &CORVScrollBar::SetDownBtnImgSrcNine},
    };
    for (const auto& part : parts)
        for (size_t state = 0; state < part.images.size(); ++state) {
            // An empty element makes no call. A written one sends its path, source and nine even
            // where one of these texts is empty.
            const std::optional<ScrollPartImage>& image = part.images[state];
            if (!image) continue;
            (bar.*part.path)(static_cast<int>(state), StrWrapper(image->path));
            (bar.*part.sourceNine)(static_cast<int>(state), StrWrapper(image->source), StrWrapper(image->nine));
        }
    // The button sizes go through named properties, the thumb's through setters. Since -1 is the
    // one value that is skipped, a size of 0 is passed on.
    const std::pair<int, const char*> sizes[] = {
        {downButtonWidth, "buttonDownWidth"},
        {downButtonHeight, "buttonDownHeight"},
        {upButtonWidth, "buttonUpWidth"},
        {upButtonHeight, "buttonUpHeight"},
    };
    for (const auto& [value, property] : sizes)
        if (value != -1) bar.SetProp(property, value);
    if (thumbWidth != -1) bar.SetThumbWidth(thumbWidth);
    if (thumbHeight != -1) bar.SetThumbHeight(thumbHeight);
    // The layout has to follow the sizes and pictures set above, and the redraw has to follow the
    // layout, or the bar would show its earlier shape.
    bar.ReSize(false);
    bar.ReDrawImmediately();
}

// Leaves fontSize, fontHorOffset, itemColors, bgImage, the picture size, itemGap and thumbHeight
// at their defaults, for the opener to set.
PopupLook PopupLookVars::Read(IORVCtrlPlugIn& control) const {
    PopupLook look;
    look.fontColor = fontColor.Get(control);
    look.fontHorAlign = fontHorAlign.Get(control);
    look.itemDrawColor = itemDrawColor.Get(control);
    look.bgDrawColor = bgDrawColor.Get(control);
    look.bgColor = bgColor.Get(control);
    look.scrollBgPath = scrollBgPath.Get(control);
    look.scrollBgSource = scrollBgSource.Get(control);
    look.scrollBgNine = scrollBgNine.Get(control);
    // The image lists are copied out of the variables, so a later change to a variable does not
    // reach a record already read.
    look.thumbImages = *thumbImages.Get(control);
    look.upButtonImages = *upButtonImages.Get(control);
    look.downButtonImages = *downButtonImages.Get(control);
    look.downButtonWidth = downButtonWidth.Get(control);
    look.downButtonHeight = downButtonHeight.Get(control);
    look.upButtonWidth = upButtonWidth.Get(control);
    look.upButtonHeight = upButtonHeight.Get(control);
    look.thumbWidth = thumbWidth.Get(control);
    return look;
}
