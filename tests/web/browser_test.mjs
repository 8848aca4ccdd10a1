// Plays the browser build in Debian's Chromium, driven by playwright-core: the loading
// bar, the title page, the candy page (a recruit spends the candy), a setting changed
// (mute), the options page, stage 1 with a summon that takes magic, then a reload that
// finds the candy and the setting kept in the browser's storage. A screenshot of each
// step goes to --shots; the sizes and the time to the first frame go to figures.json.
// Clicks land on the places layout.json gives (the native build writes it).
// Usage: node browser_test.mjs --url URL --layout layout.json --replay FILE --shots DIR
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) =>
  (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const layout = JSON.parse(fs.readFileSync(args.layout, 'utf8'));
fs.mkdirSync(args.shots, { recursive: true });

const SCENE = { Menu: 0, Battle: 1, Playback: 5, Options: 6 };
const GAME_W = 1024, GAME_H = 768;

function fail(why) {
  console.error('browser test: ' + why);
  process.exit(1);
}

// Debian's chromium on the PATH: never a browser a tool downloads.
function chromiumOnPath() {
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  fail('no chromium on the PATH (apt-get install chromium)');
}

let watched = null;  // the page a failed wait shows in failed.png
async function until(what, test, ms = 15000) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    const value = await test();
    if (value) return value;
    await new Promise((r) => setTimeout(r, 50));
  }
  if (watched) await watched.screenshot({ path: path.join(args.shots, 'failed.png') }).catch(() => {});
  fail('waited ' + ms + ' ms for ' + what + (watched ? ' (the page as it was: failed.png)' : ''));
}

const probe = (page) => page.evaluate(() => window.quenmirePage && window.quenmirePage.probe());
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

async function shot(page, name) {
  const file = path.join(args.shots, name + '.png');
  await page.screenshot({ path: file });
  console.log('browser test: ' + name + ' -> ' + file);
}

// A click at a place of the 1024 x 768 picture, wherever the page has scaled it.
async function click(page, place) {
  const [gx, gy] = layout[place] || fail('layout.json has no ' + place);
  const box = await page.locator('#canvas').boundingBox();
  const x = box.x + (gx * box.width) / GAME_W, y = box.y + (gy * box.height) / GAME_H;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await pause(60);
  await page.mouse.up();
  await pause(250);
}

async function titleShown(page) {
  await until('the first frame', () => page.evaluate(() => window.quenmirePage && window.quenmirePage.firstFrame));
  await until('the title page', async () => ((await probe(page)) || {}).scene === SCENE.Menu);
}

// Bytes the page took until its first frame, and in all once the sounds are in.
function measure(page) {
  return page.evaluate(() => {
    const p = window.quenmirePage;
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    const bytes = (upTo) => entries.filter((e) => e.responseEnd <= upTo)
      .reduce((sum, e) => sum + (e.transferSize || e.encodedBodySize || 0), 0);
    return { msToFirstFrame: Math.round(p.firstFrame), bytesBeforeTitle: bytes(p.firstFrame),
             bytesInAll: bytes(Infinity), msToSoundIn: Math.round(p.soundIn), storage: p.storage,
             notices: p.notices };
  });
}

const browser = await chromium.launch({
  executablePath: chromiumOnPath(),
  headless: true,
  // No calls home, which this machine's network refuses; WebGL through SwiftShader.
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--no-first-run', '--disable-quic', '--enable-unsafe-swiftshader',
         // As a player's browser: sound only after a click or a key.
         '--autoplay-policy=user-gesture-required'],
});
const errors = [];
try {
  // The loading bar, on a connection slowed to 4 MB/s so that it can be seen.
  {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 20, downloadThroughput: 4e6, uploadThroughput: 1e6 });
    await page.goto(args.url);
    await until('the bar to move', () => page.evaluate(() => parseFloat(document.getElementById('fill').style.width) > 15));
    await shot(page, '1-loading');
    await context.close();
  }

  const context = await browser.newContext({ viewport: { width: 1280, height: 960 } });
  const page = await context.newPage();
  watched = page;
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(args.url);
  await titleShown(page);
  await until('the sounds', () => page.evaluate(() => window.quenmirePage.soundIn));
  const figures = await measure(page);
  if (figures.storage !== 'kept') fail('the storage is ' + figures.storage + ': ' + figures.notices.join(' / '));
  await pause(800);
  await shot(page, '2-title');
  const fresh = await probe(page);

  await page.keyboard.press('m');  // a setting: the sound muted
  await until('the mute', async () => (await probe(page)).muted);
  await page.keyboard.press('o');
  await until('the options page', async () => (await probe(page)).scene === SCENE.Options);
  await pause(400);
  await shot(page, '3-options');
  await page.keyboard.press('Escape');
  await until('the way back from the options', async () => (await probe(page)).scene === SCENE.Menu);
  await pause(300);

  const soundBefore = await page.evaluate(() => window.Module.SDL2 && window.Module.SDL2.audioContext.state);
  await click(page, 'ANYWHERE');
  const soundAfter = await until('the sound to start with the click', () => page.evaluate(
    () => window.Module.SDL2.audioContext.state === 'running' && 'running'), 3000);
  await pause(400);
  await shot(page, '4-stage-select');
  await click(page, 'CANDY_PAGE');
  await click(page, 'ORIEL_PORTRAIT');  // recruits oriel with the new game's ten candy
  const spent = await until('the candy to be spent', async () => {
    const now = await probe(page);
    return now.candy < fresh.candy && now;
  });
  await shot(page, '5-candy-spent');
  await click(page, 'BACK');

  await click(page, 'STAGE_1');
  await until('the battle', async () => (await probe(page)).magic !== null);
  await pause(1500);  // the fade, and magic enough for a card
  // A click may first close a hint of the first battle, as a player's would: the card
  // is clicked until it summons.
  const summon = async (onPage, press) => {
    for (let tries = 0; tries < 6; ++tries) {
      const was = (await probe(onPage)).magic;
      await press();
      const end = Date.now() + 600;
      while (Date.now() < end) {
        const m = (await probe(onPage)).magic;
        if (m !== null && m < was) return [was, m];
        await pause(50);
      }
    }
    return until('the magic to go down after a summon', async () => false, 0);
  };
  const [before, after] = await summon(page, () => click(page, 'FIRST_CARD'));
  await pause(700);
  await shot(page, '6-battle');
  console.log('browser test: magic ' + before + ' -> ' + after + ' after the summon');

  // Kept: the page comes back with the candy spent and the sound still muted.
  await page.reload();
  await titleShown(page);
  const back = await probe(page);
  if (back.candy !== spent.candy) fail('after the reload the candy is ' + back.candy + ', not ' + spent.candy);
  if (!back.muted) fail('after the reload the sound is not muted');
  await click(page, 'ANYWHERE');
  await click(page, 'CANDY_PAGE');
  await pause(400);
  await shot(page, '7-reloaded-candy-kept');

  // Replays as files: one of the stored replays opened with the page's file picker plays
  // back; the replays folder comes down as files.
  await page.locator('#replays-open').setInputFiles(args.replay);
  await until('the replay to play back', async () => (await probe(page)).scene === SCENE.Playback, 5000);
  await pause(1500);
  await shot(page, '8-replay-opened');
  const folder = (await probe(page)).replays;
  await page.evaluate((f) => {
    window.Module.FS.mkdirTree(f);
    window.Module.FS.writeFile(f + '/1700000000-0.qmrp', new Uint8Array([1, 2, 3]));
  }, folder);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#replays-save')]);
  if (download.suggestedFilename() !== '1700000000-0.qmrp') fail('the download is ' + download.suggestedFilename());

  // The daily battle's best replay comes down as a file from the Daily page's EXPORT:
  // today's best put where the game keeps it (daily.txt and daily/, the stored replay
  // standing in for the battle), kept in the browser's storage, the page loaded again.
  const today = new Date().toISOString().slice(0, 10);
  const saveFolder = folder.replace(/\/replays$/, '');
  await page.evaluate(([f, day, bytes]) => new Promise((done) => {
    window.Module.FS.writeFile(f + '/daily.txt', day + ' lost 600 0 0\n');
    window.Module.FS.mkdirTree(f + '/daily');
    window.Module.FS.writeFile(f + '/daily/' + day + '.qmrp', new Uint8Array(bytes));
    window.Module.FS.syncfs(false, done);
  }), [saveFolder, today, [...fs.readFileSync(args.replay)]]);
  await page.reload();
  await titleShown(page);
  await click(page, 'ANYWHERE');
  for (let turns = 0; turns < 12 && !(await probe(page)).dailyPageShown; ++turns) await click(page, 'STAGES_NEXT');
  if (!(await probe(page)).dailyPageShown) fail('the stage select has no Daily page');
  const [daily] = await Promise.all([page.waitForEvent('download'), click(page, 'DAILY_EXPORT')]);
  if (daily.suggestedFilename() !== 'quenmire-daily-' + today + '.qmrp') fail('the daily download is ' + daily.suggestedFilename());
  await pause(300);
  await shot(page, '8b-daily-exported');

  // A gamepad through the browser's Gamepad API (a stand-in for navigator.getGamepads, in
  // the standard layout): A on the title page, A on the stage select's first button, then
  // A in battle summons the card the ring is on.
  const padContext = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  await padContext.addInitScript(() => {
    const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
    const pad = { id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard',
                  timestamp: 1, axes: [0, 0, 0, 0], buttons };
    navigator.getGamepads = () => [pad, null, null, null];
    window.testPad = (button, down) => {
      buttons[button] = { pressed: down, touched: down, value: down ? 1 : 0 };
      pad.timestamp += 1;
    };
  });
  const padPage = await padContext.newPage();
  watched = padPage;
  await padPage.goto(args.url);
  await titleShown(padPage);
  await pause(500);
  const press = async (button) => {
    await padPage.evaluate((b) => window.testPad(b, true), button);
    await pause(120);
    await padPage.evaluate((b) => window.testPad(b, false), button);
    await pause(300);
  };
  const PAD_A = 0;
  await press(PAD_A);
  await until('the pad to open the stage select', async () => (await probe(padPage)).menuPage !== fresh.menuPage, 5000);
  await press(PAD_A);
  await until('the pad to start a battle', async () => (await probe(padPage)).magic !== null, 8000);
  await pause(1500);
  const [padBefore, padAfter] = await summon(padPage, () => press(PAD_A));
  await shot(padPage, '9-pad-battle');
  console.log('browser test: with the pad, magic ' + padBefore + ' -> ' + padAfter);
  await padContext.close();

  // What the browser lacks, the page says in one line; without storage or WebGL the
  // game plays on (its title page shows), without WebAssembly it cannot start.
  const lacks = [
    { name: 'no-storage', hide: () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); },
      says: /does not let the game keep your progress/, plays: true },
    { name: 'no-webgl', hide: () => {
        const real = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return /webgl/.test(kind) ? null : real.call(this, kind, ...rest);
        };
      }, says: /offers no WebGL/, plays: true },
    { name: 'no-wasm', hide: () => { delete window.WebAssembly; }, says: /needs WebAssembly/, plays: false },
  ];
  for (const lack of lacks) {
    const lackContext = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    await lackContext.addInitScript(lack.hide);
    const lackPage = await lackContext.newPage();
    watched = lackPage;
    await lackPage.goto(args.url);
    const line = await until(lack.name + ': its line', () => lackPage.evaluate(
      () => document.getElementById('notice').textContent), 8000);
    if (!lack.says.test(line)) fail(lack.name + ': the page says "' + line + '"');
    if (lack.plays) await titleShown(lackPage);
    await pause(500);
    await shot(lackPage, '10-' + lack.name);
    await lackContext.close();
  }

  if (errors.length) fail('the page reported: ' + errors.join(' / '));
  figures.candy = { fresh: fresh.candy, spent: spent.candy, afterReload: back.candy };
  figures.sound = { beforeFirstClick: soundBefore, after: soundAfter };
  figures.magic = { beforeSummon: before, after, padBefore, padAfter };
  fs.writeFileSync(path.join(args.shots, 'figures.json'), JSON.stringify(figures, null, 1) + '\n');
  console.log('browser test: ' + JSON.stringify(figures));
  // The goals, said beside the figures (a measurement, not a pass or fail: the machine's
  // load changes the times).
  const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
  console.log('browser test: ' + mb(figures.bytesBeforeTitle) + ' before the title page, ' + mb(figures.bytesInAll) +
              ' in all (goal: under 25 MB); first frame after ' + figures.msToFirstFrame + ' ms (goal: within 3000)');
} finally {
  await browser.close();
}
