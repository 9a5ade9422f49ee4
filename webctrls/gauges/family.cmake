# The gauges and dashboards.
list(APPEND web_control_sources
  gauges/DashBoard.cpp
  gauges/DashBoardHalf.cpp
  gauges/GaugeComplex.cpp
  gauges/GaugePerfect.cpp
  gauges/GaugeSimple.cpp
)
list(APPEND web_templates
  104 templates/DashBoard.json
  126 templates/DashBoardHalf.json
  157 templates/GaugeComplex.json
  158 templates/GaugePerfect.json
  154 templates/GaugeSimple.json
)
