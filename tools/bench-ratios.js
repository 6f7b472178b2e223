// Prints Google Benchmark results (JSON) as ratios against their baselines.
'use strict';
const fs = require('fs');

const PAIRS = [
  ['BM_LookupPerfectHash', 'BM_LookupUnorderedMap', 'lookup: perfect hash vs std::unordered_map', 1],
  ['BM_ServeIndex', 'BM_BrotliDecodeIndex', 'serve(/index.html) vs raw Brotli decode of its stream', 1.2],
  ['BM_ServeIndex', 'BM_MemcpyIndex', 'serve(/index.html) vs memcpy', null],
  ['BM_ServeLargestPicture', 'BM_MemcpyLargestPicture', 'serve(largest picture) vs memcpy', 2],
];

const results = JSON.parse(fs.readFileSync(process.argv[2], 'utf8')).benchmarks;
const median = (name) =>
  results.find((r) => r.run_name === name && r.aggregate_name === 'median');

for (const [subject, baseline, label, goal] of PAIRS) {
  const a = median(subject);
  const b = median(baseline);
  if (!a || !b) continue;
  const ratio = a.cpu_time / b.cpu_time;
  const what = a.label ? ` [${a.label}]` : '';
  const verdict = goal === null ? '' : ` (goal <= ${goal}x: ${ratio <= goal ? 'met' : 'NOT met'})`;
  console.log(
    `${label}${what}: ${a.cpu_time.toFixed(1)} ${a.time_unit} vs ${b.cpu_time.toFixed(1)} ` +
      `${b.time_unit} = ${ratio.toFixed(2)}x${verdict}`,
  );
}
