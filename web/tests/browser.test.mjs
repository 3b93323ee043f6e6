// The page in Chromium as a user works it: open each example and calculate, untick an
// interval, import a table with a column mapping and a segmented image, estimate a shape,
// download every file, and bad input that gets the window's message and loses nothing. Screenshots at
// 1280 x 800 go to build-web/screenshots/ to be looked at.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { execFileSync } from "node:child_process";
import { firstDifference, nativeResult, program, root } from "./engine.mjs";
import { launch, openPage, serve } from "./page.mjs";

const examples = path.join(root, "examples");
const shots = path.join(root, "build-web/screenshots");
const scratch = mkdtempSync(path.join(tmpdir(), "granostereo-page-"));
mkdirSync(shots, { recursive: true });
let server, browser;

before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

async function fresh() {
  const opened = await openPage(browser, server.url);
  opened.page.on("pageerror", (e) => assert.fail(`the page failed: ${e}`));
  return opened;
}

// The text of the message box that is open, which is then closed with its first button.
async function messageBox(page) {
  await page.waitForSelector("#messageBox[open]");
  const text = await page.textContent("#messageText");
  await page.click("#messageButtons button >> nth=0");
  return text;
}

async function openSample(page, file) {
  await page.setInputFiles("#openFile", file);
  await page.waitForFunction((name) => document.getElementById("caption").textContent.includes(name), path.basename(file));
}

async function calculate(page, seed = "1") {
  await page.fill("input[name=seed]", seed);
  const regression = page.locator("#regressionTable");
  await page.click("#calculate");
  await page.waitForFunction(() => !document.getElementById("calculate").disabled && document.querySelector("#intervalTable tbody tr"));
  return regression;
}

async function downloaded(page, action) {
  const files = [];
  page.on("download", (d) => files.push(d));
  await action();
  await page.waitForTimeout(300);
  const read = [];
  for (const d of files) read.push({ name: d.suggestedFilename(), bytes: readFileSync(await d.path()) });
  return read;
}

for (const name of readdirSync(examples).filter((f) => f.endsWith(".csd"))) {
  test(`${name}: opened, calculated, its exported JSON is calc --json's`, async () => {
    const { page, context, requests } = await fresh();
    await openSample(page, path.join(examples, name));
    await calculate(page);
    assert.equal(await page.locator("#messageBox[open]").count(), 0);
    await page.screenshot({ path: path.join(shots, `${name.replace(".csd", "")}-results.png`) });
    const files = await downloaded(page, () => page.click("#exportResults"));
    const names = files.map((f) => f.name).sort();
    const stem = name.replace(".csd", "");
    assert.deepEqual(names, [`${stem}-intervals.csv`, `${stem}-regression.csv`, `${stem}-summary.csv`, `${stem}.json`]);
    const json = JSON.parse(files.find((f) => f.name.endsWith(".json")).bytes.toString());
    assert.equal(firstDifference(json, nativeResult(examples, name, ["--seed", "1"])), null);
    for (const csv of files.filter((f) => f.name.endsWith(".csv"))) {
      const [header, first] = csv.bytes.toString().split("\n");
      assert.ok(header.includes(",") && first.split(",").length === header.split(",").length, csv.name);
    }
    assert.deepEqual(requests.filter((r) => !r.startsWith(server.url) && !r.startsWith("blob:")), [], "no request leaves the page's own files");
    await context.close();
  });
}

test("unticking an interval changes the regression, ticking it again restores it", async () => {
  const { page, context } = await fresh();
  await openSample(page, path.join(examples, "basalt-plagioclase.csd"));
  const regression = await calculate(page);
  const before = await regression.textContent();
  await page.locator("#intervalTable input[type=checkbox]").nth(1).uncheck();
  await page.waitForFunction((b) => document.getElementById("regressionTable").textContent !== b, before);
  assert.equal(await page.locator("#intervalTable input[type=checkbox]").nth(1).isChecked(), false);
  await page.locator("#intervalTable input[type=checkbox]").nth(1).check();
  await page.waitForFunction((b) => document.getElementById("regressionTable").textContent === b, before);
  await context.close();
});

function drawnTable(withLengths) {
  let state = 17;
  const next = () => (state = (state * 1103515245 + 12345) % 2147483648) / 2147483648;
  const rows = Array.from({ length: 300 }, () => {
    const len = 20 + 600 * -Math.log(1 - next()) * 0.2;
    return [len, len * (0.3 + 0.7 * next()), 180 * next()];
  });
  return withLengths
    ? "len\twid\tdirection\n" + rows.map((r) => r.join("\t")).join("\n") + "\n"
    : "Circ.\tSolidity\n" + rows.map((r) => `${r[1] / r[0]}\t0.9`).join("\n") + "\n";
}

test("a table imported with a column mapping is calculated", async () => {
  const { page, context } = await fresh();
  const table = path.join(scratch, "mapped.tsv");
  writeFileSync(table, drawnTable(true));
  await page.setInputFiles("#tableFiles", table);
  await page.waitForSelector("#importDialog[open]");
  await page.fill("#importDialog input[name=length]", "len");
  await page.fill("#importDialog input[name=width]", "wid");
  await page.fill("#importDialog input[name=angle]", "direction");
  await page.selectOption("#importDialog select[name=unit]", "um");
  await page.fill("#importDialog input[name=measuredArea]", "60");
  await page.screenshot({ path: path.join(shots, "import-dialog.png") });
  await page.click("#importDialog button[value=import]");
  await page.waitForFunction(() => document.getElementById("outlines1").textContent === "300 outlines");
  for (const [k, v] of ["1", "1.5", "3"].entries()) await page.fill(`input[name=shape${k}]`, v);
  await calculate(page);
  assert.match(await page.textContent("#chart"), /mm/, "the axes carry the table's unit, converted to mm");
  await context.close();
});

test("Estimate shape asks, and Use it puts the shape on the input page", async () => {
  const { page, context } = await fresh();
  await openSample(page, path.join(examples, "granite-feldspar.csd"));
  await calculate(page);
  await page.click("#estimateShape");
  await page.waitForSelector("#messageBox[open]", { timeout: 60000 });
  assert.match(await page.textContent("#messageText"), /Use this shape for the correction\?/);
  await page.screenshot({ path: path.join(shots, "estimate-shape.png") });
  const shape = await page.evaluate(() => [0, 1, 2].map((k) => document.querySelector(`input[name=shape${k}]`).value));
  await page.click("#messageButtons button:text('Use it')");
  await page.waitForFunction((s) => document.querySelector("input[name=shape0]").value === "1" && [1, 2].some((k) => document.querySelector(`input[name=shape${k}]`).value !== s[k]), shape);
  await context.close();
});

test("the figure, the sample and the tables download as files that read back", async () => {
  const { page, context } = await fresh();
  await openSample(page, path.join(examples, "basalt-plagioclase.csd"));
  await calculate(page);
  const [svg] = await downloaded(page, () => page.click("#saveSvg"));
  const svgText = svg.bytes.toString();
  assert.equal(svg.name, "basalt-plagioclase-classic-csd.svg");
  assert.match(svgText, /^<\?xml[^]*<svg[^]*xmlns="http:\/\/www.w3.org\/2000\/svg"/);
  assert.match(svgText, /\u2212/, "true minus signs");
  assert.match(svgText, /Size \(length unit\)/);
  assert.match(svgText, /basalt-plagioclase/, "the legend names the sample");
  const [png] = await downloaded(page, () => page.click("#savePng"));
  assert.deepEqual([...png.bytes.subarray(1, 4)].map((c) => String.fromCharCode(c)).join(""), "PNG");
  assert.ok(png.bytes.readUInt32BE(16) >= 1500, "a PNG at print resolution");
  const [csd] = await downloaded(page, () => page.click("#saveSample"));
  assert.equal(csd.name, "basalt-plagioclase.csd");
  const saved = path.join(scratch, "saved.csd");
  writeFileSync(saved, csd.bytes);
  assert.equal(firstDifference(nativeResult(scratch, "saved.csd", ["--seed", "1"]).intervals, nativeResult(examples, "basalt-plagioclase.csd", ["--seed", "1"]).intervals), null);
  for (const [k, chart] of ["Classic CSD", "Lognormal", "Fractal", "Histogram", "Shape", "Length against W/L", "Rose"].entries()) {
    await page.click(`#chartTabs button:text-is('${chart}')`);
    await page.waitForFunction((c) => document.querySelector("#chart svg")?.getAttribute("aria-label") === c, chart);
    if (k === 0 || k === 6) await page.screenshot({ path: path.join(shots, `chart-${k}.png`) });
  }
  await context.close();
});

test("bad input gets the window's message and loses nothing", async () => {
  const { page, context } = await fresh();
  await openSample(page, path.join(examples, "basalt-plagioclase.csd"));
  const caption = await page.textContent("#caption");
  // A broken .csd: the reader's message, and the sample that was open stays.
  const broken = path.join(scratch, "broken.csd");
  const whole = readFileSync(path.join(examples, "granite-feldspar.csd"));
  writeFileSync(broken, whole.subarray(0, whole.length / 2));
  await page.setInputFiles("#openFile", broken);
  assert.match(await messageBox(page), /broken\.csd/);
  assert.equal(await page.textContent("#caption"), caption);
  assert.equal(await page.textContent("#outlines1"), "598 outlines");
  // A table without lengths: import's message, and the sample stays.
  const noLengths = path.join(scratch, "no-lengths.tsv");
  writeFileSync(noLengths, drawnTable(false));
  await page.setInputFiles("#tableFiles", noLengths);
  await page.waitForSelector("#importDialog[open]");
  await page.click("#importDialog button[value=import]");
  assert.ok((await messageBox(page)).length > 0);
  assert.equal(await page.textContent("#outlines1"), "598 outlines");
  // Letters in a number field: Calculate's message, and the text stays as typed.
  await page.fill("input[name=shape1]", "3x");
  await page.click("#calculate");
  const message = await messageBox(page);
  assert.match(message, /3x/);
  assert.equal(await page.inputValue("input[name=shape1]"), "3x");
  await page.screenshot({ path: path.join(shots, "input-after-bad-number.png") });
  await context.close();
});

test("Compare samples overlays the classic plots of the samples chosen, each named", async () => {
  const { page, context } = await fresh();
  await page.fill("input[name=seed]", "1");
  await page.setInputFiles("#compareFiles", ["basalt-plagioclase.csd", "granite-feldspar.csd"].map((f) => path.join(examples, f)));
  await page.waitForFunction(() => document.querySelectorAll("#chart svg text").length > 0);
  const legend = await page.textContent("#chart svg");
  assert.match(legend, /basalt-plagioclase[^]*granite-feldspar/);
  await page.screenshot({ path: path.join(shots, "compare-samples.png") });
  await context.close();
});

// Files dropped on the page as a file manager drops them.
async function drop(page, files) {
  const payload = files.map((f) => ({ name: path.basename(f), bytes: readFileSync(f).toString("base64") }));
  await page.evaluate((dropped) => {
    const transfer = new DataTransfer();
    for (const f of dropped) transfer.items.add(new File([Uint8Array.from(atob(f.bytes), (c) => c.charCodeAt(0))], f.name));
    document.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, payload);
}

// calc --json of the sample that import writes from these files and options, named as the
// page names its sample: after the first file, whose name the page's result gives.
function nativeImported(files, options, seed) {
  const folder = mkdtempSync(path.join(tmpdir(), "granostereo-import-"));
  for (const f of files) writeFileSync(path.join(folder, path.basename(f)), readFileSync(f));
  const sample = path.basename(files[0]).replace(/\.[a-z]+$/, ".csd");
  execFileSync(program, ["import", ...files.map((f) => path.basename(f)), "-o", sample, ...options], { cwd: folder, stdio: "ignore" });
  const native = nativeResult(folder, sample, ["--seed", seed]);
  return { ...native, input: { ...native.input, file: path.basename(files[0]) } };
}

async function exportedJson(page) {
  const files = await downloaded(page, () => page.click("#exportResults"));
  return JSON.parse(files.find((f) => f.name.endsWith(".json")).bytes.toString());
}

test("a segmented image dropped on the page is imported with its options and calculated as import and calc do", async () => {
  const { page, context, requests } = await fresh();
  const image = path.join(examples, "andesite-plagioclase-labels.tif");
  await drop(page, [image]);
  await page.waitForSelector("#importDialog[open]");
  assert.equal(await page.textContent("#importTitle"), "Import image");
  await page.selectOption("#importDialog select[name=readAs]", "labels");
  await page.selectOption("#importDialog select[name=edge]", "drop");
  await page.selectOption("#importDialog select[name=measure]", "feret");
  await page.fill("#importDialog input[name=minimumPixels]", "25");
  await page.screenshot({ path: path.join(shots, "import-image-dialog.png") });
  await page.click("#importDialog button[value=import]");
  await page.waitForFunction(() => document.getElementById("outlines1").textContent !== "0 outlines");
  assert.match(await page.textContent("#notes"), /andesite-plagioclase-labels\.tif/);
  for (const [k, v] of ["1", "2", "3"].entries()) await page.fill(`input[name=shape${k}]`, v);
  await calculate(page, "4");
  await page.screenshot({ path: path.join(shots, "image-results.png") });
  const options = ["--label-image", "--edge", "drop", "--measure", "feret", "--min-area-px", "25", "--shape", "1:2:3"];
  assert.equal(firstDifference(await exportedJson(page), nativeImported([image], options, "4")), null);
  assert.deepEqual(requests.filter((r) => !r.startsWith(server.url) && !r.startsWith("blob:")), [], "the image stays on the machine");
  await context.close();
});

test("tables each with their own pixel size and area, the settings of another sample, and data set 2 opened", async () => {
  const { page, context } = await fresh();
  const tables = [1, 2].map((k) => {
    const table = path.join(scratch, `section-${k}.tsv`);
    writeFileSync(table, drawnTable(true));
    return table;
  });
  await page.setInputFiles("#tableFiles", tables);
  await page.waitForSelector("#importDialog[open]");
  for (const [column, name] of [["length", "len"], ["width", "wid"], ["angle", "direction"]]) await page.fill(`#importDialog input[name=${column}]`, name);
  await page.selectOption("#importDialog select[name=unit]", "px");
  await page.check("#importDialog input[name=eachFile]");
  for (const [k, [pixel, area]] of [["2", "3145728px"], ["3,5", "12.5"]].entries()) {
    await page.fill(`#importDialog input[name=pixelSize-${k}]`, pixel);
    await page.fill(`#importDialog input[name=measuredArea-${k}]`, area);
  }
  await page.setInputFiles("#importDialog input[name=settings]", path.join(examples, "schist-mica-foliated.csd"));
  await page.screenshot({ path: path.join(shots, "import-sections.png") });
  await page.click("#importDialog button[value=import]");
  await page.waitForFunction(() => document.getElementById("outlines1").textContent === "600 outlines");
  assert.equal(await page.isChecked("input[name=fabric][value='2']"), true, "the settings' foliated fabric");
  await calculate(page, "6");
  const options = ["--length", "len", "--width", "wid", "--angle", "direction", "--unit", "px", "--pixel-size", "2,3.5",
    "--measured-area", "3145728px,12.5", "--settings", path.join(examples, "schist-mica-foliated.csd")];
  assert.equal(firstDifference(await exportedJson(page), nativeImported(tables, options, "6")), null);

  // The settings of another sample for the sample open, as calc --settings takes them.
  await page.setInputFiles("#settingsFile", path.join(examples, "granite-feldspar.csd"));
  await page.waitForFunction(() => document.querySelector("input[name=fabric][value='0']").checked);
  // Data set 2 from another file, data set 1 kept.
  await page.setInputFiles("#secondDataSetFile", path.join(examples, "basalt-plagioclase.csd"));
  await page.waitForSelector("#messageBox[open]");
  assert.match(await page.textContent("#messageText"), /save/);
  await page.click("#messageButtons button:text('Do not save')");
  await page.waitForFunction(() => document.getElementById("outlines2").textContent === "598 outlines");
  assert.equal(await page.textContent("#outlines1"), "600 outlines");
  await context.close();
});

test("Calculate's progress reaches the page while the engine works", async () => {
  const { page, context } = await fresh();
  await openSample(page, path.join(examples, "granite-feldspar.csd"));
  await page.evaluate(() => {
    window.progressSeen = [];
    new MutationObserver((changes) => {
      for (const c of changes) window.progressSeen.push(Number(c.target.getAttribute("value")));
    }).observe(document.getElementById("progress"), { attributes: true, attributeFilter: ["value"] });
  });
  await calculate(page);
  const seen = await page.evaluate(() => window.progressSeen);
  const steps = [...new Set(seen)].filter((v) => v > 0);
  assert.ok(steps.length >= 3, `progress shown in steps: ${seen}`);
  assert.ok(steps.every((v, k) => v <= 100 && (k === 0 || v >= steps[k - 1])), `progress only goes forward: ${steps}`);
  await context.close();
});

test("Help opens the program's help, served beside the page, at its version", async () => {
  const { page, context } = await fresh();
  const [help] = await Promise.all([context.waitForEvent("page"), page.click("#help")]);
  await help.waitForLoadState();
  assert.match(await help.textContent("body"), /In a web browser[^]*Nothing leaves your computer/);
  assert.doesNotMatch(await help.content(), /@PROJECT_VERSION@/);
  await context.close();
});
