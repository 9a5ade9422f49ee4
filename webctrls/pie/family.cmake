# The pie, polar and radar charts.
list(APPEND web_control_sources
  pie/AnnularPie.cpp
  pie/HighBasicPie.cpp
  pie/LabelRoundPie.cpp
  pie/MultiPie.cpp
  pie/NightingaleRoseDiagram.cpp
  pie/PolarBar.cpp
  pie/PolarBrokenLine.cpp
  pie/RBands.cpp
  pie/Radar.cpp
  pie/RosePie.cpp
  pie/RotatePie.cpp
  pie/Satisfaction.cpp
  pie/SinglePolarBrokenLine.cpp
)
list(APPEND web_templates
  106 templates/RBands.json
  111 templates/PolarBrokenLine.json
  113 templates/Radar.json
  115 templates/SinglePolarBrokenLine.json
  118 templates/MultiPie.json
  122 templates/RotatePie.json
  127 templates/Satisfaction.json
  139 templates/LabelRoundPie.json
  140 templates/PolarBar.json
  150 templates/HighBasicPie.json
  151 templates/AnnularPie.json
  155 templates/NightingaleRoseDiagram.json
  179 templates/RosePie.json
)
