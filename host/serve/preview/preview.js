// Preview of a report folder: reloads the page when a file in the folder changes and shows the content check's findings in a banner.

const PREVIEW_STATE_URL = '/.vrel-preview/state';
const PREVIEW_RETRY_MS = 1000;

(function () {
  const script = document.currentScript;
  // The folder's version when the server answered this page: a change made since then reloads it at once.
  const version = script ? Number(script.dataset.version) : -1;

  function escapeText(text) {
    return String(text).replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
  }

  function showFindings(findings) {
    let box = document.getElementById('preview-findings');
    if (!findings.length) {
      if (box) box.remove();
      return;
    }
    if (!box) {
      box = document.createElement('section');
      box.id = 'preview-findings';
      box.className = 'preview-findings';
      box.setAttribute('role', 'alert');
      box.setAttribute('aria-label', 'Content check findings');
      document.body.appendChild(box);
    }
    const count = `${findings.length} content finding${findings.length === 1 ? '' : 's'}`;
    box.innerHTML =
      `<div class="preview-findings__head"><span class="preview-findings__title">${count}</span>` +
      '<span class="preview-findings__hint">Preview only: fix the data and save; the page reloads.</span>' +
      '<button type="button" class="preview-findings__close" aria-label="Dismiss the findings" onclick="dismissPreviewFindings()">&#x2715;</button></div>' +
      `<ul class="preview-findings__list">${findings.map((f) => `<li>${escapeText(f)}</li>`).join('')}</ul>`;
  }

  // Asks for the folder's state: at once when the page has loaded, then, with a watch, held by the
  // server until the folder changes (or a few seconds pass), so a change reloads the page without
  // any polling here.
  async function followFolder(waitForChange) {
    let state;
    try {
      const url = waitForChange ? `${PREVIEW_STATE_URL}?since=${version}` : PREVIEW_STATE_URL;
      const response = await fetch(url, { cache: 'no-store' });
      if (!response.ok) throw new Error(`status ${response.status}`);
      state = await response.json();
    } catch (err) {
      setTimeout(() => followFolder(false), PREVIEW_RETRY_MS); // the server is restarting, say
      return;
    }
    if (state.watching && state.version !== version) {
      location.reload();
      return;
    }
    showFindings(state.findings);
    if (state.watching) followFolder(true);
  }

  window.dismissPreviewFindings = function dismissPreviewFindings() {
    const box = document.getElementById('preview-findings');
    if (box) box.classList.add('dismissed');
  };

  // A preview answers every file from the folder: the offline worker would keep pictures from
  // before an edit, so none is registered here (the page ignores a failed registration) and any
  // left from the built report on this address is removed.
  if (navigator.serviceWorker) {
    navigator.serviceWorker.register = () => Promise.reject(new Error('no offline worker in a preview'));
    navigator.serviceWorker.getRegistrations().then((all) => all.forEach((r) => r.unregister()), () => {});
  }

  followFolder(false);
})();
