// Search in the real window: "/" opens the overlay at the field, typed keys find a director, Enter
// takes the reader to the directors' panel with that person selected.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';
import {pressKeys, useDesktop, waitFor} from './support.mjs';

describe('search in the desktop window', () => {
  const suite = useDesktop({session: true});

  test('"/", a surname and Enter select the director in the people grid', async () => {
    const {desktop, window, session} = suite;
    await pressKeys(desktop, window, 'slash');
    await waitFor(() => session.executeScript("return document.activeElement.id === 'search-field'"), 'the focused field');
    await pressKeys(desktop, window, 'm a l l o r y');
    // The keys arrive one by one after xdotool returns: read the results only once the whole query
    // is in the field (the results are rendered in the same task as the field's input event).
    const first = await waitFor(() => session.executeScript(`
        const r = document.querySelector('#search-result-0');
        return document.getElementById('search-field').value === 'mallory' && r && r.textContent`),
    'the results for the whole query');
    assert.equal(first, 'DirectorTeresa Mallory · Director · Zone 10 · The Upper Rill District and the Township of Stannard');
    await pressKeys(desktop, window, 'Return');
    await waitFor(() => session.executeScript('return currentCol === 9 && currentRow === 1 && !navLocked'), 'the directors panel');
    const state = await session.executeScript(`return {
      overlay: document.getElementById('pages-overlay').classList.contains('visible'),
      selected: Array.from(document.querySelectorAll('.pg-cell.selected'), (c) => c.id),
      name: document.querySelector('#pg-panel-story3-info .pg-info-name').textContent,
    }`);
    assert.deepEqual(state, {overlay: false, selected: ['pg-panel-story3-d-9'], name: 'Teresa Mallory'});
  });
});
