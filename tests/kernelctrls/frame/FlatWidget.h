#pragma once
// The test classes of the flat function conventions: their flat functions FlatWidget_Name and
// PlainWidget_New/_Delete are written from FlatWidget's method list by the generator of the
// controls' (FlatWidgetGen.cpp, with kernelctrls/flatgen/FlatWriter.h).
#include <string>
#include <vector>

#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"

namespace flattest {

// FlatWidget's methods, whose flat functions FlatWidget_Name are written as the controls' are.
// The Throw methods throw, as an allocation that fails does, for results of every kind, and so
// does the body of ThrowByHand, written by hand.
#define FLATTEST_WIDGET_METHODS(M)                              \
    M(flat, void, SetText, (const ORV::StrWrapper&, text))      \
    M(flat, OUT(ORV::StrWrapper, text), GetText)                \
    M(flat, void, SetFlag, (bool, flag))                        \
    M(flat, bool, IsFlag)                                       \
    M(flat, void, ThrowSetText, (const ORV::StrWrapper&, text)) \
    M(flat, OUT(ORV::StrWrapper, text), ThrowGetText)           \
    M(flat, int, ThrowInt)                                      \
    M(flat, double, ThrowDouble)                                \
    M(flat, ORV::Color, ThrowColor)                             \
    M(flat, ORV::CArea, ThrowArea)                              \
    M(flat_by_hand, int, ThrowByHand)

// A kernel-style control with a virtual destructor.
class FlatWidget : public ORV::CORVCtrl<FlatWidget> {
public:
    explicit FlatWidget(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    virtual ~FlatWidget() { ++destroyed; }

    FLATTEST_WIDGET_METHODS(ORV_KC_DECLARE)

    static int destroyed;
    std::string text;
    bool flag = false;
};

// A form-style control: no virtual destructor.
class PlainWidget final : public ORV::CORVCtrl<PlainWidget> {
public:
    explicit PlainWidget(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    ~PlainWidget() { ++destroyed; }
    static int destroyed;
    std::vector<int> content{1, 2, 3};  // memory of its own, which the sanitizer watches
};

}  // namespace flattest
