// The browser game installed: after one visit it starts and plays with no network at all, and a
// changed build replaces the old files whole (scripts/web.sh test).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { SITE, playScript, waitFirstFrame, withGame } from './browser.mjs';

const ROOT = fileURLToPath(new URL('../..', import.meta.url));
const OUT = process.env.WEDDING_WEB_OUT || join(ROOT, 'build-web', 'web-out');
// What the service worker keeps: the four files of the game, the manifest and its icons, the page's address.
const CACHED = 9;

// The game's cache once the worker controls the page and one cache (not `notNamed`) holds every file.
async function waitForOfflineCopy(game, notNamed = '') {
  const deadline = Date.now() + 60000;
  for (;;) {
    const state = await game.page.evaluate(async () => {
      const names = (await caches.keys()).filter((name) => name.startsWith('shubh-vivah-'));
      const files = names.length === 1 ? (await (await caches.open(names[0])).keys()).length : 0;
      return { controlled: !!navigator.serviceWorker.controller, names, files };
    });
    if (state.controlled && state.names.length === 1 && state.names[0] !== notNamed && state.files === CACHED)
      return state.names;
    if (Date.now() > deadline) throw new Error(`no offline copy: ${JSON.stringify(state)}`);
    await new Promise((done) => setTimeout(done, 250));
  }
}

async function reload(game) {
  await game.page.reload();
  await waitFirstFrame(game.page);
  await game.findCanvas();
}

test('offline: after one visit the game starts with no network and plays its opening', () =>
  withGame({}, async (game) => {
    const [cache] = await waitForOfflineCopy(game);
    // No network at all: the browser is offline and the server is gone.
    await game.context.setOffline(true);
    game.server.close();
    game.server.closeAllConnections?.();
    await reload(game);
    assert.equal(await game.page.evaluate(() => navigator.onLine), false);
    assert.deepEqual(await waitForOfflineCopy(game), [cache]);
    await playScript(game, join(ROOT, 'tests/web/chat.script'), join(OUT, 'offline'));
    assert.equal(await game.scene(), 'LevelScreen');
    const manifest = await game.page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.equal(manifest.name, 'Shubh Vivah');
    assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
  }));

test('a changed build replaces the old files in one step, and is the one that runs', () => {
  const site = mkdtempSync(join(tmpdir(), 'wedding-site-'));
  cpSync(SITE, site, { recursive: true });
  return withGame({ site }, async (game) => {
    const [oldCache] = await waitForOfflineCopy(game);
    // The new build: another page, and the service worker stamped for it as the build does.
    const page = readFileSync(join(site, 'index.html'), 'utf8');
    writeFileSync(join(site, 'index.html'), page.replace('<head>', '<head>\n<meta name="wedding-build" content="changed">'));
    const stamp = spawnSync('cmake', [`-DSITE=${site}`, `-DTEMPLATE=${join(ROOT, 'hosts/web/service-worker.js')}`,
                                      '-P', join(ROOT, 'hosts/web/StampServiceWorker.cmake')], { encoding: 'utf8' });
    assert.equal(stamp.status, 0, stamp.stderr);
    const marker = () => game.page.evaluate(() => !!document.querySelector('meta[name="wedding-build"]'));
    // The next visit still runs the old build from its cache and finds the new one.
    await reload(game);
    assert.equal(await marker(), false);
    const [newCache] = await waitForOfflineCopy(game, oldCache);
    assert.notEqual(newCache, oldCache);
    // The visit after runs the new build whole, also offline.
    await reload(game);
    assert.equal(await marker(), true, 'the old page is still served');
    await game.context.setOffline(true);
    await reload(game);
    assert.equal(await marker(), true, 'offline, the old page came back');
    await game.waitScene('MainScreen', 10);
  }).finally(() => rmSync(site, { recursive: true, force: true }));
});
