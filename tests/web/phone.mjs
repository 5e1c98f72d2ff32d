// The built site on loopback, in Chromium at a phone's size, worked by touch.
import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { basename, extname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const build = fileURLToPath(new URL('../../build', import.meta.url));
export const site = `${build}/web/site`;

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.json': 'application/json' };

async function serve() {
  const server = createServer(async (request, response) => {
    const name = basename(request.url) || 'index.html';
    const content = await readFile(`${site}/${name}`).catch(() => null);
    response.writeHead(content ? 200 : 404, { 'Content-Type': TYPES[extname(name)] ?? 'application/octet-stream' });
    response.end(content);
  });
  await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
  return server;
}

/** Runs in the page: lets a test run the game's ticks as fast as they will go, through the page's own loop. */
function controlTime() {
  const waitForFrame = window.requestAnimationFrame.bind(window);
  let skipped = 0;
  let pending = null;
  const runFrame = () => {
    const callback = pending;
    pending = null;
    callback?.(performance.now() + skipped);
  };
  const loop = () => waitForFrame(() => {
    if (!window.timeStandsStill) runFrame();
    loop();
  });
  loop();
  window.requestAnimationFrame = (callback) => { pending = callback; };
  window.skipTick = () => {
    skipped += 1000;
    runFrame();
  };
}

/**
 * Runs in the page: the game's seed, which the page draws at random, is always the same, so that a test plays
 * the same matches each time it runs.
 */
function fixSeed(seed) {
  const random = crypto.getRandomValues.bind(crypto);
  const isTheSeed = (array) => array instanceof Uint32Array && array.length === 1;
  crypto.getRandomValues = (array) => (isTheSeed(array) ? array.fill(seed) : random(array));
}

export class Phone {
  /** Console errors, and requests to anywhere but the site. */
  complaints = [];

  static async switchOn() {
    const phone = new Phone();
    phone.server = await serve();
    phone.address = `http://127.0.0.1:${phone.server.address().port}/`;
    phone.browser = await chromium.launch({
      executablePath: process.env.CHROMIUM ?? execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim(),
      args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-sync'],
    });
    phone.page = await phone.browser.newPage({
      viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    });
    phone.page.setDefaultTimeout(120_000);
    phone.page.on('pageerror', (error) => phone.complaints.push(String(error)));
    phone.page.on('console', (message) => message.type() === 'error' && phone.complaints.push(message.text()));
    phone.page.on('request', (request) => request.url().startsWith(phone.address) || phone.complaints.push(request.url()));
    await phone.page.addInitScript(controlTime);
    await phone.page.addInitScript(fixSeed, 0x2027);
    return phone;
  }

  async switchOff() {
    await this.browser.close();
    this.server.close();
  }

  async open() {
    await this.page.goto(this.address);
    await this.page.waitForSelector('#loading', { state: 'hidden' });
    await this.page.evaluate(() => { window.timeStandsStill = true; });
  }

  screen() {
    return this.page.evaluate(() => boots.screen());
  }

  control(name) {
    return this.page.evaluate((wanted) => boots.control(wanted), name);
  }

  tick(count = 1) {
    return this.page.evaluate((ticks) => { while (ticks-- > 0) skipTick(); }, count);
  }

  /** Ticks until one of the screens or controls shows, and names it. */
  async until(...names) {
    for (let round = 0; round < 100; round++) {
      const found = await this.page.evaluate((wanted) => {
        for (let tick = 0; tick < 60; tick++) {
          const shown = wanted.find((name) => boots.screen() === name || boots.control(name));
          if (shown) return shown;
          skipTick();
        }
        return null;
      }, names);
      if (found) return found;
    }
    throw new Error(`still on ${await this.screen()}, with none of ${names}`);
  }

  /** The middle of a control, in the window's pixels. */
  async middleOf(name) {
    const control = await this.control(name);
    if (!control) throw new Error(`${name} is not shown on ${await this.screen()}`);
    const [x, y, width, height] = control.box;
    const stage = await this.page.evaluate(() => document.getElementById('stage').getBoundingClientRect().toJSON());
    return { x: stage.x + (x + width / 2) * stage.width / 1136, y: stage.y + (y + height / 2) * stage.height / 640 };
  }

  async touch(type, ...touchPoints) {
    this.devTools ??= await this.page.context().newCDPSession(this.page);
    await this.devTools.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  async tap(name) {
    await this.touch('touchStart', await this.middleOf(name));
    await this.touch('touchEnd');
    await this.tick();
  }

  async drag(from, to) {
    await this.touch('touchStart', await this.middleOf(from));
    await this.touch('touchMove', await this.middleOf(to));
    await this.touch('touchEnd');
    await this.tick();
  }
}
