#pragma once
// How a control's popup list and the list's vertical scroll bar look: the one record that the
// controls opening a popup (the combo box, the tab control's overflow list) fill from their own
// member variables at each opening, and the one function that gives the look to the popup.
//
// The list is styled before it is shown (its rows' text size and gap set its preferred height),
// the scroll bar once the shown list has laid it out: ApplyTo has one overload for each part.
#include <optional>
#include <string>
#include <vector>

#include "orv/CloneMap.h"
#include "orv/MemberVars.h"
#include "orv/StrWrapper.h"
#include "orv/Types.h"

class CORVPopupList;
class CORVScrollBar;

// A picture of one part of the popup's scroll bar (thumb, up or down button) in one UI state.
struct ScrollPartImage {
    std::string path;
    std::string source;
    std::string nine;
};
inline void RemapHandles(ScrollPartImage&, ORV::CloneMap&) {}

// Settings by UI state (element s for state s, 0 to 6): an element never written holds nothing
// and is not applied.
using StateColorList = std::vector<std::optional<ORV::Color>>;
using ScrollImageList = std::vector<std::optional<ScrollPartImage>>;

// A setting left empty (or -1 for a size) keeps what the popup has.
struct PopupLook {
    // ---- the list ----
    ORV::Color fontColor;
    std::optional<int> fontSize;
    int fontHorAlign = 0;
    std::optional<int> fontHorOffset;
    bool itemDrawColor = false;
    StateColorList itemColors;
    bool bgDrawColor = false;
    ORV::Color bgColor;
    ORV::StrWrapper bgImage;
    int imageWidth = -1, imageHeight = -1;  // the picture rows' picture, set when both are given
    std::optional<int> itemGap;             // the gap between rows that the preferred heights count

    // ---- its scroll bar ----
    ORV::StrWrapper scrollBgPath, scrollBgSource, scrollBgNine;
    ScrollImageList thumbImages, upButtonImages, downButtonImages;
    int downButtonWidth = -1, downButtonHeight = -1, upButtonWidth = -1, upButtonHeight = -1;
    int thumbWidth = -1, thumbHeight = -1;

    void ApplyTo(CORVPopupList& list) const;
    // Ends with the bar laid out again and redrawn.
    void ApplyTo(CORVScrollBar& bar) const;
};

// The handles of the member variables in which every opener keeps the same part of its look,
// named as the record's fields. Each opener has one of its own, whose handles its table registers
// under its own names and defaults; Read fills that part of the record, and the opener the rest.
struct PopupLookVars {
    ORV::MemberVar<ORV::Color> fontColor, bgColor;
    ORV::MemberVar<int> fontHorAlign;
    ORV::MemberVar<bool> itemDrawColor, bgDrawColor;
    ORV::MemberVar<ORV::StrWrapper> scrollBgPath, scrollBgSource, scrollBgNine;
    ORV::MemberVar<ScrollImageList> thumbImages, upButtonImages, downButtonImages;
    ORV::MemberVar<int> downButtonWidth, downButtonHeight, upButtonWidth, upButtonHeight, thumbWidth;

    // The record with these fields as the control's variables hold them, the others empty.
    PopupLook Read(IORVCtrlPlugIn& control) const;
};
