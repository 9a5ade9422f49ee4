#pragma once
// The bodies of the flat functions written by hand (the kinds flat_by_hand and
// script_flat_by_hand of frame/MethodList.h), declared from the method lists by kernelctrls/flatgen.
// Each is defined in its class's source and called by its flat function (flat/<Prefix>Flat.cpp),
// which carries the guard; it takes the flat function's C parameters and gives its C result.
#include "OrvelleKernelCtrls.h"

// animation (CORVAnimate)
void FlatSetGifStart(CORVAnimate* animation);
void FlatSetGifPause(CORVAnimate* animation);

// radio box (CORVRadiobox)
int32_t FlatIsBgDrawImgMode(CORVRadiobox* radiobox);

// list (CORVList)
void FlatSetSelectItemByText(CORVList* list, const ORVStrRecord* text);

// tab control (CORVTab)
int32_t FlatSetSelectItemByIndex(CORVTab* tab, int32_t index);

// text list (CORVTextList)
void FlatInsertGroupColumn(CORVTextList* list, ORVEngineHandle* group, const ORVStrRecord* title, uint64_t width);
void FlatSetGroupVisible(CORVTextList* list, ORVEngineHandle* group, int32_t visible);

// custom list view (CORVCustomListView)
void FlatSelectItem(CORVCustomListView* view, ORVEngineHandle* area);
void FlatSetItemWidth(CORVCustomListView* view, ORVEngineHandle* area, int32_t width);
void FlatSetItemHeight(CORVCustomListView* view, ORVEngineHandle* area, int32_t height);
ORVEngineHandle* FlatInsertGroupItem(CORVCustomListView* view, ORVEngineHandle* group, int32_t index, const ORVStrRecord* name, int32_t resize);

// data grid (CORVDataGrid)
void FlatExpandGroup(CORVDataGrid* grid, const ORVEngineHandle* groupRow);
void FlatSelectRadio(CORVDataGrid* grid, const ORVEngineHandle* rowHeader, int32_t select);
int32_t FlatCompare(CORVDataGrid* ignored, const ORVStrRecord* first, const ORVStrRecord* second);
