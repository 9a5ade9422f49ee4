/*
 * Declares a control whose methods all come from one macro list. A row gives the return type, the
 * name, the parameters and the arguments to pass on, and HorzBar.cpp expands the same rows into
 * the bodies and the script table. The class adds no data members, and no row returns a value, so
 * what is set here cannot be read back through its own methods.
 */
#pragma once
// The browser-drawn double bar: an upper and a lower bar, each with a maximum, a current value, a
// unit, a caption and an image. SetUpsideImg and SetDownsideImg put the image folder in front.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_HORZBAR_METHODS(M)                                               \
    M(void, SetProgressLeftValue, (const ORV::StrWrapper& distance), (distance)) \
    M(void, SetTickmarksColor, (const ORV::StrWrapper& color), (color))          \
    M(void, SetUpsideMaxValue, (int value), (value))                             \
    M(void, SetUpsideMaxValueColor, (const ORV::StrWrapper& color), (color))     \
    M(void, SetUpsideMaxValueSize, (int size), (size))                           \
    M(void, SetUpsideUnit, (const ORV::StrWrapper& unit), (unit))                \
    M(void, SetUpsideUnitColor, (const ORV::StrWrapper& color), (color))         \
    M(void, SetUpsideUnitSize, (int size), (size))                               \
    M(void, SetUpsideCurValue, (int value), (value))                             \
    M(void, SetUpsideDataColor, (const ORV::StrWrapper& color), (color))         \
    M(void, SetUpsideText, (const ORV::StrWrapper& text), (text))                \
    M(void, SetUpsideTextColor, (const ORV::StrWrapper& color), (color))         \
    M(void, SetUpsideTextSize, (int size), (size))                               \
    M(void, SetUpsideImg, (const ORV::StrWrapper& path), (image(path)))          \
    M(void, SetDownsideUnit, (const ORV::StrWrapper& unit), (unit))              \
    M(void, SetDownsideUnitColor, (const ORV::StrWrapper& color), (color))       \
    M(void, SetDownsideUnitSize, (int size), (size))                             \
    M(void, SetDownsideMaxValue, (int value), (value))                           \
    M(void, SetDownsideMaxValueColor, (const ORV::StrWrapper& color), (color))   \
    M(void, SetDownsideMaxValueSize, (int size), (size))                         \
    M(void, SetDownsideCurValue, (int value), (value))                           \
    M(void, SetDownsideDataColor, (const ORV::StrWrapper& color), (color))       \
    M(void, SetDownsideText, (const ORV::StrWrapper& text), (text))              \
    M(void, SetDownsideTextColor, (const ORV::StrWrapper& color), (color))       \
    M(void, SetDownsideTextSize, (int size), (size))                             \
    M(void, SetDownsideImg, (const ORV::StrWrapper& path), (image(path)))

class ORVWEQ_API CORVWEQHorzBar : public CORVWEQControlBase<CORVWEQHorzBar> {
public:
    static constexpr char kControlName[] = "HorzBar";
    // Holds the single id 112, with -1 closing the list.
    static constexpr int kTemplateIds[] = {112, -1};
    // Fits this class because its rows all return void, so no call has a result to wait for.
    // Adding a getter to the list would take that reason away.
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQHorzBar() = default;
    // Explicit keeps a plain CCtrlBase from turning into a bar unnoticed. The using line after it
    // is needed because the assignment operators the compiler declares for this class would
    // otherwise hide those of the base.
    explicit CORVWEQHorzBar(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // A new method needs just a new row in the list: declaration, body and script entry then stay
    // in step.
    ORV_WEQ_HORZBAR_METHODS(ORV_WEQ_DECLARE)
};
