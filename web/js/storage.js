// Local storage that never fails the page: a store that cannot be read reads as holding nothing, and
// a write it refuses (full, or unavailable) is dropped, so the value holds for the open page only.

// The text under key, or null.
function storedText(key) {
  try {
    return localStorage.getItem(key);
  } catch (err) {
    return null;
  }
}

// The JSON value under key, or null when there is none or its text is not JSON.
function storedJson(key) {
  try {
    return JSON.parse(storedText(key));
  } catch (err) {
    return null;
  }
}

function storeText(key, text) {
  try {
    localStorage.setItem(key, text);
  } catch (err) {
    // Not kept.
  }
}

function storeJson(key, value) {
  storeText(key, JSON.stringify(value));
}

function forgetStored(key) {
  try {
    localStorage.removeItem(key);
  } catch (err) {
    // Nothing that could be removed.
  }
}
