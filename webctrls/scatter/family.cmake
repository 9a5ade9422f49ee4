# The scatter charts.
list(APPEND web_control_sources
  scatter/AnscombeQuartet.cpp
  scatter/BaseScatterChart.cpp
  scatter/BubbleChart.cpp
  scatter/ScatterMap.cpp
)
list(APPEND web_templates
  185 templates/AnscombeQuartet.json
  183 templates/BaseScatterChart.json
  184 templates/BubbleChart.json
  161 templates/ScatterMap.json
)
