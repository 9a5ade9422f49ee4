// A label's control page: keeps its text and colour, sizes its element and draws itself.
function WEQLabel(name, parent) {
  var text = '', color = '#000000', size = 14;
  function draw() {
    weqCanvas.fillText(text, 4, 4, color, size);
  }
  this.SetText = function (value) { text = String(value); draw(); };
  this.GetText = function () { return text; };
  this.SetTextColor = function (value) {
    var hex = String(value).replace(/^0x/i, '');
    color = '#' + (hex.length === 8 ? hex.substring(2) : hex);
    draw();
  };
  this.SetTextSize = function (value) { size = parseInt(value, 10) || 14; draw(); };
  this.SetBgColor = function (value) { $('#' + name).css('background-color', String(value)); };
  // What the library's style record holds: the colour set above, or the rectangle it wrote.
  this.GetStyle = function (property) { return $('#' + name).css(String(property)); };
  this.GetParent = function () { return parent; };
}
