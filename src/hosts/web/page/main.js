import { Device, Speaker, records } from './devices.js';
import { BackGesture, Keyboard, followFocus, followPointer, followWheel } from './input.js';
import { FONTS, Screen, cssFont } from './screen.js';
import { makeTicker } from './ticker.js';

const byId = (id) => document.getElementById(id);

function explain(text, error) {
  console.error(error);
  byId('loading').hidden = false;
  byId('progress').hidden = true;
  byId('message').textContent = text;
}

/** Fetches the files together while the progress bar fills. */
async function download(...names) {
  const shares = names.map(() => 0);
  return Promise.all(names.map(async (name, index) => {
    const response = await fetch(name);
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    const size = Number(response.headers.get('Content-Length')) || 1e6;
    const counted = response.body.pipeThrough(new TransformStream({
      transform(chunk, next) {
        shares[index] = Math.min(1, shares[index] + chunk.length / size);
        byId('progress').value = shares.reduce((sum, share) => sum + share) / names.length;
        next.enqueue(chunk);
      },
    }));
    return new Response(counted).arrayBuffer();
  }));
}

/** The functions of web_host.cpp. */
function bind(module) {
  const text = (name, ...texts) => module.ccall(name, 'string', texts.map(() => 'string'), texts);
  return {
    start: module._gameStart,
    frame: module._gameFrame,
    redraw: module._gameRedraw,
    pointer: module._gamePointer,
    wheel: module._gameWheel,
    backKey: module._gameBackKey,
    focus: module._gameFocus,
    inMatch: module._gameInMatch,
    endEditing: module._gameEndEditing,
    field: () => JSON.parse(text('gameField')),
    type: (typed) => module.ccall('gameType', null, ['string'], [typed]),
    select: (ending) => module.ccall('gameSelect', null, ['string'], [ending]),
    screen: () => text('gameScreen'),
    control: (name) => JSON.parse(text('gameControl', name)),
    capitals: (words) => text('gameCapitals', words),
  };
}

async function load(devices) {
  const [[wasmBinary, assets]] = await Promise.all([
    download('boots.wasm', 'boots.data'),
    ...FONTS.map((_, font) => document.fonts.load(cssFont(font, 16))),
  ]);
  return bind(await window.createGame({ ...devices, wasmBinary, getPreloadedPackage: () => assets }));
}

function play(game, { screen, speaker }) {
  const keyboard = new Keyboard(game, screen, byId('keyboard'));
  const backGesture = new BackGesture(game);
  followFocus(game);
  followPointer(game, screen, () => {
    speaker.wake();
    keyboard.touched();
  });
  followWheel(game, screen);
  addEventListener('resize', () => {
    screen.fit();
    game.redraw(false);
  });
  screen.canvas.addEventListener('contextrestored', () => game.redraw(true));

  const isTick = makeTicker();
  requestAnimationFrame(function frame(now) {
    try {
      if (isTick(now)) {
        game.frame();
        keyboard.follow();
        backGesture.follow();
      }
      requestAnimationFrame(frame);
    } catch (error) {
      explain('The game has stopped. Reload the page to go on from your last result.', error);
    }
  });
}

try {
  const devices = { screen: new Screen(byId('stage')), speaker: new Speaker(), records, device: new Device() };
  const game = await load(devices);
  devices.screen.fit();
  game.start(crypto.getRandomValues(new Uint32Array(1))[0]);
  play(game, devices);
  byId('loading').hidden = true;
  window.boots = game;
} catch (error) {
  explain('The game could not be loaded. Check your connection and reload the page.', error);
}
