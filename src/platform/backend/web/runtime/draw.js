// A frame's drawing: the flat buffer of WebRenderer, batch by batch, on the
// canvas's 2D context.
'use strict';
(function (rt) {
  rt.draw = function (F, U, p, n, clear) {
    const ctx = rt.ctx;
    if (!ctx) return;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = rt.rgba(clear);
    ctx.fillRect(0, 0, rt.canvas.width, rt.canvas.height);
    const end = p + n;
    while (p < end) {
      const tex = F[p], nv = F[p + 1], ni = F[p + 2];
      const v = p + 3, ix = v + nv * 5;
      p = ix + ni;
      if (tex === 0) fillTriangles(ctx, F, U, v, ix, ni);
      else drawTextured(ctx, rt.textures.get(tex), F, U, v, ix, ni);
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
  };

  // Plain triangles of one colour in a row become one path, all wound the same
  // way, so shapes made of several triangles show no seams.
  function fillTriangles(ctx, F, U, v, ix, ni) {
    ctx.setTransform(1, 0, 0, 1, 0, 0);  // a textured batch before leaves its own
    let colour = -1;
    let open = false;
    for (let i = 0; i < ni; i += 3) {
      const a = v + U[ix + i] * 5, b = v + U[ix + i + 1] * 5, c = v + U[ix + i + 2] * 5;
      const col = U[a + 4];
      if (col !== colour) {
        if (open) ctx.fill();
        colour = col;
        ctx.globalAlpha = 1;
        ctx.fillStyle = rt.rgba(col);
        ctx.beginPath();
        open = true;
      }
      const ax = F[a], ay = F[a + 1];
      let bx = F[b], by = F[b + 1], cx = F[c], cy = F[c + 1];
      if ((bx - ax) * (cy - ay) - (by - ay) * (cx - ax) < 0) {
        const tx = bx, ty = by;
        bx = cx; by = cy; cx = tx; cy = ty;
      }
      ctx.moveTo(ax, ay);
      ctx.lineTo(bx, by);
      ctx.lineTo(cx, cy);
      ctx.closePath();
    }
    if (open) ctx.fill();
  }

  // The transform that takes texture pixels at a, b, c to their screen points,
  // as [m11, m21, m12, m22, dx, dy], or null when the points are in a line.
  function textureMatrix(F, t, a, b, c) {
    const ux = F[a + 2] * t.w, uy = F[a + 3] * t.h;
    const d1x = F[b + 2] * t.w - ux, d1y = F[b + 3] * t.h - uy;
    const d2x = F[c + 2] * t.w - ux, d2y = F[c + 3] * t.h - uy;
    const det = d1x * d2y - d2x * d1y;
    if (Math.abs(det) < 1e-9) return null;
    const p1x = F[b] - F[a], p1y = F[b + 1] - F[a + 1];
    const p2x = F[c] - F[a], p2y = F[c + 1] - F[a + 1];
    const m11 = (p1x * d2y - p2x * d1y) / det, m12 = (p2x * d1x - p1x * d2x) / det;
    const m21 = (p1y * d2y - p2y * d1y) / det, m22 = (p2y * d1x - p1y * d2x) / det;
    return [m11, m21, m12, m22, F[a] - (m11 * ux + m12 * uy), F[a + 1] - (m21 * ux + m22 * uy)];
  }

  // One quad's texture area [u0, v0, u1, v1] (texture pixels) drawn through m.
  // Upright quads land on whole device pixels: the pieces of a nine-slice frame
  // share their edges exactly, so no half-covered pixel lets the background
  // show between them at any device scale.
  function drawQuad(ctx, src, m, u0, v0, u1, v1) {
    if (Math.abs(m[1]) < 1e-6 && Math.abs(m[2]) < 1e-6) {
      const xa = Math.round(m[0] * u0 + m[4]), xb = Math.round(m[0] * u1 + m[4]);
      const ya = Math.round(m[3] * v0 + m[5]), yb = Math.round(m[3] * v1 + m[5]);
      if (xa === xb || ya === yb) return;
      const sx = xb > xa ? 1 : -1, sy = yb > ya ? 1 : -1;
      ctx.setTransform(sx, 0, 0, sy, xa, ya);
      ctx.drawImage(src, u0, v0, u1 - u0, v1 - v0, 0, 0, Math.abs(xb - xa), Math.abs(yb - ya));
      return;
    }
    ctx.setTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
    ctx.drawImage(src, u0, v0, u1 - u0, v1 - v0, u0, v0, u1 - u0, v1 - v0);
  }

  function drawTextured(ctx, t, F, U, v, ix, ni) {
    if (!t || !t.src) return;
    for (let i = 0; i < ni;) {
      const a = v + U[ix + i] * 5, b = v + U[ix + i + 1] * 5, c = v + U[ix + i + 2] * 5;
      const col = U[a + 4];
      const rgb = col & 0xffffff;
      const src = rgb === 0xffffff ? t.src : rt.tinted(t, rgb);
      ctx.globalAlpha = (col >>> 24) / 255;
      // Two triangles a-b-c, a-c-d are a quad: one image draw of its texture area.
      const quad = i + 5 < ni && U[ix + i + 3] === U[ix + i] && U[ix + i + 4] === U[ix + i + 2];
      if (quad) {
        const d = v + U[ix + i + 5] * 5;
        const m = textureMatrix(F, t, a, b, d);
        if (m) {
          const u0 = Math.min(F[a + 2], F[c + 2]) * t.w, u1 = Math.max(F[a + 2], F[c + 2]) * t.w;
          const v0 = Math.min(F[a + 3], F[c + 3]) * t.h, v1 = Math.max(F[a + 3], F[c + 3]) * t.h;
          if (u1 - u0 > 0 && v1 - v0 > 0) drawQuad(ctx, src, m, u0, v0, u1, v1);
        }
        i += 6;
        continue;
      }
      ctx.save();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.beginPath();
      ctx.moveTo(F[a], F[a + 1]);
      ctx.lineTo(F[b], F[b + 1]);
      ctx.lineTo(F[c], F[c + 1]);
      ctx.closePath();
      ctx.clip();
      const m = textureMatrix(F, t, a, b, c);
      if (m) {
        ctx.setTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
        ctx.drawImage(src, 0, 0);
      }
      ctx.restore();
      i += 3;
    }
  }
})(window['mpRuntime']);
