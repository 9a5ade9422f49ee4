#pragma once
// The China map: a map module chosen by index, with title, map, selection, border and background
// colours, an optional pseudo-3D effect and title and map positions as percentages. The name of
// the area selected in the page is read back, waiting for the page.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_CHINAMAP_METHODS(M)                                                                        \
    M(void, ShowMapByIndex, (int index), (index))                                                          \
    M(void, SetShowFake3D, (bool show), (show))                                                            \
    M(void, SetTitleColor, (const ORV::StrWrapper& color), (color))                                        \
    M(void, SetMapColor, (const ORV::StrWrapper& color), (color))                                          \
    M(void, SetCheckMapColor, (const ORV::StrWrapper& color), (color))                                     \
    M(void, SetMapBorderColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetMapBgColor, (const ORV::StrWrapper& color), (color))                                        \
    M(void, SetTitlePos, (const ORV::StrWrapper& left, const ORV::StrWrapper& top), (left, top))           \
    M(void, SetMapPos, (const ORV::StrWrapper& left, const ORV::StrWrapper& top), (left, top))             \
    M(void, SetFontSize, (int size), (size))                                                               \
    M(ORV::StrWrapper, GetCheckAreaName, (), ())

class ORVWEQ_API CORVWEQChinaMap : public CORVWEQControlBase<CORVWEQChinaMap> {
public:
    static constexpr char kControlName[] = "ChinaMap";
    static constexpr int kTemplateIds[] = {107, -1};

    CORVWEQChinaMap() = default;
    explicit CORVWEQChinaMap(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_CHINAMAP_METHODS(ORV_WEQ_DECLARE)
};
