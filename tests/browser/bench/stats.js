// Order statistics shared by the benchmarks.
'use strict';

// The middle value, or the mean of the two middle values.
function median(xs) {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
}

// The nearest-rank p-th percentile: the least value that at least p percent of the values do not exceed.
function percentile(xs, p) {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)];
}

module.exports = { median, percentile };
