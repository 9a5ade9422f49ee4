#include "Prelude.h"

namespace weq {

// Evaluates to a function (global, natives) that installs the page globals and returns the
// helpers that the native side calls. ES5 only. Natives receive primitives only: every argument
// is converted here, so that no native code runs a page's conversion functions.
const char* const kPrelude = R"JS((function (global, N) {
    'use strict';
    var hasOwn = Object.prototype.hasOwnProperty;
    var slice = Array.prototype.slice;
    var kMaxDepth = 32, kMaxLength = 1048576;

    function report(where, e) {
        N.log('error', where + ': ' + (e && e.stack ? String(e.stack) : String(e)));
    }

    // A copy of a value made of null, booleans, numbers, strings and arrays only.
    function snapshot(v, depth) {
        if (v === null || v === undefined) return null;
        var t = typeof v;
        if (t === 'boolean' || t === 'number' || t === 'string') return v;
        if (Array.isArray(v) && depth < kMaxDepth) {
            var out = [], n = Math.min(v.length >>> 0, kMaxLength), i;
            for (i = 0; i < n; i++) out.push(snapshot(v[i], depth + 1));
            return out;
        }
        return null;
    }

    // ---- ready functions ----
    var loaded = false, readyQueue = [];
    function whenReady(fn) {
        if (typeof fn !== 'function') return;
        if (!loaded) { readyQueue.push(fn); return; }
        try { fn.call(global); } catch (e) { report('ready function', e); }
    }

    // ---- $(selector): '#id' selections, comma-separated; anything else selects nothing ----
    function Selection(ids) { this.ids = ids; this.length = ids.length; }
    Selection.prototype.css = function (name, value) {
        var key, i;
        if (name !== null && typeof name === 'object') {
            for (key in name) if (hasOwn.call(name, key)) this.css(key, name[key]);
            return this;
        }
        if (arguments.length < 2) return this.ids.length ? N.getStyle(this.ids[0], String(name)) : undefined;
        var text = value === null || value === undefined ? '' : String(value);
        for (i = 0; i < this.ids.length; i++) N.setStyle(this.ids[i], String(name), text);
        return this;
    };
    Selection.prototype.show = function () { return this.css('display', 'block'); };
    Selection.prototype.hide = function () { return this.css('display', 'none'); };
    Selection.prototype.ready = function (fn) { whenReady(fn); return this; };
    function select(selector) {
        if (typeof selector === 'function') { whenReady(selector); return new Selection([]); }
        if (typeof selector !== 'string') return new Selection([]);
        var ids = [], parts = selector.split(','), i, part;
        for (i = 0; i < parts.length; i++) {
            part = parts[i].replace(/^\s+|\s+$/g, '');
            if (/^#[^\s.#\[\]:>+~]+$/.test(part)) ids.push(part.substring(1));
        }
        return new Selection(ids);
    }
    global.$ = global.jQuery = select;

    // ---- page-to-application callbacks ----
    global.weqCallback = function (n) {
        return N.callback(Number(n) | 0, snapshot(slice.call(arguments, 1), 0));
    };

    // ---- page-to-application messages ----
    function integer(v) { v = Number(v); return isFinite(v) ? v : 0; }
    global.weqPostMessage = function (message, wParam, lParam) {
        return N.post(integer(message), integer(wParam), integer(lParam));
    };

    // ---- drawing into the window's bitmap ----
    function color(c) { return c === undefined || c === null ? '#000000' : String(c); }
    var canvas = {
        clear: function (c) { N.draw('clear', [], [c === undefined || c === null ? '' : String(c)]); },
        fillRect: function (x, y, w, h, c) { N.draw('fillRect', [+x, +y, +w, +h], [color(c)]); },
        fillText: function (text, x, y, c, size, family) {
            N.draw('fillText', [+x, +y, size === undefined ? 14 : +size],
                   [String(text), color(c), family === undefined || family === null ? '' : String(family)]);
        }
    };
    Object.defineProperty(canvas, 'width', { get: function () { return N.size()[0]; } });
    Object.defineProperty(canvas, 'height', { get: function () { return N.size()[1]; } });
    global.weqCanvas = canvas;

    // ---- console ----
    function logger(level) {
        return function () {
            var parts = [], i;
            for (i = 0; i < arguments.length; i++) parts.push(String(arguments[i]));
            N.log(level, parts.join(' '));
        };
    }
    global.console = { log: logger('log'), info: logger('info'), warn: logger('warn'), error: logger('error'),
                       debug: logger('debug') };

    // ---- window and document ----
    function addEventListener(type, fn) { if (type === 'load' || type === 'DOMContentLoaded') whenReady(fn); }
    global.window = global;
    global.self = global;
    global.addEventListener = addEventListener;
    Object.defineProperty(global, 'innerWidth', { get: function () { return N.size()[0]; }, configurable: true });
    Object.defineProperty(global, 'innerHeight', { get: function () { return N.size()[1]; }, configurable: true });
    var documentObject = { readyState: 'loading', addEventListener: addEventListener };
    Object.defineProperty(documentObject, 'title', { get: function () { return N.title(); } });
    global.document = documentObject;

    // ---- timers: run by the library's message-loop work once due ----
    var timers = [], nextTimer = 1;
    function addTimer(fn, ms, args, repeat) {
        if (typeof fn !== 'function') return 0;
        var delay = Math.max(0, Number(ms) || 0);
        var timer = { id: nextTimer++, fn: fn, args: args, delay: delay, repeat: repeat, due: Date.now() + delay };
        timers.push(timer);
        return timer.id;
    }
    function removeTimer(id) {
        for (var i = 0; i < timers.length; i++)
            if (timers[i].id === id) { timers[i].cancelled = true; timers.splice(i, 1); return; }
    }
    global.setTimeout = function (fn, ms) { return addTimer(fn, ms, slice.call(arguments, 2), false); };
    global.setInterval = function (fn, ms) { return addTimer(fn, ms, slice.call(arguments, 2), true); };
    global.clearTimeout = removeTimer;
    global.clearInterval = removeTimer;
    function runTimers() {
        var now = Date.now(), due = [], i = 0, timer;
        while (i < timers.length) {
            timer = timers[i];
            if (timer.due > now) { i++; continue; }
            due.push(timer);
            if (timer.repeat) { timer.due = now + Math.max(timer.delay, 1); i++; } else timers.splice(i, 1);
        }
        for (i = 0; i < due.length; i++) {
            if (due[i].cancelled) continue;
            try { due[i].fn.apply(global, due[i].args); } catch (e) { report('timer', e); }
        }
    }

    // ---- recording objects: any method, every call kept ----
    var inherited = { toString: 1, valueOf: 1, toLocaleString: 1, hasOwnProperty: 1, isPrototypeOf: 1,
                      propertyIsEnumerable: 1, constructor: 1 };
    function makeRecorder(name) {
        var target = {}, calls = [], results = Object.create(null), methods = Object.create(null);
        Object.defineProperty(target, 'weqName', { value: name });
        Object.defineProperty(target, 'weqIsRecorder', { value: true });
        Object.defineProperty(target, 'weqCalls', { value: calls });
        Object.defineProperty(target, 'weqResults', { value: results });
        Object.defineProperty(target, 'toString', { value: function () { return '[WEQ element ' + name + ']'; } });
        return new Proxy(target, {
            get: function (t, key) {
                if (typeof key !== 'string') return undefined;
                if (hasOwn.call(t, key)) return t[key];
                if (key === 'toJSON') return undefined;
                if (hasOwn.call(inherited, key)) return Object.prototype[key];
                if (!methods[key]) {
                    methods[key] = function () {
                        calls.push({ method: key, args: slice.call(arguments) });
                        return hasOwn.call(results, key) ? results[key] : undefined;
                    };
                }
                return methods[key];
            }
        });
    }

    return {
        snapshot: function (v) { return snapshot(v, 0); },
        makeElement: function (name, type, parent) {
            var Type = global[type], object, status = 'recorder';
            if (typeof Type === 'function') {
                try { object = new Type(name, parent); status = 'page'; }
                catch (e) { report('control page ' + type, e); status = 'recorder (' + String(e) + ')'; }
            }
            if (status !== 'page') object = makeRecorder(name);
            global[name] = object;
            return status;
        },
        removeElement: function (name) { delete global[name]; },
        pageLoaded: function () {
            loaded = true;
            documentObject.readyState = 'complete';
            var queue = readyQueue, i;
            readyQueue = [];
            for (i = 0; i < queue.length; i++) whenReady(queue[i]);
        },
        runTimers: runTimers,
        // Milliseconds until the first timer is due (0 when one is due now), or -1 without one.
        nextTimer: function () {
            if (!timers.length) return -1;
            var first = timers[0].due, i;
            for (i = 1; i < timers.length; i++) if (timers[i].due < first) first = timers[i].due;
            return Math.max(0, first - Date.now());
        },
        dispatch: function (type, x, y, button, delta) {
            var handler = global['on' + type];
            if (typeof handler !== 'function') return false;
            try { handler.call(global, { type: type, x: x, y: y, button: button, delta: delta }); }
            catch (e) { report('on' + type, e); }
            return true;
        },
        recordedCalls: function (name) {
            var object = global[name], out = [], i;
            if (!object || object.weqIsRecorder !== true) return null;
            for (i = 0; i < object.weqCalls.length; i++) {
                var args = object.weqCalls[i].args, text;
                try { text = JSON.stringify(args); } catch (e) { text = JSON.stringify(snapshot(args, 0)); }
                out.push([String(object.weqCalls[i].method), text]);
            }
            return out;
        },
        describe: function (v) {
            if (typeof v === 'string') return ['string', v];
            if (v === undefined) return ['undefined', 'undefined'];
            var text;
            try { text = JSON.stringify(v); } catch (e) { text = undefined; }
            return [typeof v, text === undefined ? String(v) : text];
        }
    };
}))JS";

}  // namespace weq
