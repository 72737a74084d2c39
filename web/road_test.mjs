// The browser road test: the built page, served on 127.0.0.1, in headless Chromium. A new player goes
// title -> F11 (full screen and back) -> Play -> pack 1 -> level 1, solves it by dragging a stick, and goes
// on to the next level; the saved record is read back from the page's IndexedDB, a second tab must not
// save, the page is reloaded as a phone's and played by touch with progress and coins still there, with
// the network gone the page still loads, and a new version's worker replaces the kept files. Screenshots
// of the board (1280x720 and a phone held upright) go to <page folder>/road-test/. The day's puzzle of a faked
// date must be the one the level tool (STICKFIX_LEVELS, else build/stickfix-levels) makes for it.
// usage: node web/road_test.mjs PAGE_FOLDER        (CHROMIUM names the browser, else chromium on PATH)
import puppeteer from 'puppeteer-core';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { thumbRuleFaults } from './thumb_rules.mjs';

const folder = path.resolve(process.argv[2] || 'build-web');
const shots = path.join(folder, 'road-test');
fs.mkdirSync(shots, { recursive: true });
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
                '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json' };
// Set to stand in for a new build: the service worker then comes with this version instead of its own.
let newVersion = null;
function serve() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (name === '/elsewhere') {  // a page the player came from
      response.writeHead(200, { 'Content-Type': 'text/html' }).end('<!doctype html><title>elsewhere</title><link rel="icon" href="data:,">');
      return;
    }
    const file = path.join(folder, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    if (newVersion && name === '/sw.js') {
      response.end(fs.readFileSync(file, 'utf8').replace(/const VERSION = '[^']*'/, `const VERSION = '${newVersion}'`));
      return;
    }
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH (or set CHROMIUM)');
}

// Kept off the network: no background connections, no updates, no sync.
const FLAGS = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'];
if (process.getuid?.() === 0) FLAGS.push('--no-sandbox');  // Chromium will not start as root without it

const profile = fs.mkdtempSync(path.join(folder, 'road-test-profile-'));
const server = await serve();
const url = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, userDataDir: profile, args: FLAGS });
const problems = [];

async function openPage(viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.log = [];
  page.on('console', (message) => page.log.push(message.text()));
  return page;
}

// The centre of a shown object, once it has stopped moving (screens slide in).
async function find(page, name, timeout = 20000) {
  const deadline = Date.now() + timeout;
  let last = null;
  while (Date.now() < deadline) {
    const found = await page.evaluate((n) => (window.Module && Module.calledRun ? Module.stickfixFind(n) : null), name);
    if (found && last && Math.abs(found.x - last.x) < 0.5 && Math.abs(found.y - last.y) < 0.5) return found;
    last = found;
    await sleep(300);
  }
  throw new Error(`${name} did not show`);
}

// The same, once its text is `text` (texts such as coin counts run up to their value).
async function findText(page, name, text, timeout = 10000) {
  const deadline = Date.now() + timeout;
  let found;
  do {
    found = await find(page, name);
    if (found.text === text) return found;
    await sleep(150);
  } while (Date.now() < deadline);
  throw new Error(`${name} says "${found.text}", not "${text}"`);
}

// Pressed for a tenth of a second, as a hand does.
async function click(page, name) {
  const at = await find(page, name);
  await page.mouse.click(at.x, at.y, { delay: 100 });
}

async function tap(page, name) {
  const at = await find(page, name);
  await page.touchscreen.tap(at.x, at.y);
}

// Until `test`, run in the page (so it can use none of the test's own names), holds; at most three seconds.
async function until(page, test, failure) {
  for (const deadline = Date.now() + 3000; Date.now() < deadline; await sleep(50))
    if (await page.evaluate(test)) return;
  throw new Error(failure);
}

async function workPerSecond(page) {
  await sleep(1500);
  const before = await page.metrics();
  await sleep(3000);
  const after = await page.metrics();
  return Math.round((after.TaskDuration - before.TaskDuration) * 1000 / 3);
}

// The record as IndexedDB holds it, once every save so far has reached it.
async function savedRecord(page) {
  assert.equal(await page.evaluate(() => Module.stickfixSaved()), true, 'a save did not reach IndexedDB');
  const text = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/libsdl');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/libsdl/stickfix/stickfix/store.json');
      get.onsuccess = () => resolve(get.result ? new TextDecoder().decode(get.result.contents) : null);
      get.onerror = () => reject(get.error);
    };
  }));
  assert.ok(text, 'no store.json in IndexedDB');
  return JSON.parse(JSON.parse(text).Tolvermane);
}

// The thumb's rules (thumb_rules.mjs) over what shows, once the screen has settled; the controls measured.
async function checkThumbRules(page, where) {
  // A turned page settles over a few frames (the canvas, then the layout, then any slide): measure it once
  // two reports a moment apart agree.
  let shown = null;
  for (let tries = 0; tries < 20; tries++) {
    await sleep(400);
    const now = await page.evaluate(() => Module.stickfixControls());
    if (shown && now.report === shown.report) break;
    shown = now;
  }
  const faults = thumbRuleFaults(shown);
  const controls = shown.report.split('\n').filter((line) => line.startsWith('control ')).length;
  assert.ok(controls > 0, `${where}: no controls`);
  assert.deepEqual(faults, [], `${where}: ${faults.join('; ')}`);
  return controls;
}

// A phone's shape, and its insets as its browser gives them through env(safe-area-inset-*).
async function holdPhone(page, width, height, [left, top, right, bottom]) {
  await page.setViewport({ width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await page.evaluate((css) => {
    let style = document.getElementById('road-test-insets');
    if (!style) document.head.appendChild(style = Object.assign(document.createElement('style'), { id: 'road-test-insets' }));
    style.textContent = `#safe-area { padding: ${css} !important; }`;
    if (window.Module && Module.stickfixReadSafeArea) Module.stickfixReadSafeArea();
  }, `${top}px ${right}px ${bottom}px ${left}px`);
}

let failed = false;
try {
  // A new player, on a desktop-sized page.
  let page = await openPage({ width: 1280, height: 720 });
  const started = Date.now();
  // Opened as from a home screen: the only page in its tab's history.
  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.evaluate((address) => location.replace(address), url)]);
  await find(page, 'StartButton');
  const firstFrame = await page.evaluate(() => Module.stickfixFirstFrame);
  console.log(`first frame ${Math.round(firstFrame)} ms after the page was asked for (${Date.now() - started} ms to a still title)`);

  console.log(`work a second: the title ${await workPerSecond(page)} ms`);
  // The manifest offers a home screen an icon to cut to its own shape, whole to the edges.
  const maskable = await page.evaluate(async () => {
    const manifest = await (await fetch('manifest.webmanifest')).json();
    const icon = manifest.icons.find((entry) => entry.purpose === 'maskable');
    const picture = await createImageBitmap(await (await fetch(icon.src)).blob());
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    canvas.getContext('2d').drawImage(picture, 0, 0);
    return { size: `${picture.width}x${picture.height}`, corner: canvas.getContext('2d').getImageData(0, 0, 1, 1).data[3] };
  });
  assert.deepEqual(maskable, { size: '512x512', corner: 255 }, 'no whole maskable icon in the manifest');
  // In a browser the keys' ring waits for a key, which only brings it.
  assert.equal(await page.evaluate(() => Module.stickfixFind('FocusRing')), null, 'the ring shows before any key');
  await page.keyboard.press('ArrowDown');
  await find(page, 'FocusRing');
  // Back on the title quits, which in a browser leaves the page; with nowhere to go back to, the title
  // stays and plays, and the browser's next back is its own.
  await page.evaluate(() => history.back());
  await until(page, () => history.state.stickfix === 'page', 'the game kept its entry in the history');
  assert.equal(await page.evaluate(() => getComputedStyle(note).display), 'none', 'back on the title ended the game');
  // The page's own full-screen control, on the title only.
  await page.click('#fullscreen');
  await until(page, () => document.fullscreenElement?.id === 'canvas', 'the control did not fill the screen');
  await until(page, () => document.getElementById('fullscreen').hidden, 'the control stayed in full screen');
  // F11 leaves full screen and takes it again, as a page may only from the player's own key or touch.
  await page.keyboard.press('F11');
  await until(page, () => !document.fullscreenElement && !document.getElementById('fullscreen').hidden, 'F11 did not leave full screen for the title');
  await page.keyboard.press('F11');
  await until(page, () => document.fullscreenElement?.id === 'canvas', 'F11 did not fill the screen');
  await page.keyboard.press('F11');
  await until(page, () => !document.fullscreenElement, 'F11 did not leave full screen');
  await click(page, 'StartButton');
  await until(page, () => document.getElementById('fullscreen').hidden, 'the full-screen control left the title');
  await click(page, 'Pack1');
  await click(page, 'Level1');
  // Level 1 is 6-0=0: the 0's upper right stick to its middle makes 6-6=0.
  const from = await find(page, 'Cluster3/Slot3'), to = await find(page, 'Cluster3/Slot4');
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps: 12 });
  await page.mouse.up();
  await click(page, 'NextButton');
  const level = (await findText(page, 'BoardLevelText', 'Level 2')).text;
  // A still board draws nothing: the page's work over three seconds of it, against the title's, where
  // sticks keep falling (figures for the notes, not a test).
  console.log(`work a second: a still board ${await workPerSecond(page)} ms`);
  await page.screenshot({ path: path.join(shots, 'board-1280x720.png') });

  const record = await savedRecord(page);
  console.log(`saved record: ${JSON.stringify(record)}`);
  assert.equal(record.standardPackProgress['0'], 1, 'level 1 solved is not in the saved record');
  await findText(page, 'BoardCoinText', String(record.coins));

  // The page turned into a phone's, held upright: the board follows.
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2 });
  await sleep(1500);
  await find(page, 'Cluster1');
  await page.screenshot({ path: path.join(shots, 'board-phone-390x844.png') });

  // A second tab of the game, on a phone, opened from another site: it reads the progress but must not save
  // over the first, and says so for as long as the first is open.
  const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  const second = await openPage(phone);
  // As a phone's browser does, and headless Chromium does not: sound stays off until it is asked for while
  // one of the events that count as the player's own input is being handled (a touch's end, not its start).
  await second.evaluateOnNewDocument(() => {
    const Real = window.AudioContext;
    const activations = ['keydown', 'mousedown', 'pointerup', 'touchend', 'click'];
    window.AudioContext = class extends Real {
      constructor(...options) {
        super(...options);
        super.suspend();
      }
      resume() { return activations.includes(window.event?.type) ? super.resume() : new Promise(() => {}); }
    };
  });
  const before = url.replace('127.0.0.1', 'localhost').replace('index.html', 'elsewhere');  // another site
  await second.goto(before);
  await second.goto(url, { waitUntil: 'load' });
  await find(second, 'StartButton');
  assert.equal(await second.evaluate(() => Module.stickfixStore), 'shared', 'the second tab did not see the first');
  assert.ok(second.log.some((line) => line.includes('another run of the game')), 'the second tab did not say it cannot save');
  await findText(second, 'SavingNote/Text', 'Progress is not being saved: the game is open in another window.');
  // Its sound waits for the player, and starts with the first tap.
  const sound = () => second.evaluate(() => Module.SDL2?.audioContext?.state ?? 'none');
  for (let i = 0; i < 50 && (await sound()) === 'none'; i++) await sleep(100);
  await sleep(200);
  assert.equal(await sound(), 'suspended', 'sound ran before any input');
  await second.touchscreen.tap(20, 420);
  await sleep(300);
  assert.equal(await sound(), 'running', 'sound did not start with the first tap');
  // The first tab closes: the second says what to do, and does it.
  await page.close();
  await findText(second, 'SavingNote/Text', 'The other window has closed. Reload to keep playing here.');
  // On the title, back leaves the game for the page before it.
  await second.evaluate(() => history.back());
  for (let i = 0; i < 30 && second.url() !== before; i++) await sleep(100);
  assert.equal(second.url(), before, 'back on the title did not leave the game');

  // Again on the phone: the same progress and coins, played by touch.
  page = second;
  await page.goto(url, { waitUntil: 'load' });
  await find(page, 'StartButton');
  assert.equal(await page.evaluate(() => Module.stickfixStore), 'owned', 'the game was not reloaded as the only tab');
  assert.deepEqual(await savedRecord(page), record, 'the record changed over a reload');
  // Two saves in quick succession: once they are said to be kept, IndexedDB holds the second.
  const file = '/libsdl/stickfix/stickfix/store.json';
  const kept = await page.evaluate(async (file) => {
    const text = FS.readFile(file, { encoding: 'utf8' });
    for (const coins of [101, 102]) {
      FS.writeFile(file, JSON.stringify({ Tolvermane: JSON.stringify({ coins }) }));
      Module.stickfixFlush();
    }
    await Module.stickfixSaved();
    FS.writeFile(file, text);
    Module.stickfixFlush();
    return new Promise((resolve) => {
      indexedDB.open('/libsdl').onsuccess = (event) => {
        event.target.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(file).onsuccess = (got) =>
          resolve(JSON.parse(JSON.parse(new TextDecoder().decode(got.target.result.contents)).Tolvermane).coins);
      };
    });
  }, file);
  assert.equal(kept, 102, 'IndexedDB does not hold the second of two quick saves');
  assert.deepEqual(await savedRecord(page), record, 'the record was not put back');
  await tap(page, 'StartButton');
  await findText(page, 'CoinText', String(record.coins));
  await tap(page, 'Pack1');
  // The phone's back key (the page's history going back) is the game's back key: levels to packs.
  await find(page, 'Level2');
  await page.evaluate(() => history.back());
  await find(page, 'PacksList');
  await sleep(1000);
  assert.equal(await page.evaluate(() => Module.stickfixFind('LevelsPanel')), null, 'the back key did not leave the levels');
  await tap(page, 'Pack1');
  await tap(page, 'Level2');
  await findText(page, 'BoardLevelText', level);
  console.log('after the reload: progress and coins kept');

  // The board and its panels on a phone held upright and turned, at a phone's pixel density, with the insets
  // of a notch and a home bar: every control a thumb can hit, every text readable, all inside the safe area.
  const phones = [{ width: 390, height: 844, insets: [0, 47, 0, 34] }, { width: 844, height: 390, insets: [47, 0, 47, 21] },
                  { width: 360, height: 740, insets: [0, 24, 0, 16] }];
  for (const shape of phones) {
    const named = `${shape.width}x${shape.height}`;
    await holdPhone(page, shape.width, shape.height, shape.insets);
    await find(page, 'HintButton');
    await checkThumbRules(page, `${named}, the board`);
    await tap(page, 'HintButton');
    await find(page, 'ShowAnswerButton');
    await checkThumbRules(page, `${named}, the hint panel`);
    await page.screenshot({ path: path.join(shots, `hint-phone-${named}.png`) });
    await tap(page, 'HintCloseButton');
    await sleep(500);
  }
  console.log('on phones upright and turned: the board and the hint panel fit a thumb');

  // A finger holding a stick sees it in the lens above the finger; the mouse sees none.
  await holdPhone(page, 390, 844, phones[0].insets);
  await sleep(800);
  // The first slot that holds a movable stick, tried by touch: only a held stick brings the lens.
  let held = null, lens = null;
  for (let c = 1; c <= 7 && !lens; c++) {
    for (let k = 1; k <= 7 && !lens; k++) {
      held = await page.evaluate((n) => Module.stickfixFind(n), `Cluster${c}/Slot${k}`);
      if (!held) continue;
      await page.touchscreen.touchStart(held.x, held.y);
      await page.touchscreen.touchMove(held.x, held.y - 2);
      await sleep(300);
      lens = await page.evaluate(() => Module.stickfixFind('Lens'));
      if (lens) await page.screenshot({ path: path.join(shots, 'loupe-phone-390x844.png') });
      await page.touchscreen.touchEnd();
      await sleep(200);
    }
  }
  assert.ok(lens && lens.y < held.y - 30, 'no lens above a finger holding a stick');
  await sleep(400);
  await page.mouse.move(held.x, held.y);
  await page.mouse.down();
  await page.mouse.move(held.x, held.y - 2, { steps: 2 });
  await sleep(400);
  const noLens = await page.evaluate(() => Module.stickfixFind('Lens'));
  await page.mouse.up();
  assert.equal(noLens, null, 'a lens showed for the mouse');
  console.log('the lens shows for a finger and not for the mouse');

  // Level 1 again, solved by a finger on the phone turned on its side; its box fits a thumb both ways round.
  await tap(page, 'BoardBackButton');
  await tap(page, 'Level1');
  await findText(page, 'BoardLevelText', 'Level 1');
  const turned = phones[1];
  await holdPhone(page, turned.width, turned.height, turned.insets);
  await sleep(800);
  // Level 1 is 6-0=0: the 0's upper right stick to its middle makes 6-6=0.
  const start = await find(page, 'Cluster3/Slot3'), end = await find(page, 'Cluster3/Slot4');
  await page.touchscreen.touchStart(start.x, start.y);
  for (let i = 1; i <= 12; i++)
    await page.touchscreen.touchMove(start.x + (end.x - start.x) * i / 12, start.y + (end.y - start.y) * i / 12);
  await sleep(200);
  await page.touchscreen.touchEnd();
  await find(page, 'NextButton');
  await checkThumbRules(page, '844x390, the level-complete box');
  await page.screenshot({ path: path.join(shots, 'complete-phone-844x390.png') });
  await holdPhone(page, 390, 844, phones[0].insets);
  await find(page, 'NextButton');
  await checkThumbRules(page, '390x844, the level-complete box');
  await page.screenshot({ path: path.join(shots, 'complete-phone-390x844.png') });
  await tap(page, 'MenuButton');
  console.log('solved by a finger on a turned phone: the level-complete box fits a thumb both ways round');

  // Installed by the service worker on the first visit, the page plays with the network gone.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  await find(page, 'StartButton');
  assert.deepEqual(await savedRecord(page), record, 'the record changed offline');
  console.log('offline: the page loads from its cache');

  // A new version replaces the kept one: its worker installs, and only its cache is left.
  await page.setOfflineMode(false);
  newVersion = 'stickfix-road-test';
  const caches = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    await registration.update();
    for (let i = 0; i < 100 && !(await caches.keys()).every((name) => name === 'stickfix-road-test'); i++)
      await new Promise((resolve) => setTimeout(resolve, 100));
    return caches.keys();
  });
  assert.deepEqual(caches, ['stickfix-road-test'], 'the new version did not replace the old cache');
  // A new player on phones, by touch, upright and turned with a notch's insets: every menu screen keeps the
  // thumb's rules, and a screen turned while it shows is laid out for its new shape.
  const thumbContext = await browser.createBrowserContext();
  const hand = await thumbContext.newPage();
  hand.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  const UPRIGHT = [0, 47, 0, 34], TURNED = [47, 0, 47, 21];
  await holdPhone(hand, 390, 844, UPRIGHT);
  await hand.goto(url, { waitUntil: 'load' });
  await find(hand, 'StartButton');
  await holdPhone(hand, 390, 844, UPRIGHT);
  let measured = await checkThumbRules(hand, 'title 390x844');
  await tap(hand, 'StartButton');
  await find(hand, 'Pack1');
  measured += await checkThumbRules(hand, 'packs 390x844');
  await tap(hand, 'Pack2');
  await find(hand, 'PacksLockNote');
  measured += await checkThumbRules(hand, 'packs with the lock note 390x844');
  await tap(hand, 'Pack1');
  await find(hand, 'Level1');
  measured += await checkThumbRules(hand, 'levels 390x844');
  await holdPhone(hand, 844, 390, TURNED);
  measured += await checkThumbRules(hand, 'levels turned to 844x390');
  await holdPhone(hand, 360, 740, [0, 24, 0, 0]);
  measured += await checkThumbRules(hand, 'levels turned to 360x740');
  await tap(hand, 'Level5');
  await find(hand, 'LevelsLockNote');
  measured += await checkThumbRules(hand, 'levels with the lock note 360x740');
  await tap(hand, 'SettingsButton');
  await find(hand, 'SettingsBackButton');
  measured += await checkThumbRules(hand, 'settings 360x740');
  await holdPhone(hand, 844, 390, TURNED);
  measured += await checkThumbRules(hand, 'settings turned to 844x390');
  await tap(hand, 'SettingsBackButton');
  await tap(hand, 'RewardButton');
  await find(hand, 'RewardCard1');
  measured += await checkThumbRules(hand, 'daily reward 844x390');
  await holdPhone(hand, 390, 844, UPRIGHT);
  measured += await checkThumbRules(hand, 'daily reward turned to 390x844');
  await tap(hand, 'RewardCard2');
  await find(hand, 'RewardCloseButton');
  measured += await checkThumbRules(hand, 'daily reward result 390x844');
  await tap(hand, 'RewardCloseButton');
  await find(hand, 'NextRewardNote');
  measured += await checkThumbRules(hand, 'levels after the reward 390x844');
  // Turned with the grid open, level 1 is still there to tap.
  await holdPhone(hand, 844, 390, TURNED);
  await tap(hand, 'Level1');
  await findText(hand, 'BoardLevelText', 'Level 1');
  console.log(`phones: ${measured} touch areas measured over 14 screens, upright and turned`);
  await thumbContext.close();
  // The day's puzzle of a faked date is the level the level tool makes for it: its answer, bought, is the tool's.
  const dayContext = await browser.createBrowserContext();
  const day = await dayContext.newPage();
  day.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  await day.setViewport({ width: 1280, height: 720 });
  await day.evaluateOnNewDocument((noon) => {
    const Real = Date, offset = noon - Real.now();
    globalThis.Date = class extends Real {
      constructor(...args) { super(...(args.length ? args : [Real.now() + offset])); }
      static now() { return Real.now() + offset; }
    };
  }, new Date(2027, 0, 4, 12).getTime());
  await day.goto(url, { waitUntil: 'load' });
  await click(day, 'StartButton');
  await click(day, 'DailyButton');
  await findText(day, 'BoardLevelText', 'Daily puzzle');
  await click(day, 'HintButton');
  await click(day, 'ShowAnswerButton');
  const tool = execFileSync(process.env.STICKFIX_LEVELS || 'build/stickfix-levels', ['daily', '2027-01-04']).toString();
  await findText(day, 'AnswerText', tool.split(' ')[4]);
  console.log(`the day's puzzle of 2027-01-04: ${tool.trim()}, the same in the page`);
  await dayContext.close();
  // A browser that asks for Brazilian Portuguese, then German, gets the Portuguese catalogue.
  const wordsContext = await browser.createBrowserContext();
  const words = await wordsContext.newPage();
  words.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  await words.setViewport({ width: 390, height: 844 });
  await words.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'languages', { get: () => ['pt-BR', 'de-DE', 'en'] });
  });
  await words.goto(url, { waitUntil: 'load' });
  await findText(words, 'StartButton/Caption', 'Jogar');
  await click(words, 'StartButton');
  await findText(words, 'Pack1/Size', '100 níveis');
  await words.screenshot({ path: path.join(shots, 'packs-pt_BR.png') });
  console.log('a browser asking for pt-BR and then de: the page in Brazilian Portuguese');
  await wordsContext.close();
} catch (error) {
  failed = true;
  console.error(`road test: ${error.message}`);
  for (const page of await browser.pages()) await page.screenshot({ path: path.join(shots, 'failed.png') }).catch(() => {});
}
await browser.close();
server.close();
fs.rmSync(profile, { recursive: true, force: true });
for (const problem of problems) console.error(problem);
if (failed || problems.length) {
  console.error('browser road test: FAILED');
  process.exit(1);
}
console.log(`browser road test: passed; screenshots in ${shots}`);
