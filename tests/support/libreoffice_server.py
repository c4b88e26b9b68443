"""One headless LibreOffice kept running for a test program, converting on request.

Run by support/ScriptServer.cpp with Debian's /usr/bin/python3 (the Python that has the UNO
bridge); argv[1] is a folder of its own for LibreOffice's profiles. Requests come on stdin,
one JSON object a line: {"input": path, "filter": f, "outdir": dir},
f as soffice --convert-to takes it ("pdf", "txt:Text (encoded):UTF8", "csv:<filter>:<options>").
Each gets one JSON line back on stdout: {"ok": true} or {"ok": false, "error": text}. Before
the reply to a request that starts LibreOffice comes {"group": <process group of soffice>},
so that the test program can end a LibreOffice that hangs. LibreOffice is started again
after it died; when stdin closes (the test program ended, however it ended) it is ended too.
"""

import fcntl
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import uuid

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException

START_SECONDS = 120
STOP_SECONDS = 15
# The process groups of the LibreOffices running, ended with this helper.
RUNNING = set()

# The export filter soffice --convert-to picks for an extension alone, by the document's kind.
EXPORT_FILTERS = {
    "com.sun.star.text.TextDocument": {
        "pdf": "writer_pdf_Export", "odt": "writer8", "fodt": "OpenDocument Text Flat XML",
        "docx": "MS Word 2007 XML", "doc": "MS Word 97", "rtf": "Rich Text Format",
        "html": "HTML (StarWriter)", "txt": "Text",
    },
    "com.sun.star.sheet.SpreadsheetDocument": {
        "pdf": "calc_pdf_Export", "ods": "calc8", "fods": "OpenDocument Spreadsheet Flat XML",
        "xlsx": "Calc MS Excel 2007 XML", "xls": "MS Excel 97", "csv": "Text - txt - csv (StarCalc)",
        "html": "HTML (StarCalc)",
    },
    "com.sun.star.drawing.DrawingDocument": {
        "pdf": "draw_pdf_Export", "odg": "draw8", "fodg": "OpenDocument Drawing Flat XML",
        "png": "draw_png_Export", "svg": "draw_svg_Export",
    },
}


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def answer(message):
    sys.stdout.write(json.dumps(message) + "\n")
    sys.stdout.flush()


class Office:
    def __init__(self, folder):
        self.folder = folder
        self.process = None
        self.desktop = None

    def start(self):
        soffice = shutil.which("soffice")
        if soffice is None:
            raise RuntimeError("LibreOffice (soffice) is not installed")
        # A profile of its own per start: one a crashed run left behind may be locked or broken.
        profile = os.path.join(self.folder, "profile-" + uuid.uuid4().hex[:8])
        try:
            shutil.copytree(profile_template(soffice), profile)
            self.launch(soffice, profile)
            return
        except Exception:
            self.stop()
        # Without the template LibreOffice makes a profile of its own, only slower.
        self.launch(soffice, profile + "-new")

    def launch(self, soffice, profile):
        pipe = "sartol-" + uuid.uuid4().hex
        self.process = subprocess.Popen(
            [soffice, "-env:UserInstallation=" + uno.systemPathToFileUrl(profile), "--headless",
             "--invisible", "--norestore", "--nologo", "--nodefault", "--nolockcheck",
             "--accept=pipe,name=%s;urp;StarOffice.ComponentContext" % pipe],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        RUNNING.add(self.process.pid)
        answer({"group": self.process.pid})
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        deadline = time.monotonic() + START_SECONDS
        while True:
            try:
                context = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
                break
            except NoConnectException:
                if self.process.poll() is not None:
                    raise RuntimeError("LibreOffice ended while starting (exit code %d)" % self.process.returncode)
                if time.monotonic() > deadline:
                    raise RuntimeError("LibreOffice did not start within %d s" % START_SECONDS)
                time.sleep(0.1)
        self.desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)

    def stop(self):
        """Ends LibreOffice; true when it ended by itself, with its profile written."""
        if self.process is None:
            return False
        if self.desktop is not None:
            try:
                self.desktop.terminate()
            except Exception:
                pass
        try:
            self.process.wait(STOP_SECONDS)
            ended = True
        except subprocess.TimeoutExpired:
            ended = False
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()
        RUNNING.discard(self.process.pid)
        self.process = None
        self.desktop = None
        return ended

    def alive(self):
        if self.process is None or self.process.poll() is not None:
            return False
        try:
            self.desktop.getCurrentComponent()
            return True
        except Exception:
            return False

    def load(self, source):
        return self.desktop.loadComponentFromURL(
            uno.systemPathToFileUrl(os.path.abspath(source)), "_blank", 0,
            (prop("Hidden", True), prop("ReadOnly", True), prop("Silent", True)))

    def convert(self, source, filter_text, outdir):
        extension, _, rest = filter_text.partition(":")
        filter_name, _, options = rest.partition(":")
        document = self.load(source)
        if document is None:
            # Under heavy load a long-running LibreOffice has now and then declined a document
            # that passed on the next run; a fresh one gets a second try, and a file that
            # LibreOffice really cannot read is declined by it too.
            self.stop()
            self.start()
            document = self.load(source)
        if document is None:
            raise RuntimeError("LibreOffice could not open " + source)
        try:
            if not filter_name:
                kinds = [kind for kind in EXPORT_FILTERS if document.supportsService(kind)]
                filter_name = EXPORT_FILTERS[kinds[0]].get(extension) if kinds else None
                if not filter_name:
                    raise RuntimeError("no export filter known for ." + extension)
            base = os.path.splitext(os.path.basename(source))[0]
            target = os.path.join(outdir, base + "." + extension)
            properties = [prop("FilterName", filter_name), prop("Overwrite", True)]
            if options:
                properties.append(prop("FilterOptions", options))
            document.storeToURL(uno.systemPathToFileUrl(target), tuple(properties))
        finally:
            document.close(True)


def profile_template(soffice):
    """A profile LibreOffice has started with and ended, made once for every test program under a
    lock and kept among the temporary files: from a copy of it LibreOffice starts in a second or
    two, with a new one it spends many more making it."""
    stamp = int(os.stat(os.path.realpath(soffice)).st_mtime)
    template = os.path.join(tempfile.gettempdir(), "sartol-tests-libreoffice-%d-%d" % (os.getuid(), stamp))
    with open(template + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not os.path.isdir(template):
            staging = tempfile.mkdtemp(prefix=os.path.basename(template) + "-", dir=os.path.dirname(template))
            try:
                office = Office(staging)
                try:
                    office.launch(soffice, os.path.join(staging, "profile"))
                    # A document shown once marks this version as seen: without that mark each
                    # start looks for an older profile to take over, which is what takes long.
                    office.desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, ()).close(True)
                finally:
                    ended = office.stop()
                if not ended:
                    raise RuntimeError("LibreOffice did not end in order")
                os.rename(os.path.join(staging, "profile"), template)
            finally:
                shutil.rmtree(staging, ignore_errors=True)
    return template


def end_with_parent():
    # A test program killed while LibreOffice hangs in a request never closes stdin for us.
    parent = os.getppid()
    while os.getppid() == parent:
        time.sleep(1)
    for group in list(RUNNING):
        try:
            os.killpg(group, signal.SIGKILL)
        except ProcessLookupError:
            pass
    os._exit(1)


def main():
    office = Office(sys.argv[1])
    threading.Thread(target=end_with_parent, daemon=True).start()
    try:
        for line in sys.stdin:
            request = json.loads(line)
            if not office.alive():
                office.stop()
                try:
                    office.start()
                except Exception as error:
                    office.stop()
                    answer({"ok": False, "error": "LibreOffice did not start: " + str(error)})
                    continue
            try:
                office.convert(request["input"], request["filter"], request["outdir"])
                answer({"ok": True})
            except Exception as error:
                crashed = not office.alive()
                if crashed:
                    office.stop()
                answer({"ok": False, "error": ("LibreOffice ended while converting: " if crashed else "") + str(error)})
    finally:
        office.stop()


if __name__ == "__main__":
    main()
