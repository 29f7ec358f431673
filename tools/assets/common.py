"""Helpers shared by the asset build's commands."""

import os
import sys
import tempfile


class AssetError(Exception):
    """A broken source: reported with the file's name, and the build step fails."""

    def __init__(self, path, message):
        super().__init__(f"{path}: {message}")
        self.path = path


def run_main(main):
    """Runs a command's main(), turning an AssetError into one line on stderr and exit status 1."""
    try:
        main()
    except AssetError as e:
        print(f"error: {e}", file=sys.stderr)
        sys.exit(1)


def _umask():
    mask = os.umask(0)
    os.umask(mask)
    return mask


def write_atomic(path, data):
    """Writes bytes so that a failed step never leaves a half-written output that looks up to date."""
    directory = os.path.dirname(os.path.abspath(path))
    os.makedirs(directory, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=directory, prefix=".tmp-")
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
        os.chmod(tmp, 0o666 & ~_umask())
        os.replace(tmp, path)
    except BaseException:
        os.unlink(tmp)
        raise
