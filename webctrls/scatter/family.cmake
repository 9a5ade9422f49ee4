# The scatter charts and gauges.
list(APPEND web_control_sources
  scatter/AnscombeQuartet.cpp
  scatter/BaseScatterChart.cpp
  scatter/BubbleChart.cpp
  scatter/DashBoard.cpp
  scatter/DashBoardHalf.cpp
  scatter/GaugeComplex.cpp
  scatter/GaugePerfect.cpp
  scatter/GaugeSimple.cpp
  scatter/ScatterMap.cpp
)
list(APPEND web_templates
  185 templates/AnscombeQuartet.json
  183 templates/BaseScatterChart.json
  184 templates/BubbleChart.json
  104 templates/DashBoard.json
  126 templates/DashBoardHalf.json
  157 templates/GaugeComplex.json
  158 templates/GaugePerfect.json
  154 templates/GaugeSimple.json
  161 templates/ScatterMap.json
)
