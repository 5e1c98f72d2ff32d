import assert from 'node:assert/strict';
import test from 'node:test';
import { Phone } from './phone.mjs';

async function onAPhone(play) {
  const phone = await Phone.switchOn();
  try {
    await play(phone, phone.page);
  } finally {
    await phone.switchOff();
  }
}

const keyboardIsUp = (page) => page.evaluate(() => document.activeElement.id === 'keyboard');

async function createCareer(phone, page) {
  await phone.until('startPage');
  await phone.touch('touchStart', await phone.middleOf('btnLeague'));
  await phone.touch('touchCancel');
  await phone.tick();
  assert.equal(await phone.screen(), 'startPage', 'a cancelled touch presses nothing');

  await phone.tap('btnNextFrame');
  await phone.tap('txtLName');
  await phone.tap('txtFName');
  assert.ok(await keyboardIsUp(page), 'the keyboard stays from one field to the next');
  for (let letter = 0; letter < 10; letter++) await page.keyboard.press('Backspace');
  await page.keyboard.type('Åkesson');
  await phone.tap('btnProfileNext');
  assert.ok(!await keyboardIsUp(page));

  await phone.tap('btnCreate02');
  await phone.tap('btnCreate03');
  while (await phone.until('hubScreen', 'btnMenu01') !== 'hubScreen') await phone.tap('btnMenu01');
}

async function kickOff(phone) {
  await phone.tap('btnToFormation');
  await phone.drag('btnPly11', 'btnPly6');
  await phone.tap('btnToMatch2');
  await phone.tap('btnToMatch');
  await phone.until('kickOffScreen');
  await phone.tap('btnStarter');
}

/** Hides the page, as a call or another app does on a phone, or shows it again. */
function hidePage(hidden) {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
  document.dispatchEvent(new Event('visibilitychange'));
}

/** Runs in the page before the game: a wake lock that counts the locks held. */
function countWakeLocks() {
  window.wakeLocksHeld = 0;
  const request = async () => {
    wakeLocksHeld += 1;
    return { release: async () => { wakeLocksHeld -= 1; } };
  };
  Object.defineProperty(navigator, 'wakeLock', { value: { request } });
}

const wakeLocksHeld = (phone) => phone.page.evaluate(() => wakeLocksHeld);

/** What the player sees of the match while he aims: the screen, the zone, the clock and the whole picture. */
async function aimInSight(phone) {
  const controls = await phone.page.evaluate(() =>
    JSON.stringify([boots.screen(), boots.control('userarea'), boots.control('txtClock')]));
  return controls + (await phone.page.screenshot()).toString('base64');
}

const windowEvent = (type) => dispatchEvent(new Event(type));

/**
 * Plays on to the result, aiming whenever the ball comes to the user. Gives the number of aimed kicks. With
 * `turnAwayOnce`, the window loses the focus the first time that he aims and the page is hidden the second
 * time: each holds the aim as he left it until he is back. The window loses the focus at half time too.
 */
async function playMatch(phone, { turnAwayOnce = false } = {}) {
  let awayAtHalfTime = turnAwayOnce;
  const leavings = turnAwayOnce
    ? [['the window losing the focus', windowEvent, 'blur', 'focus'], ['the page hidden', hidePage, true, false]]
    : [];
  let aimed = 0;
  for (;;) {
    const shown = await phone.until('matchResultScreen', 'userarea', 'btn33a', 'btn34a', 'btn35a');
    if (shown === 'matchResultScreen') return aimed;
    if (shown === 'userarea' && leavings.length > 0) {
      const [leaving, turn, away, back] = leavings.shift();
      await phone.page.evaluate(turn, away);
      await phone.tick(30); // till the zone has opened and the icons have caught up with their figures
      const seen = await aimInSight(phone);
      await phone.tick(120);
      assert.ok(await aimInSight(phone) === seen, `${leaving} while aiming holds the aim`);
      assert.equal(await wakeLocksHeld(phone), 0, `${leaving} while aiming lets the screen sleep`);
      await phone.page.evaluate(turn, back);
      assert.equal(await phone.screen(), 'liveMatchScreen', `${leaving} opens no pause`);
      assert.equal(await wakeLocksHeld(phone), 1, 'back at the aim, the screen stays lit');
    }
    if (shown === 'btn34a' && awayAtHalfTime) {
      awayAtHalfTime = false;
      await phone.page.evaluate(windowEvent, 'blur');
      assert.equal(await wakeLocksHeld(phone), 0, 'half time lets the screen sleep while the window is away');
      await phone.page.evaluate(windowEvent, 'focus');
      assert.equal(await wakeLocksHeld(phone), 1, 'back at half time, the screen stays lit');
    }
    await phone.tap(shown);
    if (shown === 'userarea' && !await phone.control('userarea')) aimed += 1;
  }
}

test('a career is created, played and resumed by touch', () => onAPhone(async (phone, page) => {
  await page.addInitScript(countWakeLocks);
  await phone.open();
  await createCareer(phone, page);
  await kickOff(phone);

  await phone.tick(10);
  await page.evaluate(() => new Promise((gone) => { addEventListener('popstate', () => gone()); history.back(); }));
  assert.equal(await phone.screen(), 'matchTacticsScreen', 'the back gesture pauses the match');
  for (const type of ['blur', 'focus']) await page.evaluate(windowEvent, type);
  assert.equal(await wakeLocksHeld(phone), 0, 'the pause page lets the screen sleep after a return');

  assert.ok(await playMatch(phone, { turnAwayOnce: true }) > 0, 'the user aimed a kick');
  assert.equal(await page.evaluate(() => JSON.parse(localStorage.Save).sday), 1);

  await phone.open();
  assert.equal(await phone.until('startPage', 'hubScreen'), 'hubScreen');
  assert.equal((await phone.control('txtUserName')).text, 'J. Åkesson');
  assert.deepEqual(phone.complaints, []);
}));

test('forbidden storage gives a notice, and the game plays on', () => onAPhone(async (phone, page) => {
  await page.addInitScript(() => Object.defineProperty(window, 'localStorage', { get() { throw new Error('no'); } }));
  await phone.open();
  await createCareer(phone, page);
  await phone.tap('btnToFormation');
  for (const control of ['btnToMatch2', 'btnToMatch', 'btnStarter']) await phone.tap(await phone.until(control));
  await playMatch(phone);
  assert.match((await phone.control('txtNotice')).text, /save/);
  assert.deepEqual(phone.complaints, []);
}));

/**
 * Runs in the page: where a name field's letters and its caret are drawn, in stage units, as its pixels on the
 * canvas show them; the letters are white and the caret sky blue.
 */
function drawnInField([x, y, width]) {
  const canvas = document.getElementById('stage');
  const scale = canvas.width / 1136;
  const [left, top] = [Math.round((x + 8) * scale), Math.round((y + 30) * scale)];
  const [across, down] = [Math.round((width - 48) * scale), Math.round(26 * scale)];
  const pixels = canvas.getContext('2d').getImageData(left, top, across, down).data;
  const letters = [];
  const caret = [];
  for (let pixel = 0; pixel < across * down; pixel++) {
    const [red, green, blue] = pixels.subarray(pixel * 4, pixel * 4 + 3);
    const column = x + 8 + (pixel % across) / scale;
    if (Math.min(red, green, blue) > 200) letters.push(column);
    else if (Math.abs(red - 0x6F) + Math.abs(green - 0xD3) + Math.abs(blue - 0xFF) < 40) caret.push(column);
  }
  return {
    letters: [Math.min(...letters), Math.max(...letters)],
    caret: (Math.min(...caret) + Math.max(...caret)) / 2,
    sky: [Math.min(...caret), Math.max(...caret)], // a selection's highlight, where there is one
  };
}

/** The surname field of a new player, emptied, with the keyboard up: how it is drawn, and a way to erase. */
async function onTheSurname(phone) {
  const erase = async (text) => {
    for (let letter = 0; letter < text.length; letter++) await phone.page.keyboard.press('Backspace');
  };
  await phone.open();
  await phone.until('startPage');
  await phone.tap('btnNextFrame');
  await phone.tap('txtFName');
  await phone.tick(30); // till the screen has faded in
  await erase('Marlow');
  const field = await phone.control('txtFName');
  const drawn = async () => {
    await phone.tick();
    return { text: (await phone.control('txtFName')).text, ...await phone.page.evaluate(drawnInField, field.box) };
  };
  return { drawn, erase };
}

test('the hidden input\'s caret stays at the end of the field, where the field draws it', () => onAPhone(async (phone, page) => {
  const { drawn, erase } = await onTheSurname(phone);
  /** After the letters of a line that reads from left to right, in the field, and at the hidden input's end. */
  const atTheEnd = async (text) => {
    const field = await drawn();
    assert.equal(field.text, text);
    const gap = field.caret - field.letters[1];
    assert.ok(gap > 0 && gap < 6, `${text}: ${JSON.stringify(field)}`);
    await page.waitForFunction(() => {
      const input = document.getElementById('keyboard');
      return input.selectionStart === input.value.length && input.selectionEnd === input.value.length;
    }, null, { polling: 20, timeout: 2000 }); // the selection's events come a moment after it
    return field;
  };
  const leftArrow = async (presses) => {
    for (let press = 0; press < presses; press++) await page.keyboard.press('ArrowLeft');
  };
  await page.keyboard.type('Abcdef');
  await atTheEnd('Abcdef');
  await leftArrow(3);
  await atTheEnd('Abcdef');
  await page.keyboard.type('X');
  const afterX = await atTheEnd('AbcdefX');
  await page.evaluate(() => {
    document.getElementById('keyboard').setSelectionRange(0, 2);
    document.execCommand('copy');
  });
  await atTheEnd('AbcdefX');
  await leftArrow(2);
  await page.keyboard.press('Control+V');
  await atTheEnd('AbcdefXAb');
  await page.evaluate(() => document.getElementById('keyboard').setSelectionRange(1, 4)); // short of the end
  await page.keyboard.press('Backspace');
  await atTheEnd('AbcdefXA');
  await leftArrow(4);
  await page.keyboard.press('Backspace');
  assert.deepEqual(await atTheEnd('AbcdefX'), afterX);

  await erase('AbcdefX');
  await page.keyboard.type('כהן FX');
  const typedStraight = await drawn();
  await erase('כהן FX');
  await page.keyboard.type('כהן F');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.type('X');
  assert.deepEqual(await drawn(), typedStraight, 'the X goes on the Latin run, the caret beside it');
  assert.deepEqual(phone.complaints, []);
}));

test('what is selected at the end of a name is drawn so, and what comes next replaces it', () => onAPhone(async (phone, page) => {
  await phone.open();
  await phone.until('startPage');
  await phone.tap('btnNextFrame');
  await phone.tap('txtFName');
  await phone.tick(30); // till the screen has faded in
  const input = () => page.evaluate(() => {
    const { value, selectionStart, selectionEnd } = document.getElementById('keyboard');
    return { value, selectionStart, selectionEnd };
  });
  /** The field's text and selection, once the selection's events have come, and where it is drawn. */
  const field = async (text, selection) => {
    await page.waitForFunction((wanted) => boots.field().selection === wanted, selection, { polling: 20, timeout: 2000 });
    await phone.tick();
    const shown = await phone.control('txtFName');
    assert.equal(shown.text, text);
    return page.evaluate(drawnInField, shown.box);
  };
  assert.equal((await phone.control('txtFName')).text, 'Marlow');

  await page.keyboard.press('Control+A');
  const all = await field('Marlow', 'Marlow');
  assert.ok(all.sky[1] - all.sky[0] > 60, `the whole name stands out: ${JSON.stringify(all)}`);
  await page.keyboard.type('Okafor');
  await field('Okafor', '');

  await page.keyboard.press('Control+A');
  await field('Okafor', 'Okafor');
  await page.keyboard.press('Control+C');
  await page.keyboard.press('Backspace');
  await field('', '');
  await page.keyboard.type('Ada Okafr');
  await page.keyboard.press('Control+V');
  await field('Ada OkafrOkafor', '');
  for (let letter = 0; letter < 'Okafor'.length; letter++) await page.keyboard.press('Backspace');

  // A keyboard that selects the word it corrects, and sends the correction a moment later.
  await page.evaluate(() => document.getElementById('keyboard').setSelectionRange(4, 9));
  const word = await field('Ada Okafr', 'Okafr');
  assert.ok(word.sky[0] > word.letters[1] - 2, `only the word stands out, after "Ada": ${JSON.stringify(word)}`);
  await page.waitForTimeout(100);
  await page.keyboard.insertText('Okafor');
  await field('Ada Okafor', '');

  await page.keyboard.press('Shift+ArrowLeft');
  await page.keyboard.press('Shift+ArrowLeft');
  await field('Ada Okafor', 'or');
  await page.keyboard.press('ArrowLeft'); // any other move puts the caret back at the end
  await field('Ada Okafor', '');
  await page.keyboard.type('e');
  await field('Ada Okafore', '');

  await page.keyboard.press('Control+A');
  await field('Ada Okafore', 'Ada Okafore');
  await phone.tap('txtFName'); // a press in the field, as elsewhere
  await field('Ada Okafore', '');
  assert.deepEqual(await input(), { value: 'Ada Okafore', selectionStart: 11, selectionEnd: 11 });
  await page.keyboard.type('s');
  await field('Ada Okafores', '');
  assert.deepEqual(phone.complaints, []);
}));

test('an input method\'s composition lands at the end, where the caret is drawn', () => onAPhone(async (phone, page) => {
  const { drawn } = await onTheSurname(phone);
  const devTools = await page.context().newCDPSession(page);
  const compose = async (text) => {
    await devTools.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
    await devTools.send('Input.insertText', { text });
  };
  await page.keyboard.type('Okafor');
  for (let press = 0; press < 3; press++) await page.keyboard.press('ArrowLeft');
  await compose('x'); // at once, before the caret's move back to the end has come
  assert.equal((await drawn()).text, 'Okaforx');
  for (let press = 0; press < 2; press++) await page.keyboard.press('ArrowLeft');
  await page.keyboard.type('y');
  assert.equal((await drawn()).text, 'Okaforxy', 'the composition over, the caret goes back again');
  assert.deepEqual(phone.complaints, []);
}));

test('a blank at the end moves the caret past it, on the side where the line ends', () => onAPhone(async (phone, page) => {
  const { drawn, erase } = await onTheSurname(phone);
  const blank = 26 / 4; // and the caret stands 3 past it, the ink of the letters up to 5 inside their width
  for (const [text, leftToRight] of [['Abc ', true], ['כהן ', false], ['כהן FC ', false], ['FC כהן ', true]]) {
    await page.keyboard.type(text);
    const field = await drawn();
    assert.equal(field.text, text);
    const gap = leftToRight ? field.caret - field.letters[1] : field.letters[0] - field.caret;
    assert.ok(gap > blank + 3 && gap < blank + 8, `${text}: ${JSON.stringify(field)}`);
    await erase(text);
  }
}));

/**
 * Runs in the page: a browser's own field beside the stage, `<input dir=auto>` with the name field's font at the
 * size that the stage draws it, holding `text` with the caret at its end; white letters and a red caret on black.
 */
function besideTheStage(text) {
  const scale = document.getElementById('stage').width / 1136 / devicePixelRatio; // page pixels to a stage unit
  let field = document.getElementById('beside');
  if (!field) {
    field = Object.assign(document.createElement('input'), { id: 'beside', dir: 'auto' });
    Object.assign(field.style, {
      position: 'fixed', left: 0, top: 0, zIndex: 10, width: `${400 * scale}px`, padding: `0 ${20 * scale}px`,
      border: 0, outline: 0, color: '#fff', background: '#000', caretColor: '#f00', userSelect: 'text',
      font: `700 ${26 * scale}px Strong, FallbackBold, sans-serif`, // as screen.js sets the surname's letters
    });
    document.body.append(field);
  }
  field.value = text;
  field.focus();
  field.setSelectionRange(text.length, text.length);
}

/**
 * Runs in the page: where the letters and the caret stand in a picture of the field beside the stage, in stage
 * units from its left; no caret where the picture was taken while the caret blinked off.
 */
async function drawnBeside(png) {
  const image = new Image();
  image.src = `data:image/png;base64,${png}`;
  await image.decode();
  const { width, height } = image;
  const context = Object.assign(document.createElement('canvas'), { width, height }).getContext('2d');
  context.drawImage(image, 0, 0);
  const pixels = context.getImageData(0, 0, width, height).data;
  const scale = document.getElementById('stage').width / 1136;
  const letters = [];
  const caret = [];
  for (let pixel = 0; pixel < width * height; pixel++) {
    const [red, green, blue] = pixels.subarray(pixel * 4, pixel * 4 + 3);
    const column = (pixel % width) / scale;
    if (Math.min(red, green, blue) > 200) letters.push(column);
    else if (red > 200 && green < 80 && blue < 80) caret.push(column);
  }
  return {
    letters: [Math.min(...letters), Math.max(...letters)],
    caret: caret.length > 0 ? (Math.min(...caret) + Math.max(...caret)) / 2 : null,
  };
}

test('past a full stop, a bracket or a digit, the caret stands where a browser\'s own field has it', () => onAPhone(async (phone, page) => {
  // Where a line ends in letters against its direction ("FC כהן"), the browser's caret stands at the line's end;
  // the game's stands at the run's inner end, where the next such letter goes.
  const lines = [
    'FC כהן.', 'Ajax - לוי.', 'FC (כהן)', 'כהן-Real)', '١٢٣', 'FC ١٢٣', 'Real ٢٠٢٤!', 'כהן 12', 'نادي ١٢', 'FC 1 ١',
  ];
  const { drawn, erase } = await onTheSurname(phone);
  const inTheGame = [];
  for (const text of lines) {
    await page.keyboard.type(text);
    inTheGame.push(await drawn());
    await erase(text);
  }
  const width = (field) => field.letters[1] - field.letters[0];
  const fromTheLetters = (field) => field.caret - field.letters[0];
  for (const [line, text] of lines.entries()) {
    await page.evaluate(besideTheStage, text);
    let beside = { caret: null };
    for (let picture = 0; beside.caret === null && picture < 20; picture++) {
      const png = await page.locator('#beside').screenshot({ caret: 'initial' });
      beside = await page.evaluate(drawnBeside, png.toString('base64'));
    }
    const game = inTheGame[line];
    const seen = `${text}: ${JSON.stringify({ game, beside })}`;
    assert.equal(game.text, text);
    assert.ok(Math.abs(width(game) - width(beside)) < 2, `the same letters, ${seen}`);
    // Within 5 units: the game's caret stands 3 clear of the box of its letters, the browser's against it.
    assert.ok(Math.abs(fromTheLetters(game) - fromTheLetters(beside)) < 5, seen);
  }
  assert.deepEqual(phone.complaints, []);
}));

/** Runs in the page before the game: a damaged career far larger than a save, and storage filled around it. */
function fillStorageAroundADamagedCareer() {
  if (localStorage.getItem('Save') !== null) return;
  localStorage.setItem('Save', `{"sweek": 4, "stm": "${'x'.repeat(400_000)}`);
  for (let size = 1 << 20, filler = 0; size > 0;) {
    try {
      localStorage.setItem(`filler-${filler}`, 'x'.repeat(size));
      filler += 1;
    } catch {
      size >>= 1;
    }
  }
}

test('a damaged career that full storage cannot set aside is never saved over', () => onAPhone(async (phone, page) => {
  await page.addInitScript(fillStorageAroundADamagedCareer);
  await phone.open();
  const damaged = await page.evaluate(() => localStorage.getItem('Save'));
  await phone.until('startPage');
  assert.match((await phone.control('txtDamaged')).text, /Storage is full/);

  await createCareer(phone, page);
  await kickOff(phone);
  await playMatch(phone);
  assert.match((await phone.control('txtNotice')).text, /could not be saved/);
  assert.equal(await page.evaluate(() => localStorage.getItem('Save')), damaged);
  assert.equal(await page.evaluate(() => localStorage.getItem('Save.damaged-1')), null);
  assert.deepEqual(phone.complaints, []);
}));

test('a damaged career moved away by hand no longer stops saving', () => onAPhone(async (phone, page) => {
  await page.addInitScript(fillStorageAroundADamagedCareer);
  await phone.open();
  await phone.until('startPage');
  assert.match((await phone.control('txtDamaged')).text, /Storage is full/);
  await page.evaluate(() => {
    localStorage.removeItem('Save');
    for (const key of Object.keys(localStorage)) if (key.startsWith('filler-')) localStorage.removeItem(key);
  });

  await createCareer(phone, page);
  await kickOff(phone);
  await playMatch(phone);
  assert.doesNotMatch((await phone.control('txtNotice'))?.text ?? '', /could not be saved/);
  assert.equal(await page.evaluate(() => JSON.parse(localStorage.Save).sday), 1);
  assert.equal(await page.evaluate(() => localStorage.getItem('Save.damaged-1')), null, 'nothing was there to keep');
  assert.deepEqual(phone.complaints, []);
}));

test('a game that cannot load says so', () => onAPhone(async (phone, page) => {
  await page.route('**/boots.wasm', (route) => route.fulfill({ status: 404 }));
  await page.goto(phone.address);
  await page.getByText('The game could not be loaded').waitFor();
}));
