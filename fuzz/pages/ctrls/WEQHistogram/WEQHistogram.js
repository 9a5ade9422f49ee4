// A histogram's control page: keeps the data it is given and answers from it.
function WEQHistogram(name, parent) {
  var data = [], legend = '';
  this.SetData = function (values) { data = String(values).split(','); };
  this.InsertDataByIndex = function (i, text, value) { data.splice(parseInt(i, 10) || 0, 0, String(value)); };
  this.SetLegend = function (text) { legend = text; };
  this.GetDataByIndex = function (i) { return parseInt(data[parseInt(i, 10) || 0], 10); };
  this.GetLegendText = function () { return legend + ':' + data.length; };
  this.SetTitle = function (text) { $('#' + name + ', #' + parent).css({ title: text, width: text.length + 'px' }); };
}
