// The flat functions of the drag chart (CORVDragFoldLine), declared in include/OrvelleKernelCtrls.h,
// written from the method list in charts/DragFoldLine.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "charts/DragFoldLine.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// Gives callers that know only C linkage a handle-style life cycle for the drag chart:
// DragFoldLine_New makes the object from an engine handle, the functions after it act on the
// pointer it gave, and DragFoldLine_Delete ends its use. The functions hold no state of their own,
// so whatever lasts between two calls lives in the chart object or behind it. Apart from New and
// Delete they call through the pointer untested, so it must come from a successful New and not
// have been deleted yet. The function-level try covers the argument conversions too, which keeps
// C++ exceptions from crossing the C boundary.
ORVKC_API CORVDragFoldLine* DragFoldLine_New(ORVEngineHandle* handle) try {
    return NewControl<CORVDragFoldLine>(handle);
} catch (...) {
    // A caller has to test for this null before using the chart, since the functions below call
    // through the pointer without a check.
    return nullptr;
}

ORVKC_API void DragFoldLine_Delete(void* chart) try {
    // The parameter is void*, so the compiler cannot tell a chart from another control; the
    // template argument alone decides which class the pointer is treated as. Pass only a pointer
    // that DragFoldLine_New returned.
    DeleteControl<CORVDragFoldLine>(chart);
} catch (...) {
}

ORVKC_API void DragFoldLine_GetTimebyStartTime(CORVDragFoldLine* chart, const ORVStrRecord* start, int32_t slot, ORVOutStrRecord* time) try {
    // The cast wraps a negative slot, so with a 32-bit unsigned -1 reaches the method as
    // 4294967295. OutText runs last: if converting start or the method itself throws, time is left
    // as the caller set it up.
    OutText(time, chart->GetTimebyStartTime(InText(start), static_cast<unsigned>(slot)));
} catch (...) {
}

ORVKC_API double DragFoldLine_GetMinByDataTime(CORVDragFoldLine* chart, const ORVStrRecord* first, const ORVStrRecord* time) try {
    return chart->GetMinByDataTime(InText(first), InText(time));
} catch (...) {
    // There is no separate error code, so a caller cannot tell this 0.0 from a 0.0 that the method
    // returned.
    return 0.0;
}

ORVKC_API double DragFoldLine_GetYValueByData(CORVDragFoldLine* chart, double start, double value) try {
    // Both doubles go through unconverted, so a NaN or an infinity reaches the method as it was
    // passed.
    return chart->GetYValueByData(start, value);
} catch (...) {
    return 0.0;
}

ORVKC_API void DragFoldLine_SetScaleLineColor(CORVDragFoldLine* chart, ORVColor colour) try {
    chart->SetScaleLineColor(InColor(colour));
} catch (...) {
}

ORVKC_API void DragFoldLine_IsShowYTriangle(CORVDragFoldLine* chart, int32_t show) try {
    // This is a setter in spite of its Is prefix: it takes the new flag and returns nothing. The
    // same holds for DragFoldLine_IsYValueNum and DragFoldLine_IsShowTip.
    chart->IsShowYTriangle(InBool(show));
} catch (...) {
}

ORVKC_API void DragFoldLine_SetTipRectWidth(CORVDragFoldLine* chart, int32_t width) try {
    // Width and height are plain integers forwarded without a range check here, so zero and
    // negative values reach the method as well.
    chart->SetTipRectWidth(width);
} catch (...) {
}

ORVKC_API void DragFoldLine_SetTipRectHeight(CORVDragFoldLine* chart, int32_t height) try {
    chart->SetTipRectHeight(height);
} catch (...) {
}

ORVKC_API void DragFoldLine_SetTipFillColor(CORVDragFoldLine* chart, ORVColor colour) try {
    chart->SetTipFillColor(InColor(colour));
} catch (...) {
}

ORVKC_API void DragFoldLine_SetTipRectBorderColor(CORVDragFoldLine* chart, ORVColor colour) try {
    chart->SetTipRectBorderColor(InColor(colour));
} catch (...) {
}

ORVKC_API void DragFoldLine_SetTipTimeColor(CORVDragFoldLine* chart, ORVColor colour) try {
    chart->SetTipTimeColor(InColor(colour));
} catch (...) {
}

ORVKC_API void DragFoldLine_SetTipContentColor(CORVDragFoldLine* chart, ORVColor colour) try {
    chart->SetTipContentColor(InColor(colour));
} catch (...) {
}

ORVKC_API void DragFoldLine_SetTipContentValueColor(CORVDragFoldLine* chart, ORVColor colour) try {
    chart->SetTipContentValueColor(InColor(colour));
} catch (...) {
}

ORVKC_API void DragFoldLine_IsYValueNum(CORVDragFoldLine* chart, int32_t numbers) try {
    chart->IsYValueNum(InBool(numbers));
} catch (...) {
}

ORVKC_API void DragFoldLine_IsShowTip(CORVDragFoldLine* chart, int32_t show) try {
    chart->IsShowTip(InBool(show));
} catch (...) {
}

ORVKC_API void DragFoldLine_SetXLabelCount(CORVDragFoldLine* chart, int32_t count) try {
    chart->SetXLabelCount(count);
} catch (...) {
}

ORVKC_API void DragFoldLine_SetXStartTime(CORVDragFoldLine* chart, const ORVStrRecord* start) try {
    chart->SetXStartTime(InText(start));
} catch (...) {
}

ORVKC_API void DragFoldLine_SetXGapTime(CORVDragFoldLine* chart, int32_t gap) try {
    chart->SetXGapTime(gap);
} catch (...) {
}

ORVKC_API void DragFoldLine_SetXGapPixelMin(CORVDragFoldLine* chart, double pixels) try {
    // Taken as double, so a fraction such as 0.5 survives the call, unlike the int32_t gap of
    // DragFoldLine_SetXGapTime.
    chart->SetXGapPixelMin(pixels);
} catch (...) {
}

ORVKC_API void DragFoldLine_SetYLabelCount(CORVDragFoldLine* chart, int32_t count) try {
    chart->SetYLabelCount(count);
} catch (...) {
}

ORVKC_API void DragFoldLine_SetYStartValue(CORVDragFoldLine* chart, int32_t start) try {
    // The parameter is an int32_t, so a C caller that passes 2.5 through the prototype has it cut
    // to 2 before this function runs.
    chart->SetYStartValue(start);
} catch (...) {
}

ORVKC_API void DragFoldLine_SetYGapValue(CORVDragFoldLine* chart, int32_t gap) try {
    chart->SetYGapValue(gap);
} catch (...) {
}

ORVKC_API void DragFoldLine_SetYPiexlHundred(CORVDragFoldLine* chart, double pixels) try {
    chart->SetYPiexlHundred(pixels);
} catch (...) {
}

ORVKC_API void DragFoldLine_RemovelineByIndex(CORVDragFoldLine* chart, int32_t line) try {
    // The index is forwarded as it came, negative values included; the void result gives the
    // caller no sign of whether a line was removed.
    chart->RemovelineByIndex(line);
} catch (...) {
}

ORVKC_API void DragFoldLine_RemoveAll(CORVDragFoldLine* chart) try {
    chart->RemoveAll();
} catch (...) {
}

ORVKC_API void DragFoldLine_SetTipBgAndBorderColor(CORVDragFoldLine* chart, ORVColor fill, ORVColor border) try {
    // Both colours are converted before the method is entered, so it gets the pair in one call,
    // fill first and border second. Swapped arguments would still compile.
    chart->SetTipBgAndBorderColor(InColor(fill), InColor(border));
} catch (...) {
}

ORVKC_API void DragFoldLine_AddData(CORVDragFoldLine* chart, int32_t line, int32_t slot, double value) try {
    // line and slot share a type, so only their order tells them apart: line comes first. Here
    // slot stays signed, while DragFoldLine_GetTimebyStartTime passes its slot on as unsigned.
    chart->AddData(line, slot, value);
} catch (...) {
}

ORVKC_API void DragFoldLine_AddDataLF(CORVDragFoldLine* chart, int32_t line, int32_t slot, ORVColor colour) try {
    // The third argument is a colour here, where DragFoldLine_AddData takes a double value in the
    // same position.
    chart->AddDataLF(line, slot, InColor(colour));
} catch (...) {
}

ORVKC_API void DragFoldLine_AddLineLF(CORVDragFoldLine* chart, int32_t line, double level, int32_t width) try {
    chart->AddLineLF(line, level, width);
} catch (...) {
}

ORVKC_API void DragFoldLine_RemoveAllLF(CORVDragFoldLine* chart) try {
    // Separate from DragFoldLine_RemoveAll: each function calls only the method of its own name.
    chart->RemoveAllLF();
} catch (...) {
}

ORVKC_API void DragFoldLine_AddLine(CORVDragFoldLine* chart, int32_t line, const ORVStrRecord* name, const ORVStrRecord* unit, ORVColor colour, int32_t width) try {
    chart->AddLine(line, InText(name), InText(unit), InColor(colour), width);
} catch (...) {
}

ORVKC_API void DragFoldLine_SetZoomScale(CORVDragFoldLine* chart, double scale) try {
    chart->SetZoomScale(scale);
} catch (...) {
}

ORVKC_API double DragFoldLine_GetZoomScale(CORVDragFoldLine* chart) try {
    return chart->GetZoomScale();
} catch (...) {
    // A caller that divides by the scale must guard against this 0.0, which stands for a failed
    // call.
    return 0.0;
}

ORVKC_API void DragFoldLine_SetHorOffset(CORVDragFoldLine* chart, double offset) try {
    chart->SetHorOffset(offset);
} catch (...) {
}

ORVKC_API double DragFoldLine_GetHorOffset(CORVDragFoldLine* chart) try {
    return chart->GetHorOffset();
} catch (...) {
    return 0.0;
}

ORVKC_API int32_t DragFoldLine_GetHorDocOffset(CORVDragFoldLine* chart) try {
    // An integer result, while DragFoldLine_GetHorOffset returns a double; the two come from
    // different methods and should not be swapped for one another.
    return chart->GetHorDocOffset();
} catch (...) {
    return 0;
}

ORVKC_API int32_t DragFoldLine_GetHorViewWidth(CORVDragFoldLine* chart) try {
    return chart->GetHorViewWidth();
} catch (...) {
    return 0;
}

ORVKC_API void DragFoldLine_SetTextSize(CORVDragFoldLine* chart, int32_t size) try {
    chart->SetTextSize(size);
} catch (...) {
}

ORVKC_API void DragFoldLine_SetHorLineColor(CORVDragFoldLine* chart, ORVColor colour) try {
    chart->SetHorLineColor(InColor(colour));
} catch (...) {
}

ORVKC_API void DragFoldLine_SetVerLineColor(CORVDragFoldLine* chart, ORVColor colour) try {
    chart->SetVerLineColor(InColor(colour));
} catch (...) {
}

ORVKC_API void DragFoldLine_SetHorFontColor(CORVDragFoldLine* chart, ORVColor colour) try {
    chart->SetHorFontColor(InColor(colour));
} catch (...) {
}

ORVKC_API void DragFoldLine_SetVerFontColor(CORVDragFoldLine* chart, ORVColor colour) try {
    chart->SetVerFontColor(InColor(colour));
} catch (...) {
}

ORVKC_API void DragFoldLine_SetXAxesLabel(CORVDragFoldLine* chart, const ORVStrRecord* start, int32_t gap) try {
    // The horizontal axis takes its start as text, whereas DragFoldLine_SetYAxesLabel takes an
    // integer start; the gap is an integer in both.
    chart->SetXAxesLabel(InText(start), gap);
} catch (...) {
}

ORVKC_API void DragFoldLine_SetYAxesLabel(CORVDragFoldLine* chart, int32_t start, int32_t gap) try {
    chart->SetYAxesLabel(start, gap);
} catch (...) {
}

ORVKC_API void DragFoldLine_ReSize(CORVDragFoldLine* chart) try {
    chart->ReSize();
} catch (...) {
}

}  // extern "C"
