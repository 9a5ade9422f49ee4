# The browser line and bar charts: one class per file pair, one template each.
list(APPEND web_control_sources
  linebar/Histogram.cpp
  linebar/HistogramAndBrokenLine.cpp
  linebar/TriangleBar.cpp
  linebar/CrossWiseBar.cpp
  linebar/StackedBarChart.cpp
  linebar/LineLogar.cpp
  linebar/BarYears.cpp
  linebar/LineConsumption.cpp
  linebar/LineStepLine.cpp
  linebar/LineCategory.cpp
  linebar/LineMobile.cpp
  linebar/LineDouble.cpp
  linebar/LineUpdate.cpp
)
list(APPEND web_templates
  108 templates/Histogram.json
  109 templates/HistogramAndBrokenLine.json
  116 templates/TriangleBar.json
  123 templates/CrossWiseBar.json
  125 templates/StackedBarChart.json
  152 templates/LineLogar.json
  153 templates/BarYears.json
  159 templates/LineConsumption.json
  160 templates/LineStepLine.json
  162 templates/LineCategory.json
  173 templates/LineMobile.json
  174 templates/LineDouble.json
  186 templates/LineUpdate.json
)
