// A peer for the wire test of our client: npm's socket.io server on 127.0.0.1 and a port that the
// system picks, printed as the first line of standard output. Each connection is greeted with an
// object and a string, gets every "dice" and "name" event echoed back, and is disconnected by the
// server when it sends "bye". Connections and disconnections are printed, one line each.
'use strict';

const http = require('http');
const createServer = require('socket.io');

const httpServer = http.createServer();
const io = createServer(httpServer, {
  pingInterval: Number(process.env.PING_INTERVAL || 100),
  pingTimeout: Number(process.env.PING_TIMEOUT || 400),
});

io.on('connection', (socket) => {
  console.log('connection');
  socket.emit('welcome', {n: 1, list: [1, 2]});
  socket.emit('greeting', 'hello there');
  for (const name of ['dice', 'name']) socket.on(name, (data) => socket.emit(name, data));
  socket.on('bye', () => socket.disconnect(true));
  socket.on('disconnect', (reason) => console.log('disconnect ' + reason));
});

httpServer.listen(0, '127.0.0.1', () => console.log(String(httpServer.address().port)));

// The test kills this process; should it not, the process ends itself.
setTimeout(() => process.exit(3), Number(process.env.LIFETIME || 60000)).unref();
