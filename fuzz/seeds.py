#!/usr/bin/env python3
"""Writes the fuzz targets' starting corpora into DIR/<target>/: the payloads that the tests read, each
behind the byte that picks its reader, and the board files kept in fuzz/corpus."""
import pathlib
import re
import shutil
import sys

root = pathlib.Path(__file__).resolve().parent.parent
out = pathlib.Path(sys.argv[1])

# Every raw string of the tests: payloads, packets, polling answers.
raw = re.compile(r'R"\((.*?)\)"', re.S)
quoted = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def literals(folder):
    found = set()
    for source in sorted((root / 'tests' / folder).glob('*.cpp')):
        text = source.read_text(encoding='utf-8', errors='replace')
        found.update(raw.findall(text))
        for q in quoted.findall(text):
            if q[:1] in '0123456789{[' and len(q) > 1:
                found.add(bytes(q, 'utf-8').decode('unicode_escape', errors='ignore'))
    return sorted(found)


def write(target, items):
    folder = out / target
    folder.mkdir(parents=True, exist_ok=True)
    for i, item in enumerate(items):
        data = item if isinstance(item, bytes) else item.encode('utf-8', errors='surrogateescape')
        (folder / f'seed{i:05d}').write_bytes(data)


payloads = literals('protocol') + literals('online') + ['true', '3', '"4"', '"data"', 'false']
readers = 47  # the entries of the reader table in protocol_readers_fuzz.cpp
write('protocol_readers_fuzz', [bytes([r]) + p.encode() for r in range(readers) for p in payloads])
snapshots = [p for p in payloads if 'Pos' in p or 'IPW' in p] or payloads
write('game_info_fuzz', [bytes([t]) + p.encode() for t in range(18) for p in snapshots])
write('wire_framing_fuzz', literals('net') + [
    '0{"sid":"abc","upgrades":["websocket"],"pingInterval":25000,"pingTimeout":60000}',
    '42["dice","{\\"a\\":\\"1\\"}"]', '2/room,7["ev",{"a":[1,2]}]', '5:42["x"]2:3x1:2', '40', '2probe',
    'http://[::1]:3000/', 'http://example.test/'])
shutil.copytree(root / 'fuzz' / 'corpus' / 'board_file', out / 'board_file_fuzz', dirs_exist_ok=True)

# The server's runs: lines of a player (0 to 3, ids a to d) and a request, in the order of the table in
# server_requests_fuzz.cpp.
requests = ['LI', 'UAD', 'play', 'vsFriendCreateRoom', 'vsFriendJoinRoom', 'vsFriendPlay', 'RC', 'RAvi', 'LG',
            'LRvsF', 'dice', 'PCT', 'UIA', 'SMSG', 'GUI', 'getLeaderBoardData', 'UVCWP', 'UN', 'ULNo', 'UPC',
            'PPP', 'PC', 'FL']


def line(player, request, payload):
    return bytes([player + 4 * requests.index(request)]) + payload.encode() + b'\n'


def room(player, request, game, size):
    lt = ',"LT":"1"' if game == 'ludo' else ''
    return line(player, request, '{"_id":"%s","roomSize":"%d","bootvalue":"100","PM":"%s"%s}'
                % ('abcd'[player], size, game, lt))


runs = []
for game in ('SNL', 'ludo'):
    for size in (2, 4):
        run = b''.join(room(p, 'play', game, size) for p in range(size))
        for turn in range(24):
            p = turn % size
            run += line(p, 'dice', '{"rID":"1"}') + line(p, 'PCT', '{"rID":"1","pNo":"%d","pCoinNo":"0"}' % p)
        run += line(0, 'SMSG', '{"roomID":"1","name":"a","msg":"Hi","pNo":"0","emoji":"0"}')
        run += line(1, 'LG', '{"room":"1","pNo":"1","uID":"b"}')
        runs.append(run)
    runs.append(room(0, 'vsFriendCreateRoom', game, 4) +
                line(1, 'vsFriendJoinRoom', '{"_id":"b","roomID":"100000","PM":"%s","coin":"1000"}' % game) +
                line(0, 'vsFriendPlay', '{"roomID":"100000"}') + line(1, 'LRvsF', '{"room":"100000","pNo":"1","uID":"b"}'))
runs.append(line(2, 'UAD', '{"uId":"c","VCW":"1","TVC":"2","name":"n","pic":"3","country":"5","lvl":"2",'
                           '"SVCW":"1","STVC":"2","coin":"500"}') +
            line(2, 'UVCWP', '{"uId":"c","vsCompPlay":"1","vsCompWin":"1","isLudo":"0"}') +
            line(2, 'UN', '{"uId":"c","name":"Zoë"}') + line(2, 'ULNo', '{"uId":"c","lvlNo":"3"}') +
            line(2, 'UPC', '{"uId":"c","coin":"42"}') + line(2, 'PPP', '{"uId":"c","pic":"http://x.test/p.png"}') +
            line(2, 'PC', '{"uId":"c","country":"7"}') + line(2, 'getLeaderBoardData', 'data') +
            line(3, 'RC', '{"room":"1","pNo":"0","uID":"d"}') + line(3, 'RAvi', '{"room":"1","pNo":"-1","uID":"d"}') +
            line(3, 'UIA', '{"rID":"1","pNo":"0"}') + line(3, 'FL', '[]') + line(3, 'GUI', 'a'))
write('server_requests_fuzz', runs)

# The client's events: a room (a Ludo board of four with the own seat 0, a Snakes & Ladders board with the
# own seat 1), then one event of each handler of the table in client_events_fuzz.cpp.
handlers = 24
write('client_events_fuzz', [bytes([room, h]) + p.encode() for room in (0x00, 0x09) for h in range(handlers)
                             for p in payloads])
