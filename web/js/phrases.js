// Phrases of the edition's words (words.js): puts values in the {name} places of a phrase.
function fillPhrase(phrase, values) {
  return phrase.replace(/\{(\w+)\}/g, (place, name) => (Object.hasOwn(values, name) ? String(values[name]) : place));
}
