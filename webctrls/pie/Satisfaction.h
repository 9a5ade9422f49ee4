/*
 * Gives C++ callers a typed class for the satisfaction chart, built from one list row per method:
 * return type, name, parameters and the arguments passed on. The class expands the rows into
 * declarations, and the source file expands the same rows into definitions and script entries. A
 * changed signature is therefore one edit in the list, but a row inserted in the middle moves the
 * script of each later row.
 */
#pragma once
// The satisfaction chart: a satisfaction value with its caption, surrounded by six modules with a
// count each; groups of all seven values are added and shown by index.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_SATISFACTION_METHODS(M)                                                                    \
    M(void, SetRockNum, (int count), (count))                                                              \
    M(void, SetSupportNum, (int count), (count))                                                           \
    M(void, SetLandForceNum, (int count), (count))                                                         \
    M(void, SetArmedPoliceNum, (int count), (count))                                                       \
    M(void, SetNavyNum, (int count), (count))                                                              \
    M(void, SetAirForceNum, (int count), (count))                                                          \
    M(void, SetSatisfaction, (int satisfaction), (satisfaction))                                           \
    M(void, ClearData, (), ())                                                                             \
    M(void, AddGroupData,                                                                                  \
      (int rock, int support, int landForce, int armedPolice, int navy, int airForce, int satisfactionValue), \
      (rock, support, landForce, armedPolice, navy, airForce, satisfactionValue))                          \
    M(void, ShowDataByIndex, (int index), (index))                                                         \
    M(void, SetSatisfactionStyle, (const ORV::StrWrapper& color, int size), (color, size))                 \
    M(void, SetSatisfactionCont, (const ORV::StrWrapper& caption), (caption))                              \
    M(void, SetRoundModule, (int width, int height), (width, height))                                      \
    M(void, SetRoundModuleByindex, (int index, int width, int height), (index, width, height))             \
    M(void, SetRoundModuleRadius, (int radius), (radius))                                                  \
    M(void, SetRoundModuleBgColor, (const ORV::StrWrapper& color), (color))                                \
    M(void, SetRoundModuleBgColorByIndex, (int index, const ORV::StrWrapper& color), (index, color))       \
    M(void, SetRoundModuleSite, (int index, int left, int top), (index, left, top))                        \
    M(void, DeleteModuleByIndex, (int index), (index))

class ORVWEQ_API CORVWEQSatisfaction : public CORVWEQControlBase<CORVWEQSatisfaction> {
public:
    static constexpr char kControlName[] = "Satisfaction";
    // The array has two elements, 127 and -1, so a range-for over it visits the -1 as well.
    static constexpr int kTemplateIds[] = {127, -1};

    CORVWEQSatisfaction() = default;
    // Explicit, so a general control does not silently turn into a satisfaction chart when it is
    // passed to a function.
    explicit CORVWEQSatisfaction(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // AddGroupData takes its seven integers in the order of the first seven setters:
    // AddGroupData(1, 2, 3, 4, 5, 6, 90) pairs 1 with rock, 6 with airForce and 90 with
    // satisfactionValue. They are all int, so two swapped arguments still compile.
    ORV_WEQ_SATISFACTION_METHODS(ORV_WEQ_DECLARE)
};
