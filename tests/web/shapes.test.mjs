// The browser build on the screens players bring: a tall phone at pixel ratio 3 played by touch, and a
// desktop-shaped window played with the mouse, the game in its middle (scripts/web.sh test).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { DESKTOP, TALL_PHONE, playScript, toTheInvitation, withGame } from './browser.mjs';

const ROOT = fileURLToPath(new URL('../..', import.meta.url));
const OUT = process.env.WEDDING_WEB_OUT || join(ROOT, 'build-web', 'web-out');

const key = async (game, name) => {
  await game.page.keyboard.press(name);
  await game.waitFrames(1);
};

// The five boxes typed with the keyboard through the page's hidden input: Tab and Shift+Tab move the
// focus in order, the date boxes ask for digits, Enter on the last box closes the keyboard.
async function typeTheInvitation(game) {
  await game.tapNode('type=EditBox tag=1');
  assert.equal(await game.focusedBox(), 1);
  const input = () => game.page.evaluate(() => {
    const box = document.getElementById('keyboard');
    return { mode: box.inputMode, hint: box.enterKeyHint, focused: document.activeElement === box };
  });
  assert.deepEqual(await input(), { mode: 'text', hint: 'next', focused: true });
  const entries = [[1, 'arjun'], [2, 'meera'], [3, '14'], [4, '2'], [5, '2027']];
  for (const [tag, text] of entries) {
    assert.equal(await game.focusedBox(), tag, `Tab did not reach box ${tag}`);
    await game.type(text);
    if (tag === 3) assert.equal((await input()).mode, 'numeric', 'the day box must ask for digits');
    if (tag < 5) await key(game, 'Tab');
  }
  assert.deepEqual(await input(), { mode: 'numeric', hint: 'done', focused: true });
  await key(game, 'Shift+Tab');
  assert.equal(await game.focusedBox(), 4, 'Shift+Tab goes back one box');
  await key(game, 'Tab');
  await key(game, 'Enter');
  assert.equal(await game.focusedBox(), -1, 'Enter on the last box leaves it');
  assert.equal((await input()).focused, false, 'the keyboard stayed open');
  const expected = { 1: 'Arjun', 2: 'Meera', 3: '14', 4: '2', 5: '2027' };
  for (const [tag, text] of Object.entries(expected))
    assert.equal(await game.expectNode(`type=EditBox tag=${tag} text ${text}`), '');
  // Enter in a name box moves on, as Tab does.
  await game.tapNode('type=EditBox tag=1');
  await key(game, 'Enter');
  assert.equal(await game.focusedBox(), 2);
}

test('a 390 x 844 phone at pixel ratio 3: the home buttons, the invitation typed through the hidden input', () =>
  withGame({ phone: TALL_PHONE }, async (game) => {
    const canvas = await game.page.evaluate(() => [canvas.width, canvas.height]);
    assert.deepEqual(canvas, [1170, 2532], 'a pixel of the canvas for every screen pixel');
    assert.deepEqual(await game.findCanvas(), { x: 0, y: 0, width: 390, height: 844 });
    await game.waitScene('MainScreen', 5);
    await game.waitFrames(150);
    // Sound off and on again (a button ignores taps while its press pulse runs).
    await game.tapNode('image=uiSoundOn.png');
    await game.waitFrames(60);
    assert.equal((await game.find('image=uiSoundOff.png')).shown, true, 'the sound button did not turn off');
    await game.tapNode('image=uiSoundOff.png');
    await game.waitFrames(60);
    assert.equal((await game.find('image=uiSoundOn.png')).shown, true, 'the sound button did not turn on');
    // More games: the store's page in a new tab (which the test's network refuses); back on the
    // game's tab, it goes on.
    const opened = game.context.waitForEvent('page', { timeout: 10000 });
    await game.tapNode('image=uiMore.png');
    await (await opened).close();
    await game.page.bringToFront();
    await game.waitFrames(60);
    assert.ok(game.refused.some((url) => url.includes('play.google.com')), `no store page asked for: ${game.refused}`);
    assert.equal(await game.scene(), 'MainScreen');
    await toTheInvitation(game);
    await typeTheInvitation(game);
    await game.shot(join(OUT, 'tall-phone-invitation.png'));
  }));

test('a 390 x 844 phone at pixel ratio 3: a level played by drags (the face spa)', () =>
  withGame({ phone: TALL_PHONE }, async (game) => {
    await playScript(game, join(ROOT, 'tests/e2e/facespa.script'), join(OUT, 'tall-phone-facespa'));
  }));

test('a 1280 x 800 desktop window: the game in the middle with bands, the mouse as the finger', () =>
  withGame({ phone: DESKTOP }, async (game) => {
    // The game's own 3:4 at the window's full height, centred.
    assert.deepEqual(await game.findCanvas(), { x: 340, y: 0, width: 600, height: 800 });
    assert.deepEqual(await game.page.evaluate(() => [canvas.width, canvas.height]), [600, 800]);
    await game.waitScene('MainScreen', 5);
    await game.waitFrames(60);
    // What the player sees: black bands left and right, the game between them.
    const png = await game.page.screenshot({ path: join(OUT, 'desktop-window.png') });
    const seen = await game.page.evaluate(async (data) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const c = new OffscreenCanvas(image.width, image.height);
      const g = c.getContext('2d');
      g.drawImage(image, 0, 0);
      const at = (x, y) => Array.from(g.getImageData(x, y, 1, 1).data.slice(0, 3));
      return { left: at(170, 400), right: at(1110, 400), game: [at(640, 200), at(640, 600), at(400, 400)] };
    }, png.toString('base64'));
    assert.deepEqual([seen.left, seen.right], [[0, 0, 0], [0, 0, 0]], 'the bands are black');
    assert.ok(seen.game.some((p) => p.some((v) => v > 30)), `the game is not drawn: ${JSON.stringify(seen.game)}`);
    await toTheInvitation(game);
    await typeTheInvitation(game);
    // A click on a band reaches nothing.
    await game.page.mouse.click(100, 400);
    await game.waitFrames(5);
    assert.equal(await game.scene(), 'NamePopup');
    await game.page.screenshot({ path: join(OUT, 'desktop-invitation.png') });
  }));
