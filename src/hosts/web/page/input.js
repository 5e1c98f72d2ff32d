const [PRESS, MOVE, RELEASE, CANCEL] = [0, 1, 2, 3];

/** Passes on one finger, or the mouse; others are ignored until that one lifts. */
export function followPointer(game, screen, afterTouch) {
  let finger = null;
  const send = (type, event) => game.pointer(type, ...screen.toStage(event.clientX, event.clientY));
  const end = (type) => (event) => {
    if (event.pointerId !== finger) return;
    finger = null;
    send(type, event);
    afterTouch();
  };

  addEventListener('pointerdown', (event) => {
    event.preventDefault(); // or the browser would take the focus from the keyboard's input
    if (!event.isPrimary || event.button !== 0 || event.target.closest('.cover')) return;
    finger = event.pointerId;
    send(PRESS, event);
    afterTouch();
  });
  addEventListener('pointermove', (event) => {
    if (finger === null ? event.pointerType === 'mouse' : event.pointerId === finger) send(MOVE, event);
  });
  addEventListener('pointerup', end(RELEASE));
  addEventListener('pointercancel', end(CANCEL));
  addEventListener('click', afterTouch); // some phones open their keyboard for nothing less
  for (const gesture of ['contextmenu', 'gesturestart']) addEventListener(gesture, (event) => event.preventDefault());
}

/** How many pixels a wheel's line or page scrolls, by its deltaMode: pixels, lines or pages. */
const WHEEL_PIXELS = [() => 1, () => 16, () => innerHeight];

/** Passes on a mouse wheel or a touchpad's two-finger scroll, its pixels turned into stage units as a drag's are. */
export function followWheel(game, screen) {
  addEventListener('wheel', (event) => {
    if (event.ctrlKey || event.target.closest('.cover')) return; // a pinch, or the game is not on show
    const [x, y] = screen.toStage(event.clientX, event.clientY);
    const [, below] = screen.toStage(event.clientX, event.clientY + event.deltaY * WHEEL_PIXELS[event.deltaMode]());
    game.wheel(x, y, below - y);
  }, { passive: true });
}

/** Keeps a hidden input, and so the on-screen keyboard, in step with the field that the user is editing. */
export class Keyboard {
  #field = null;
  #composing = false;

  constructor(game, screen, input) {
    Object.assign(this, { game, screen, input });
    input.addEventListener('input', (event) => this.#typed(event.isComposing));
    // The caret's move back to the end may not have come yet: the composition begins where it is drawn.
    input.addEventListener('compositionstart', () => {
      this.#keepSelectionAtTheEnd();
      this.#composing = true;
    });
    input.addEventListener('compositionend', () => {
      this.#composing = false;
      this.#typed(false);
    });
    // The arrow keys, a phone's long press or drag along the space bar, and a selection move the input's
    // caret away from the end; it goes back at once, and again before a letter or a paste could land there.
    for (const [target, type] of [[document, 'selectionchange'], [input, 'select'], [input, 'beforeinput']]) {
      target.addEventListener(type, () => this.#keepSelectionAtTheEnd());
    }
    input.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && !event.isComposing) input.blur();
    });
    input.addEventListener('blur', () => game.endEditing());
    window.visualViewport?.addEventListener('resize', () => this.#keepFieldInView());
  }

  follow() {
    const field = this.game.field();
    const changed = field?.name !== this.#field?.name;
    this.#field = field;
    if (field) this.input.focus({ preventScroll: true });
    if (!changed) return;
    if (field) this.input.value = field.text;
    else this.input.blur();
    this.#keepFieldInView();
  }

  #typed(isComposing) {
    this.game.type(this.input.value);
    const kept = this.game.field()?.text ?? '';
    if (!isComposing && kept !== this.input.value) this.input.value = kept;
  }

  /** After a touch: a press on the field puts its caret back at the end, and so the input's. */
  touched() {
    this.follow();
    const { input } = this;
    if (this.#field?.selection === '' && input.selectionStart !== input.selectionEnd) {
      input.setSelectionRange(input.value.length, input.value.length);
    }
  }

  /**
   * The field adds and takes away letters only at its end, so the input's caret stays there too, and so does
   * a selection, which the field then shows, and which what comes next replaces, as in any field.
   */
  #keepSelectionAtTheEnd() {
    const { input } = this;
    const end = input.value.length;
    if (this.#composing || document.activeElement !== input) return;
    if (input.selectionEnd !== end) input.setSelectionRange(end, end);
    this.game.select(input.value.slice(input.selectionStart));
  }

  /** Slides the stage up until the field stands above the keyboard. */
  #keepFieldInView() {
    const { canvas, pixelsPerUnit } = this.screen;
    const holder = canvas.parentElement;
    let covered = 0;
    if (this.#field) {
      const [, y, , height] = this.#field.box;
      const bottom = holder.offsetTop + canvas.offsetTop + (y + height + 8) * pixelsPerUnit / devicePixelRatio;
      covered = Math.max(0, bottom - (window.visualViewport?.height ?? innerHeight));
    }
    holder.style.transform = covered > 0 ? `translateY(${-Math.round(covered)}px)` : '';
  }
}

/** During a match, an entry in the history turns the browser's back gesture into the back key. */
export class BackGesture {
  #armed = false;

  constructor(game) {
    this.game = game;
    addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && !event.repeat) game.backKey();
    });
    addEventListener('popstate', () => {
      if (this.#armed) game.backKey();
      this.#armed = false;
    });
  }

  follow() {
    const wanted = Boolean(this.game.inMatch());
    if (wanted === this.#armed) return;
    this.#armed = wanted;
    if (wanted) history.pushState('match', '');
    else history.back();
  }
}

/** Leaving the tab or the window, or holding the device upright, is the loss of focus. */
export function followFocus(game) {
  const upright = matchMedia('(orientation: portrait) and (pointer: coarse)');
  let inWindow = true;
  let hadFocus = true;
  const update = () => {
    const hasFocus = inWindow && !document.hidden && !upright.matches;
    if (hasFocus !== hadFocus) game.focus(hasFocus);
    hadFocus = hasFocus;
  };
  for (const type of ['focus', 'blur']) {
    addEventListener(type, () => {
      inWindow = type === 'focus';
      update();
    });
  }
  document.addEventListener('visibilitychange', update);
  upright.addEventListener('change', update);
}
