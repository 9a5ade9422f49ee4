# The browser input widgets: one control per .h/.cpp pair, each with its template resource.
list(APPEND web_control_sources
  widgets/Button.cpp
  widgets/Checkbox.cpp
  widgets/ComboBox.cpp
  widgets/CustomList.cpp
  widgets/Form.cpp
  widgets/Label.cpp
  widgets/Radiobox.cpp
  widgets/RotateMenu.cpp
  widgets/Tab.cpp
)
list(APPEND web_templates
  128 templates/Form.json
  129 templates/Label.json
  130 templates/RotateMenu.json
  149 templates/Button.json
  176 templates/Checkbox.json
  177 templates/CustomList.json
  178 templates/Radiobox.json
  181 templates/ComboBox.json
  182 templates/Tab.json
)
