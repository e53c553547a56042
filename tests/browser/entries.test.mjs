// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The three entry forms in the browser: images load, sized images have their size and link, name
// links reach their files, also for file names that hold characters with a meaning in HTML or URLs.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { imageOf, launchBrowser, withWrittenPage } from './harness.mjs';

const plainNames = ['sunset.jpg', 'logo.gif', 'icon.png'];

// Names a Linux folder can hold (anything but "/" and NUL), each a way to cut a link short, to end an
// attribute or to add markup or script.
const awkwardNames = [
  'summer holiday 2024.jpg',
  'a#b.gif',
  '100%.png',
  '100%25.jpg',
  'what?.gif',
  'what?x=1#y.png',
  'a&b.jpg',
  'a&amp;b.gif',
  "it's.png",
  'say "cheese".jpg',
  'a<b>c.gif',
  '"><script>alert(1)<.png',
  '<img src=x onerror=alert(2)>.jpg',
  'фото с моря.jpg',
  'Ωmega 中文 ä.gif',
  'smile 😀.png',
  'back\\slash.jpg',
  'photo:1.gif',
  'javascript:alert(3);x.png',
  '  two leading spaces.jpg',
  'trailing space.gif ',
  'tab\tand\nline break.png',
];

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

// What the body holds besides the title and the footer: every element below the first rule and
// above the second, as tag names with their attribute names.
function contentShape(page) {
  return page.evaluate(() => {
    const rules = document.querySelectorAll('hr');
    const shape = [];
    let node = rules[0];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT);
    walker.currentNode = node;
    while ((node = walker.nextNode()) && node !== rules[1]) {
      shape.push(`${node.tagName.toLowerCase()}[${node.getAttributeNames().join(',')}]`);
    }
    return shape;
  });
}

async function checkImages(page, names, server) {
  const images = await page.evaluate(() =>
    Array.from(document.querySelectorAll('hr ~ p img')).map((image) => ({
      alt: image.alt,
      src: image.src,
      naturalWidth: image.naturalWidth,
      naturalHeight: image.naturalHeight,
    })),
  );
  assert.equal(images.length, names.length, 'one image per entry');
  images.forEach((image, i) => {
    const expected = imageOf(names[i]);
    assert.equal(image.alt, names[i], 'the alt text reads back as the name');
    assert.equal(decodeURIComponent(new URL(image.src).pathname.split('/').pop()), names[i], `src of ${names[i]}`);
    assert.deepEqual([image.naturalWidth, image.naturalHeight], [expected.width, expected.height], `${names[i]} loads`);
  });
  if (server) {
    for (const name of names) assert.ok(server.served.includes(name), `${name} was fetched from the server`);
  }
}

// Follows every entry link with a real click and checks that the server answered with that file.
async function followLinks(page, pageUrl, names, linkSelector) {
  for (let i = 0; i < names.length; i++) {
    const link = page.locator(linkSelector).nth(i);
    const [response] = await Promise.all([page.waitForNavigation(), link.click()]);
    assert.ok(response, `a click on the link to ${names[i]} navigates`);
    assert.equal(response.status(), 200, `the link to ${names[i]} reaches a file`);
    assert.equal(decodeURIComponent(response.headers()['x-served-name']), names[i], `the link reaches ${names[i]}`);
    await page.goBack();
    assert.equal(page.url(), pageUrl);
  }
}

for (const [label, names] of [
  ['plain names', plainNames],
  ['awkward names', awkwardNames],
]) {
  test(`images alone, ${label}: every image loads and the page holds nothing else`, async () => {
    await withWrittenPage(browser, { options: { selectedEntries: names }, files: names }, async ({ page, server }) => {
      await checkImages(page, names, server);
      const shape = await contentShape(page);
      // The closing paragraph tag after the last entry stands alone and makes an empty paragraph.
      assert.deepEqual(shape, [...names.flatMap(() => ['p[align]', 'img[border,src,alt]']), 'p[]']);
      assert.equal(await page.locator('script').count(), 0, 'no script element');
    });
  });

  test(`sized images, ${label}: width and height as given, each links to its file`, async () => {
    const options = { selectedEntries: names, customImageSize: true, imageWidth: '64', imageHeight: '48' };
    await withWrittenPage(browser, { options, files: names }, async ({ page, server, pageUrl }) => {
      await checkImages(page, names, server);
      const sizes = await page.evaluate(() =>
        Array.from(document.querySelectorAll('hr ~ p > a > img')).map((image) => [image.width, image.height]),
      );
      assert.deepEqual(sizes, names.map(() => [64, 48]));
      const shape = await contentShape(page);
      assert.deepEqual(shape, [...names.flatMap(() => ['p[align]', 'a[href]', 'img[border,src,width,height,alt]']), 'p[]']);
      assert.equal(await page.locator('script').count(), 0, 'no script element');
      await followLinks(page, pageUrl, names, 'hr ~ p > a:has(img)');
    });
  });

  test(`names as links, ${label}: the text is the name and the link reaches the file`, async () => {
    const options = { selectedEntries: names, namesAsLinks: true };
    await withWrittenPage(browser, { options, files: names }, async ({ page, pageUrl }) => {
      const texts = await page.locator('hr ~ p > a:not([target])').allTextContents();
      assert.deepEqual(texts, names);
      const shape = await contentShape(page);
      assert.deepEqual(shape, names.flatMap(() => ['p[align]', 'a[href]']));
      assert.equal(await page.locator('script').count(), 0, 'no script element');
      await followLinks(page, pageUrl, names, 'hr ~ p > a:not([target])');
    });
  });
}

test('a width and height with quotes and markup stay inside their attributes', async () => {
  const names = ['a.jpg'];
  const width = '7" onload="alert(1)';
  const height = '9"><script>alert(2)</script>';
  const options = { selectedEntries: names, customImageSize: true, imageWidth: width, imageHeight: height };
  await withWrittenPage(browser, { options, files: names }, async ({ page }) => {
    const image = await page.evaluate(() => {
      const found = document.querySelector('hr ~ p > a > img');
      return { width: found.getAttribute('width'), height: found.getAttribute('height'), loaded: found.naturalWidth };
    });
    assert.deepEqual(image, { width, height, loaded: 3 });
    assert.deepEqual(await contentShape(page), ['p[align]', 'a[href]', 'img[border,src,width,height,alt]', 'p[]']);
    assert.equal(await page.locator('script').count(), 0, 'no script element');
  });
});

test('opened as a file: URL, every image loads and every link names its file', async () => {
  const names = awkwardNames;
  const options = { selectedEntries: names, customImageSize: true };
  await withWrittenPage(browser, { options, files: names, via: 'file' }, async ({ page, folder }) => {
    await checkImages(page, names);
    const targets = await page.evaluate(() =>
      Array.from(document.querySelectorAll('hr ~ p > a:has(img)')).map((link) => decodeURIComponent(new URL(link.href).pathname)),
    );
    assert.deepEqual(
      targets,
      names.map((name) => `${folder}/${name}`),
    );
    // A real click on one link with "#" and "?" in its name opens that very image.
    const index = names.indexOf('what?x=1#y.png');
    await Promise.all([page.waitForNavigation(), page.locator('hr ~ p > a:has(img)').nth(index).click()]);
    assert.equal(decodeURIComponent(new URL(page.url()).pathname), `${folder}/${names[index]}`);
    assert.deepEqual(
      await page.evaluate(() => [document.images[0]?.naturalWidth, document.images[0]?.naturalHeight]),
      [2, 3],
    );
  });
});
