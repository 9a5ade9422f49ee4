# The maps, 3D scenes and animations.
list(APPEND web_control_sources
  scenes/3DCtrlContainer.cpp
  scenes/3DRingPieChart.cpp
  scenes/3DTimeBrokenLine.cpp
  scenes/Animation.cpp
  scenes/AnimationContainer.cpp
  scenes/ChinaMap.cpp
  scenes/DutySystemAnimation.cpp
  scenes/Earth.cpp
  scenes/GouldMap.cpp
  scenes/PieChartAnimation.cpp
  scenes/PipeGalleryMap.cpp
  scenes/RotatingPlatform.cpp
  scenes/Soldier.cpp
  scenes/Tank.cpp
  scenes/ThreeChinaMap.cpp
)
list(APPEND web_templates
  107 templates/ChinaMap.json
  142 templates/ThreeChinaMap.json
  143 templates/PipeGalleryMap.json
  144 templates/GouldMap.json
  145 templates/Earth.json
  146 templates/RotatingPlatform.json
  147 templates/Soldier.json
  148 templates/Tank.json
  165 templates/PieChartAnimation.json
  166 templates/DutySystemAnimation.json
  169 templates/3DRingPieChart.json
  170 templates/3DTimeBrokenLine.json
  171 templates/3DCtrlContainer.json
  172 templates/AnimationContainer.json
  175 templates/Animation.json
)
