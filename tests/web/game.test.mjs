// The browser build played in a headless Chromium by real touches and keys (scripts/web.sh test).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { playScript, toTheInvitation, withGame } from './browser.mjs';

const ROOT = fileURLToPath(new URL('../..', import.meta.url));
const OUT = process.env.WEDDING_WEB_OUT || join(ROOT, 'build-web', 'web-out');

test('from the home screen into level 1, through the chat, to level 2 on level selection', () =>
  withGame({}, async (game) => {
    assert.equal(game.log.filter((line) => /page error/.test(line)).length, 0, game.log.join('\n'));
    // The loading bar followed the download of the packed resources to its end, and went away.
    const progress = await game.page.evaluate(() => [weddingPage.loadProgress, !!document.getElementById('loading')]);
    assert.ok(progress[0].length > 0 && progress[0][progress[0].length - 1] === 1, `loading bar: ${progress[0]}`);
    assert.equal(progress[1], false, 'the loading bar is still on the page');
    // The story's opening, as the first demo played it: home, level selection, the chat, next.
    await playScript(game, join(ROOT, 'tests/web/chat.script'), join(OUT, 'demo'));
    assert.equal(await game.scene(), 'LevelScreen');
    assert.equal(await game.expectNode('type=PageView page 1'), '');
    // The probe takes a selector as a script does: a slip is an error, not the scene (which every
    // node matches) tapped in the middle.
    const slips = [
      ['', /a selector is FIELD=VALUE terms/],
      ['Level3.jpg', /a selector is FIELD=VALUE terms/],
      ['image=Level3.jpg now', /"now" is no FIELD=VALUE term/],
    ];
    for (const [selector, error] of slips) {
      assert.match((await game.find(selector)).error ?? 'no error', error, `find '${selector}'`);
      assert.match((await game.nodeCentre(selector)).error ?? 'no error', error, `node centre of '${selector}'`);
    }
    assert.match(await game.expectNode('Level3.jpg visible true'), /a selector is FIELD=VALUE terms/);
  }));

test('names typed into the invitation popup with the keyboard, and the card shared as a PNG', () =>
  withGame({}, async (game) => {
    await playScript(game, join(ROOT, 'tests/e2e/invitation.script'), join(OUT, 'invitation'));
    const shared = await game.page.evaluate(async () => Promise.all(weddingPage.shared.map(async (s) => ({
      name: s.name, head: Array.from(new Uint8Array(await s.blob.slice(0, 24).arrayBuffer())),
    }))));
    assert.equal(shared.length, 1, JSON.stringify(shared));
    assert.equal(shared[0].name, 'wedding.png');
    assert.deepEqual(shared[0].head.slice(0, 8), [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    // The PNG header's size: the card is the 768 x 1024 design screen.
    const be32 = (b, at) => ((b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]) >>> 0;
    assert.deepEqual([be32(shared[0].head, 16), be32(shared[0].head, 20)], [768, 1024]);
    // Without a share sheet for files (headless Chromium has none) the card is downloaded.
    if (!(await game.page.evaluate(() => typeof navigator.canShare === 'function'))) {
      await game.waitFrames(30);
      assert.deepEqual(game.downloads, ['wedding.png']);
    }
  }));

test('the keyboard types UTF-8, deletes and pastes into an edit box', () =>
  withGame({}, async (game) => {
    await toTheInvitation(game);
    await game.tapNode('type=EditBox tag=1');
    await game.type('Arjuné');
    assert.equal(await game.expectNode('type=EditBox tag=1 text Arjuné'), '');
    await game.backspace(2);
    assert.equal(await game.expectNode('type=EditBox tag=1 text Arju'), '');
    // A paste as the browser delivers it: one event with the clipboard's text.
    await game.page.evaluate(() => {
      const paste = new ClipboardEvent('paste', { clipboardData: new DataTransfer(), bubbles: true, cancelable: true });
      paste.clipboardData.setData('text', 'nKumar');
      document.getElementById('keyboard').dispatchEvent(paste);
    });
    await game.waitFrames(1);
    assert.equal(await game.expectNode('type=EditBox tag=1 text ArjunKumar'), '');
  }));

// Headless Chromium counts the test's navigation as a user gesture, so the page starts with its
// audio running; the test suspends it, as a phone's browser starts it, and the first touch must
// bring it back.
test('sound reaches the speakers once the first touch unlocks the audio', () =>
  withGame({}, async (game) => {
    await game.waitScene('MainScreen', 5);
    await game.waitFrames(30);
    await game.page.evaluate(() => Promise.all(weddingAudioContexts.map((c) => c.suspend())));
    await game.waitFrames(10);
    await game.page.evaluate(() => { weddingSound.peak = 0; });
    await game.waitFrames(30);
    const before = await game.page.evaluate(() => [weddingAudioContexts.length > 0, weddingSound.peak]);
    assert.deepEqual(before, [true, 0], 'suspended audio must be silent');
    await game.tapNode('image=HomePlay.png');
    await game.waitFrames(90);
    const after = await game.page.evaluate(() => [weddingAudioContexts.map((c) => c.state), weddingSound.peak]);
    assert.ok(after[0].every((state) => state === 'running'), `audio not unlocked: ${after[0]}`);
    assert.ok(after[1] > 0, `no sound after the tap (analyser peak ${after[1]})`);
  }));

test('Escape and the browser back button are the back key: the exit popup on the home screen', () =>
  withGame({}, async (game) => {
    await game.waitScene('MainScreen', 5);
    // The home screen ignores the back key for its first 2 s.
    await game.waitFrames(180);
    assert.equal((await game.find('tag=1010')).shown, false);
    await game.page.keyboard.press('Escape');
    await game.waitFrames(10);
    assert.equal((await game.find('tag=1010')).shown, true, 'Escape opened no exit popup');
    // Its no button closes it.
    await game.tap(await game.designToCanvas(244, 332));
    await game.waitFrames(30);
    assert.equal((await game.find('tag=1010')).shown, false, 'the exit popup stayed');
    const page = game.page.url();
    await game.page.goBack();
    await game.waitFrames(10);
    assert.equal((await game.find('tag=1010')).shown, true, 'the browser back button opened no exit popup');
    assert.equal(game.page.url(), page, 'the back button left the game');
  }));

// A level's own script, as the headless host plays it, here on a smaller phone.
test('the face spa played to its end by its e2e script', () =>
  withGame({ phone: { width: 360, height: 640, scale: 1 } }, async (game) => {
    await playScript(game, join(ROOT, 'tests/e2e/facespa.script'), join(OUT, 'facespa-script'));
  }));
