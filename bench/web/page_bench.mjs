// The page's figures, in Chromium from a local server: the page loaded with its engine
// (<= 2 s), Calculate of two data sets of 20001 outlines each (<= 1 s), and the engine's
// download (<= 3 MB compressed). Run with scripts/web bench; prints the median and spread
// of several runs.
import { readFileSync, writeFileSync, mkdtempSync, readdirSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { tmpdir } from "node:os";
import path from "node:path";
import { launch, openPage, serve, site } from "../../web/tests/page.mjs";

const runs = Number(process.env.RUNS ?? 5);
const Outlines = 20001;
const targets = { loadSeconds: 2, calculateSeconds: 1, engineMegabytes: 3 };

function table(seed) {
  let state = seed;
  const next = () => (state = (state * 1103515245 + 12345) % 2147483648) / 2147483648;
  const rows = [];
  for (let k = 1; k <= Outlines; ++k) {
    const major = 0.01 + 0.2 * -Math.log(1 - next());
    rows.push(`${k},${major},${major * (0.3 + 0.7 * next())},${180 * next()}`);
  }
  return " ,Major,Minor,Angle\n" + rows.join("\n") + "\n";
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const spread = (xs) => `${Math.min(...xs).toFixed(3)}..${Math.max(...xs).toFixed(3)}`;

const folder = mkdtempSync(path.join(tmpdir(), "granostereo-bench-"));
const tables = [1, 2].map((k) => {
  const file = path.join(folder, `ds${k}.csv`);
  writeFileSync(file, table(k * 7919));
  return file;
});

const engineBytes = readdirSync(path.join(site, "engine")).reduce((sum, f) => sum + gzipSync(readFileSync(path.join(site, "engine", f)), { level: 9 }).length, 0);
const server = await serve();
const browser = await launch();
const loads = [], calculations = [];
for (let run = 0; run < runs; ++run) {
  const started = Date.now();
  const { page, context } = await openPage(browser, server.url);
  loads.push((Date.now() - started) / 1000);
  for (const [k, file] of tables.entries()) {
    await page.setInputFiles("#tableFiles", file);
    await page.waitForSelector("#importDialog[open]");
    await page.fill("#importDialog input[name=measuredArea]", "400");
    await page.selectOption("#importDialog select[name=dataSet]", String(k + 1));
    await page.click("#importDialog button[value=import]");
    await page.waitForFunction(([id, n]) => document.getElementById(id).textContent === `${n} outlines`, [`outlines${k + 1}`, Outlines]);
  }
  for (const [k, v] of ["1", "1.5", "3"].entries()) await page.fill(`input[name=shape${k}]`, v);
  await page.fill("input[name=seed]", "1");
  const calculated = await page.evaluate(async () => {
    const start = performance.now();
    document.getElementById("calculate").click();
    await new Promise((resolve) => {
      const poll = () => (document.getElementById("calculate").disabled ? setTimeout(poll, 5) : resolve());
      setTimeout(poll, 5);
    });
    if (document.getElementById("exportResults").disabled) throw new Error("Calculate did not run to its end");
    return (performance.now() - start) / 1000;
  });
  calculations.push(calculated);
  await context.close();
}
await browser.close();
await server.close();

const report = [
  ["page load with its engine (s)", median(loads), spread(loads), targets.loadSeconds],
  [`Calculate of 2 x ${Outlines} outlines (s)`, median(calculations), spread(calculations), targets.calculateSeconds],
  ["engine download, gzip -9 (MB)", engineBytes / 1e6, "", targets.engineMegabytes],
];
let missed = false;
for (const [what, value, range, target] of report) {
  console.log(`${what}: ${value.toFixed(3)} ${range ? `(${range} over ${runs} runs) ` : ""}target <= ${target}`);
  if (value > target) missed = true;
}
process.exit(missed ? 1 : 0);
