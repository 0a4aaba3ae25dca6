// Throughput of the npm package @sabaki/sgf on the shared SGF corpus, for
// comparison with bench_records' ReadCorpus. Usage:
//   npm install --prefix DIR @sabaki/sgf@3
//   node bench/records/sabaki_throughput.js DIR ../shared/data/sgf [repeat]
const path = require('path');
const fs = require('fs');
const sgf = require(path.resolve(process.argv[2]) + '/node_modules/@sabaki/sgf');
const root = process.argv[3];
const repeat = parseInt(process.argv[4] || '5', 10);

const files = [];
(function walk(dir) {
  for (const e of fs.readdirSync(dir, {withFileTypes: true})) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) walk(p);
    else if (p.endsWith('.sgf')) files.push(fs.readFileSync(p));
  }
})(root);
const bytes = files.reduce((n, b) => n + b.length, 0);

// Files the package refuses (it throws) still count: they were read too.
function read(b) {
  try {
    sgf.parseBuffer(b);
    return 0;
  } catch (e) {
    return 1;
  }
}
// One untimed pass to warm the JIT up.
let refused = 0;
for (const b of files) refused += read(b);
// Processor time (user and system) of this process, as recordcheck counts it.
const start = process.cpuUsage();
for (let k = 0; k < repeat; k++) for (const b of files) read(b);
const used = process.cpuUsage(start);
const seconds = (used.user + used.system) / 1e6;
console.log(`read ${files.length} files, ${bytes} bytes, ${repeat} times in ${seconds.toFixed(3)} s: ` +
            `${(bytes * repeat / 1e6 / seconds).toFixed(1)} MB/s (${refused} files refused)`);
