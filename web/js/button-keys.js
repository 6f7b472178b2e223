// Keyboard activation of the clickable elements that are not buttons: Enter and Space click an element of role "button".

function onDocumentButtonKeyDown(event) {
  if (event.key !== 'Enter' && event.key !== ' ') return;
  const el = event.target;
  if (!(el instanceof HTMLElement) || el.getAttribute('role') !== 'button' || el instanceof HTMLButtonElement) return;
  // Space would otherwise scroll the panel; a held key clicks once.
  event.preventDefault();
  if (!event.repeat) el.click();
}

document.addEventListener('keydown', onDocumentButtonKeyDown);
