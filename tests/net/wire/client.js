// A peer for the wire test of our server: npm's socket.io-client connecting to the URL given as the
// first argument, with its default handshake (polling first, then the WebSocket upgrade). It expects
// the server to greet it with "welcome" and to echo every event, emits three events, checks each
// echo, checks that the connection was upgraded, and disconnects. Ends with status 0 when all held, 1 with a
// message on standard error otherwise, 2 when it ran out of time.
'use strict';

const assert = require('assert');
const connect = require('socket.io-client');

const url = process.argv[2];
const socket = connect(url, {reconnection: false, timeout: 5000});
const sent = {
  dice: '{"a":"1","b":"6"}',
  board: {rows: [[1, 2], [3, 4]], name: 'x'},
  name: 'Zoë 🎲 نرد',
};
const echoed = {};
let finished = false;
// Until every check has held, ending for any reason is a failure.
process.exitCode = 1;

function fail(message) {
  process.stderr.write('client.js: ' + message + '\n');
  process.exit(1);
}

socket.on('connect_error', (error) => fail('connect error: ' + error));
socket.on('error', (error) => fail('error: ' + error));
socket.on('disconnect', (reason) => {
  if (!finished) fail('disconnected early: ' + reason);
});

socket.on('welcome', (data) => {
  try {
    assert.deepStrictEqual(data, {from: 'server', seats: [0, 1, 2, 3]});
  } catch (error) {
    fail('welcome: ' + error.message);
  }
  for (const name of Object.keys(sent)) {
    socket.on(name, (data) => {
      echoed[name] = data;
      if (Object.keys(echoed).length === Object.keys(sent).length) finish();
    });
    socket.emit(name, sent[name]);
  }
});

function finish() {
  try {
    assert.deepStrictEqual(echoed, sent);
    assert.strictEqual(socket.io.engine.transport.name, 'websocket');
  } catch (error) {
    fail(error.message);
  }
  // With nothing left open after the goodbye, the process ends by itself, with status 0.
  finished = true;
  process.exitCode = 0;
  socket.disconnect();
}

setTimeout(() => {
  process.stderr.write('client.js: timed out\n');
  process.exit(2);
}, Number(process.env.LIFETIME || 15000)).unref();
