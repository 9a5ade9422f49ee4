// The page functions the application calls, and the two requests the page makes of it.
function addEntity() {
  var n = ORV3D.entities.length + 1;
  ORV3D.entities.push({ name: '实体 ' + n, color: ORV3D.color, model: ORV3D.modelPath });
  ORV3D.status = '已添加实体 ' + n;
  ORV3D.draw();
}

function animatePase() {
  ORV3D.playing = !ORV3D.playing;
  ORV3D.status = ORV3D.playing ? '动画播放' : '动画暂停';
  ORV3D.draw();
}

function btnSave() {
  ORV3D.saved += 1;
  ORV3D.status = '已保存（' + ORV3D.saved + '）';
  ORV3D.draw();
}

function exportGltf() {
  ORV3D.exported += 1;
  ORV3D.status = '已导出 glTF（' + ORV3D.exported + '）';
  ORV3D.draw();
}

// The folders below "model" that the scene uses.
function modelsPath() {
  var folders = [];
  for (var i = 0; i < ORV3D.entities.length; ++i) {
    var model = ORV3D.entities[i].model;
    if (!model) continue;
    var parts = model.split('//');
    if (parts.length > 2 && folders.indexOf(parts[1]) < 0) folders.push(parts[1]);
  }
  return folders;
}

function SetModelColor(color) {
  ORV3D.color = color;
  ORV3D.status = '模型颜色 ' + color;
  ORV3D.draw();
}

function SetModelPath(path) {
  ORV3D.modelPath = path;
  ORV3D.status = '模型 ' + path;
  ORV3D.draw();
}

// The inspector's two buttons ask the application: 1 picks a colour, 2 picks a model file.
window.onmousedown = function (e) {
  if (!ORV3D.inspector) return;
  var x = weqCanvas.width - 260;
  if (e.y < 150 || e.y > 178) return;
  if (e.x >= x + 12 && e.x <= x + 112) weqCallback(1);
  else if (e.x >= x + 128 && e.x <= x + 228) weqCallback(2);
};

// Once the page is loaded it asks the application to register those two requests: the
// application's message WM_BROWSER_READY (WM_USER + 2019), posted to its window by the library.
var WM_BROWSER_READY = 0x0BE3;
$(function () {
  ORV3D.draw();
  weqPostMessage(WM_BROWSER_READY);
});
