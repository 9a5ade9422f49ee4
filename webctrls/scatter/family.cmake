# The scatter charts and gauges.
list(APPEND web_control_sources
  scatter/AnscombeQuartet.cpp
  scatter/DashBoard.cpp
  scatter/DashBoardHalf.cpp
  scatter/GaugeComplex.cpp
  scatter/GaugePerfect.cpp
  scatter/GaugeSimple.cpp
)
list(APPEND web_templates
  185 templates/AnscombeQuartet.json
  104 templates/DashBoard.json
  126 templates/DashBoardHalf.json
  157 templates/GaugeComplex.json
  158 templates/GaugePerfect.json
  154 templates/GaugeSimple.json
)
