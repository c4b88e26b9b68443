"""ezdxf kept loaded for a test program: importing it takes most of a second.

Run by support/ScriptServer.cpp with Debian's /usr/bin/python3 (the Python that has ezdxf);
argv[1], a scratch folder, is not needed. Requests come on stdin, one JSON object a line:
{"script": source, "arguments": [...]}; the script runs as `python3 -c source arguments...`
would run it, in a namespace of its own, and the reply is one JSON line
{"exitCode": n, "output": what it printed, "errors": its error output}.
"""

import contextlib
import io
import json
import sys
import traceback

import ezdxf  # noqa: F401 (loaded once for every script)


def run(script, arguments):
    output, errors = io.StringIO(), io.StringIO()
    code = 0
    sys.argv = ["-c"] + arguments
    with contextlib.redirect_stdout(output), contextlib.redirect_stderr(errors):
        try:
            exec(compile(script, "<string>", "exec"), {"__name__": "__main__"})
        except SystemExit as stop:
            if isinstance(stop.code, int):
                code = stop.code
            elif stop.code is not None:
                print(stop.code, file=sys.stderr)
                code = 1
        except BaseException:
            traceback.print_exc()
            code = 1
    return {"exitCode": code, "output": output.getvalue(), "errors": errors.getvalue()}


def main():
    for line in sys.stdin:
        request = json.loads(line)
        sys.stdout.write(json.dumps(run(request["script"], request["arguments"])) + "\n")
        sys.stdout.flush()


if __name__ == "__main__":
    main()
