// Draws the game's SVG pictures onto a canvas. An <img> would do the same, but only some frames later.

const INHERITED = {
  'fill': '#000', 'fill-opacity': 1, 'fill-rule': 'nonzero',
  'stroke': 'none', 'stroke-opacity': 1, 'stroke-width': 1, 'stroke-dasharray': '',
  'stroke-linecap': 'butt', 'stroke-linejoin': 'miter',
};

const number = (element, name, otherwise = 0) => {
  const text = element.getAttribute(name);
  return text === null ? otherwise : parseFloat(text) / (text.endsWith('%') ? 100 : 1);
};

const oval = (x, y, rx, ry) => `M${x - rx},${y}a${rx},${ry} 0 1 0 ${2 * rx},0a${rx},${ry} 0 1 0 ${-2 * rx},0Z`;

function rectangle(x, y, w, h, radius) {
  const [rx, ry] = [Math.min(radius, w / 2), Math.min(radius, h / 2)];
  const corner = (dx, dy) => `a${rx},${ry} 0 0 1 ${dx * rx},${dy * ry}`;
  return `M${x + rx},${y}H${x + w - rx}${corner(1, 1)}V${y + h - ry}${corner(-1, 1)}` +
         `H${x + rx}${corner(-1, -1)}V${y + ry}${corner(1, -1)}Z`;
}

/** Path data for a shape; null for an element that is none. */
function outlineOf(element) {
  const numbers = (...names) => names.map((name) => number(element, name));
  switch (element.localName) {
    case 'path': return element.getAttribute('d');
    case 'rect': return rectangle(...numbers('x', 'y', 'width', 'height', 'rx'));
    case 'circle': return oval(...numbers('cx', 'cy', 'r', 'r'));
    case 'ellipse': return oval(...numbers('cx', 'cy', 'rx', 'ry'));
    default: return null;
  }
}

/** Only a path that stands in the page can be measured. */
const ruler = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
ruler.style.cssText = 'position: absolute; visibility: hidden';
ruler.innerHTML = '<path/>';
document.body.append(ruler);

function boundsOf(outline) {
  ruler.firstChild.setAttribute('d', outline);
  return ruler.firstChild.getBBox();
}

/** A gradient over the unit square. */
function gradientOf(context, definition) {
  const at = (name, otherwise) => number(definition, name, otherwise);
  const [x, y] = [at('cx', 0.5), at('cy', 0.5)];
  const gradient = definition.localName === 'linearGradient'
    ? context.createLinearGradient(at('x1'), at('y1'), at('x2', 1), at('y2'))
    : context.createRadialGradient(x, y, 0, x, y, at('r', 0.5));
  for (const stop of definition.children) {
    const alpha = Math.round(number(stop, 'stop-opacity', 1) * 255).toString(16).padStart(2, '0');
    gradient.addColorStop(number(stop, 'offset'), stop.getAttribute('stop-color') + alpha);
  }
  return gradient;
}

function fillWithGradient(context, outline, definition, rule) {
  const { x, y, width, height } = boundsOf(outline);
  if (width === 0 || height === 0) return;
  const fromUnitSquare = new DOMMatrix([width, 0, 0, height, x, y]);
  const path = new Path2D();
  path.addPath(new Path2D(outline), fromUnitSquare.inverse());
  context.save();
  context.transform(width, 0, 0, height, x, y);
  context.fillStyle = gradientOf(context, definition);
  context.fill(path, rule);
  context.restore();
}

function drawShape(context, element, outline, style) {
  const path = new Path2D(outline);
  const opacity = number(element, 'opacity', 1);
  context.globalAlpha = opacity * style['fill-opacity'];
  if (style.fill.startsWith('url(#')) {
    const definition = element.ownerDocument.getElementById(style.fill.slice(5, -1));
    fillWithGradient(context, outline, definition, style['fill-rule']);
  } else if (style.fill !== 'none') {
    context.fillStyle = style.fill;
    context.fill(path, style['fill-rule']);
  }
  if (style.stroke === 'none') return;
  context.globalAlpha = opacity * style['stroke-opacity'];
  context.strokeStyle = style.stroke;
  context.lineWidth = style['stroke-width'];
  context.lineCap = style['stroke-linecap'];
  context.lineJoin = style['stroke-linejoin'];
  context.setLineDash(style['stroke-dasharray'].split(/[ ,]+/).filter(Boolean).map(Number));
  context.stroke(path);
}

function drawElement(context, element, inherited) {
  const style = { ...inherited };
  for (const { name, value } of element.attributes) {
    if (name in style) style[name] = value;
  }
  context.save();
  const matrix = element.transform?.baseVal.consolidate()?.matrix;
  if (matrix) context.transform(matrix.a, matrix.b, matrix.c, matrix.d, matrix.e, matrix.f);
  const outline = outlineOf(element);
  if (outline) drawShape(context, element, outline, style);
  if (element.localName !== 'defs') {
    for (const child of element.children) drawElement(context, child, style);
  }
  context.restore();
}

export function drawSvg(context, text) {
  drawElement(context, new DOMParser().parseFromString(text, 'image/svg+xml').documentElement, INHERITED);
}
