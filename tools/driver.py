"""The game through its driver, and the game server, as child processes of a script that plays them.

tools/screenshots.py and the end-to-end runs in tests/e2e build on this. A `Driver` is one
tavlomi-drive: a command a line in, one line of JSON out (docs/architecture.md, "The driver"). The
server helpers start tavlomi-server on a loopback port and stop it. Whatever goes wrong in either
raises `Failure`, with the name of the game and the command.
"""

import collections
import json
import os
import re
import signal
import socket
import subprocess
import time

HEADLESS = {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}
# Commands kept for a report of what a game was doing when a run failed.
HISTORY = 40


class Failure(Exception):
    """A game or the server did not do what the script asked of it."""


class Missing(Failure):
    """What a script looked for did not show in time."""


class Gone(Failure):
    """The game ended, or its pipes were closed, before it answered a command."""


def free_port():
    """A loopback port that nothing listens on at the moment."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def stop(proc, seconds=10):
    """Asks a process to end (SIGTERM), and kills it if it is still there after `seconds`."""
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def launch_server(binary, port, db, log, options=()):
    """tavlomi-server on this port and database, its output to the open file `log`; it may not listen
    yet: see `listens`."""
    return subprocess.Popen([binary, "--port", str(port), "--db", db, *options], stdout=log,
                            stderr=subprocess.STDOUT)


def listens(server, port):
    """Whether the server takes connections on the port; a server that has ended is a failure."""
    if server.poll() is not None:
        raise Failure(f"the game server ended with code {server.returncode}")
    with socket.socket() as probe:
        return probe.connect_ex(("127.0.0.1", port)) == 0


class Driver:
    """One game process on a data directory of its own, started by `launch` and ended by `close`.

    `launch` may be called again after `kill`: the game restarts on the same data, as after a crash.
    """

    def __init__(self, drive, name, data, log):
        self.drive, self.name, self.data, self.log_path = drive, name, data, log
        self.history = collections.deque(maxlen=HISTORY)
        self.proc, self.log = None, None

    def launch(self, options):
        """Starts the game with these command-line options besides --data; its stderr goes to the log."""
        self.log = open(self.log_path, "ab")
        self.proc = subprocess.Popen([self.drive, "--data", self.data, *options], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=self.log, text=True, encoding="utf-8",
                                     env={**os.environ, **HEADLESS})

    def ask(self, line):
        """The driver's answer to one command as it came, a refusal included; a game that has gone
        raises Gone."""
        self.history.append(line)
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
            answer = self.proc.stdout.readline()
        except (OSError, ValueError) as e:  # ValueError: a kill from another thread closed the pipes
            raise Gone(f"{self.name}: the game has gone at {line!r}: {e}") from e
        if not answer:
            raise Gone(f"{self.name}: the game ended at {line!r} (code {self.proc.poll()})")
        return json.loads(answer)

    def send(self, line):
        """The driver's answer to one command; a refusal or a game that has gone is a Failure."""
        value = self.ask(line)
        if isinstance(value, dict) and "error" in value:
            raise Failure(f"{self.name}: the driver refused {line!r}: {value['error']}")
        return value

    def wait(self, seconds):
        self.send(f"wait {seconds:g}")

    def tap(self, x, y):
        self.send(f"tap {x:g} {y:g}")

    def get(self, key):
        """The stored text of a setting, None when it is missing."""
        return self.send("get " + key).get("value")

    def state(self, regex=""):
        return self.send(("state " + regex).strip())

    def scene(self):
        """The number of the scene on the screen."""
        return self.send("state x^").get("scene")  # a pattern that no node matches

    def nodes(self, regex=""):
        return self.state(regex)["nodes"]

    def width(self):
        """The screen's width in design units."""
        return self.state("x^")["width"]  # a pattern that no node matches

    def find(self, picture=None, text=None, on_screen=False):
        """The topmost node with exactly this picture or text (spaces around it aside), or None.

        With `on_screen`, only a node that can be seen counts: not transparent, its middle on the screen.
        """
        screen = self.state(re.escape(picture or text))
        for n in reversed(screen["nodes"]):
            if (n["picture"] == picture) if picture is not None else (n["text"].strip() == text):
                if not on_screen or (n["opacity"] > 0 and 0 <= n["x"] <= screen["width"] and
                                     0 <= n["y"] <= screen["height"]):
                    return n
        return None

    def touch(self, node, settle=0.6):
        """Taps the middle of a node and runs the frames of `settle` seconds."""
        self.tap(round(node["x"]), round(node["y"]))
        self.wait(settle)

    def drag(self, start, end, seconds=0.5, settle=1):
        self.send(f"drag {start[0]:.0f} {start[1]:.0f} {end[0]:.0f} {end[1]:.0f} {seconds}")
        self.wait(settle)

    def typed(self, text, erase=0):
        """Types the text after `erase` backspaces."""
        for _ in range(erase):
            self.send("key backspace")
        self.send("type " + text)

    def until(self, done, seconds, what):
        """done()'s first true value, running frames in between for up to `seconds` of real time: a game
        that talks to a server keeps real time. Missing names `what` when it does not come."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = done()
            if value:
                return value
            self.wait(0.1)
            time.sleep(0.01)
        raise Missing(f"{self.name}: {what}")

    def need(self, picture=None, text=None, seconds=15):
        """The node that `find` gives, once it shows."""
        return self.until(lambda: self.find(picture, text), seconds, f"{picture or text!r} on the screen")

    def press(self, picture=None, text=None, settle=1.0):
        """Taps the node with this picture or text once it shows."""
        self.touch(self.need(picture, text), settle)

    def kill(self):
        """Ends the game at once, as a crash would."""
        self.proc.kill()
        self.proc.wait()
        self.log.close()

    def close(self, seconds=10):
        """Ends the game in order ("quit"), or kills it when it does not end within `seconds`; gives its
        exit code."""
        if self.proc and self.proc.poll() is None:
            try:
                self.proc.stdin.write("quit\n")
                self.proc.stdin.close()
                self.proc.wait(timeout=seconds)
            except (OSError, subprocess.TimeoutExpired):
                self.proc.kill()
                self.proc.wait()
        if self.log:
            self.log.close()
        return self.proc.returncode if self.proc else None
