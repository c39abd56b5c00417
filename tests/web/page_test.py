#!/usr/bin/python3
"""The browser page played in headless Chromium over the DevTools protocol, against a local server.

The page loads, the title's questions are answered through window.sarvoli.drive, a screenshot of the page
is taken in real time, the answers survive a reload (they were saved in the browser's storage), and level 1
is played: a bowl with a topping made at the counter and dragged onto a customer.

usage: page_test.py SITE_FOLDER OUTPUT_FOLDER   (Debian's python3 with python3-websocket, and chromium)
"""
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket

STARTUP_SECONDS = 60


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_for(what, check, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(0.2)
    raise RuntimeError(f"timed out waiting for {what}")


class Page:
    """One tab, spoken to over its DevTools web socket."""

    def __init__(self, socket_url):
        self.socket = websocket.create_connection(socket_url, timeout=STARTUP_SECONDS)
        self.last_id = 0
        self.console = []  # what the page wrote to its console, and its uncaught exceptions

    def call(self, method, **params):
        self.last_id += 1
        self.socket.send(json.dumps({"id": self.last_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            self.note(message)
            if message.get("id") == self.last_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message["result"]

    def note(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            self.console.append(" ".join(str(arg.get("value", arg.get("description", "")))
                                         for arg in message["params"]["args"]))
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.append(json.dumps(message["params"]["exceptionDetails"])[:2000])

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=True, returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def drive(self, line):
        return self.evaluate(f"sarvoli.drive({json.dumps(line)})")

    def load(self, url):
        self.call("Page.navigate", url=url)
        wait_for("the page's program to start", lambda: self.evaluate(
            "window.sarvoli ? Promise.race([sarvoli.ready.then(() => true),"
            " new Promise(done => setTimeout(() => done(false), 500))]) : false"), STARTUP_SECONDS)


class Browser:
    """A headless Chromium of its own profile, and a static server for the site, both on loopback."""

    def __init__(self, site):
        self.profile = tempfile.mkdtemp(prefix="sarvoli-chromium-")
        port = free_port()
        self.server = subprocess.Popen(
            [sys.executable, "-m", "http.server", "--bind", "127.0.0.1", "--directory", site, str(port)],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.url = f"http://127.0.0.1:{port}/"
        self.chromium = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--no-first-run", "--remote-debugging-port=0",
             f"--user-data-dir={self.profile}", "--window-size=1280,720", "--use-angle=swiftshader",
             "--enable-unsafe-swiftshader", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        active = os.path.join(self.profile, "DevToolsActivePort")
        wait_for("chromium's debugging port", lambda: os.path.exists(active) and os.path.getsize(active) > 0,
                 STARTUP_SECONDS)
        with open(active, encoding="utf-8") as lines:
            self.devtools = f"http://127.0.0.1:{lines.readline().strip()}"
        wait_for("the server", self.serving, STARTUP_SECONDS)

    def serving(self):
        try:
            with urllib.request.urlopen(self.url, timeout=2) as answer:
                return answer.status == 200
        except OSError:
            return False

    def first_tab(self):
        with urllib.request.urlopen(f"{self.devtools}/json/list", timeout=10) as answer:
            targets = json.load(answer)
        page = next(target for target in targets if target["type"] == "page")
        return Page(page["webSocketDebuggerUrl"])

    def close(self):
        for process in (self.chromium, self.server):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def expect(self, name, condition, detail=""):
        if condition:
            self.passed += 1
            print(f"ok: {name}")
        else:
            self.failed += 1
            print(f"FAILED: {name} {detail}")


def answer_title_questions(page, checks):
    title = page.drive("wait //StartButton")
    checks.expect("the title screen shows its start button", title["ok"], title)
    page.drive("seconds 1")
    agree = page.drive("tap //AgreeButton")
    checks.expect("a new player is asked the privacy question", agree["ok"], agree)
    page.drive("seconds 1")
    cloud = page.drive("tap //NoticeManager/DialogBox/Panel/No")
    checks.expect("then the cloud save question", cloud["ok"], cloud)
    page.drive("tap //StartButton")
    page.drive("seconds 2")
    state = page.drive("state")
    checks.expect("the start button opens the menu", state.get("scene") == "MenuScreen", state)


def take_screenshot(page, output, checks):
    page.evaluate("new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))")
    picture = base64.b64decode(page.call("Page.captureScreenshot", format="png")["data"])
    path = os.path.join(output, "page.png")
    with open(path, "wb") as file:
        file.write(picture)
    checks.expect("the page's screenshot is a picture", picture.startswith(b"\x89PNG") and len(picture) > 10_000,
                  f"{len(picture)} bytes")
    print(f"screenshot: {path}")


def answers_survive_a_reload(page, browser, checks):
    wait_for("the answers to reach the browser's storage", lambda: page.evaluate("sarvoli.saved()"), 30)
    page.load(browser.url)
    page.drive("wait //StartButton")
    page.drive("seconds 1")
    asked = page.drive("get //AgreeButton")
    checks.expect("after a reload the privacy question is not asked again", not asked.get("active", False), asked)


def play_level_one(page, browser, checks):
    page.load(browser.url + "?level=1&seed=3")
    skip = page.drive("wait //TutorialPanel/SkipButton")
    checks.expect("?level=1 opens level 1 with its tutorial", skip["ok"], skip)
    page.drive("tap //TutorialPanel/SkipButton")
    page.drive("seconds 6")
    paths = [item["path"] for item in page.drive("tree /Gameplay").get("objects", [])]
    customers = [path for path in paths if path.startswith("/Gameplay/Customer_") and path.count("/") == 2]
    checks.expect("a customer comes to the counter", customers, paths[:20])
    page.drive("tap //BowlButton")
    page.drive("tap //Button_Kerupuk")
    level = page.drive("state").get("level", {})
    checks.expect("the counter's buttons make a bowl with a topping",
                  level.get("currentMirot") == 1 and level.get("stocks", {}).get("Kerupuk") == 5, level)
    if customers:
        served = page.drive(f"drag /Gameplay/Bowl#0 {customers[0]}")
        checks.expect("the bowl is dragged onto the customer", served["ok"], served)


def main():
    site, output = sys.argv[1], sys.argv[2]
    os.makedirs(output, exist_ok=True)
    browser = Browser(site)
    checks = Checks()
    try:
        page = browser.first_tab()
        page.call("Page.enable")
        page.call("Runtime.enable")
        try:
            started = time.monotonic()
            page.load(browser.url)
            print(f"the page started in {time.monotonic() - started:.1f} s")
            answer_title_questions(page, checks)
            take_screenshot(page, output, checks)
            answers_survive_a_reload(page, browser, checks)
            play_level_one(page, browser, checks)
        finally:
            with open(os.path.join(output, "console.txt"), "w", encoding="utf-8") as log:
                log.write("\n".join(page.console) + "\n")
            if checks.failed or sys.exc_info()[0]:
                print("the page's console:\n  " + "\n  ".join(page.console[-40:]))
    finally:
        browser.close()
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
