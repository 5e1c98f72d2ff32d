// The built site and the WebAssembly, without a browser.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import test from 'node:test';
import { gzipSync } from 'node:zlib';
import { build, site } from './phone.mjs';

test('the whole site is at most 1.5 MB gzipped', (t) => {
  const size = readdirSync(site).reduce((sum, name) => sum + gzipSync(readFileSync(`${site}/${name}`)).length, 0);
  t.diagnostic(`${size} bytes`);
  assert.ok(size <= 1_500_000, `${size} bytes`);
});

test('the same seeds give the same matches in WebAssembly as natively', () => {
  const options = ['--matches', '60', '--seed', '7', '--mixed'];
  const native = execFileSync(`${build}/check/bin/matchsim`, options, { encoding: 'utf8' });
  const wasm = execFileSync('node', ['--no-experimental-fetch', `${build}/web/bin/matchsim.js`, ...options], { encoding: 'utf8' });
  assert.equal(native.trim().split('\n').length, 60);
  assert.equal(wasm, native);
});

test('there are thirty ticks a second on any screen, and no catching up after a pause', async () => {
  const source = readFileSync(`${site}/ticker.js`, 'utf8');
  const { makeTicker } = await import(`data:text/javascript,${encodeURIComponent(source)}`);
  for (const hertz of [60, 90, 120, 144]) {
    const isTick = makeTicker();
    const ticksInTenSeconds = (start) =>
      Array.from({ length: hertz * 10 }, (_, frame) => start + frame * 1000 / hertz + frame % 3 - 1).filter(isTick).length;
    assert.ok(Math.abs(ticksInTenSeconds(500) - 300) <= 1, `${hertz} Hz`);
    assert.ok(Math.abs(ticksInTenSeconds(99_000) - 300) <= 1, `${hertz} Hz, after a pause`);
  }
});
