// The browser-drawn plug-in's entry point, its six contract exports and its class table.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "plugin/PlugInExports.h"
#include "frame/WEQControlDefinition.h"
#include "frame/WEQWindow.h"
#include "gauges/DashBoard.h"
#include "gauges/DashBoardHalf.h"
#include "gauges/GaugeComplex.h"
#include "gauges/GaugePerfect.h"
#include "gauges/GaugeSimple.h"
#include "indicators/EquiqTable.h"
#include "indicators/HorProgressBar.h"
#include "indicators/HorzBar.h"
#include "indicators/KeyValuePair.h"
#include "indicators/KeyValuePairList.h"
#include "indicators/LabelCarousel.h"
#include "indicators/NumericalLCD.h"
#include "indicators/OverlayCarousel.h"
#include "indicators/ProgressBar.h"
#include "indicators/RightProgressBarHalf.h"
#include "indicators/Table.h"
#include "linebar/BarYears.h"
#include "linebar/CrossWiseBar.h"
#include "linebar/Histogram.h"
#include "linebar/HistogramAndBrokenLine.h"
#include "linebar/LineCategory.h"
#include "linebar/LineConsumption.h"
#include "linebar/LineDouble.h"
#include "linebar/LineLogar.h"
#include "linebar/LineMobile.h"
#include "linebar/LineStepLine.h"
#include "linebar/LineUpdate.h"
#include "linebar/StackedBarChart.h"
#include "linebar/TriangleBar.h"
#include "orv/Export.h"
#include "orv/PlugInContract.h"
#include "pie/AnnularPie.h"
#include "pie/HighBasicPie.h"
#include "pie/LabelRoundPie.h"
#include "pie/MultiPie.h"
#include "pie/NightingaleRoseDiagram.h"
#include "pie/PolarBar.h"
#include "pie/PolarBrokenLine.h"
#include "pie/RBands.h"
#include "pie/Radar.h"
#include "pie/RosePie.h"
#include "pie/RotatePie.h"
#include "pie/Satisfaction.h"
#include "pie/SinglePolarBrokenLine.h"
#include "scatter/AnscombeQuartet.h"
#include "scatter/BaseScatterChart.h"
#include "scatter/BubbleChart.h"
#include "scatter/ScatterMap.h"
#include "scenes/3DCtrlContainer.h"
#include "scenes/3DRingPieChart.h"
#include "scenes/3DTimeBrokenLine.h"
#include "scenes/Animation.h"
#include "scenes/AnimationContainer.h"
#include "scenes/ChinaMap.h"
#include "scenes/DutySystemAnimation.h"
#include "scenes/Earth.h"
#include "scenes/GouldMap.h"
#include "scenes/PieChartAnimation.h"
#include "scenes/PipeGalleryMap.h"
#include "scenes/RotatingPlatform.h"
#include "scenes/Soldier.h"
#include "scenes/Tank.h"
#include "scenes/ThreeChinaMap.h"
#include "widgets/Button.h"
#include "widgets/Checkbox.h"
#include "widgets/ComboBox.h"
#include "widgets/CustomList.h"
#include "widgets/Form.h"
#include "widgets/Label.h"
#include "widgets/Radiobox.h"
#include "widgets/RotateMenu.h"
#include "widgets/Tab.h"

// The registered classes in registration order, which is the order of GetControlName. The
// class of control name N is CORVWEQ<N>, its type name "ORVWEQ<N>", its browser type "WEQ<N>".
// Each control class adds its line at its own position (template resource in brackets):
//    1 Window (103)                   2 DashBoard (104)                3 RBands (106)
//    4 PolarBrokenLine (111)          5 LabelCarousel (110)            6 ChinaMap (107)
//    7 Histogram (108)                8 HistogramAndBrokenLine (109)   9 HorzBar (112)
//   10 Radar (113)                   11 ProgressBar (114)             12 SinglePolarBrokenLine (115)
//   13 TriangleBar (116)             14 RightProgressBarHalf (117)    15 MultiPie (118)
//   16 OverlayCarousel (119)         17 EquiqTable (121)              18 RotatePie (122)
//   19 CrossWiseBar (123)            20 StackedBarChart (125)         21 DashBoardHalf (126)
//   22 Satisfaction (127)            23 Form (128)                    24 Label (129)
//   25 RotateMenu (130)              26 HorProgressBar (131)          27 HighBasicPie (150)
//   28 LabelRoundPie (139)           29 PolarBar (140)                30 ThreeChinaMap (142)
//   31 PipeGalleryMap (143)          32 GouldMap (144)                33 Earth (145)
//   34 RotatingPlatform (146)        35 Soldier (147)                 36 Tank (148)
//   37 AnnularPie (151)              38 LineLogar (152)               39 BarYears (153)
//   40 GaugeSimple (154)             41 NightingaleRoseDiagram (155)  42 GaugeComplex (157)
//   43 GaugePerfect (158)            44 LineConsumption (159)         45 LineStepLine (160)
//   46 ScatterMap (161)              47 LineCategory (162)            48 Button (149)
//   49 Table (163)                   50 NumericalLCD (164)            51 PieChartAnimation (165)
//   52 DutySystemAnimation (166)     53 3DRingPieChart (169)          54 3DTimeBrokenLine (170)
//   55 3DCtrlContainer (171)         56 Animation (175)               57 AnimationContainer (172)
//   58 LineMobile (173)              59 LineDouble (174)              60 LineUpdate (186)
//   61 Checkbox (176)                62 CustomList (177)              63 Radiobox (178)
//   64 RosePie (179)                 65 KeyValuePair (187)            66 KeyValuePairList (180)
//   67 BaseScatterChart (183)        68 BubbleChart (184)             69 AnscombeQuartet (185)
//   70 ComboBox (181)                71 Tab (182)
// Position 1 is the browser window control; the other 70 are browser-drawn controls
// (CORVWEQControlBase), listed once, in ORV_WEQ_DRAWN_CLASSES, for the table. The ids 105, 120,
// 124, 132 to 138, 141, 156, 167 and 168 are not used.
#define ORV_WEQ_DRAWN_CLASSES(X)         \
    X(CORVWEQDashBoard)              \
    X(CORVWEQRBands)                 \
    X(CORVWEQPolarBrokenLine)        \
    X(CORVWEQLabelCarousel)          \
    X(CORVWEQChinaMap)               \
    X(CORVWEQHistogram)              \
    X(CORVWEQHistogramAndBrokenLine) \
    X(CORVWEQHorzBar)                \
    X(CORVWEQRadar)                  \
    X(CORVWEQProgressBar)            \
    X(CORVWEQSinglePolarBrokenLine)  \
    X(CORVWEQTriangleBar)            \
    X(CORVWEQRightProgressBarHalf)   \
    X(CORVWEQMultiPie)               \
    X(CORVWEQOverlayCarousel)        \
    X(CORVWEQEquiqTable)             \
    X(CORVWEQRotatePie)              \
    X(CORVWEQCrossWiseBar)           \
    X(CORVWEQStackedBarChart)        \
    X(CORVWEQDashBoardHalf)          \
    X(CORVWEQSatisfaction)           \
    X(CORVWEQForm)                   \
    X(CORVWEQLabel)                  \
    X(CORVWEQRotateMenu)             \
    X(CORVWEQHorProgressBar)         \
    X(CORVWEQHighBasicPie)           \
    X(CORVWEQLabelRoundPie)          \
    X(CORVWEQPolarBar)               \
    X(CORVWEQThreeChinaMap)          \
    X(CORVWEQPipeGalleryMap)         \
    X(CORVWEQGouldMap)               \
    X(CORVWEQEarth)                  \
    X(CORVWEQRotatingPlatform)       \
    X(CORVWEQSoldier)                \
    X(CORVWEQTank)                   \
    X(CORVWEQAnnularPie)             \
    X(CORVWEQLineLogar)              \
    X(CORVWEQBarYears)               \
    X(CORVWEQGaugeSimple)            \
    X(CORVWEQNightingaleRoseDiagram) \
    X(CORVWEQGaugeComplex)           \
    X(CORVWEQGaugePerfect)           \
    X(CORVWEQLineConsumption)        \
    X(CORVWEQLineStepLine)           \
    X(CORVWEQScatterMap)             \
    X(CORVWEQLineCategory)           \
    X(CORVWEQButton)                 \
    X(CORVWEQTable)                  \
    X(CORVWEQNumericalLCD)           \
    X(CORVWEQPieChartAnimation)      \
    X(CORVWEQDutySystemAnimation)    \
    X(CORVWEQ3DRingPieChart)         \
    X(CORVWEQ3DTimeBrokenLine)       \
    X(CORVWEQ3DCtrlContainer)        \
    X(CORVWEQAnimation)              \
    X(CORVWEQAnimationContainer)     \
    X(CORVWEQLineMobile)             \
    X(CORVWEQLineDouble)             \
    X(CORVWEQLineUpdate)             \
    X(CORVWEQCheckbox)               \
    X(CORVWEQCustomList)             \
    X(CORVWEQRadiobox)               \
    X(CORVWEQRosePie)                \
    X(CORVWEQKeyValuePair)           \
    X(CORVWEQKeyValuePairList)       \
    X(CORVWEQBaseScatterChart)       \
    X(CORVWEQBubbleChart)            \
    X(CORVWEQAnscombeQuartet)        \
    X(CORVWEQComboBox)               \
    X(CORVWEQTab)

// Each browser-drawn class's registration and line of the table are instantiated in its own file
// (ORV_WEQ_EXPORT_REGISTRATION, WEQControlDefinition.h).
ORV_WEQ_DRAWN_CLASSES(ORV_WEQ_REGISTERED_ELSEWHERE)

namespace {

#define ORV_WEQ_REGISTRY_ENTRY(T) ORV::WEQRegistryEntry<T>(),
const std::vector<ORV::RegistryEntry> kWebCtrlTable{
    ORV::RegistryEntry::Of<CORVWEQWindow>(),
    ORV_WEQ_DRAWN_CLASSES(ORV_WEQ_REGISTRY_ENTRY)
};
#undef ORV_WEQ_REGISTRY_ENTRY

}  // namespace

ORV_PLUGIN_EXPORTS(kWebCtrlTable)
