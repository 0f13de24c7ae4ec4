#!/usr/bin/env python3
"""The application of a project kept by orvane-gen sync, used in headless Chromium.

    e2e_sync_browser.py WORK JAVA CHROMIUM CHROMEDRIVER

WORK is what e2e_sync_setup.sh built: the tables synced into one Maven project, whose one
WEB-INF/struts-config.xml the server's front controller reads from the synced tree. In two of
them the browser lists, adds, edits and deletes records; the database shows each step.
"""
import os
import re
import sys
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions as EC

import e2e_browser as base

WORK = base.WORK
WEB = os.path.join(WORK or "", "project", "src", "main", "webapp") if WORK else None

ACCOUNTS = [("101", "Alice Wong", "10"), ("202", "Bob Li", "20")]
# Codes the add page can count on: it takes the largest key as a number.
NOTES = [("1", "en", "first", "plain"), ("2", "zh", "second", "plain")]

TABLES = {
    # path, table, columns, field names, rows, a record to add (the application gives it the
    # largest key plus one, a String key padded to its length), the column edited and its value
    "account": ("account.do", "ACCOUNT", ("ACCOUNTID", "OWNER", "BALANCE"), ("AccountID", "Owner", "Balance"),
                ACCOUNTS, ("203", "Carol Wu", "30"), "Owner", "Alice W."),
    "note": ("note.do", "NOTE", ("CODE", "LANG", "BODY", "REMARK"), ("Code", "Lang", "Body", "Remark"),
             NOTES, ("3".zfill(80), "fr", "third", "new"), "Body", "first, edited"),
}


class SyncServer(base.Server):
    def __init__(self):
        super().__init__("--project '%s' '%s/tomcat' '%s/project/sql'" % (WEB, WORK, WORK))


class SyncedApplication(base.GeneratedApplication):
    @classmethod
    def setUpClass(cls):
        base.Server = SyncServer
        super().setUpClass()

    def setUp(self):
        self.dismiss_dialogs()
        for _, table, cols, _, rows, _, _, _ in TABLES.values():
            self.server.seed(table, cols, rows)

    def open_record(self, key):
        link = [a for a in self.driver.find_elements(By.CSS_SELECTOR, "#Table4 td a")
                if a.get_attribute("textContent").strip() == key]
        self.assertEqual(len(link), 1, "one link shows the key %s" % key)
        self.click_and_wait(link[0])

    def fill(self, names, values):
        for name, value in zip(names, values):
            box = self.driver.find_element(By.NAME, name)
            box.clear()
            box.send_keys(value)

    def test_every_forward_of_the_merged_configuration_finds_its_page(self):
        with open(os.path.join(WEB, "WEB-INF", "struts-config.xml"), encoding="utf-8") as f:
            config = f.read()
        # In TableID order, one action element per table.
        self.assertEqual(re.findall(r'<action name="userActionForm" path="(/[a-z]+)"', config),
                         ["/account", "/note", "/label", "/ledger", "/measure", "/transfer", "/memo"])
        forwards = re.findall(r'<forward name="(\w+)" path="([^"]+)"', config)
        self.assertEqual(len(forwards), 35)
        for name, path in forwards:
            self.assertTrue(os.path.isfile(WEB + path), "forward %s: %s" % (name, path))

    def test_chinese_captions_show_as_each_page_declares(self):
        # The label list (and in a GBK project the note list) is a GBK page, the others UTF-8.
        for path, captions in (("account.do", ["账号", "户主", "余额"]), ("note.do", ["编码", "语言", "内容", "备注"]),
                               ("label.do", ["标签", "说明"])):
            with self.subTest(page=path):
                self.open(path)
                self.assert_no_script_ran(path)
                shown = self.driver.find_element(By.TAG_NAME, "body").text
                for caption in captions:
                    self.assertIn(caption, shown)

    def test_the_users_edit_is_on_the_page(self):
        self.open("account.do")
        self.assertEqual(self.driver.find_element(By.ID, "ours").text, "Our accounts")

    def test_list_add_edit_delete(self):
        for what, (path, table, cols, names, rows, added, edited, value) in TABLES.items():
            with self.subTest(table=table):
                # List
                self.open(path)
                self.assert_no_script_ran(what + " list")
                self.assertEqual(self.listed(), rows)
                # Add
                self.click_and_wait(self.driver.find_element(By.LINK_TEXT, "新增"))
                self.fill(names, ("999",) + added[1:])  # the key typed is not the one stored
                self.click_and_wait(self.driver.find_element(By.NAME, "OK"))
                self.assert_no_script_ran(what + " after adding")
                self.assert_table(table, cols, rows + [added])
                # Edit
                self.open(path)
                self.open_record(rows[0][0])
                self.fill([edited], [value])
                self.click_and_wait(self.driver.find_element(By.NAME, "OK"))
                self.assert_no_script_ran(what + " after editing")
                changed = tuple(value if n == edited else v for n, v in zip(names, rows[0]))
                self.assert_table(table, cols, [changed] + rows[1:] + [added])
                self.open(path)
                self.assertIn(changed, self.listed())
                # Delete
                self.open_record(rows[1][0])
                self.driver.find_element(By.NAME, "Kill").click()
                self.wait().until(EC.alert_is_present())
                self.driver.switch_to.alert.accept()
                self.settle()
                self.assert_no_script_ran(what + " after deleting")
                self.assert_table(table, cols, [changed, added])
                self.open(path)
                self.assertEqual(sorted(self.listed()), sorted([changed, added]))
                self.assert_sql_clean(self.server.sql(), what)


# The cases of the exported application are not repeated here.
for name in list(vars(base.GeneratedApplication)):
    if name.startswith("test_"):
        setattr(SyncedApplication, name, None)

if __name__ == "__main__":
    if WORK is None:
        sys.exit("usage: e2e_sync_browser.py WORK JAVA CHROMIUM CHROMEDRIVER")
    unittest.main(argv=[sys.argv[0], "-v"])
