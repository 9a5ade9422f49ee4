# The browser tables, progress bars and indicators: one control per .h/.cpp pair, each with its
# template resource.
list(APPEND web_control_sources
  indicators/EquiqTable.cpp
  indicators/HorProgressBar.cpp
  indicators/HorzBar.cpp
  indicators/KeyValuePair.cpp
  indicators/KeyValuePairList.cpp
  indicators/LabelCarousel.cpp
  indicators/NumericalLCD.cpp
  indicators/OverlayCarousel.cpp
  indicators/ProgressBar.cpp
  indicators/RightProgressBarHalf.cpp
  indicators/Table.cpp
)
list(APPEND web_templates
  110 templates/LabelCarousel.json
  112 templates/HorzBar.json
  114 templates/ProgressBar.json
  117 templates/RightProgressBarHalf.json
  119 templates/OverlayCarousel.json
  121 templates/EquiqTable.json
  131 templates/HorProgressBar.json
  163 templates/Table.json
  164 templates/NumericalLCD.json
  180 templates/KeyValuePairList.json
  187 templates/KeyValuePair.json
)
