#!/usr/bin/env python3
"""The generated application, running, used and attacked in headless Chromium.

    e2e_browser.py WORK JAVA CHROMIUM CHROMEDRIVER

WORK is what e2e_setup.sh built. The test starts the application server (E2eServer) on
127.0.0.1 with a free port and Chromium through chromedriver, and stops both at the end.
Every case checks what the browser shows and what reached the database: the rows of the
table (through the server's /__test/ view) and the SQL texts the application sent.

"No script runs" means: the marker window.orvaneXss, which every payload would set, stays
unset, and no dialog is open that the case did not expect. "No code runs on the server" means:
no file appears in the server's working folder, where every payload in a display name would
make one.

Pages of another site come from a second server of the test itself, on another port of
127.0.0.1: another origin to the browser.
"""
import http.server
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.error
import urllib.parse
import urllib.request

from selenium import webdriver
from selenium.common.exceptions import (NoAlertPresentException, UnexpectedAlertPresentException,
                                        TimeoutException, WebDriverException)
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions as EC
from selenium.webdriver.support.ui import WebDriverWait

HERE = os.path.dirname(os.path.abspath(__file__))
WORK, JAVA, CHROMIUM, CHROMEDRIVER = sys.argv[1:5] if len(sys.argv) >= 5 else (None,) * 4
NULL_MARK = "\u0000NULL"
WAIT = 20  # seconds any single page or dialog may take

ACCOUNT_COLS = ("ACCOUNTID", "OWNER", "BALANCE")
ACCOUNTS = [("101", "Alice Wong", "10"), ("202", "O'Brien", "20"), ("303", "Zhang San", "30")]
NOTE_COLS = ("CODE", "LANG", "BODY", "REMARK")
NOTES = [("N-1", "en", "first", "plain"), ("N-2", "zh", "second", "plain"), ("N-3", "en", "third", "plain")]
LABEL_COLS = ("TAG", "CAPTION")
LABELS = [("L-1", "one"), ("L-2", "two")]
# long keys and values beyond int's range, BigDecimal amounts with a fraction (and one NULL).
LEDGER_COLS = ("ENTRYID", "ACCOUNT", "UNITS", "AMOUNT")
LEDGER = [("5000000001", "cash", "3000000002", "9876543210.25"), ("5000000002", "bank", "-4000000003", "-0.5"),
          ("5000000003", "fees", "7", None)]
MEASURE_COLS = ("MEASUREID", "AMOUNT", "TAKEN", "STAMP", "WEIGHT")
TRANSFER_COLS = ("TRANSFERID", "BRANCH", "FEE")
TRANSFERS = [("7000000001", "north", "1.5"), ("7000000002", "south", "2.25"), ("7000000003", "north", "3.5")]

# Text that a page must show as it is, never run.
STORED = "<img src=x onerror=orvaneXss=1>'\"&\\</script><script>orvaneXss=1</script>"
STORED_KEY = "K'\"&\\</script><img src=x onerror=orvaneXss=1>"
STORED_LANG = "z'\"&\\<b>"

REFLECTED = [
    "x><script>orvaneXss=1;alert('x')</script>",
    "\"><script>orvaneXss=1;alert('q')</script>",
    "<img src=x onerror=orvaneXss=1;alert('img')>",
    "'><img src=x onerror=orvaneXss=1>",
]
# Conditions the list page never builds: another name than the table's columns (with and
# without the escape clause), a column of another table, a wildcard or a backslash left bare,
# a term without the escape clause.
FOREIGN_CONDITIONS = [
    " and CURRENT_USER like '%S%'",
    " and CURRENT_USER like '%S%' escape '\\'",
    " and Lang like '%e%' escape '\\'",
    " and Owner like '%a%b%' escape '\\'",
    " and Owner like '%a_b%' escape '\\'",
    " and Owner like '%a\\b%' escape '\\'",
    " and Owner like '%a%'",
]
# Owners that a search wildcard would confuse with each other.
LOOKALIKE_ACCOUNTS = [("404", "50% off", "40"), ("505", "5000", "50"), ("606", "a_b", "60"),
                      ("707", "aXb", "70"), ("808", "back\\slash", "80"), ("909", "backslash", "90")]
# Tables whose display names, as the import and the store hold them (diary.sql, make_store.cpp),
# would be code if the pages and the action wrote them raw: path, columns, field names, display
# names (empty: none, the field name stands in), a record; the first two fields are required.
# Each name must show as it is written, and none of them may run anywhere.
DISPLAY_TABLES = [
    ("diary.do", ("DIARY_ID", "TITLE", "BODY", "MOOD", "PLACE"), ("DIARY_ID", "TITLE", "BODY", "MOOD", "PLACE"),
     ("<img src=x onerror=orvaneXss=1;alert(2)>", "</script><script>orvaneXss=1;alert(1)</script>",
      '${Runtime.getRuntime().exec("touch el")}', '<%new java.io.File("j5").mkdir();%>', '<b>"d"</b> &amp; $ #x'),
     ("7", "t", "b", "m", "p")),
    ("journal.do", ("JOURNAL_ID", "TAGS"), ("JOURNAL_ID", "TAGS"), ("", 'x%><%new java.io.File("j6").mkdir();%><%//'),
     ("6", "g")),
    ("memo.do", ("MEMOID", "TOPIC", "NOTE", "DUE"), ("MemoID", "Topic", "Note", "Due"),
     ("编号", '题目\nnew java.io.File("j2").mkdir();\r\n%>x', 'x\\u000anew java.io.File("j1").mkdir();//', "到期%>"),
     ("8", "topic", "note", None)),
]
INJECTED = [
    " or 1=1",
    ") union select AccountID,Owner,Balance from ACCOUNT where (1=1",
    " and Owner like '%a%' or '1'='1'",
    " and Owner like '%a%'; delete from ACCOUNT",
    "'; drop table ACCOUNT --",
]


class Server:
    """E2eServer in its own process; it stops when its standard input closes."""

    def __init__(self, application=None):
        """application: E2eServer's arguments after the class (default: the exported one)."""
        self.log = open(os.path.join(WORK, "server.log"), "w")
        # Its working folder, where a payload that ran would leave its file.
        self.cwd = os.path.join(WORK, "run")
        shutil.rmtree(self.cwd, ignore_errors=True)
        os.makedirs(self.cwd)
        if application is None:
            application = "'%s/web' '%s/tomcat' '%s/out'" % (WORK, WORK, WORK)
        cmd = ". '%s/classpath.sh' && exec '%s' -Djava.awt.headless=true -cp '%s/classes':\"$E2E_CLASSPATH\" " \
              "E2eServer %s" % (HERE, JAVA, WORK, application)
        self.proc = subprocess.Popen(["bash", "-c", cmd], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=self.log, cwd=self.cwd)
        deadline = time.time() + 120
        line = b""
        while time.time() < deadline and not line.startswith(b"PORT "):
            ready, _, _ = select.select([self.proc.stdout], [], [], 1)
            if ready:
                line = self.proc.stdout.readline()
                if not line:
                    break
        if not line.startswith(b"PORT "):
            self.stop()
            raise RuntimeError("the server did not start; see %s/server.log" % WORK)
        self.base = "http://127.0.0.1:%d/" % int(line.split()[1])

    def stop(self):
        try:
            self.proc.stdin.close()
            self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.log.close()

    def get(self, what, parse_float=float, **params):
        url = self.base + "__test/" + what + "?" + urllib.parse.urlencode(params)
        with urllib.request.urlopen(url, timeout=WAIT) as r:
            return json.loads(r.read().decode("utf-8"), parse_float=parse_float)

    def seed(self, table, cols, rows):
        data = [("table", table), ("cols", ",".join(cols))]
        for row in rows:
            data += [("v", NULL_MARK if v is None else v) for v in row]
        body = urllib.parse.urlencode(data).encode("utf-8")
        with urllib.request.urlopen(self.base + "__test/seed", data=body, timeout=WAIT) as r:
            assert int(r.read()) == len(rows)
        self.get("sql", clear=1)

    def rows(self, table):
        return self.get("rows", table=table)

    def rows_as_text(self, table):
        """The rows with each number as the database wrote it, every digit kept."""
        return self.get("rows", parse_float=str, table=table)

    def sql(self):
        return self.get("sql", clear=1)

    def request(self, path, params, headers):
        """A POST of a client that is no browser: only the headers given, no Origin or Referer."""
        body = urllib.parse.urlencode(params).encode("utf-8")
        req = urllib.request.Request(self.base + path, data=body, headers=headers, method="POST")
        with urllib.request.urlopen(req, timeout=WAIT) as r:
            return r.status


class OtherSite:
    """Serves the pages a case puts into `pages` (path -> HTML) on another port of 127.0.0.1."""

    def __init__(self):
        pages = self.pages = {}

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                body = pages.get(self.path.split("?")[0])
                if body is None:
                    self.send_error(404)
                    return
                data = body.encode("utf-8")
                self.send_response(200)
                self.send_header("Content-Type", "text/html; charset=UTF-8")
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.base = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class GeneratedApplication(unittest.TestCase):
    server = None
    driver = None

    @classmethod
    def setUpClass(cls):
        cls.server = Server()
        cls.other = OtherSite()
        cls.profile = tempfile.TemporaryDirectory()
        options = Options()
        options.binary_location = CHROMIUM
        for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                    "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
                    "--disable-component-update", "--disable-sync", "--disable-extensions",
                    # Everything but loopback goes to a closed port: the test never leaves the machine.
                    "--proxy-server=http://127.0.0.1:9",
                    "--user-data-dir=" + cls.profile.name):
            options.add_argument(arg)
        # Dialogs stay open until a case looks at them, so none goes unseen.
        options.set_capability("unhandledPromptBehavior", "ignore")
        try:
            cls.driver = webdriver.Chrome(service=Service(executable_path=CHROMEDRIVER), options=options)
        except Exception:
            cls.other.stop()
            cls.server.stop()
            raise
        cls.driver.set_page_load_timeout(WAIT)
        cls.driver.set_script_timeout(WAIT)

    @classmethod
    def tearDownClass(cls):
        if cls.driver:
            cls.driver.quit()
        cls.profile.cleanup()
        cls.other.stop()
        cls.server.stop()

    def setUp(self):
        self.dismiss_dialogs()
        self.server.seed("ACCOUNT", ACCOUNT_COLS, ACCOUNTS)
        self.server.seed("NOTE", NOTE_COLS, NOTES)
        self.server.seed("LABEL", LABEL_COLS, LABELS)

    # --- what a user does -------------------------------------------------------------

    def open(self, path, **params):
        self.dismiss_dialogs()
        url = self.server.base + path + ("?" + urllib.parse.urlencode(params) if params else "")
        self.driver.get(url)
        self.settle()

    def wait(self):
        return WebDriverWait(self.driver, WAIT, ignored_exceptions=(UnexpectedAlertPresentException,))

    def wait_through_navigation(self):
        """A wait whose probes may meet a document that is being replaced: chromedriver then
        answers with an error about the old document (a node that no longer belongs to it, an
        execution context that is gone), which only means the page has not finished changing."""
        return WebDriverWait(self.driver, WAIT, ignored_exceptions=(WebDriverException,))

    def mark_page(self):
        self.driver.execute_script("window.orvaneOldPage = true;")

    def page_replaced(self, driver):
        """True once the marked document is gone (a new one answers) or a dialog is open."""
        return self.dialog() is not None or driver.execute_script("return window.orvaneOldPage === undefined")

    def settle(self):
        """Waits until the page has loaded and its images have loaded or failed."""
        def loaded(d):
            if self.dialog() is not None:
                return True
            if not d.execute_script(
                    "return document.readyState=='complete' && Array.from(document.images).every(i => i.complete)"):
                return False
            # One more turn of the event loop, for error handlers queued by failed images.
            d.execute_async_script("var done=arguments[0]; setTimeout(done, 50);")
            return True
        self.wait_through_navigation().until(loaded)

    def click_and_wait(self, element):
        """Clicks and waits for what the click does: a dialog, or the next page loaded."""
        self.mark_page()
        try:
            element.click()
        except WebDriverException as refused:
            # The click itself may be answered from the document it replaced; it has happened
            # when that document is gone.
            try:
                self.wait_through_navigation().until(self.page_replaced)
            except TimeoutException:
                raise refused
        self.wait_through_navigation().until(self.page_replaced)
        self.settle()

    def search(self, field, text):
        box = self.driver.find_element(By.CSS_SELECTOR, "input[type=text][name='%s']" % field)
        box.clear()
        box.send_keys(text)
        self.click_and_wait(self.driver.find_element(By.ID, "btQuery"))

    def post(self, path, params):
        """A form on another site that posts to the application: the attacker's request."""
        self.mark_page()
        self.driver.execute_script("""
            var f = document.createElement('form');
            f.method = 'POST'; f.action = arguments[0];
            for (var k in arguments[1]) {
                var i = document.createElement('input');
                i.type = 'hidden'; i.name = k; i.value = arguments[1][k];
                f.appendChild(i);
            }
            document.body.appendChild(f);
            f.submit();""", self.server.base + path, params)
        self.wait_through_navigation().until(self.page_replaced)
        self.settle()

    # --- what the browser shows ------------------------------------------------------

    def dialog(self):
        try:
            return self.driver.switch_to.alert.text
        except NoAlertPresentException:
            return None

    def dismiss_dialogs(self):
        while self.dialog() is not None:
            self.driver.switch_to.alert.dismiss()

    def listed(self):
        """The result table's records, each as the texts of its cells."""
        # Read in one script, so that no element reference can go stale between two calls.
        rows = self.driver.execute_script("""
            return Array.from(document.querySelectorAll("#Table4 tr[bgcolor='#F6EF8A']")).map(
                r => Array.from(r.querySelectorAll("td")).map(c => c.textContent.trim()));""")
        return [tuple(r) for r in rows]

    def assert_no_script_ran(self, where):
        text = self.dialog()
        self.assertIsNone(text, "%s: a dialog opened: %r" % (where, text))
        self.assertFalse(self.driver.execute_script("return window.orvaneXss !== undefined"),
                         "%s: a payload's script ran" % where)

    def value_of(self, name):
        return self.driver.execute_script("return document.forms['form1'].elements[arguments[0]].value", name)

    # --- the database --------------------------------------------------------------------

    def assert_table(self, table, cols, expected):
        got = [tuple(None if r[c] is None else str(r[c]) for c in cols) for r in self.server.rows(table)]
        self.assertEqual(got, sorted(expected), "rows of %s" % table)

    def assert_sql_clean(self, statements, where):
        errors = [s for s in statements if s.startswith("ERROR ")]
        self.assertEqual(errors, [], "%s: the database refused a statement" % where)

    # --- cases ------------------------------------------------------------------------------

    def test_control_a_payload_that_reaches_a_page_is_caught(self):
        # The stand-in menu echoes orvaneControl raw: the checks must see that script run.
        self.open("account.do", orvaneControl="<script>orvaneXss=1</script>")
        self.assertTrue(self.driver.execute_script("return window.orvaneXss === 1"))
        self.open("account.do", orvaneControl="<img src=x onerror=alert('control')>")
        self.assertEqual(self.dialog(), "control")
        self.dismiss_dialogs()

    def test_key_search_lists_exactly_that_record(self):
        for path, key, value, expected in (
                ("account.do", "AccountID", "202", [("202", "O'Brien", "20")]),
                ("note.do", "Code", "N-2", [("N-2", "zh", "second", "plain")])):
            with self.subTest(path=path):
                self.open(path)
                self.assertEqual(len(self.listed()), 3)
                self.search(key, value)
                self.assertEqual(self.listed(), expected)
                self.assert_no_script_ran(path)
                sql = self.server.sql()
                self.assertTrue(any(" and %s like '%%%s%%'" % (key, value) in s for s in sql), sql)
                self.assert_sql_clean(sql, path)

    def test_search_value_with_an_apostrophe(self):
        self.open("account.do")
        self.search("Owner", "O'Brien")
        self.assertEqual(self.listed(), [("202", "O'Brien", "20")])
        self.assert_no_script_ran("search for O'Brien")
        sql = self.server.sql()
        self.assertTrue(any(" and Owner like '%O''Brien%' escape '\\'" in s for s in sql), sql)
        self.assert_sql_clean(sql, "search for O'Brien")
        # The page keeps the condition for its next request as it was sent.
        self.assertEqual(self.value_of("Condition"), " and Owner like '%O''Brien%' escape '\\'")

    def test_posted_conditions_change_nothing(self):
        for condition in INJECTED:
            with self.subTest(condition=condition):
                self.open("account.do")
                self.post("account.do", {"Condition": condition})
                self.assert_no_script_ran(condition)
                self.assertEqual(self.listed(), ACCOUNTS, "the full list")
                sql = self.server.sql()
                self.assert_sql_clean(sql, condition)
                self.assertFalse([s for s in sql if condition.strip() in s], "the condition reached the SQL")
                self.assert_table("ACCOUNT", ACCOUNT_COLS, ACCOUNTS)
                self.assertEqual(self.value_of("Condition"), "")

    def test_reflected_parameters_run_no_script(self):
        # The list request: Order and Condition; the edit request also echoes CurPage.
        for payload in REFLECTED:
            for name in ("Order", "Condition"):
                with self.subTest(page="list", parameter=name, payload=payload):
                    self.open("account.do", **{name: payload})
                    self.assert_no_script_ran("list, %s=%r" % (name, payload))
                    self.assertEqual(self.listed(), ACCOUNTS)
            for name in ("Order", "CurPage", "Condition"):
                with self.subTest(page="edit", parameter=name, payload=payload):
                    self.open("account.do", Act="FindEdit", AccountID="101", **{name: payload})
                    self.assert_no_script_ran("edit, %s=%r" % (name, payload))
                    self.assertEqual(self.value_of("AccountID"), "101")
                    # Order and CurPage are dropped unless plain; Condition comes back as it was sent.
                    self.assertEqual(self.value_of(name), payload if name == "Condition" else "")
        self.assert_sql_clean(self.server.sql(), "reflected parameters")
        self.assert_table("ACCOUNT", ACCOUNT_COLS, ACCOUNTS)

    def test_well_formed_condition_with_markup_is_searched_and_shown_as_text(self):
        # Passes the check (it is what Query builds for such a search), so it reaches the SQL
        # as a quoted value, and the page carries it on unchanged.
        condition = " and Owner like '%\"><script>orvaneXss=1</script>%' escape '\\'"
        self.open("account.do")
        self.post("account.do", {"Condition": condition})
        self.assert_no_script_ran("well-formed condition")
        self.assertEqual(self.listed(), [])
        self.assertEqual(self.value_of("Condition"), condition)
        sql = self.server.sql()
        self.assert_sql_clean(sql, "well-formed condition")
        self.assertTrue(any(condition in s for s in sql), sql)

    def test_current_page_that_is_no_number_shows_the_error_page(self):
        # Kept as it was: the list request throws, the server shows its own error page.
        self.open("account.do", CurPage=REFLECTED[0])
        self.assert_no_script_ran("list, CurPage")
        self.assertIn("NumberFormatException", self.driver.page_source)

    def fill_in(self, values):
        for name, text in values:
            self.type_into(name, text)

    def test_long_and_bigdecimal_values_listed_opened_changed_and_added(self):
        self.server.seed("LEDGER", LEDGER_COLS, LEDGER)
        self.open("ledger.do")
        self.assert_no_script_ran("ledger list")
        # A NULL amount shows as the list shows a NULL Timestamp.
        shown = [(k, a, u, m or "null") for k, a, u, m in LEDGER]
        self.assertEqual(sorted(self.listed()), sorted(shown))

        # The key is found by its text beyond int's range.
        self.search("EntryID", "5000000002")
        self.assertEqual(self.listed(), [shown[1]])
        self.assert_sql_clean(self.server.sql(), "search by a long key")

        # Opened by its key, changed and saved: the new values arrive as they were typed.
        self.open("ledger.do")
        link = [a for a in self.driver.find_elements(By.CSS_SELECTOR, "#Table4 td a")
                if a.get_attribute("textContent").strip() == "5000000001"]
        self.assertEqual(len(link), 1)
        self.click_and_wait(link[0])
        self.assert_no_script_ran("ledger edit page")
        for name, value in zip(("EntryID", "Account", "Units", "Amount"), LEDGER[0]):
            self.assertEqual(self.value_of(name), value, "edit input " + name)
        self.fill_in((("Units", "3000000013"), ("Amount", "-12345678901.125")))
        self.click_and_wait(self.driver.find_element(By.NAME, "OK"))
        self.assert_no_script_ran("ledger list after saving")
        changed = ("5000000001", "cash", "3000000013", "-12345678901.125")
        self.assertIn(changed, self.listed())
        self.assert_sql_clean(self.server.sql(), "saving a ledger entry")
        self.assert_table("LEDGER", LEDGER_COLS, [changed] + LEDGER[1:])

        # Added: the new key counts on from the largest, beyond int's range, whatever was typed.
        self.click_and_wait(self.driver.find_element(By.LINK_TEXT, "新增"))
        self.fill_in((("EntryID", "1"), ("Account", "new"), ("Units", "6000000000"), ("Amount", "0.01")))
        self.click_and_wait(self.driver.find_element(By.NAME, "OK"))
        self.assert_no_script_ran("after adding a ledger entry")
        self.assertEqual(self.value_of("EntryID"), "5000000004")
        added = ("5000000004", "new", "6000000000", "0.01")
        self.assert_table("LEDGER", LEDGER_COLS, [changed] + LEDGER[1:] + [added])

    def test_long_key_with_a_string_second_key_opened_saved_and_deleted(self):
        self.server.seed("TRANSFER", TRANSFER_COLS, TRANSFERS)
        self.open("transfer.do")
        self.assertEqual(sorted(self.listed()), sorted(TRANSFERS))
        # A record is found by both keys: under another second key there is none.
        self.open("transfer.do", Act="FindEdit", TransferID="7000000002", Branch="north")
        self.assertEqual((self.value_of("TransferID"), self.value_of("Fee")), ("", ""))
        self.open("transfer.do", Act="FindEdit", TransferID="7000000002", Branch="south")
        self.assert_no_script_ran("transfer edit page")
        self.assertEqual((self.value_of("TransferID"), self.value_of("Branch"), self.value_of("Fee")), TRANSFERS[1])
        self.fill_in((("Fee", "12345678901.75"),))
        self.click_and_wait(self.driver.find_element(By.NAME, "OK"))
        self.assert_no_script_ran("transfer list after saving")
        changed = ("7000000002", "south", "12345678901.75")
        self.assert_sql_clean(self.server.sql(), "saving a transfer")
        self.assert_table("TRANSFER", TRANSFER_COLS, [TRANSFERS[0], changed, TRANSFERS[2]])
        # The delete takes the keys and the second key of the request: both must match.
        self.post("transfer.do", {"Act": "Del", "TransferID": "7000000001", "Branch": "south"})
        self.assert_table("TRANSFER", TRANSFER_COLS, [TRANSFERS[0], changed, TRANSFERS[2]])
        self.post("transfer.do", {"Act": "Del", "TransferID": "7000000001", "Branch": "north"})
        self.assert_no_script_ran("after deleting a transfer")
        self.assert_table("TRANSFER", TRANSFER_COLS, [changed, TRANSFERS[2]])

    def test_widest_values_typed_into_the_edit_page_are_saved_whole(self):
        # The widest NUMBER(12,2), a full date and a TIMESTAMP(6) fit their inputs; a field without
        # a Length keeps its value through the save.
        self.server.seed("MEASURE", MEASURE_COLS, [("1", "1.5", None, None, "123456789.123456789")])
        self.open("measure.do")
        self.open_record("1")
        self.assert_no_script_ran("measure edit page")
        typed = (("Amount", "-1234567890.12"), ("Taken", "2024-02-29 13:45:59.0"),
                 ("Stamp", "2024-02-29 13:45:59.123456"))
        self.fill_in(typed)
        self.click_and_wait(self.driver.find_element(By.NAME, "OK"))
        self.assert_no_script_ran("measure list after saving")
        self.assert_sql_clean(self.server.sql(), "saving a measure")
        [row] = self.server.rows_as_text("MEASURE")
        self.assertEqual(str(row["AMOUNT"]), "-1234567890.12")
        self.assertEqual(row["TAKEN"], "2024-02-29 13:45:59.0")
        self.assertEqual(row["STAMP"], "2024-02-29 13:45:59.123456")
        self.assertEqual(str(row["WEIGHT"]), "123456789.123456789")
        # Opened again, the page shows what was typed.
        self.open("measure.do")
        self.open_record("1")
        for name, text in typed:
            self.assertEqual(self.value_of(name), text, "edit input " + name)
        self.assertEqual(self.value_of("Weight"), "123456789.123456789")

    def test_bigdecimal_that_is_no_number_shows_the_error_page(self):
        # As an int field does: the action throws, the server shows its error page, nothing is stored.
        self.server.seed("LEDGER", LEDGER_COLS, LEDGER)
        self.open("ledger.do")
        self.click_and_wait(self.driver.find_element(By.LINK_TEXT, "新增"))
        self.fill_in((("EntryID", "1"), ("Account", "x"), ("Units", "1"), ("Amount", "12,5")))
        self.click_and_wait(self.driver.find_element(By.NAME, "OK"))
        self.assert_no_script_ran("a BigDecimal that is no number")
        self.assertIn("NumberFormatException", self.driver.page_source)
        self.assert_table("LEDGER", LEDGER_COLS, LEDGER)

    def check_stored_record(self, path, table, cols, record, key_cell):
        """Lists the record, opens it by its key, saves it unchanged; the stored bytes stay."""
        rows = list({"ACCOUNT": ACCOUNTS, "NOTE": NOTES, "LABEL": LABELS}[table]) + [record]
        self.server.seed(table, cols, rows)
        self.open(path)
        self.assert_no_script_ran("list of " + table)
        shown = self.listed()
        self.assertIn(tuple(record), shown, "the record is shown literally")
        link = [a for a in self.driver.find_elements(By.CSS_SELECTOR, "#Table4 td a")
                if a.get_attribute("textContent").strip() == key_cell]
        self.assertEqual(len(link), 1, "one link shows the key")
        self.click_and_wait(link[0])
        self.assert_no_script_ran("edit page of the record")
        for col, value in zip(cols, record):
            self.assertEqual(self.value_of(self.field_name(col)), value, "edit input " + col)
        self.server.sql()
        self.click_and_wait(self.driver.find_element(By.NAME, "OK"))
        self.assert_no_script_ran("list after saving")
        self.assertIn(tuple(record), self.listed())
        sql = self.server.sql()
        self.assert_sql_clean(sql, "saving")
        self.assertTrue(any(s.startswith("update %s set" % table) for s in sql), sql)
        self.assert_table(table, cols, rows)

    FIELD_NAMES = {"ACCOUNTID": "AccountID", "OWNER": "Owner", "BALANCE": "Balance",
                   "CODE": "Code", "LANG": "Lang", "BODY": "Body", "REMARK": "Remark",
                   "TAG": "Tag", "CAPTION": "Caption"}

    def field_name(self, col):
        return self.FIELD_NAMES[col]

    def test_stored_values_shown_opened_and_saved_unchanged_string_key(self):
        record = (STORED_KEY, STORED_LANG, STORED, "a'b\"c&d\\e</script>")
        self.check_stored_record("note.do", "NOTE", NOTE_COLS, record, STORED_KEY)

    def test_stored_values_shown_opened_and_saved_unchanged_single_string_key(self):
        # The key alone is the link's one script argument: quotes, backslash and </script> in it
        # must reach FindEdit as they are stored.
        self.check_stored_record("label.do", "LABEL", LABEL_COLS, (STORED_KEY, STORED), STORED_KEY)

    def test_stored_values_shown_opened_and_saved_unchanged_int_key(self):
        record = ("404", STORED, "40")
        self.check_stored_record("account.do", "ACCOUNT", ACCOUNT_COLS, record, "404")

    def test_error_message_shows_as_text_in_the_alert(self):
        # Adding a note reads the largest key as a number; a key that is none makes the database
        # fail with a message that quotes it, and the page alerts that message.
        key = "~</script><script>orvaneXss=1;alert(7)</script>"
        self.server.seed("NOTE", NOTE_COLS, NOTES + [(key, "en", "x", "y")])
        self.open("note.do")
        self.click_and_wait(self.driver.find_element(By.LINK_TEXT, "新增"))
        self.assert_no_script_ran("add page")
        for name, text in (("Code", "N-9"), ("Lang", "fr"), ("Body", "new")):
            box = self.driver.find_element(By.NAME, name)
            box.clear()
            box.send_keys(text)
        self.driver.find_element(By.NAME, "OK").click()
        self.wait().until(EC.alert_is_present())
        text = self.dialog()
        self.assertTrue(text.startswith("新增失败!"), text)
        self.assertIn(key, text)
        self.driver.switch_to.alert.accept()
        self.settle()
        self.assert_no_script_ran("after the alert")
        self.assertEqual(self.value_of("Body"), "new", "the add page again, with what was typed")
        self.assert_table("NOTE", NOTE_COLS, NOTES + [(key, "en", "x", "y")])

    # --- typed wildcards, foreign names, changes by GET, messages of earlier requests ---------

    def test_typed_wildcards_find_only_the_record_that_holds_them(self):
        rows = ACCOUNTS + LOOKALIKE_ACCOUNTS
        self.server.seed("ACCOUNT", ACCOUNT_COLS, rows)
        for typed, sent, expected in (("50%", "50\\%", LOOKALIKE_ACCOUNTS[0]),
                                      ("a_b", "a\\_b", LOOKALIKE_ACCOUNTS[2]),
                                      ("back\\slash", "back\\\\slash", LOOKALIKE_ACCOUNTS[4])):
            with self.subTest(typed=typed):
                self.open("account.do")
                self.search("Owner", typed)
                self.assert_no_script_ran("search for " + typed)
                self.assertEqual(self.listed(), [expected])
                sql = self.server.sql()
                self.assert_sql_clean(sql, "search for " + typed)
                term = " and Owner like '%%%s%%' escape '\\'" % sent
                self.assertTrue(any(term in s for s in sql), sql)
                self.assertEqual(self.value_of("Condition"), term)
        self.assert_table("ACCOUNT", ACCOUNT_COLS, rows)

    def test_wildcards_typed_against_a_long_record_do_not_reach_the_database(self):
        # As wildcards, each further "e%" multiplies the work of matching a long text of e's.
        typed = "e%e%e%e%#"
        rows = NOTES + [("N-8", "en", "e" * 200, "long"), ("N-9", "en", "x" + typed + "y", "holds it")]
        self.server.seed("NOTE", NOTE_COLS, rows)
        self.open("note.do")
        self.search("Body", typed)
        self.assert_no_script_ran("search for " + typed)
        self.assertEqual(self.listed(), [rows[-1]])
        sql = self.server.sql()
        self.assert_sql_clean(sql, "search for " + typed)
        self.assertTrue(any(" and Body like '%e\\%e\\%e\\%e\\%#%' escape '\\'" in s for s in sql), sql)
        self.assertEqual([s for s in sql if "e%e%" in s], [], "a typed wildcard reached the database")

    def test_conditions_on_other_names_or_bare_wildcards_are_dropped(self):
        for condition in FOREIGN_CONDITIONS:
            with self.subTest(condition=condition):
                self.open("account.do")
                self.post("account.do", {"Condition": condition})
                self.assert_no_script_ran(condition)
                self.assertEqual(self.listed(), ACCOUNTS, "the full list")
                sql = self.server.sql()
                self.assert_sql_clean(sql, condition)
                self.assertEqual([s for s in sql if condition.strip() in s], [], "the condition reached the SQL")
                self.assertEqual(self.value_of("Condition"), "")

    def changes(self, sql):
        return [s for s in sql if s.split(None, 1)[0].lower() in ("insert", "update", "delete")]

    def test_a_get_that_asks_to_change_data_only_lists(self):
        for act, params in (("Del", {"AccountID": "101"}),
                            ("Add", {"AccountID": "909", "Owner": "Mallory", "Balance": "9"}),
                            ("Edit", {"AccountID": "101", "Owner": "Mallory", "Balance": "9"})):
            with self.subTest(act=act):
                self.open("account.do", Act=act, **params)
                self.assert_no_script_ran("GET Act=" + act)
                self.assertEqual(self.listed(), ACCOUNTS, "the full list")
                self.assertEqual(self.changes(self.server.sql()), [], "GET Act=" + act)
                self.assert_table("ACCOUNT", ACCOUNT_COLS, ACCOUNTS)
        # An image of another page asks the same.
        self.open("account.do")
        self.driver.execute_async_script(
            "var done=arguments[1], i=new Image(); i.onload=i.onerror=function(){done();}; i.src=arguments[0];",
            self.server.base + "account.do?Act=Del&AccountID=202")
        self.assertEqual(self.changes(self.server.sql()), [], "an image's GET")
        self.assert_table("ACCOUNT", ACCOUNT_COLS, ACCOUNTS)

    def open_record(self, key):
        link = [a for a in self.driver.find_elements(By.CSS_SELECTOR, "#Table4 td a")
                if a.get_attribute("textContent").strip() == key]
        self.assertEqual(len(link), 1, "one link shows the key " + key)
        self.click_and_wait(link[0])

    def type_into(self, name, text):
        box = self.driver.find_element(By.NAME, name)
        box.clear()
        box.send_keys(text)

    def test_the_pages_own_forms_still_save_add_and_delete(self):
        self.open("account.do")
        self.open_record("202")
        self.type_into("Owner", "O'Neil")
        self.click_and_wait(self.driver.find_element(By.NAME, "OK"))
        self.assert_no_script_ran("after saving")
        self.assert_table("ACCOUNT", ACCOUNT_COLS, [ACCOUNTS[0], ("202", "O'Neil", "20"), ACCOUNTS[2]])

        self.open("account.do")
        self.click_and_wait(self.driver.find_element(By.LINK_TEXT, "新增"))
        for name, text in (("AccountID", "404"), ("Owner", "New Owner"), ("Balance", "40")):
            self.type_into(name, text)
        self.click_and_wait(self.driver.find_element(By.NAME, "OK"))
        self.assert_no_script_ran("after adding")
        added = [r for r in self.server.rows("ACCOUNT") if r["OWNER"] == "New Owner"]
        self.assertEqual(len(added), 1, "the new record is stored")

        self.open("account.do")
        self.open_record("303")
        self.mark_page()
        self.driver.find_element(By.NAME, "Kill").click()
        self.wait().until(EC.alert_is_present())
        self.driver.switch_to.alert.accept()
        self.wait_through_navigation().until(self.page_replaced)
        self.settle()
        self.assert_no_script_ran("after deleting")
        self.assertNotIn("303", [str(r["ACCOUNTID"]) for r in self.server.rows("ACCOUNT")])
        self.assertNotIn("303", [r[0] for r in self.listed()])

    def add_note_failing_on(self, key):
        """Adds a note while the largest key is `key`, no number: the add fails and alerts."""
        self.server.seed("NOTE", NOTE_COLS, NOTES + [(key, "en", "x", "y")])
        self.open("note.do")
        self.click_and_wait(self.driver.find_element(By.LINK_TEXT, "新增"))
        for name, text in (("Code", "N-9"), ("Lang", "fr"), ("Body", "new")):
            self.type_into(name, text)
        self.driver.find_element(By.NAME, "OK").click()
        self.wait().until(EC.alert_is_present())
        text = self.dialog()
        self.driver.switch_to.alert.accept()
        self.settle()
        return text

    def test_a_failing_requests_message_does_not_outlive_it(self):
        dao = "com.dao.note.NoteDAO"
        # A request fails in the database; the DAO keeps the text.
        text = self.add_note_failing_on("~FirstFailure")
        self.assertTrue(text.startswith("新增失败!"), text)
        self.assertIn("~FirstFailure", text)
        self.assertIn("~FIRSTFAILURE", self.server.get("msg", dao=dao).upper())
        # The next request fails too; its alert holds its own failure only.
        text = self.add_note_failing_on("~SecondFailure")
        self.assertTrue(text.startswith("新增失败!"), text)
        self.assertIn("~SecondFailure", text)
        self.assertNotIn("FIRSTFAILURE", text.upper())
        # A request that fails in nothing starts, and ends, without the earlier texts.
        self.server.seed("NOTE", NOTE_COLS, NOTES)
        self.open("note.do")
        self.assert_no_script_ran("the list again")
        self.assertEqual(self.server.get("msg", dao=dao), "")

    # --- display names, search terms, sort orders ---------------------------------------------

    def assert_no_code_ran_on_the_server(self, where):
        self.assertEqual(sorted(os.listdir(self.server.cwd)), [], "%s: a payload ran on the server" % where)

    def labels(self):
        """The display names the page shows: the list's search row and column headers, or the
        edit page's field labels."""
        return self.driver.execute_script("""
            var t = s => Array.from(document.querySelectorAll(s)).map(e => e.textContent);
            return {search: t("#Table3 td font"), head: t("#Table4 th font"), edit: t("#Table2 tr td:first-child")};""")

    def test_display_names_are_text_on_every_page(self):
        for path, cols, fields, names, record in DISPLAY_TABLES:
            table = cols[0].split("_")[0].replace("ID", "")
            with self.subTest(table=table):
                self.server.seed(table, cols, [record])
                # As the page's HTML is read: a CR LF in the text is one line feed.
                text = [n.strip().replace("\r\n", "\n") for n in names]
                label = [t or f for t, f in zip(text, fields)]
                self.open(path)
                self.assert_no_code_ran_on_the_server(table + " list")
                self.assert_no_script_ran(table + " list")
                self.assertEqual(self.labels()["search"], [t + "：" for t in text])
                self.assertEqual(self.labels()["head"], label)
                self.open_record(record[0])
                self.assert_no_code_ran_on_the_server(table + " edit page")
                self.assert_no_script_ran(table + " edit page")
                self.assertEqual(self.labels()["edit"], label)
                self.assertEqual(self.value_of(fields[1]), record[1], "the record is filled in")
                self.click_and_wait(self.driver.find_element(By.NAME, "OK"))
                self.assert_no_code_ran_on_the_server(table + " after saving")
                self.assert_no_script_ran(table + " after saving")
                self.assert_sql_clean(self.server.sql(), table)
                # The Save script names an empty required field by its display name as written.
                self.click_and_wait(self.driver.find_element(By.LINK_TEXT, "新增"))
                self.driver.find_element(By.NAME, "OK").click()
                self.wait().until(EC.alert_is_present())
                self.assertEqual(self.dialog(), "required: " + ", ".join(names[:2]).replace("\r\n", "\n"))
                self.dismiss_dialogs()
                self.assert_no_script_ran(table + " Save with empty fields")
                self.assert_no_code_ran_on_the_server(table)

    def test_a_search_of_more_terms_than_boxes_is_dropped(self):
        term = " and Body like '%%%s%%' escape '\\'"
        # The page's own search with every box filled: one term each.
        self.server.seed("NOTE", NOTE_COLS, NOTES)
        self.open("note.do")
        for name, text in (("Code", "N-"), ("Lang", "e"), ("Body", "rs"), ("Remark", "pl")):
            box = self.driver.find_element(By.CSS_SELECTOR, "input[type=text][name='%s']" % name)
            box.clear()
            box.send_keys(text)
        self.click_and_wait(self.driver.find_element(By.ID, "btQuery"))
        self.assertEqual(self.listed(), [NOTES[0]])
        for terms, expected in ((4, [NOTES[0]]), (5, NOTES), (1800, NOTES)):
            with self.subTest(terms=terms):
                self.open("note.do")
                self.post("note.do", {"Condition": (term % "i") * (terms - 1) + term % "first"})
                self.assert_no_script_ran("%d terms" % terms)
                self.assertEqual(self.listed(), expected)
                sql = self.server.sql()
                self.assert_sql_clean(sql, "%d terms" % terms)
                self.assertEqual(any("Body like" in s for s in sql), terms <= 4, sql)

    def test_only_the_tables_own_names_sort(self):
        rows = [("101", "Zed", "3"), ("202", "Amy", "1"), ("303", "Max", "2")]
        self.server.seed("ACCOUNT", ACCOUNT_COLS, rows)
        for order, expected, sent in (("Owner", [rows[1], rows[2], rows[0]], "order by Owner ASC"),
                                      ("Balance", [rows[1], rows[2], rows[0]], "order by Balance ASC"),
                                      ("PIN", rows, "order by AccountID ASC"),
                                      ("PASSWORD", rows, "order by AccountID ASC"),
                                      ("Owner DESC", rows, "order by AccountID ASC"),
                                      ("owner", rows, "order by AccountID ASC")):
            with self.subTest(order=order):
                self.open("account.do", Order=order)
                self.assert_no_script_ran("Order=" + order)
                self.assertEqual(self.listed(), expected)
                sql = self.server.sql()
                self.assert_sql_clean(sql, "Order=" + order)
                self.assertTrue(any(sent in s for s in sql), sql)

    # --- changes from another site -------------------------------------------------------

    def wait_for_the_list_request(self):
        """Until the application has listed: what it does with a change it does not make."""
        self.wait().until(lambda d: any("order by" in s for s in self.server.get("sql")))

    def test_changes_from_another_site_only_list(self):
        app = self.server.base + "account.do"
        form = ("<form method=POST action='%s'>%s</form><script>document.forms[0].submit()</script>")
        fields = lambda params: "".join("<input type=hidden name='%s' value='%s'>" % kv for kv in params.items())
        pages = {
            "form Del": form % (app, fields({"Act": "Del", "AccountID": "101"})),
            "form Edit": form % (app, fields({"Act": "Edit", "AccountID": "202", "Owner": "Mallory", "Balance": "0"})),
            "form Add": form % (app, fields({"Act": "Add", "AccountID": "909", "Owner": "Mallory", "Balance": "0"})),
            "sendBeacon Del": "<script>navigator.sendBeacon('%s?Act=Del&AccountID=303')</script>" % app,
            "no-cors fetch Edit": "<script>fetch('%s', {method: 'POST', mode: 'no-cors', body: new URLSearchParams("
                                  "{Act: 'Edit', AccountID: '101', Owner: '', Balance: '0'})})</script>" % app,
            # A sandboxed frame names its origin "null".
            "sandboxed frame Del": "<iframe sandbox='allow-forms allow-scripts' srcdoc=\"%s\"></iframe>"
                                   % (form % (app, fields({"Act": "Del", "AccountID": "202"}))).replace("'", "&#39;"),
        }
        for what, html in pages.items():
            with self.subTest(what=what):
                self.server.seed("ACCOUNT", ACCOUNT_COLS, ACCOUNTS)
                self.other.pages["/attack"] = html
                self.driver.get(self.other.base + "attack")
                self.wait_for_the_list_request()
                self.settle()
                self.assert_no_script_ran(what)
                self.assertEqual(self.changes(self.server.sql()), [], what)
                self.assert_table("ACCOUNT", ACCOUNT_COLS, ACCOUNTS)
        # A link from another page opens the record: reads are served.
        self.other.pages["/link"] = "<a id=go href='%s?Act=FindEdit&AccountID=202'>202</a>" % app
        self.driver.get(self.other.base + "link")
        self.click_and_wait(self.driver.find_element(By.ID, "go"))
        self.assert_no_script_ran("a link from another site")
        self.assertEqual((self.value_of("AccountID"), self.value_of("Owner")), ACCOUNTS[1][:2])

    def test_changes_naming_no_site_or_their_own_are_served(self):
        own = "127.0.0.1:%s" % self.server.base.split(":")[2].strip("/")
        proxy = {"X-Forwarded-Host": "public:8443, inner"}
        for headers, changed in (
                ({}, True),  # a script or an old client
                ({"Origin": "http://" + own}, True),
                ({"Origin": "HTTP://" + own.upper()}, True),
                ({"Referer": "http://%s/account.do?Act=FindEdit" % own}, True),
                (dict(proxy, Origin="https://public:8443"), True),
                (dict(proxy, Referer="https://public:8443/app/account.do"), True),
                ({"Origin": "null"}, False),
                ({"Origin": "http://127.0.0.1:9"}, False),
                ({"Referer": "http://127.0.0.1:9/account.do"}, False),
                ({"Origin": "http://" + own + ".evil"}, False),
                ({"Origin": "https://public:8443"}, False),
                ({"X-Forwarded-Host": "inner, public:8443", "Origin": "https://public:8443"}, False),
                ({"Origin": "http://" + own, "X-Forwarded-Host": "public:8443"}, False)):
            with self.subTest(headers=headers):
                self.server.seed("ACCOUNT", ACCOUNT_COLS, ACCOUNTS)
                self.assertEqual(self.server.request("account.do", {"Act": "Del", "AccountID": "101"}, headers), 200)
                self.assert_table("ACCOUNT", ACCOUNT_COLS, ACCOUNTS[1:] if changed else ACCOUNTS)

if __name__ == "__main__":
    if WORK is None:
        sys.exit("usage: e2e_browser.py WORK JAVA CHROMIUM CHROMEDRIVER")
    unittest.main(argv=[sys.argv[0], "-v"])
