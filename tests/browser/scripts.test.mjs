// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The user's texts inside the page's scripts: each one shows exactly as typed and leaves every script
// of the page working, whatever quotes, backslashes, script end tags or foreign characters it holds.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchBrowser, withWrittenPage } from './harness.mjs';

const texts = [
  ['the default text', 'Kelvane® Orvanta'],
  ['Cyrillic and windows-1251 punctuation', 'Привет, «мир» — №1'],
  ['double quotes', 'He said "stop" twice'],
  ['apostrophes', "it's O'Brien's"],
  ['backslashes', 'C:\\new\\table \\ \\u0041 \\'],
  ['a script end tag', "</script><script>alert('injected')</script>"],
  ['an upper-case script end tag', '</SCRIPT ><b>bold</b>'],
  ['a comment opener before a script tag', 'a <!--<script> b'],
  ['characters windows-1251 lacks', 'Ω 中文 ä ẞ'],
  ['a character outside the BMP', 'smile 😀'],
  ['references and markup', '&amp; &lt; & <i>x</i>'],
  ['a tab and a line break', 'one\ttwo\nthree'],
  ['everything at once', `"'\\</script><!--<script>Ω&"`],
];

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

function allScripts(text) {
  return {
    openAlert: true,
    openMessage: text,
    scrollingStatus: true,
    fixedStatus: true,
    statusText: text,
    blockRightClick: true,
    rightClickText: text,
    wavyTitle: true,
    pageTitle: text,
    closeAlert: true,
    closeMessage: text,
  };
}

// Samples the scrolling status a few times: it always holds the text between its two stars, padded
// to a constant width, and it moves between samples.
async function checkScrollingStatus(page, text) {
  await page.waitForFunction(() => typeof window.status === 'string' && window.status.length > 0);
  const samples = [];
  for (let i = 0; i < 6; i++) {
    samples.push(await page.evaluate(() => window.status));
    await page.waitForTimeout(110);
  }
  for (const sample of samples) {
    assert.equal(sample.trim(), `*${text}*`, 'the status holds the text between its stars');
    assert.equal(sample.length, 2 * 24 + 2 + text.length, 'the status keeps its width');
  }
  assert.ok(new Set(samples).size > 1, `the status text moves: ${JSON.stringify(samples)}`);
}

for (const [label, text] of texts) {
  test(`every script with ${label}`, async () => {
    await withWrittenPage(browser, { options: allScripts(text) }, async ({ page, dialogs }) => {
      assert.deepEqual(dialogs.splice(0), [{ type: 'alert', message: text }], 'the opening alert');

      const counts = await page.evaluate(() => ({
        scripts: document.scripts.length,
        fonts: document.querySelectorAll('td > font').length,
      }));
      assert.equal(counts.scripts, 5, 'the five script blocks, none added and none swallowed');

      assert.equal(await page.evaluate(() => window.defaultStatus), text, 'the fixed status');
      await checkScrollingStatus(page, text);

      const letters = await page.evaluate(() =>
        Array.from(document.querySelectorAll('td > font')).map((font) => font.textContent),
      );
      assert.equal(letters.join(''), text, 'the wavy title reads back as typed');

      // The blocker refuses right clicks; its alert branch is the one for Internet Explorer, so the
      // page is made to take Chromium for it to show the alert text.
      assert.equal(await page.evaluate(() => right({ which: 3 })), false, 'a right click is refused');
      assert.equal(await page.evaluate(() => right({ which: 1 })), true, 'a left click passes');
      // Browsers open the context menu on its own event: a real right click must find it cancelled.
      await page.evaluate(() => {
        window.contextMenus = [];
        window.addEventListener('contextmenu', (e) => window.contextMenus.push(e.defaultPrevented));
      });
      await page.mouse.click(5, 5, { button: 'right' });
      assert.deepEqual(await page.evaluate(() => window.contextMenus), [true], 'the context menu stays closed');
      assert.deepEqual(dialogs.splice(0), [], 'no alert in the Netscape branch');
      await page.evaluate(() =>
        Object.defineProperty(navigator, 'appName', { get: () => 'Microsoft Internet Explorer' }),
      );
      await page.mouse.click(5, 5, { button: 'right' });
      // The handler sits on both the document and the window, and the click reaches both in Chromium.
      const rightClickAlerts = dialogs.splice(0);
      assert.ok(rightClickAlerts.length > 0, 'the right-click alert shows');
      for (const alert of rightClickAlerts) assert.deepEqual(alert, { type: 'alert', message: text });

      // Browsers refuse alerts while a page really unloads, so the unload handler is run by an event.
      await page.evaluate(() => window.dispatchEvent(new Event('unload')));
      assert.deepEqual(dialogs.splice(0), [{ type: 'alert', message: text }], 'the closing alert');
    });
  });
}
