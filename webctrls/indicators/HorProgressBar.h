/*
 * Generates the progress bar's methods from one list that mixes setters with five getters, so the
 * return type column varies between void, int, bool and ORV::StrWrapper. A setter passes its
 * arguments on to the page, and a getter has to come back with the page's answer, so it depends on
 * the page for its result. The class keeps no copy of the value, the colours or the paths that
 * could serve instead.
 */
#pragma once
// The browser-drawn horizontal progress bar, with a background and an icon on the bar. The value
// lives in the page; the getters ask it. SetProgressBgImage and SetProgressIconImgPath put the
// image folder in front of their paths; the getters return the page's texts as they come.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_HORPROGRESSBAR_METHODS(M)                                                       \
    M(void, SetProgressValue, (int value), (value))                                             \
    M(int, GetProgressValue, (), ())                                                            \
    M(void, SetShowProgressBgImg, (bool show), (show))                                          \
    M(bool, IsShowProgressBgImg, (), ())                                                        \
    M(void, SetProgressBgImage, (const ORV::StrWrapper& path), (image(path)))                   \
    M(ORV::StrWrapper, GetProgressBgImage, (), ())                                              \
    M(void, SetProgressBgColor, (const ORV::StrWrapper& color), (color))                        \
    M(ORV::StrWrapper, GetProgressBgColor, (), ())                                              \
    M(void, SetShowIconImage, (bool show), (show))                                              \
    M(bool, IsShowIconImage, (), ())                                                            \
    M(void, SetProgressIconImgPath, (const ORV::StrWrapper& path), (image(path)))               \
    M(void, SetIconSize, (int width, int height), (width, height))                              \
    M(void, SetIconVerPos, (int offset), (offset))                                              \
    M(void, SetIconHorPos, (int offset), (offset))                                              \
    M(void, SetBorderRadius, (int radius), (radius))                                            \
    M(void, SetProgressMainColor, (const ORV::StrWrapper& color), (color))                      \
    M(void, SetProgressSubColor, (const ORV::StrWrapper& color), (color))                       \
    M(void, SetProgressHeight, (int height), (height))                                          \
    M(void, SetProgressVerPos, (int offset), (offset))                                          \
    M(void, SetPadding, (int padding), (padding))                                               \
    M(void, SetImgPadding,                                                                      \
      (const ORV::StrWrapper& top, const ORV::StrWrapper& right, const ORV::StrWrapper& bottom, \
       const ORV::StrWrapper& left),                                                            \
      (top, right, bottom, left))                                                               \
    M(void, SetAutoPlay, (), ())                                                                \
    M(void, SetPlayStop, (), ())

// Has no fields for what the setters receive. A text from GetProgressBgImage that is handed back
// to SetProgressBgImage goes through image() again, so the two are not a plain save and restore
// pair.
class ORVWEQ_API CORVWEQHorProgressBar : public CORVWEQControlBase<CORVWEQHorProgressBar> {
public:
    static constexpr char kControlName[] = "HorProgressBar";
    // One template id, with -1 after it as the end mark. No kRunsWithoutWaiting follows here,
    // unlike in the gauges and the equipment table, whose methods all return void.
    static constexpr int kTemplateIds[] = {131, -1};

    // Has to be spelled out, because declaring the constructor below suppresses the implicit
    // default one.
    CORVWEQHorProgressBar() = default;
    // The using line that follows brings back the base's assignment operators, which this class's
    // implicit ones would otherwise hide.
    explicit CORVWEQHorProgressBar(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // List order is also script function order: an entry inserted after GetProgressValue, the
    // second, would move SetShowProgressBgImg from third to fourth and shift all later ones.
    ORV_WEQ_HORPROGRESSBAR_METHODS(ORV_WEQ_DECLARE)
};
