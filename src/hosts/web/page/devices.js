const CROWD_CHANNEL = 0;

/** Silent until wake() is called from a touch, since browsers allow no sound before one. */
export class Speaker {
  #files = [];
  #buffers = [];
  #playing = [new Set(), new Set()];
  #volume = 1;
  #context;
  #master;

  load(sound, wav) {
    this.#files[sound] = wav;
  }

  wake() {
    if (!this.#context && window.AudioContext) {
      this.#context = new AudioContext();
      this.#master = new GainNode(this.#context, { gain: this.#volume });
      this.#master.connect(this.#context.destination);
      this.#files.forEach(async (wav, sound) => { this.#buffers[sound] = await this.#context.decodeAudioData(wav); });
    }
    this.#context?.resume().catch(() => {});
  }

  play(sound, channel, repeats) {
    const buffer = this.#buffers[sound];
    if (!buffer) return;
    if (channel === CROWD_CHANNEL) this.stop(channel);
    const source = new AudioBufferSourceNode(this.#context, { buffer, loop: repeats > 0 });
    source.onended = () => this.#playing[channel].delete(source);
    source.connect(this.#master);
    source.start(0, 0, buffer.duration * (repeats + 1));
    this.#playing[channel].add(source);
  }

  stop(channel) {
    for (const source of this.#playing[channel]) source.stop();
    this.#playing[channel].clear();
  }

  setVolume(volume) {
    this.#volume = volume;
    if (this.#master) this.#master.gain.value = volume;
  }
}

/** Storage that is full or forbidden throws; the game is told that the step failed. */
function attempt(step, onFailure) {
  try {
    return step();
  } catch {
    return onFailure;
  }
}

export const records = {
  read: (name) => attempt(() => localStorage.getItem(name), null),

  write: (name, text) => attempt(() => {
    localStorage.setItem(name, text);
    return true;
  }, false),

  /** Gives the game's SetAside: 0 kept, 1 no room for the copy, 2 refused. A key that has gone is kept. */
  setAside: (name) => {
    try {
      const damaged = localStorage.getItem(name);
      if (damaged === null) return 0;
      let copy = 1;
      while (localStorage.getItem(`${name}.damaged-${copy}`) !== null) copy += 1;
      localStorage.setItem(`${name}.damaged-${copy}`, damaged);
      localStorage.removeItem(name);
      return 0;
    } catch (error) {
      return error?.name === 'QuotaExceededError' ? 1 : 2;
    }
  },
};

export class Device {
  #wanted = false;
  #lock = null;

  constructor() {
    // The browser lets go of the lock whenever the tab is left.
    document.addEventListener('visibilitychange', () => this.keepAwake(this.#wanted));
  }

  keepAwake(awake) {
    this.#wanted = awake;
    this.#lock?.then((lock) => lock?.release());
    this.#lock = awake && !document.hidden ? navigator.wakeLock?.request('screen').catch(() => null) : null;
  }

  open(address) {
    window.open(address, '_blank', 'noopener');
  }
}
