// Names in other scripts, as the page draws them with the browser's own fonts behind the game's.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import test from 'node:test';
import { Phone } from './phone.mjs';

/** Runs `draw` in the opened page with the given values, which it may change into what it measured. */
async function inThePage(draw, values) {
  const phone = await Phone.switchOn();
  try {
    await phone.open();
    return await phone.page.evaluate(draw, values);
  } finally {
    await phone.switchOff();
  }
}

test('a name in another script takes the weight of its style, and the game\'s own faces stay as they are', async () => {
  const inks = await inThePage(async () => {
    const { FONTS, cssFont } = await import('./screen.js');
    /** How much ink the text takes: the sum of its pixels' alpha. */
    const ink = (font, text) => {
      const context = Object.assign(document.createElement('canvas'), { width: 600, height: 120 }).getContext('2d');
      context.font = font;
      context.fillText(text, 0, 90);
      return context.getImageData(0, 0, 600, 120).data.reduce((sum, value, index) => sum + (index % 4 === 3 ? value : 0), 0);
    };
    return FONTS.map(({ families }, font) => ({
      hebrew: ink(cssFont(font, 80), 'כהן'),
      hebrewRegular: ink(`400 80px ${families}, sans-serif`, 'כהן'),
      latin: ink(cssFont(font, 80), 'Marlow'),
      latinUnweighted: ink(`80px ${families}, sans-serif`, 'Marlow'),
    }));
  });
  for (const [font, style] of [[0, 'headline'], [2, 'bold']]) {
    assert.ok(inks[font].hebrew > inks[font].hebrewRegular * 1.1, `${style}: ${JSON.stringify(inks[font])}`);
  }
  for (const [font, each] of inks.entries()) assert.equal(each.latin, each.latinUnweighted, `font ${font}`);
});

test('the marks around a name draw nothing, a cut right-to-left name has its ellipsis on its left, and one led by Hebrew reads from the right', async () => {
  const drawn = await inThePage(async (texts) => {
    const { cssFont } = await import('./screen.js');
    const picture = (text) => {
      const canvas = Object.assign(document.createElement('canvas'), { width: 400, height: 80 });
      const context = canvas.getContext('2d');
      context.font = cssFont(2, 40);
      context.fillStyle = '#fff';
      context.fillText(text, 0, 50);
      return { width: context.measureText(text).width, pixels: canvas.toDataURL() };
    };
    return Object.fromEntries(Object.entries(texts).map(([name, text]) => [name, picture(text)]));
  }, {
    isolated: '\u2068J. Okafor\u2069',
    plain: 'J. Okafor',
    isolatedHebrew: '\u2068D. כהן\u2069(26\')',
    plainHebrew: 'D. כהן(26\')',
    cut: 'אברה…\u200F', // as the game cuts a name that ends from right to left
    ellipsisFirst: '…אברה',
    ellipsisLast: 'אברה…',
    rightToLeft: '\u2067כהן FC\u2069', // as the game sets a name that Hebrew leads
    fromTheLeft: 'FC כהן',
  });
  assert.deepEqual(drawn.isolated, drawn.plain);
  assert.equal(drawn.isolatedHebrew.width, drawn.plainHebrew.width);
  assert.equal(drawn.cut.width, drawn.ellipsisLast.width);
  assert.equal(drawn.cut.pixels, drawn.ellipsisFirst.pixels, 'the ellipsis stands on the left of the word');
  assert.notEqual(drawn.cut.pixels, drawn.ellipsisLast.pixels);
  assert.deepEqual(drawn.rightToLeft, drawn.fromTheLeft, 'a name led by Hebrew reads from the right');
});

test('Greek names take the same capitals in the game as in the browser for Greek, as the table says', async () => {
  const table = readFileSync(new URL('../base/greek_capitals.tsv', import.meta.url), 'utf8')
    .split('\n').filter((line) => line && !line.startsWith('#')).map((line) => line.split('\t'));
  const names = table.map(([name]) => name);
  const capitals = await inThePage((names) => names.map((name) => {
    const word = Object.assign(document.createElement('span'), { lang: 'el', textContent: name });
    word.style.textTransform = 'uppercase';
    document.body.append(word);
    const browser = word.innerText.normalize('NFC');
    word.remove();
    return { browser, game: boots.capitals(name) };
  }), names);
  for (const [index, [name, written]] of table.entries()) {
    assert.equal(capitals[index].browser, written, `${name}: the table`);
    assert.equal(capitals[index].game, capitals[index].browser, `${name}: the game`);
  }
});
