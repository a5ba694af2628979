// The browser build in a real headless Chromium, driven by real touch events through the DevTools
// protocol, and a player for the headless host's script format (tests/e2e/*.script) on top of it.
import { createRequire } from 'node:module';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, dirname, join, resolve } from 'node:path';
import { serve } from './serve.mjs';

// playwright-core is installed by scripts/web.sh outside the source tree (WEDDING_NODE_MODULES).
const require = createRequire(resolve(process.env.WEDDING_NODE_MODULES || '.', 'package.json'));
const { chromium } = require('playwright-core');

export const SITE = process.env.WEDDING_WEB_SITE;

// A phone of 360 x 640 CSS pixels at 3 device pixels each: the 1080 x 1920 screen of the headless host.
export const PHONE = { width: 360, height: 640, scale: 3 };
// A tall phone of today (1170 x 2532 device pixels).
export const TALL_PHONE = { width: 390, height: 844, scale: 3 };
// A desktop browser's window: no touch screen, the mouse is the finger.
export const DESKTOP = { width: 1280, height: 800, scale: 1, mouse: true };

// Opens the page; `audio` records every sound that reaches the speakers (the peak of an analyser
// on each audio destination). Resolves once the first frame is drawn. `site`: another folder to
// serve (a copy the test changes); `query` adds page options ("&interstitial=2").
export async function openGame({ autoplay = false, phone = PHONE, site = SITE, query = '' } = {}) {
  if (!site) throw new Error('WEDDING_WEB_SITE is not set (scripts/web.sh test sets it)');
  const { server, url } = await serve(site);
  const args = ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--disable-background-timer-throttling', '--disable-renderer-backgrounding'];
  // As a phone's browser does: no sound until the player touches the page (unless asked).
  args.push(autoplay ? '--autoplay-policy=no-user-gesture-required' : '--autoplay-policy=user-gesture-required');
  const browser = await chromium.launch({ executablePath: process.env.WEDDING_CHROMIUM || "/usr/bin/chromium", args });
  const context = await browser.newContext({
    viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: phone.scale,
    hasTouch: !phone.mouse, isMobile: !phone.mouse, acceptDownloads: true,
  });
  await context.addInitScript(() => {
    // Every destination's input also feeds an analyser; the loudest sample so far is kept.
    window.weddingSound = { peak: 0 };
    const connect = AudioNode.prototype.connect;
    const analysers = new Map();
    AudioNode.prototype.connect = function (target, ...rest) {
      const result = connect.call(this, target, ...rest);
      if (target instanceof AudioDestinationNode) {
        let analyser = analysers.get(target.context);
        if (!analyser) {
          analyser = target.context.createAnalyser();
          analyser.fftSize = 2048;
          analysers.set(target.context, analyser);
          const samples = new Float32Array(analyser.fftSize);
          setInterval(() => {
            if (analyser.context.state !== 'running') return;  // a suspended analyser repeats its last samples
            analyser.getFloatTimeDomainData(samples);
            for (const s of samples) weddingSound.peak = Math.max(weddingSound.peak, Math.abs(s));
          }, 20);
        }
        connect.call(this, analyser);
      }
      return result;
    };
  });
  // Nothing leaves the machine: a request for any other host (a link the game opens) is refused.
  const refused = [];
  // (The matcher is given a URL object.)
  await context.route((u) => new URL(u).hostname !== '127.0.0.1' && !['data:', 'blob:'].includes(new URL(u).protocol),
                      (route) => { refused.push(route.request().url()); return route.abort(); });
  const page = await context.newPage();
  const downloads = [];
  page.on('download', (download) => downloads.push(download.suggestedFilename()));
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push('page error: ' + error.message));
  const started = Date.now();
  // The headless host's default seed, so that both hosts draw the same moment alike.
  await page.goto(url + '?seed=20180101' + query);
  await waitFirstFrame(page);
  const firstFrameMs = await page.evaluate(() => weddingPage.firstFrameAt);
  const cdp = await context.newCDPSession(page);
  const game = new Game(page, cdp, phone, log);
  game.url = url;
  game.context = context;
  game.server = server;
  await game.findCanvas();
  game.firstFrameMs = firstFrameMs;
  game.downloads = downloads;
  game.refused = refused;
  game.loadWallMs = Date.now() - started;
  game.close = async () => {
    await browser.close();
    server.close();
  };
  return game;
}

// Runs `body` with a fresh page (openGame's options) and closes it after; when `body` fails, the
// error carries the page's last 40 log lines.
export async function withGame(options, body) {
  const game = await openGame(options);
  try {
    return await body(game);
  } catch (error) {
    error.message += '\n--- the page said:\n' + game.log.slice(-40).join('\n');
    throw error;
  } finally {
    await game.close();
  }
}

// Home, Play, two pages on, the invitation's picture: the details popup.
export async function toTheInvitation(game) {
  await game.waitScene('MainScreen', 5);
  await game.waitFrames(90);
  await game.tapNode('image=HomePlay.png');
  await game.waitScene('LevelScreen', 8);
  await game.waitFrames(90);
  for (let page = 1; page <= 2; ++page) {
    await game.drag(await game.designToCanvas(650, 460), await game.designToCanvas(150, 460), 18);
    await game.waitFrames(72);
  }
  const turned = await game.expectNode('type=PageView page 2');
  if (turned) throw new Error(`the drags did not turn two pages: ${turned}`);
  await game.tapNode('image=Level3.jpg');
  await game.waitScene('NamePopup', 8);
}

export function waitFirstFrame(page) {
  return page.waitForFunction(() => window.weddingPage && weddingPage.firstFrameAt > 0, null, { timeout: 60000 });
}

export class Game {
  constructor(page, cdp, phone, log) {
    this.page = page;
    this.cdp = cdp;
    this.phone = phone;
    this.log = log;
    this.canvasAt = { x: 0, y: 0 };
  }

  // Where the canvas is on the page (a desktop-shaped window centres it).
  async findCanvas() {
    this.canvasAt = await this.page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    });
    return this.canvasAt;
  }
  focusedBox() { return this.call('wedding_focused_box', 'number'); }

  call(name, returns, types = [], args = []) {
    return this.page.evaluate(([n, r, t, a]) => Module.ccall(n, r, t, a), [name, returns, types, args]);
  }
  scene() { return this.call('wedding_scene', 'string'); }
  frames() { return this.call('wedding_frames', 'number'); }
  async find(selector) { return JSON.parse(await this.call('wedding_find', 'string', ['string'], [selector])); }
  expectNode(text) { return this.call('wedding_expect_node', 'string', ['string'], [text]); }

  // Waits until the game has stepped `count` more frames (1/60 s of game time each).
  async waitFrames(count) {
    const target = (await this.frames()) + count;
    await this.page.waitForFunction((t) => Module.ccall('wedding_frames', 'number', [], []) >= t, target,
                                    { polling: 'raf', timeout: 30000 + count * 100 });
  }

  // Canvas pixels -> CSS pixels of the page, where the touch lands.
  toCss([x, y]) { return { x: this.canvasAt.x + x / this.phone.scale, y: this.canvasAt.y + y / this.phone.scale }; }
  // A script's design point, moved by the `anchor` in force, in canvas pixels.
  async designToCanvas(x, y) {
    const [dx, dy] = this.anchorShift ?? [0, 0];
    const text = await this.call('wedding_design_to_window', 'string', ['number', 'number'], [x + dx, y + dy]);
    return text.split(' ').map(Number);
  }
  async nodeCentre(selector) { return JSON.parse(await this.call('wedding_node_centre', 'string', ['string'], [selector])); }
  dump(sinceLast) { return this.call('wedding_dump', 'string', ['number'], [sinceLast ? 1 : 0]); }

  // A page dialog (the game's message box) holds the page as a phone's alert does: a player taps
  // its OK before anything else.
  async closeDialog() {
    const ok = await this.page.evaluate(() => {
      const dialog = document.getElementById('message');
      if (!dialog.open) return null;
      const r = dialog.querySelector('button').getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
    });
    if (!ok) return;
    if (this.phone.mouse) {
      await this.page.mouse.click(ok.x, ok.y);
      await this.page.waitForFunction(() => !document.getElementById('message').open, null, { timeout: 5000 });
      return;
    }
    const points = [{ ...ok, id: 2, radiusX: 1, radiusY: 1, force: 1 }];
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points });
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await this.page.waitForFunction(() => !document.getElementById('message').open, null, { timeout: 5000 });
  }
  async touch(type, canvasPoint) {
    if (type === 'touchStart') await this.closeDialog();
    if (this.phone.mouse) {
      // The mouse as the finger: pressed, moved and released where the touch would be.
      const at = this.toCss(canvasPoint);
      await this.page.mouse.move(at.x, at.y);
      if (type === 'touchStart') await this.page.mouse.down();
      else if (type === 'touchEnd') await this.page.mouse.up();
      return;
    }
    const points = type === 'touchEnd' ? [] : [{ ...this.toCss(canvasPoint), id: 1, radiusX: 1, radiusY: 1, force: 1 }];
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }
  async tap(canvasPoint) {
    await this.touch('touchStart', canvasPoint);
    await this.waitFrames(1);
    await this.touch('touchEnd', canvasPoint);
    await this.waitFrames(1);
  }
  async drag(from, to, frames) {
    await this.touch('touchStart', from);
    await this.waitFrames(1);
    for (let i = 1; i <= frames; ++i) {
      const f = i / frames;
      await this.touch('touchMove', [from[0] + (to[0] - from[0]) * f, from[1] + (to[1] - from[1]) * f]);
      await this.waitFrames(1);
    }
    await this.touch('touchEnd', to);
    await this.waitFrames(1);
  }
  async path(points, moves) {
    await this.touch('touchStart', points[0]);
    await this.waitFrames(1);
    for (let k = 1; k < points.length; ++k) {
      const [from, to] = [points[k - 1], points[k]];
      for (let i = 1; i <= moves; ++i) {
        const f = i / moves;
        await this.touch('touchMove', [from[0] + (to[0] - from[0]) * f, from[1] + (to[1] - from[1]) * f]);
        await this.waitFrames(1);
      }
    }
    await this.touch('touchEnd', points[points.length - 1]);
    await this.waitFrames(1);
  }
  async tapNode(selector) {
    const found = await this.find(selector);
    if (found.error) throw new Error(`${selector}: ${found.error}`);
    if (!found.shown) throw new Error(found.covered ? 'a full-screen ad covers the game' : `no shown node matches ${selector} (${found.matches} match)`);
    await this.tap([found.x, found.y]);
    return found;
  }
  // Until `tapNode(selector)` could tap: the first shown match has its centre on the canvas.
  async waitNode(selector, seconds = 10) {
    const limit = (await this.frames()) + seconds * 60;
    const size = await this.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    for (;;) {
      const found = await this.find(selector);
      if (found.error) throw new Error(`${selector}: ${found.error}`);
      if (found.shown && found.x >= 0 && found.y >= 0 && found.x < size[0] && found.y < size[1]) return found;
      if ((await this.frames()) > limit) {
        throw new Error(found.covered ? `after ${seconds} s a full-screen ad still covers the game`
          : found.matches ? `after ${seconds} s no match of ${selector} can be tapped (${found.matches} match, none shown on the screen)`
            : `after ${seconds} s no node matches ${selector}`);
      }
      await this.waitFrames(1);
    }
  }
  async waitScene(name, seconds = 10) {
    const limit = (await this.frames()) + seconds * 60;
    while ((await this.scene()) !== name) {
      if ((await this.frames()) > limit) throw new Error(`scene ${name} not reached in ${seconds} s (at ${await this.scene()})`);
      await this.waitFrames(1);
    }
  }
  // Typing through the page's hidden input, with the real keyboard.
  async type(text) {
    await this.page.keyboard.type(text);
    await this.waitFrames(1);
  }
  async backspace(times) {
    for (let i = 0; i < times; ++i) await this.page.keyboard.press('Backspace');
    await this.waitFrames(1);
  }
  shot(path) { return this.page.locator('#canvas').screenshot({ path }); }

  // The contact sheet of the headless host's `sheet`: every shot so far as a 270-pixel-wide tile
  // with its caption below, in rows on a dark ground, about as wide as tall; drawn in the page.
  async sheet(path, shots) {
    const tiles = shots.map(({ file, caption }) => ({ src: 'data:image/png;base64,' + readFileSync(file).toString('base64'), caption }));
    const png = await this.page.evaluate(async (list) => {
      const images = [];
      for (const { src, caption } of list) {
        const image = new Image();
        image.src = src;
        await image.decode();
        images.push({ image, caption });
      }
      const width = 270, gap = 12, captionHeight = 28;
      const height = Math.round(width * images[0].image.height / images[0].image.width);
      const columns = Math.max(1, Math.round(Math.sqrt(images.length * (height + captionHeight) / width)));
      const rows = Math.ceil(images.length / columns);
      const canvas = new OffscreenCanvas(gap + columns * (width + gap), gap + rows * (height + captionHeight + gap));
      const context = canvas.getContext('2d');
      context.fillStyle = '#202024';
      context.fillRect(0, 0, canvas.width, canvas.height);
      context.font = '16px sans-serif';
      context.textAlign = 'center';
      images.forEach(({ image, caption }, i) => {
        const x = gap + (i % columns) * (width + gap), y = gap + Math.floor(i / columns) * (height + captionHeight + gap);
        context.drawImage(image, x, y, width, height);
        context.fillStyle = '#e8e8ec';
        context.fillText(caption, x + width / 2, y + height + 20, width);
      });
      const blob = await canvas.convertToBlob({ type: 'image/png' });
      const bytes = new Uint8Array(await blob.arrayBuffer());
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      return btoa(text);
    }, tiles);
    writeFileSync(path, Buffer.from(png, 'base64'));
  }
}

// "1.5" seconds -> frames, as the headless scripts count them.
const secondsToFrames = (text) => Math.round(Number(text) * 60);

// Plays a tests/e2e script (or the demo) in the browser. Shots, dumps and the contact sheet go to
// `outDir`, as the headless host writes them; the verbs that reach past the player (native, sdk,
// route, background, pixel taps) are not in the browser and fail the script by name.
// `onStep(text)` hears each `step` line.
export async function playScript(game, scriptPath, outDir, { onStep } = {}) {
  mkdirSync(outDir, { recursive: true });
  const lines = readFileSync(scriptPath, 'utf8').split('\n');
  const shots = [];
  game.anchorShift = null;
  const output = (file) => {
    const path = join(outDir, file);
    mkdirSync(dirname(path), { recursive: true });
    return path;
  };
  for (let n = 0; n < lines.length; ++n) {
    const source = lines[n].replace(/#.*$/, '').trim();
    if (!source) continue;
    const [verb, ...words] = source.split(/\s+/);
    const rest = source.slice(verb.length).trim();
    const where = `${scriptPath}:${n + 1}: ${source}`;
    try {
      switch (verb) {
      case 'wait': await game.waitFrames(secondsToFrames(words[0])); break;
      case 'frames': await game.waitFrames(Number(words[0])); break;
      case 'step': if (onStep) onStep(rest); break;
      case 'shot': {
        const file = output(words[0]);
        await game.shot(file);
        shots.push({ file, caption: words.length > 1 ? rest.slice(words[0].length).trim() : basename(words[0]).replace(/\.[^.]*$/, '') });
        break;
      }
      case 'sheet':
        if (!shots.length) throw new Error('no shot came before it');
        await game.sheet(output(words[0]), shots);
        break;
      case 'dump': writeFileSync(output(words[0]), await game.dump(false)); break;
      case 'dump-since-last': writeFileSync(output(words[0]), await game.dump(true)); break;
      case 'anchor':
        if (words[0] === 'off') {
          game.anchorShift = null;
        } else {
          // anchor SELECTOR at X Y: the selector is everything before the last " at ".
          const at = rest.lastIndexOf(' at ');
          if (at < 0) throw new Error('anchor SELECTOR at X Y');
          const [x, y] = rest.slice(at + 4).trim().split(/\s+/).map(Number);
          const centre = await game.nodeCentre(rest.slice(0, at).trim());
          if (centre.error) throw new Error(centre.error);
          game.anchorShift = [centre.x - x, centre.y - y];
        }
        break;
      case 'expect':
        if (words[0] === 'scene') {
          const scene = await game.scene();
          if (scene !== words[1]) throw new Error(`the scene is ${scene || '(none)'}`);
        } else if (words[0] === 'node') {
          const wrong = await game.expectNode(rest.slice('node'.length).trim());
          if (wrong) throw new Error(wrong);
        } else throw new Error('unknown expectation');
        break;
      case 'wait-scene': await game.waitScene(words[0], words[1] ? Number(words[1]) : 10); break;
      case 'tap': await game.tap(await game.designToCanvas(Number(words[0]), Number(words[1]))); break;
      case 'tap-node': await game.tapNode(rest); break;
      case 'wait-node': {
        // wait-node SELECTOR [SECONDS]: a last word that is a number is the timeout.
        const last = words[words.length - 1];
        const timed = words.length > 1 && /^[0-9]+(\.[0-9]+)?$/.test(last);
        await game.waitNode(timed ? rest.slice(0, rest.length - last.length).trim() : rest, timed ? Number(last) : 10);
        break;
      }
      case 'drag': {
        const from = await game.designToCanvas(Number(words[0]), Number(words[1]));
        const to = await game.designToCanvas(Number(words[2]), Number(words[3]));
        await game.drag(from, to, Math.max(1, secondsToFrames(words[4] ?? '0.25')));
        break;
      }
      case 'path': {
        // X Y pairs, then the moves along each segment when the count of numbers is odd.
        const numbers = words.map(Number);
        const moves = numbers.length % 2 ? numbers.pop() : 10;
        const points = [];
        for (let i = 0; i < numbers.length; i += 2) points.push(await game.designToCanvas(numbers[i], numbers[i + 1]));
        await game.path(points, moves);
        break;
      }
      case 'down': await game.touch('touchStart', await game.designToCanvas(Number(words[0]), Number(words[1]))); await game.waitFrames(1); break;
      case 'move': await game.touch('touchMove', await game.designToCanvas(Number(words[0]), Number(words[1]))); await game.waitFrames(1); break;
      case 'up': await game.touch('touchEnd', await game.designToCanvas(Number(words[0]), Number(words[1]))); await game.waitFrames(1); break;
      case 'type': await game.type(rest); break;
      case 'type-clear': await game.backspace(40); break;
      case 'key':
        if (words[0] !== 'back') throw new Error('unknown key');
        await game.page.keyboard.press('Escape');
        await game.waitFrames(1);
        break;
      default: throw new Error(`"${verb}" is not played in the browser`);
      }
    } catch (error) {
      throw new Error(`${where} failed: ${error.message}`);
    }
  }
}

export function writeJson(path, value) { writeFileSync(path, JSON.stringify(value, null, 2) + '\n'); }

// How far two pictures of the same size are apart, measured in the page: the mean difference of
// a channel (0-255) and the share of pixels where some channel differs by more than 24.
export async function comparePictures(game, pathA, pathB) {
  const load = (path) => 'data:image/png;base64,' + readFileSync(path).toString('base64');
  return game.page.evaluate(async ([a, b]) => {
    const pixels = async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return { width: image.width, height: image.height, data: context.getImageData(0, 0, image.width, image.height).data };
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) return { sizes: [[x.width, x.height], [y.width, y.height]] };
    let sum = 0, differing = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let most = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(x.data[i + c] - y.data[i + c]);
        sum += d;
        most = Math.max(most, d);
      }
      if (most > 24) differing += 1;
    }
    const count = x.data.length / 4;
    return { meanChannelDifference: sum / (count * 3), differingPixelShare: differing / count };
  }, [load(pathA), load(pathB)]);
}
