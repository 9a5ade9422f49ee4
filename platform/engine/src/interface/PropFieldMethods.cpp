// What the plug-ins read of a template property's design field, and the save mark of controls.
#include "Control.h"
#include "Template.h"
#include "orv/Components.h"
#include "orv/Objects.h"

ORV::StrWrapper CDesignerPropField::GetSetFun() const {
    const auto* field = dynamic_cast<const orvengine::DesignField*>(m_pField);
    return ORV::StrWrapper(field ? field->setFun : std::string());
}

namespace ORV {

// The engine never saves a control tree, so no control is marked to be left out of one.
bool CCtrlBase::IsCancelSave() const { return false; }

}  // namespace ORV
