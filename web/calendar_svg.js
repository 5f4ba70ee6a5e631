// Draws a laid-out cosmic calendar as SVG: the same picture the desktop paints, from the same
// layout, in the colours and fonts the core hands over with it.
const svgNamespace = "http://www.w3.org/2000/svg";

function svg(tag, attributes = {}, ...children) {
  const node = document.createElementNS(svgNamespace, tag);
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, String(value));
  node.append(...children);
  return node;
}

const rgb = ([r, g, b, a = 255]) => `rgba(${r},${g},${b},${(a / 255).toFixed(3)})`;
const rect = (box, attributes = {}) =>
  svg("rect", { x: box.x, y: box.y, width: box.width, height: box.height, ...attributes });
const grown = (box, dx, dy) =>
  ({ x: box.x - dx, y: box.y - dy, width: box.width + 2 * dx, height: box.height + 2 * dy });
const points = (list) => list.map((p) => `${p.x},${p.y}`).join(" ");

// The font of a role, as the page measured it for the layout.
export function roleFont(style, sizes, role) {
  const weight = style.boldRoles.includes(role) ? "bold " : "";
  return `${weight}${sizes[role]}px ${style.fontFamily}`;
}

// What the layout asks of every text: its width and height in the role's font, with the slack
// the desktop gives its measure too, and the ascent for placing it on its baseline.
export function canvasMeasure(style, sizes) {
  const context = document.createElement("canvas").getContext("2d");
  const ascents = {};
  const measure = (role, text) => {
    context.font = roleFont(style, sizes, role);
    const metrics = context.measureText(text);
    ascents[role] = metrics.fontBoundingBoxAscent;
    return {
      width: metrics.width * style.widthSlack + style.widthPadding,
      height: metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent,
    };
  };
  return { measure, ascent: (role) => ascents[role] ?? sizes[role] * 0.8 };
}

// The picture: an <svg> element sized to the layout's page, every event label a group that names
// its event (data-event) for pointing and tapping.
export function drawCalendar(picture, { highlighted = -1, ascent }) {
  const { style, sizes, page } = picture;
  const unit = picture.unit;
  const root = svg("svg", {
    viewBox: `0 0 ${page.width} ${page.height}`, width: page.width, height: page.height,
    "font-family": style.fontFamily,
  });
  root.append(rect({ x: 0, y: 0, width: page.width, height: page.height }, { fill: "#fff" }));
  for (const tie of picture.ties) {
    root.append(svg("polygon", { points: points(tie), fill: rgb(style.tie),
      stroke: rgb(style.tieStroke), "stroke-width": unit, "stroke-dasharray": `${unit * 4} ${unit * 2}` }));
  }
  const many = picture.lines.length > 1;
  for (const line of picture.lines) {
    const colour = rgb(style.lineColours[line.level]);
    root.append(rect(line.bar, { fill: colour }));
    for (const border of line.borders) {
      root.append(svg("line", { x1: border.x, y1: line.bar.y, x2: border.x,
        y2: line.bar.y + line.bar.height, stroke: `rgba(255,255,255,${border.strong ? 0.9 : 0.47})`,
        "stroke-width": border.strong ? unit * 1.5 : unit }));
    }
    if (line.magnified) {
      const marked = grown(line.magnified, 0, unit * 3);
      root.append(rect(marked, many
        ? { fill: "none", stroke: rgb(style.ink), "stroke-width": unit * 2.5 }
        : { fill: "rgba(255,255,255,0.24)", stroke: rgb(style.ink), "stroke-width": unit * 2,
            "stroke-dasharray": `${unit * 4} ${unit * 2}`, class: "magnified" }));
    }
    for (const x of line.finerMarks) {
      root.append(svg("line", { x1: x, y1: line.bar.y, x2: x, y2: line.bar.y + line.bar.height * 0.25,
                                stroke: "#fff", "stroke-width": unit * 1.5 }));
    }
  }
  for (const label of picture.labels) {
    const event = picture.events[label.event];
    const group = svg("g", { "data-event": label.event, class: "event-label" });
    const isHighlighted = label.event === highlighted;
    if (label.inPanel) {
      if (isHighlighted) group.append(rect(label.box, { fill: rgb(style.highlight) }));
      else group.append(rect(label.box, { fill: "transparent" }));
      root.append(group);
      continue;
    }
    const leader = label.bend ? [label.anchor, label.bend, label.attach] : [label.anchor, label.attach];
    group.append(svg("polyline", { points: points(leader), fill: "none", stroke: rgb(style.ink),
                                   "stroke-width": unit * 1.2 }));
    const size = unit * 5;
    const direction = label.attach.y < label.anchor.y ? -1 : 1;
    const { x, y } = label.anchor;
    group.append(svg("polygon", { fill: rgb(style.ink), points: points([{ x, y },
      { x: x - size * 0.6, y: y + direction * size }, { x: x + size * 0.6, y: y + direction * size }]) }));
    group.append(rect(label.box, { rx: unit * 3, ry: unit * 3,
      fill: isHighlighted ? rgb(style.highlight) : "#fff",
      stroke: rgb(style.lineColours[event.level]), "stroke-width": isHighlighted ? unit * 3 : unit * 1.5 }));
    root.append(group);
  }
  if (picture.panel) {
    root.append(rect(picture.panel, { rx: unit * 3, ry: unit * 3, fill: rgb(style.panelFill),
      stroke: rgb(style.muted), "stroke-width": unit * 1.2, "stroke-dasharray": `${unit * 4} ${unit * 2}` }));
    const year = picture.lines[0];
    if (year?.level === 0) {
      // An arrow from the panel to the year's first instant.
      const y = year.bar.y + year.bar.height / 2;
      const from = picture.panel.x + picture.panel.width + unit * 3;
      const to = year.bar.x - unit * 2;
      root.append(svg("line", { x1: from, y1: y, x2: to, y2: y, stroke: rgb(style.muted),
                                "stroke-width": unit * 1.5 }));
      root.append(svg("polygon", { fill: rgb(style.muted), points: points([{ x: to, y },
        { x: to - unit * 6, y: y - unit * 3.5 }, { x: to - unit * 6, y: y + unit * 3.5 }]) }));
    }
  }
  for (const text of picture.texts) {
    let colour = style.ink;
    if (text.role === style.roles.Segment) colour = [255, 255, 255];
    if (text.role === style.roles.Source || text.role === style.roles.PanelHeading) colour = style.muted;
    if (text.role === style.roles.LineTitle && text.level >= 0) colour = style.lineColours[text.level];
    root.append(svg("text", {
      x: text.box.x, y: text.box.y + ascent(text.role), fill: rgb(colour),
      "font-size": sizes[text.role], "font-weight": style.boldRoles.includes(text.role) ? "bold" : "normal",
      "xml:space": "preserve",
    }, text.text));
  }
  return root;
}
