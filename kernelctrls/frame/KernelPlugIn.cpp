// The kernel plug-in's entry point, its six contract exports and its class table.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "basic/Animate.h"
#include "basic/Button.h"
#include "basic/Checkbox.h"
#include "basic/HwndObj.h"
#include "basic/Label.h"
#include "basic/Led.h"
#include "basic/LinkLabel.h"
#include "basic/ProgressBar.h"
#include "basic/Radiobox.h"
#include "basic/RoundPicture.h"
#include "basic/UserDraw.h"
#include "charts/DragFoldLine.h"
#include "charts/ZoomBrokenLine.h"
#include "containers/Form.h"
#include "containers/Tab.h"
#include "containers/TitleForm.h"
#include "containers/OutLookBar.h"
#include "plugin/PlugInExports.h"
#include "grid/DataGrid.h"
#include "input/EditCtrl.h"
#include "input/HScrollBar.h"
#include "input/NumberEdit.h"
#include "input/ScrollBar.h"
#include "input/ScrollContainer.h"
#include "input/SliderBar.h"
#include "input/SplitterBar.h"
#include "input/VerSliderBar.h"
#include "lists/ComboBox.h"
#include "lists/CustomListView.h"
#include "lists/List.h"
#include "lists/PopupList.h"
#include "lists/TextList.h"
#include "orv/Export.h"
#include "orv/PlugInContract.h"

namespace {

// The registered classes in registration order, which is the order of GetControlName. Each
// control class adds its line at its own position (template resource in brackets):
//    1 CORVAnimate (108)         2 CORVButton (101)           3 CORVCheckbox (102)
//    4 CORVComboBox (106)        5 CORVPopupList (105)        6 CORVLabel (104)
//    7 CORVRadiobox (103)        8 CORVSliderBar (107)        9 CORVVerSliderBar (109)
//   10 CORVProgressBar (110)    11 CORVScrollBar (111)       12 CORVHScrollBar (112)
//   13 CORVForm (113)           14 CORVHwndObj (114)         15 CORVEditCtrl (115)
//   16 CORVNumberEdit (116)     17 CORVSplitterBar (117)     18 CORVLinkLabel (118)
//   19 CORVRoundPicture (119)   20 CORVTitleForm (120)       21 CORVList (122)
//   22 CORVLed (123)            23 CORVTab (121)             24 CORVOutLookBar (126)
//   25 CORVDataGrid (125)       26 CORVCustomListView (127)  27 CORVScrollContainer (128)
//   28 CORVUserDraw (129)       29 CORVTextList (130)        30 CORVDragFoldLine (131)
//   31 CORVZoomBrokenLine (135)
// The extended button (CORVButtonEx) is a class only, not a registered type.
const std::vector<ORV::RegistryEntry> kKernelCtrlTable{
    ORV::RegistryEntry::Of<CORVAnimate>(),
    ORV::RegistryEntry::Of<CORVButton>(),
    ORV::RegistryEntry::Of<CORVCheckbox>(),
    ORV::RegistryEntry::Of<CORVComboBox>(),
    ORV::RegistryEntry::Of<CORVPopupList>(),
    ORV::RegistryEntry::Of<CORVLabel>(),
    ORV::RegistryEntry::Of<CORVRadiobox>(),
    ORV::RegistryEntry::Of<CORVSliderBar>(),
    ORV::RegistryEntry::Of<CORVVerSliderBar>(),
    ORV::RegistryEntry::Of<CORVProgressBar>(),
    ORV::RegistryEntry::Of<CORVScrollBar>(),
    ORV::RegistryEntry::Of<CORVHScrollBar>(),
    ORV::RegistryEntry::Of<CORVForm>(),
    ORV::RegistryEntry::Of<CORVHwndObj>(),
    ORV::RegistryEntry::Of<CORVEditCtrl>(),
    ORV::RegistryEntry::Of<CORVNumberEdit>(),
    ORV::RegistryEntry::Of<CORVSplitterBar>(),
    ORV::RegistryEntry::Of<CORVLinkLabel>(),
    ORV::RegistryEntry::Of<CORVRoundPicture>(),
    ORV::RegistryEntry::Of<CORVTitleForm>(),
    ORV::RegistryEntry::Of<CORVList>(),
    ORV::RegistryEntry::Of<CORVLed>(),
    ORV::RegistryEntry::Of<CORVTab>(),
    ORV::RegistryEntry::Of<CORVOutLookBar>(),
    ORV::RegistryEntry::Of<CORVDataGrid>(),
    ORV::RegistryEntry::Of<CORVCustomListView>(),
    ORV::RegistryEntry::Of<CORVScrollContainer>(),
    ORV::RegistryEntry::Of<CORVUserDraw>(),
    ORV::RegistryEntry::Of<CORVTextList>(),
    ORV::RegistryEntry::Of<CORVDragFoldLine>(),
    ORV::RegistryEntry::Of<CORVZoomBrokenLine>(),
};

}  // namespace

ORV_PLUGIN_EXPORTS(kKernelCtrlTable)
