// Watches the work folder and reports each change on standard output until it is ended.
'use strict';
const fs = require('fs');
const path = require('path');

const folder = path.resolve(__dirname, '..');
console.log('orv-watcher: watching ' + folder);
try {
  fs.watch(folder, { recursive: false }, (event, name) => {
    if (name) console.log('orv-watcher: ' + event + ' ' + name);
  });
} catch (error) {
  console.log('orv-watcher: cannot watch (' + error.message + '), staying alive');
}
setInterval(() => {}, 60 * 60 * 1000);
