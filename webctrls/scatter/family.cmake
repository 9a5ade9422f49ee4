# The scatter charts and gauges.
list(APPEND web_control_sources
  scatter/AnscombeQuartet.cpp
)
list(APPEND web_templates
  185 templates/AnscombeQuartet.json
)
