// The built-in demo, the whole story from launch to the ceremony's end, played in the browser on a
// 360 x 640 phone by real touches and keys, then checked by the headless demo's own checker
// (tests/e2e/demo.check.py) on the shots, dumps and contact sheet it wrote. Each scene's frame
// rate in software WebGL goes to demo-frames.json beside them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { playScript, withGame, writeJson } from './browser.mjs';

const ROOT = fileURLToPath(new URL('../..', import.meta.url));
const OUT = join(process.env.WEDDING_WEB_OUT || join(ROOT, 'build-web', 'web-out'), 'story');

// Counts, for each running scene, the page's animation frames and the game's steps over page time.
function countFramesByScene(page) {
  return page.evaluate(() => {
    const byScene = {};
    window.weddingSceneFrames = byScene;
    let last = performance.now();
    let lastSteps = Module.ccall('wedding_frames', 'number', [], []);
    const tick = () => {
      const now = performance.now();
      const steps = Module.ccall('wedding_frames', 'number', [], []);
      const scene = Module.ccall('wedding_scene', 'string', [], []) || '(none)';
      const entry = byScene[scene] ??= { ms: 0, animationFrames: 0, gameFrames: 0 };
      entry.ms += now - last;
      entry.animationFrames += 1;
      entry.gameFrames += steps - lastSteps;
      [last, lastSteps] = [now, steps];
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
}

test('the whole demo, to the ceremony\'s end, checked as the headless demo is', { timeout: 3600 * 1000 }, async () => {
  mkdirSync(OUT, { recursive: true });
  // Interstitials close themselves after 2 s, as the headless host's do.
  await withGame({ query: '&interstitial=2' }, async (game) => {
    await countFramesByScene(game.page);
    const started = Date.now();
    await playScript(game, join(ROOT, 'hosts/headless/demo.script'), OUT, {
      onStep: (text) => console.log(`demo: ${text}  (${((Date.now() - started) / 1000).toFixed(0)} s)`),
    });
    // The card the page shared is the writable folder's wedding.png of a headless run.
    const shared = await game.page.evaluate(async () => Promise.all(weddingPage.shared.map(async (s) => ({
      name: s.name, bytes: Array.from(new Uint8Array(await s.blob.arrayBuffer())),
    }))));
    mkdirSync(join(OUT, 'writable'), { recursive: true });
    for (const { name, bytes } of shared) writeFileSync(join(OUT, 'writable', name), Buffer.from(bytes));

    const byScene = await game.page.evaluate(() => window.weddingSceneFrames);
    const rates = Object.fromEntries(Object.entries(byScene).map(([scene, e]) => [scene, {
      seconds: +(e.ms / 1000).toFixed(1),
      animationFramesPerSecond: +(e.animationFrames / (e.ms / 1000)).toFixed(1),
      gameFramesPerSecond: +(e.gameFrames / (e.ms / 1000)).toFixed(1),
    }]));
    writeJson(join(OUT, 'demo-frames.json'), { wallSeconds: (Date.now() - started) / 1000, scenes: rates });
    console.log('demo: frames a second by scene', JSON.stringify(rates));

    const check = spawnSync('python3', [join(ROOT, 'tests/e2e/demo.check.py'), OUT], { encoding: 'utf8' });
    assert.equal(check.status, 0, `demo.check.py:\n${check.stdout}${check.stderr}`);
  });
});
