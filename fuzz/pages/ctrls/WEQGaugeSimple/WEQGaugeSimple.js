// A control page whose constructor fails: the element gets a recording object.
function WEQGaugeSimple(name) {
  throw new Error('no gauge for ' + name);
}
