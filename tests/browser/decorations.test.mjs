// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The page's code page, titles, date line, colours, background picture, colour chooser and link
// target, as the browser shows them.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchBrowser, until, withWrittenPage } from './harness.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

const cyrillicTitle = 'Летние фотографии — «Крым» №3';
const foreignTitle = 'Ωmega 中文 ä 😀';
const longDate = '20 декабря 2026 г.';

const chooserOptions = [
  ['408080', 'Cool Green'],
  ['C0C0C0', 'Cool Grey'],
  ['730200', 'DarkRed'],
  ['231800', 'Brown'],
  ['044302', 'DarkGreen'],
  ['0D09A3', 'Dark Blue'],
  ['808040', 'Avocado'],
  ['800080', 'Purple'],
  ['444444', 'Gray'],
  ['FF0400', 'Red'],
  ['EFE800', 'Yellow'],
  ['05EF00', 'Green'],
  ['0206FF', 'Blue'],
  ['AE08EF', 'Violet'],
  ['FF80FF', 'Pink'],
  ['FFCCCC', 'Peach'],
  ['FFCC99', 'Orange'],
  ['000080', 'Darker Blue'],
  ['A6BEFF', 'Light Blue'],
  ['808080', 'Dark Grey'],
  ['D5CCBB', 'Tan'],
  ['FBFF73', 'Light Yellow'],
  ['7CFF7D', 'LightGreen'],
  ['DDDDDD', 'LightGray'],
];

function rgb(hex) {
  const [r, g, b] = [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16));
  return `rgb(${r}, ${g}, ${b})`;
}

const computed = (page, selector, property) =>
  page.evaluate(([s, p]) => getComputedStyle(document.querySelector(s))[p], [selector, property]);

for (const [label, title] of [
  ['Cyrillic', cyrillicTitle],
  ['characters windows-1251 lacks', foreignTitle],
]) {
  test(`the page reads as windows-1251: title, entries, date and footer with ${label}`, async () => {
    const names = [`${title}.jpg`, 'второй снимок.png'];
    const options = { pageTitle: title, selectedEntries: names, insertDate: true, longDate: `${longDate} ${title}` };
    await withWrittenPage(browser, { options, files: names }, async ({ page }) => {
      const seen = await page.evaluate(() => ({
        charset: document.characterSet,
        title: document.title,
        shownTitle: document.querySelector('p > b > font[size="5"]').textContent,
        date: document.querySelector('p > b > font[size="3"]').textContent,
        alts: Array.from(document.querySelectorAll('hr ~ p img')).map((image) => image.alt),
        loaded: Array.from(document.querySelectorAll('hr ~ p img')).map((image) => image.naturalWidth > 0),
        footer: document.querySelector('font[size="1"]').parentElement.textContent,
        generator: document.querySelector('meta[name="GENERATOR"]').content,
      }));
      assert.equal(seen.charset, 'windows-1251');
      assert.equal(seen.title, title);
      assert.equal(seen.shownTitle, title);
      assert.equal(seen.date, `${longDate} ${title}`);
      assert.deepEqual(seen.alts, names);
      assert.deepEqual(seen.loaded, [true, true]);
      assert.equal(seen.footer, 'Создано с помощью программы"Orvanta"');
      assert.match(seen.generator, /^Kelvane® Orvanta v\d+\.\d+\.\d+$/);
    });
  });
}

test('the wavy title writes one element per letter, sizes rising to 7 and falling to 1 in turn', async () => {
  const title = 'Волна над морем и ветер';
  const options = { wavyTitle: true, pageTitle: title, insertDate: true, longDate };
  await withWrittenPage(browser, { options }, async ({ page }) => {
    const letters = await page.evaluate(() =>
      Array.from(document.querySelectorAll('table td > font')).map((font) => [font.textContent, font.size]),
    );
    const expected = Array.from(title).map((letter, i) => {
      const step = i % 12;
      return [letter, String(step <= 6 ? step + 1 : 13 - step)];
    });
    assert.deepEqual(letters, expected);
    assert.equal(await page.evaluate(() => document.querySelector('table + p font[size="3"]').textContent), longDate);
    assert.equal(await page.locator('p > b > font[size="5"]').count(), 0, 'no plain title');
  });
});

test('the shadowed title shows the title, then the date line', async () => {
  const options = { shadowTitle: true, pageTitle: cyrillicTitle, insertDate: true, longDate };
  await withWrittenPage(browser, { options }, async ({ page }) => {
    const seen = await page.evaluate(() => {
      const block = document.querySelector('div[align="center"]');
      return {
        title: block.textContent.trim(),
        date: block.nextElementSibling.textContent,
        plain: document.querySelectorAll('p > b > font[size="5"]').length,
      };
    });
    assert.deepEqual(seen, { title: cyrillicTitle, date: longDate, plain: 0 });
  });
});

test('background colour, text colour and link colour apply', async () => {
  const options = {
    backColorHex: '1A2B3C',
    textColorHex: 'F0E0D0',
    namesAsLinks: true,
    selectedEntries: ['a.jpg'],
  };
  await withWrittenPage(browser, { options, files: ['a.jpg'] }, async ({ page }) => {
    assert.equal(await computed(page, 'body', 'backgroundColor'), rgb('1A2B3C'));
    assert.equal(await computed(page, 'body', 'color'), rgb('F0E0D0'));
    assert.equal(await computed(page, 'hr ~ p > a', 'color'), rgb('F0E0D0'));
  });
});

test('the background picture applies and is fetched, also with an awkward name', async () => {
  const picture = 'фон #1 & 100%.gif';
  const options = {
    useBackgroundImage: true,
    backgroundImagePath: `/somewhere/${picture}`,
    backgroundImageName: picture,
    textColorHex: '0000FF',
    useBackgroundSound: true,
    backgroundSoundName: 'мелодия #2.mid',
  };
  await withWrittenPage(browser, { options, files: [picture, 'мелодия #2.mid'] }, async ({ page, server }) => {
    const image = await computed(page, 'body', 'backgroundImage');
    const url = image.match(/^url\("(.*)"\)$/)?.[1];
    assert.ok(url, `a background image: ${image}`);
    assert.equal(decodeURIComponent(new URL(url).pathname), `/${picture}`);
    await page.waitForFunction(() => performance.getEntriesByType('resource').length > 0);
    await until(() => server.served.includes(picture), 'the picture was fetched');
    assert.equal(await computed(page, 'body', 'backgroundColor'), 'rgba(0, 0, 0, 0)', 'no background colour');
    // Chromium plays no background sound; the element still names the sound file.
    const sound = await page.evaluate(() => new URL(document.querySelector('bgsound').getAttribute('src'), document.baseURI).pathname);
    assert.equal(decodeURIComponent(sound), '/мелодия #2.mid');
  });
});

test('the colour chooser lists its 24 colours with Cool Green chosen, and each choice colours the page', async () => {
  await withWrittenPage(browser, { options: { colorChooser: true } }, async ({ page }) => {
    const listed = await page.evaluate(() =>
      Array.from(document.querySelector('form[name="BGColorForm"] select[name="schemesel"]').options).map(
        (option) => [option.value, option.text.trim(), option.selected],
      ),
    );
    assert.deepEqual(
      listed,
      chooserOptions.map(([value, label], i) => [value, label, i === 0]),
    );
    assert.equal(await computed(page, 'body', 'backgroundColor'), rgb('FFFFFF'), 'white until a choice');
    for (const [value] of [...chooserOptions.slice(1), chooserOptions[0]]) {
      await page.selectOption('select[name="schemesel"]', value);
      assert.equal(await computed(page, 'body', 'backgroundColor'), rgb(value), `choosing ${value}`);
      assert.equal(await page.evaluate(() => document.bgColor.toUpperCase()), value);
    }
  });
});

for (const inNewWindow of [true, false]) {
  test(`with linksInNewWindow ${inNewWindow ? 'on a link opens a new window' : 'off a link opens in the page'}`, async () => {
    const names = ['снимок #1.jpg'];
    const options = { namesAsLinks: true, selectedEntries: names, linksInNewWindow: inNewWindow };
    await withWrittenPage(browser, { options, files: names }, async ({ page, context, pageUrl }) => {
      const link = page.locator('hr ~ p > a').first();
      if (inNewWindow) {
        const [popup] = await Promise.all([context.waitForEvent('page'), link.click()]);
        await popup.waitForLoadState();
        assert.equal(decodeURIComponent(new URL(popup.url()).pathname), `/${names[0]}`);
        assert.deepEqual(await popup.evaluate(() => document.images[0]?.naturalWidth), 3);
        assert.equal(page.url(), pageUrl, 'the page itself stays');
        await popup.close();
      } else {
        const popups = [];
        context.on('page', (opened) => popups.push(opened));
        await Promise.all([page.waitForNavigation(), link.click()]);
        assert.equal(decodeURIComponent(new URL(page.url()).pathname), `/${names[0]}`);
        assert.equal(popups.length, 0, 'no new window');
      }
    });
  });
}

test('the scrolling status alone moves, the fixed status alone sets the default status', async () => {
  const text = 'Добро пожаловать!';
  await withWrittenPage(browser, { options: { scrollingStatus: true, statusText: text } }, async ({ page }) => {
    await page.waitForFunction(() => typeof window.status === 'string' && window.status.length > 0);
    const first = await page.evaluate(() => window.status);
    await page.waitForFunction((before) => window.status !== before, first);
    assert.equal(first.trim(), `*${text}*`);
    assert.equal(await page.evaluate(() => window.defaultStatus), undefined, 'no default status');
  });
  await withWrittenPage(browser, { options: { fixedStatus: true, statusText: text } }, async ({ page }) => {
    assert.equal(await page.evaluate(() => window.defaultStatus), text);
    await page.waitForTimeout(200);
    assert.equal(await page.evaluate(() => window.status), '', 'the status line itself stays empty');
  });
});
