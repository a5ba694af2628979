// Figures of the browser build in headless Chromium (scripts/web.sh measure): download sizes,
// page load to first frame, frames a second and each frame's own work on the home screen and
// during a stroke in the face spa. Prints them and writes build-web/web-figures.json.
import { mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { execFileSync } from 'node:child_process';
import { SITE, comparePictures, openGame, playScript } from './browser.mjs';

const ROOT = fileURLToPath(new URL('../..', import.meta.url));
const OUT = process.env.WEDDING_WEB_OUT || join(ROOT, 'build-web', 'web-out');

// Counts, over `ms` of page time, the animation frames, the game's steps and the work of each frame.
async function frameRate(game, ms, during = async () => {}) {
  const sampling = game.page.evaluate((span) => new Promise((done) => {
    const start = performance.now();
    const startFrames = Module.ccall('wedding_frames', 'number', [], []);
    let rafs = 0;
    const work = [];
    const tick = () => {
      rafs += 1;
      work.push(Module.ccall('wedding_frame_ms', 'number', [], []));
      if (performance.now() - start < span) requestAnimationFrame(tick);
      else {
        const seconds = (performance.now() - start) / 1000;
        work.sort((a, b) => a - b);
        done({ seconds, animationFramesPerSecond: rafs / seconds,
               gameFramesPerSecond: (Module.ccall('wedding_frames', 'number', [], []) - startFrames) / seconds,
               frameWorkMsMedian: work[Math.floor(work.length / 2)], frameWorkMsP95: work[Math.floor(work.length * 0.95)] });
      }
    };
    requestAnimationFrame(tick);
  }), ms);
  await during();
  return sampling;
}

// Into the face spa as its script goes, up to the first tool in hand; the stroke's points there.
const script = readFileSync(join(ROOT, 'tests/e2e/facespa.script'), 'utf8').split('\n');
mkdirSync(OUT, { recursive: true });
const partial = join(OUT, 'facespa-to-start.script');
writeFileSync(partial, script.slice(0, script.findIndex((line) => line.startsWith('shot start.png')) + 1).join('\n') + '\n');
async function toFaceSpa(game, out) {
  await playScript(game, partial, out);
  const points = [await game.designToCanvas(260, 202)];
  for (const [x, y] of [[261, 650], [384, 711], [303, 478], [271, 692], [420, 600], [300, 520]])
    points.push(await game.designToCanvas(x, y));
  return points;
}

const figures = { sizes: {} };
for (const name of ['index.html', 'index.js', 'index.wasm', 'index.data'])
  figures.sizes[name] = statSync(join(SITE, name)).size;
figures.sizes.total = Object.values(figures.sizes).reduce((a, b) => a + b, 0);

const game = await openGame({});
try {
  figures.loadToFirstFrameMs = game.firstFrameMs;
  // The home screen as the headless demo shoots it (2.2 s in), then its frame rate.
  await game.waitFrames(Math.max(0, 132 - (await game.frames())));
  await game.shot(join(OUT, 'home.png'));
  figures.home = await frameRate(game, 3000);

  const points = await toFaceSpa(game, join(OUT, 'facespa'));
  figures.stroke = await frameRate(game, 3000, () => game.path(points, 30));
  await game.shot(join(OUT, 'facespa', 'stroke.png'));
  // The same moments from the headless host (build/wedding, the same seed and screen).
  const native = process.env.WEDDING_NATIVE_BUILD || join(ROOT, 'build');
  const nativeOut = join(OUT, 'native');
  const home = join(OUT, 'native-home.script');
  writeFileSync(home, 'wait 2.2\nshot home.png\n');
  const run = (script, out) => execFileSync(join(native, 'wedding'), ['--headless', '--script', script, '--out', out],
                                            { env: { ...process.env, DISPLAY: '' }, stdio: 'ignore' });
  run(home, nativeOut);
  run(partial, join(nativeOut, 'facespa'));
  figures.compareHome = await comparePictures(game, join(OUT, 'home.png'), join(nativeOut, 'home.png'));
  figures.compareFaceSpa = await comparePictures(game, join(OUT, 'facespa', 'start.png'), join(nativeOut, 'facespa', 'start.png'));
} finally {
  await game.close();
}
// The same two moments with every layer drawn every frame (no still picture kept): what the kept
// picture of still layers saves.
const whole = await openGame({ query: '&still=0' });
try {
  await whole.waitFrames(Math.max(0, 132 - (await whole.frames())));
  figures.homeWholeLayers = await frameRate(whole, 3000);
  const points = await toFaceSpa(whole, join(OUT, 'facespa-whole'));
  figures.strokeWholeLayers = await frameRate(whole, 3000, () => whole.path(points, 30));
} finally {
  await whole.close();
}
// The same home screen at one device pixel per CSS pixel: how much of the frame is the software
// rasteriser's (headless Chromium draws WebGL on the CPU here) rather than the game's.
const small = await openGame({ phone: { width: 360, height: 640, scale: 1 } });
try {
  await small.waitScene('MainScreen', 5);
  await small.waitFrames(90);
  figures.homeAt360x640 = await frameRate(small, 3000);
} finally {
  await small.close();
}
const path = join(ROOT, 'build-web', 'web-figures.json');
writeFileSync(path, JSON.stringify(figures, null, 2) + '\n');
console.log(JSON.stringify(figures, null, 2));
console.log(`(written to ${path})`);
