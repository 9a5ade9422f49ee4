/*
 * Expands the combo box's list into script entries and definitions, with ORV_WEQ_CLASS defined for
 * both expansions.
 */
#include "widgets/ComboBox.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQComboBox

namespace {
const ORV::WEQScriptTable<CORVWEQComboBox> s_comboBoxScripts{ORV_WEQ_COMBOBOX_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_COMBOBOX_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQComboBox)
