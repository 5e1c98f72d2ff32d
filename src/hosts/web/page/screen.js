import { drawSvg } from './svg.js';

const STAGE_WIDTH = 1136;
const STAGE_HEIGHT = 640;
const NUMBERS_PER_COMMAND = 16;
const MEASURING_SIZE = 200;

/**
 * In the order of the game's Font, each with the weight of its own faces, so that the browser's fonts for the
 * scripts that they lack are taken in that weight too.
 */
export const FONTS = [
  { families: 'Headline, FallbackBold', weight: 700 },
  { families: 'Body, Fallback', weight: 500 },
  { families: 'Strong, FallbackBold', weight: 700 },
  { families: 'Digits, Headline', weight: 700 },
];

export const cssFont = (font, size) => `${FONTS[font].weight} ${size}px ${FONTS[font].families}, sans-serif`;
const cssColor = (rgb) => `#${rgb.toString(16).padStart(6, '0')}`;

function drawCommand(context, images, command) {
  const [image, sx, sy, sw, sh, x, y, w, h, clipX, clipY, clipW, clipH, rgb, alpha, degrees] = command;
  const needsCare = degrees !== 0 || x < clipX || y < clipY || x + w > clipX + clipW || y + h > clipY + clipH;
  if (needsCare) {
    context.save();
    context.beginPath();
    context.rect(clipX, clipY, clipW, clipH);
    context.clip();
    context.translate(x + w / 2, y + h / 2);
    context.rotate(degrees * Math.PI / 180);
    context.translate(-x - w / 2, -y - h / 2);
  }
  context.globalAlpha = alpha / 255;
  if (image === 0) {
    context.fillStyle = cssColor(rgb);
    context.fillRect(x, y, w, h);
  } else {
    context.drawImage(images.get(image), sx, sy, sw, sh, x, y, w, h);
  }
  if (needsCare) context.restore();
}

/** The game's canvas: as large as fits its holder, with one of its pixels to each of the device's. */
export class Screen {
  pixelsPerUnit = 1;
  #images = new Map();

  constructor(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.fit();
  }

  /** Wipes the picture. */
  fit() {
    const { clientWidth, clientHeight } = this.canvas.parentElement;
    const density = window.devicePixelRatio;
    this.pixelsPerUnit = Math.max(0.1, Math.min(clientWidth / STAGE_WIDTH, clientHeight / STAGE_HEIGHT) * density);
    const width = this.canvas.width = Math.round(STAGE_WIDTH * this.pixelsPerUnit);
    const height = this.canvas.height = Math.round(STAGE_HEIGHT * this.pixelsPerUnit);
    Object.assign(this.canvas.style, {
      width: `${width / density}px`,
      height: `${height / density}px`,
      left: `${Math.round((clientWidth * density - width) / 2) / density}px`,
      top: `${Math.round((clientHeight * density - height) / 2) / density}px`,
    });
  }

  /** A point of the window in stage units. */
  toStage(clientX, clientY) {
    const { left, top, width, height } = this.canvas.getBoundingClientRect();
    return [(clientX - left) * STAGE_WIDTH / width, (clientY - top) * STAGE_HEIGHT / height];
  }

  textWidth(text, font) {
    this.context.font = cssFont(font, MEASURING_SIZE);
    return this.context.measureText(text).width / MEASURING_SIZE;
  }

  rasteriseText(id, text, font, size, squeeze, rgb) {
    const width = Math.ceil(this.textWidth(text, font) * size * squeeze) + 2;
    const baseline = Math.ceil(size * 1.05);
    const height = baseline + Math.ceil(size * 0.35);
    const context = this.#newImage(id, width, height);
    context.font = cssFont(font, size);
    context.fillStyle = cssColor(rgb);
    context.scale(squeeze, 1);
    context.fillText(text, 0, baseline);
    return { width, height, baseline };
  }

  rasteriseSvg(id, svg, width, height) {
    drawSvg(this.#newImage(id, width, height), svg);
  }

  compose(id, commands, width, height) {
    this.#draw(this.#newImage(id, width, height, { alpha: false }), commands);
  }

  release(id) {
    this.#images.get(id).width = 0; // frees its pixels now, not at some later collection
    this.#images.delete(id);
  }

  present(commands) {
    this.#draw(this.context, commands);
  }

  #newImage(id, width, height, options) {
    const image = Object.assign(document.createElement('canvas'), { width, height });
    this.#images.set(id, image);
    return image.getContext('2d', options);
  }

  #draw(context, commands) {
    for (let start = 0; start < commands.length; start += NUMBERS_PER_COMMAND) {
      drawCommand(context, this.#images, commands.subarray(start, start + NUMBERS_PER_COMMAND));
    }
  }
}
