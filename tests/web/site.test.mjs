// The built site and the WebAssembly, without a browser.
import assert from 'node:assert/strict';
import { execFile, execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { readFileSync, readdirSync } from 'node:fs';
import { createServer } from 'node:net';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { gzipSync } from 'node:zlib';
import { build, site } from './phone.mjs';

const play = fileURLToPath(new URL('../../play', import.meta.url));

/** Runs `./play web PORT` until it stops, or is stopped after `timeout` ms, and gives its error: null if none. */
const playWeb = (port, timeout) => promisify(execFile)(play, ['web', port], { timeout }).then(() => null, (error) => error);

/** A port that something on this machine listens on, until `close()`. */
async function takenPort() {
  const server = createServer().listen(0, '127.0.0.1');
  await once(server, 'listening');
  return server;
}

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

test('./play web refuses a port outside 1 to 65535 in one line, before building', async () => {
  for (const port of ['0', '70000', 'eighty']) {
    const refusal = await playWeb(port, 20_000);
    assert.ok(refusal, `${port} was served`);
    assert.equal(refusal.stdout, '');
    assert.match(refusal.stderr, /^Port \S+ is not one from 1 to 65535\. Pick another: \.\/play web PORT\n$/);
  }
});

test('./play web gives the address only once it serves, and not for a port that is taken', async () => {
  const other = await takenPort();
  const taken = other.address().port;
  const refusal = await playWeb(String(taken), 120_000);
  other.close();
  assert.ok(refusal, 'the taken port was served');
  assert.match(refusal.stderr, new RegExp(`Port ${taken} is taken`));
  assert.doesNotMatch(refusal.stdout, /Open/);

  const server = spawn(play, ['web', String(taken)], { stdio: ['ignore', 'pipe', 'ignore'] });
  try {
    let said = '';
    server.stdout.on('data', (bytes) => { said += bytes; });
    const stopped = once(server, 'exit').then(() => 'stopped');
    while (!said.endsWith('\n') || !said.includes('Open')) {
      if (await Promise.race([once(server.stdout, 'data'), stopped]) === 'stopped') assert.fail(`it stopped: ${said}`);
    }
    assert.match(said, new RegExp(`Open http://127\\.0\\.0\\.1:${taken}/ in a browser`));
    const answer = await fetch(`http://127.0.0.1:${taken}/`);
    assert.equal(answer.status, 200);
  } finally {
    server.kill('SIGINT');
  }
});
