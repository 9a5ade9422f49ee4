/*
 * Ties the control's declarations, definitions and script table to one list of methods. The class
 * expands the list here and the source file does so twice more, with a different macro as M each
 * time. Entry order is therefore the same in all three places.
 */
#pragma once
// The update line chart: groups, lines and data fed to the page piece by piece, lines shown or
// hidden, and the table name, background, grid, ticks, value range and axis texts. Its page
// element draws it; every method is one script call on that element, run without waiting.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

#define ORV_WEQ_LINEUPDATE_METHODS(M)                                                                             \
    M(void, AddLine,                                                                                              \
      (const ORV::StrWrapper& first, const ORV::StrWrapper& second, int value, const ORV::StrWrapper& third),     \
      (first, second, value, third))                                                                              \
    M(void, SetData, (const ORV::StrWrapper& first, const ORV::StrWrapper& second, const ORV::StrWrapper& third), \
      (first, second, third))                                                                                     \
    M(void, AddGroup, (const ORV::StrWrapper& group), (group))                                                    \
    M(void, SetYAxisLabelTickCount, (int count), (count))                                                         \
    M(void, SetYAxisTickCount, (int count), (count))                                                              \
    M(void, SetXAxisHeight, (int height), (height))                                                               \
    M(void, SetYAxisWidth, (int width), (width))                                                                  \
    M(void, SetBgGridLineCount, (int alongX, int alongY), (alongX, alongY))                                       \
    M(void, ShowBgGrid, (bool shown), (shown))                                                                    \
    M(void, SetTableName, (const ORV::StrWrapper& name), (name))                                                  \
    M(void, SetTickLength, (int minorLength, int length), (minorLength, length))                                  \
    M(void, ShowLine, (int line, bool shown), (line, shown))                                                      \
    M(void, SetBackgroundColor, (const ORV::StrWrapper& color), (color))                                          \
    M(void, SetYAxisInterval, (int minimum, int maximum), (minimum, maximum))                                     \
    M(void, SetXAxisTextColor, (const ORV::StrWrapper& color), (color))                                           \
    M(void, SetYAxisTextColor, (const ORV::StrWrapper& color), (color))                                           \
    M(void, SetXAxisTextSize, (int size), (size))                                                                 \
    M(void, SetYAxisTextSize, (int size), (size))

class ORVWEQ_API CORVWEQLineUpdate : public CORVWEQControlBase<CORVWEQLineUpdate> {
public:
    static constexpr char kControlName[] = "LineUpdate";
    // One id, 186, then -1 as the last element.
    static constexpr int kTemplateIds[] = {186, -1};

    // Written out because the next constructor would otherwise leave the class without a default
    // one.
    CORVWEQLineUpdate() = default;
    // Takes the control by const reference and hands it to the base, as this class adds no data
    // members of its own in the code written here.
    explicit CORVWEQLineUpdate(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // A new entry is declared by this line, and defined and put in the table by the source file.
    ORV_WEQ_LINEUPDATE_METHODS(ORV_WEQ_DECLARE)
};
