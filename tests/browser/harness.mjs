// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Shared set-up of the browser tests: the page writer tool, a temporary folder with real images, a
// small HTTP server over that folder, Debian's chromium through playwright-core, and a watch on every
// page that turns script errors, console errors and failed requests into test failures.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

// A 3x2 JPEG, a 1x1 GIF and a 2x3 PNG: each loaded image tells by its size which file it came from.
const images = {
  jpg: {
    width: 3,
    height: 2,
    bytes: Buffer.from(
      '/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDABALDA4MChAODQ4SERATGCgaGBYWGDEjJR0oOjM9PDkzODdASFxOQERXRTc4UG1RV19i' +
        'Z2hnPk1xeXBkeFxlZ2P/2wBDARESEhgVGC8aGi9jQjhCY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2Nj' +
        'Y2NjY2NjY2P/wAARCAACAAMDASIAAhEBAxEB/8QAFQABAQAAAAAAAAAAAAAAAAAAAAX/xAAUEAEAAAAAAAAAAAAAAAAAAAAA/8QA' +
        'FQEBAQAAAAAAAAAAAAAAAAAABAb/xAAUEQEAAAAAAAAAAAAAAAAAAAAA/9oADAMBAAIRAxEAPwCWAAon/9k=',
      'base64',
    ),
  },
  gif: {
    width: 1,
    height: 1,
    bytes: Buffer.from('R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==', 'base64'),
  },
  png: {
    width: 2,
    height: 3,
    bytes: Buffer.from(
      'iVBORw0KGgoAAAANSUhEUgAAAAIAAAADCAYAAAC56t6BAAAAFElEQVR4AWI6YKDwH4SZGKAAzgAAAAD///kpVawAAAAGSURBVAMA' +
        'XH0EJUT4MTQAAAAASUVORK5CYII=',
      'base64',
    ),
  },
};

// The image kind a file name stands for, by its extension.
export function imageOf(name) {
  const ext = path.extname(name.trim()).slice(1).toLowerCase();
  return images[ext === 'jpeg' ? 'jpg' : ext];
}

export const writePageTool = process.env.ORVANTA_WRITE_PAGE;

function findOnPath(names) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of names) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  return null;
}

export function makeFolder() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'orvanta-browser-'));
}

export function removeFolder(folder) {
  fs.rmSync(folder, { recursive: true, force: true });
}

// Writes a real image (or, for other extensions, a small text) under every name.
export function putFiles(folder, names) {
  for (const name of names) {
    const image = imageOf(name);
    fs.writeFileSync(path.join(folder, name), image ? image.bytes : `file ${name}\n`);
  }
}

// Writes the page for the given options (field names as in PageOptions) to folder/fileName.html.
export function writePage(folder, options, fileName = 'index.html') {
  assert.ok(writePageTool, 'ORVANTA_WRITE_PAGE names the page writer tool');
  const target = path.join(folder, fileName);
  execFileSync(writePageTool, ['-', target], { input: JSON.stringify(options), stdio: ['pipe', 'inherit', 'inherit'] });
  return target;
}

// Runs the whole page generation in folder, marking the given names (all listed files when omitted).
export function runGeneration(options) {
  assert.ok(writePageTool, 'ORVANTA_WRITE_PAGE names the page writer tool');
  return execFileSync(writePageTool, ['--run', '-'], {
    input: JSON.stringify(options),
    stdio: ['pipe', 'pipe', 'inherit'],
  })
    .toString()
    .trim();
}

const contentTypes = {
  '.html': 'text/html', // no charset: the page's own meta line must declare it
  '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg',
  '.gif': 'image/gif',
  '.png': 'image/png',
};

// Serves folder on 127.0.0.1: a URL path is percent-decoded and names exactly that file, so a link
// reaches its file only when the page wrote the name so that the browser sends it back intact. Every
// answer names the file it served in the header x-served-name (percent-encoded).
export async function serve(folder) {
  const served = [];
  const server = http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname).slice(1);
    } catch {
      response.writeHead(400).end('bad path');
      return;
    }
    const file = path.join(folder, name);
    if (name.includes('/') || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end('no such file');
      return;
    }
    served.push(name);
    const type = contentTypes[path.extname(name.trim()).toLowerCase()] || 'application/octet-stream';
    response.writeHead(200, {
      'content-type': type,
      // Every file is fetched anew, so the list of served names is complete; the page itself may
      // come back from the back-forward cache.
      ...(type === 'text/html' ? {} : { 'cache-control': 'no-store' }),
      'x-served-name': encodeURIComponent(name),
    });
    response.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const base = `http://127.0.0.1:${server.address().port}/`;
  return {
    base,
    served,
    url: (name) => base + encodeURIComponent(name),
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

export async function launchBrowser() {
  const executablePath = findOnPath(['chromium', 'chromium-browser']);
  assert.ok(executablePath, 'chromium is on PATH');
  return chromium.launch({
    executablePath,
    args: [
      '--disable-gpu',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}

// A fresh page whose errors are collected: uncaught script errors, console errors, failed requests
// and answers with a status of 400 or more. Dialogs are recorded and accepted; a test that expects
// none checks that the list stays empty. The browser's own favicon request is not part of the page.
export async function watchedPage(context) {
  const page = await context.newPage();
  const problems = [];
  const dialogs = [];
  const ownRequest = (url) => new URL(url).pathname === '/favicon.ico';
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error' && !ownRequest(message.location().url || 'http://x/')) {
      problems.push(`console error: ${message.text()}`);
    }
  });
  page.on('requestfailed', (request) => {
    if (!ownRequest(request.url())) problems.push(`request failed: ${request.url()} ${request.failure()?.errorText}`);
  });
  page.on('response', (response) => {
    if (response.status() >= 400 && !ownRequest(response.url())) {
      problems.push(`HTTP ${response.status()}: ${response.url()}`);
    }
  });
  page.on('dialog', async (dialog) => {
    dialogs.push({ type: dialog.type(), message: dialog.message() });
    await dialog.accept();
  });
  return {
    page,
    problems,
    dialogs,
    assertClean() {
      assert.deepEqual(problems, [], 'no page errors and no failed requests');
    },
  };
}

// Waits until every image of the page has finished, loaded or not.
export async function imagesSettled(page) {
  await page.waitForFunction(() => Array.from(document.images).every((image) => image.complete));
}

// Writes the page for options into a fresh folder holding the named files, opens it over HTTP (or
// as a file: URL with via 'file') in a new browser context, runs check, and then fails the test on
// any page error, failed request or unexpected dialog. check may take the dialogs it expected out of
// the list it is given.
export async function withWrittenPage(browser, { options, files = [], via = 'http', gotoOptions = {} }, check) {
  const folder = makeFolder();
  let server;
  let context;
  try {
    putFiles(folder, files);
    const pagePath = writePage(folder, options);
    context = await browser.newContext();
    const watched = await watchedPage(context);
    let pageUrl;
    if (via === 'file') {
      pageUrl = new URL(`file://${pagePath.split('/').map(encodeURIComponent).join('/')}`).href;
    } else {
      server = await serve(folder);
      pageUrl = server.url('index.html');
    }
    const response = await watched.page.goto(pageUrl, gotoOptions);
    await imagesSettled(watched.page);
    await check({ ...watched, context, folder, server, pageUrl, response });
    watched.assertClean();
    assert.deepEqual(watched.dialogs, [], 'no dialog beyond those the test expected');
  } finally {
    await context?.close();
    await server?.close();
    removeFolder(folder);
  }
}

// Waits up to a few seconds for a condition outside the page, such as a request reaching the server.
export async function until(condition, what) {
  for (let waited = 0; !condition(); waited += 20) {
    assert.ok(waited < 5000, `timed out waiting until ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}
