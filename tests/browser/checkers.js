// Third-party accessibility and markup checkers run against the report: HTML_CodeSniffer and axe-core
// injected into the page as it stands, and the Nu HTML checker (Java) over served page text.
'use strict';

const path = require('node:path');
const fs = require('node:fs');
const os = require('node:os');
const { execFileSync } = require('node:child_process');

const HTMLCS_PATH = path.join(path.dirname(require.resolve('html_codesniffer/package.json')), 'build', 'HTMLCS.js');
const AXE_PATH = path.join(path.dirname(require.resolve('axe-core')), 'axe.min.js');
const VNU_JAR = path.join(path.dirname(require.resolve('vnu-jar')), 'build', 'dist', 'vnu.jar');

/*
 * HTML_CodeSniffer's WCAG 2 AA messages of the given types (1 error, 2 warning, 3 notice) in the page
 * as it stands: [{ type, code, msg, where, ratio, fg, bg, href, keyboard }], ratio being the measured
 * contrast of a contrast finding (null for the others), with the text's colour and the background
 * behind it; href the element's link target; keyboard, for an element whose click handler the
 * checker asks to verify for keyboard use, how the keyboard works it (null: it cannot).
 */
async function htmlcsMessages(page, types = [1]) {
  if (!(await page.evaluate(() => typeof window.HTMLCS === 'object'))) await page.addScriptTag({ path: HTMLCS_PATH });
  return page.evaluate(
    (types) =>
      new Promise((resolve, reject) => {
        // A short path naming the element, for messages.
        const describe = (el) => {
          if (!el || !el.tagName) return String(el && el.nodeName);
          const parts = [];
          for (let e = el; e && e.tagName && parts.length < 4; e = e.parentElement) {
            if (e.id) {
              parts.unshift(`${e.tagName.toLowerCase()}#${e.id}`);
              break;
            }
            const cls = typeof e.className === 'string' && e.className.trim() ? '.' + e.className.trim().split(/\s+/).join('.') : '';
            parts.unshift(e.tagName.toLowerCase() + cls);
          }
          return parts.join(' > ');
        };
        // The element's text colour and the first opaque background behind it.
        const textColours = (el) => {
          let bg = null;
          for (let e = el; e && e.nodeType === 1 && !bg; e = e.parentElement) {
            const c = getComputedStyle(e).backgroundColor;
            if (c && c !== 'transparent' && !/rgba\(.*,\s*0\)$/.test(c)) bg = c;
          }
          return { fg: getComputedStyle(el).color, bg: bg || 'rgb(255, 255, 255)' };
        };
        // How the keyboard reaches and works an element with a click handler, or null when it cannot:
        // a native control (found only while hidden with its panel), an element of a widget role in
        // the tab order, an option of a list box that its search field drives (aria-controls and
        // aria-activedescendant), or a row whose title is such a button and passes its click on.
        const keyboardReach = (el) => {
          if (el.matches('button, a[href], input, select, textarea, summary')) return 'native control';
          const role = el.getAttribute('role');
          if (/^(button|link|tab|checkbox|switch|menuitem)$/.test(role || '') && el.tabIndex >= 0) return `${role} in the tab order`;
          const list = el.closest('[role="listbox"]');
          if (role === 'option' && el.id && list && list.id && document.querySelector(`input[aria-controls~="${list.id}"]`)) return 'option of a list box driven by its field';
          const inner = [...el.querySelectorAll('[role="button"][tabindex="0"]:not([onclick])')];
          if (inner.length === 1 && el.textContent.trim().startsWith(inner[0].textContent.trim())) return 'row reached through its title button';
          return null;
        };
        window.HTMLCS.process(
          'WCAG2AA',
          document,
          () => {
            resolve(
              window.HTMLCS.getMessages()
                .filter((m) => types.includes(m.type))
                .map((m) => {
                  const ratio = /contrast ratio of ([\d.]+):1/.exec(m.msg);
                  const colours = ratio ? textColours(m.element) : {};
                  const el = m.element && m.element.nodeType === 1 ? m.element : null;
                  const href = el ? el.getAttribute('href') : null;
                  const keyboard = el && m.code.endsWith('.G90') ? keyboardReach(el) : null;
                  return { type: m.type, code: m.code, msg: m.msg, where: describe(m.element), ratio: ratio ? Number(ratio[1]) : null, href, keyboard, ...colours };
                })
            );
          },
          () => reject(new Error('HTML_CodeSniffer failed')),
          'en'
        );
      }),
    types
  );
}

/*
 * axe-core's violations in the page as it stands (WCAG 2.x A and AA rules and axe's best practices):
 * [{ id, impact, where, ratio, fg, bg }], one entry per offending element; ratio, fg and bg are the
 * measured contrast and colours of a colour-contrast finding.
 */
async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.addScriptTag({ path: AXE_PATH });
  return page.evaluate(async () => {
    const r = await window.axe.run(document, { resultTypes: ['violations'], runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'] } });
    const out = [];
    for (const v of r.violations) {
      for (const n of v.nodes) {
        const data = (n.any || []).concat(n.all || [], n.none || []).map((c) => c.data).find((d) => d && d.contrastRatio !== undefined);
        out.push({ id: v.id, impact: v.impact, where: n.target.join(' '), ratio: data ? data.contrastRatio : null, fg: data ? data.fgColor : null, bg: data ? data.bgColor : null });
      }
    }
    return out;
  });
}

/*
 * The Nu HTML checker's messages for HTML text: [{ type, subType, message, extract, line }]. Runs the
 * checker's jar with the system's Java over a temporary file.
 */
function vnuMessages(html, name = 'page.html') {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-vnu-'));
  const file = path.join(dir, name);
  fs.writeFileSync(file, html);
  let out;
  try {
    out = execFileSync('java', ['-jar', VNU_JAR, '--format', 'json', '--stdout', '--exit-zero-always', file], { encoding: 'utf8', maxBuffer: 64 << 20 });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
  return JSON.parse(out).messages.map((m) => ({ type: m.type, subType: m.subType, message: m.message, extract: m.extract, line: m.lastLine }));
}

module.exports = { htmlcsMessages, axeViolations, vnuMessages, HTMLCS_PATH, AXE_PATH, VNU_JAR };
