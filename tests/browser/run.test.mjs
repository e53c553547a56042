// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The whole generation run, as the window starts it, with a window that lists a real folder: the
// stored page lists the folder's pictures, and every one of them loads in the browser.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  imagesSettled,
  launchBrowser,
  makeFolder,
  putFiles,
  removeFolder,
  runGeneration,
  serve,
  watchedPage,
} from './harness.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

test('a run over a folder stores a page that shows every picture of it and nothing else', async () => {
  const folder = makeFolder();
  const pictures = ['a снимок.jpg', 'b#1.jpeg', 'c 100%.gif', 'd icon.png'];
  const others = ['notes.txt', 'archive.zip'];
  const server = await serve(folder);
  const context = await browser.newContext();
  try {
    putFiles(folder, [...pictures, ...others]);
    const stored = runGeneration({ folder, fileName: 'галерея', pageTitle: 'Галерея', fileType: 'Graphics' });
    assert.equal(stored, path.join(folder, 'галерея.html'));
    assert.deepEqual(
      fs.readdirSync(folder).sort(),
      [...pictures, ...others, 'галерея.html'].sort(),
      'the page and nothing else was added',
    );

    const watched = await watchedPage(context);
    await watched.page.goto(server.url('галерея.html'));
    await imagesSettled(watched.page);
    const seen = await watched.page.evaluate(() => ({
      charset: document.characterSet,
      title: document.title,
      images: Array.from(document.images).map((image) => [image.alt, image.naturalWidth > 0]),
    }));
    assert.equal(seen.charset, 'windows-1251');
    assert.equal(seen.title, 'Галерея');
    assert.deepEqual(
      seen.images,
      pictures.map((name) => [name, true]),
    );
    watched.assertClean();
    assert.deepEqual(watched.dialogs, []);
  } finally {
    await context.close();
    await server.close();
    removeFolder(folder);
  }
});
