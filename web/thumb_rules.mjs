// The rules a screen keeps for a thumb, over what Module.stickfixControls() reports (the same rules as the
// unit tests' ThumbRuleFaults): every control's touch area at least 44 by 44 CSS pixels, none overlapping
// another or nearer to it than 4, all inside the safe area, and no text under 12. Returns one line per fault.
export function thumbRuleFaults({ report, cssPixel }) {
  const controls = [], faults = [];
  let screen = [0, 0], safe = [0, 0, 0, 0];
  for (const line of report.split('\n')) {
    const [kind, ...words] = line.split(' ');
    if (kind === 'screen') screen = words.map(Number);
    if (kind === 'safe') safe = words.map(Number);
    if (kind === 'control') {
      const [name, x, y, w, h] = [words[0], ...words.slice(1).map(Number)];
      controls.push({ name, x, y, w, h });
    }
    // A text's size follows the canvas, whose whole device pixels round its scale by up to half a percent.
    if (kind === 'text' && Number(words[1]) < 12 * cssPixel * 0.995)
      faults.push(`text ${words[0]} is ${(Number(words[1]) / cssPixel).toFixed(2)} CSS px`);
  }
  const [left, top, right, bottom] = safe, slack = 0.01;
  controls.forEach((a, i) => {
    if (Math.min(a.w, a.h) < 44 * cssPixel - slack)
      faults.push(`${a.name} is ${(a.w / cssPixel).toFixed(1)}x${(a.h / cssPixel).toFixed(1)} CSS px`);
    if (a.x < left - slack || a.y < top - slack || a.x + a.w > screen[0] - right + slack ||
        a.y + a.h > screen[1] - bottom + slack)
      faults.push(`${a.name} leaves the safe area`);
    for (const b of controls.slice(i + 1)) {
      const dx = Math.max(0, b.x - (a.x + a.w), a.x - (b.x + b.w));
      const dy = Math.max(0, b.y - (a.y + a.h), a.y - (b.y + b.h));
      if (Math.max(dx, dy) < 4 * cssPixel - slack) faults.push(`${a.name} and ${b.name} are nearer than 4 px`);
    }
  });
  return faults;
}
