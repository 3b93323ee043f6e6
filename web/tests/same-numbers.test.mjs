// The page's engine gives what the native command line gives: for every example and for
// imported tables and images, its result JSON equals calc --json with the same seed, field by field.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { execFileSync } from "node:child_process";
import { deflateSync } from "node:zlib";
import path from "node:path";
import { RelativeTolerance, firstDifference, loadEngine, nativeResult, program, root } from "./engine.mjs";

const engine = await loadEngine();
const examples = path.join(root, "examples");

function pageResult(open, calculate) {
  const session = new engine.Session(null);
  const opened = JSON.parse(open(session));
  const calculated = JSON.parse(calculate(session));
  session.delete();
  return { opened, calculated };
}

// The standard method to the bit; the full kernel to RelativeTolerance.
function assertSame(page, native) {
  const exact = page.input.correctionMethod !== "full_kernel" && native.input.correctionMethod !== "full_kernel";
  assert.equal(firstDifference(page, native, exact ? 0 : RelativeTolerance), null);
}

for (const name of readdirSync(examples).filter((f) => f.endsWith(".csd"))) {
  const bytes = readFileSync(path.join(examples, name));
  for (const options of [["--seed", "1"], ["--seed", "7", "--method", "full-kernel", "--shape", "1:2:4", "--roundness", "5"]]) {
    test(`${name} ${options.join(" ")}`, () => {
      const { opened, calculated } = pageResult(
        (s) => s.open(name, bytes),
        (s) => s.calculate(options),
      );
      assert.equal(opened.ok, true);
      assertSame(calculated.result, nativeResult(examples, name, options));
    });
  }
}

test("a click on a Select box gives what calc --toggle gives", () => {
  const name = "basalt-plagioclase.csd";
  const session = new engine.Session(null);
  session.open(name, readFileSync(path.join(examples, name)));
  const before = JSON.parse(session.calculate(["--seed", "3"])).result;
  const after = JSON.parse(session.toggleInterval(4)).result;
  session.delete();
  assert.notEqual(firstDifference(before.regression, after.regression), null, "the regression follows the selection");
  assertSame(after, nativeResult(examples, name, ["--seed", "3", "--toggle", "4"]));
});

// Tables as image analysis writes them, drawn from a seeded source: ImageJ's columns, and
// columns of other names chosen by options, in micrometres or pixels, with decimal commas.
function drawnOutlines(count, seed) {
  let state = seed;
  const next = () => ((state = (state * 1103515245 + 12345) % 2147483648) / 2147483648);
  return Array.from({ length: count }, (_, k) => {
    const major = 0.02 + 0.6 * -Math.log(1 - next()) * 0.2;
    const minor = major * (0.3 + 0.7 * next());
    return { k: k + 1, major, minor, angle: 180 * next(), x: 10 * next(), y: 8 * next() };
  });
}

const tables = [
  {
    name: "imagej.csv",
    text: (o) =>
      " ,Area,X,Y,Major,Minor,Angle\n" +
      o.map((r) => [r.k, (Math.PI / 4) * r.major * r.minor, r.x, r.y, r.major, r.minor, r.angle].join(",")).join("\n"),
    options: ["--measured-area", "80"],
  },
  {
    name: "chosen-columns.tsv",
    text: (o) =>
      "len\twid\tdirection\n" + o.map((r) => [r.major * 1000, r.minor * 1000, r.angle].join("\t")).join("\n"),
    options: ["--length", "len", "--width", "wid", "--angle", "direction", "--unit", "um", "--measured-area", "80"],
  },
  {
    name: "pixels-decimal-commas.csv",
    text: (o) =>
      "Feret;MinFeret;FeretAngle\n" +
      o.map((r) => [r.major * 400, r.minor * 400, r.angle].map((v) => v.toFixed(3).replace(".", ",")).join(";")).join("\n"),
    options: ["--unit", "px", "--pixel-size", "2.5", "--image-size", "4000x3200"],
  },
];

for (const table of tables) {
  test(`the table ${table.name} imported and calculated`, () => {
    const folder = mkdtempSync(path.join(tmpdir(), "granostereo-web-"));
    const text = table.text(drawnOutlines(400, 11)) + "\n";
    writeFileSync(path.join(folder, table.name), text);
    const seed = ["--seed", "5", "--shape", "1:1.5:3"];
    const { opened, calculated } = pageResult(
      (s) => s.importTables([table.name], [new TextEncoder().encode(text)], table.options),
      (s) => s.calculate(seed),
    );
    assert.equal(opened.ok, true, JSON.stringify(opened.messages));
    assertSame(calculated.result, nativeResult(folder, table.name, [...seed, ...table.options]));
  });
}

// A label image as a segmenter writes one: 16-bit grey PNG, each grain its own value, the
// pixel size in its pHYs chunk; ellipses drawn from a seeded source, later ones over earlier.
function labelPng(width, height, grains, seed, micrometresPerPixel) {
  let state = seed;
  const next = () => ((state = (state * 1103515245 + 12345) % 2147483648) / 2147483648);
  const labels = new Uint16Array(width * height);
  for (let label = 1; label <= grains; ++label) {
    const [cx, cy, a, ratio, turn] = [width * next(), height * next(), 4 + 30 * -Math.log(1 - next()) * 0.3, 0.3 + 0.7 * next(), Math.PI * next()];
    const b = a * ratio;
    for (let y = Math.max(0, Math.floor(cy - a)); y < Math.min(height, cy + a); ++y)
      for (let x = Math.max(0, Math.floor(cx - a)); x < Math.min(width, cx + a); ++x) {
        const [u, v] = [(x - cx) * Math.cos(turn) + (y - cy) * Math.sin(turn), -(x - cx) * Math.sin(turn) + (y - cy) * Math.cos(turn)];
        if ((u / a) ** 2 + (v / b) ** 2 <= 1) labels[y * width + x] = label;
      }
  }
  const rows = Buffer.alloc(height * (1 + 2 * width));
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) rows.writeUInt16BE(labels[y * width + x], y * (1 + 2 * width) + 1 + 2 * x);
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    for (let k = 0; k < 8; ++k) n = n & 1 ? 0xedb88320 ^ (n >>> 1) : n >>> 1;
    return n >>> 0;
  });
  const crc = (bytes) => (bytes.reduce((c, byte) => crcTable[(c ^ byte) & 0xff] ^ (c >>> 8), 0xffffffff) ^ 0xffffffff) >>> 0;
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type, "ascii"), data]);
    const framed = Buffer.alloc(body.length + 8);
    framed.writeUInt32BE(data.length, 0);
    body.copy(framed, 4);
    framed.writeUInt32BE(crc(body), body.length + 4);
    return framed;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([16, 0, 0, 0, 0], 8);
  const density = Buffer.alloc(9);
  density.writeUInt32BE(Math.round(1e6 / micrometresPerPixel), 0);
  density.writeUInt32BE(Math.round(1e6 / micrometresPerPixel), 4);
  density[8] = 1;  // per metre
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header), chunk("pHYs", density),
    chunk("IDAT", deflateSync(rows)), chunk("IEND", Buffer.alloc(0))]);
}

// Segmented images: what the page calculates from an imported image is what calc gives for
// the sample that import writes from it, but for the name of the file calculated.
const images = [
  { name: "andesite-plagioclase-labels.tif", bytes: () => readFileSync(path.join(examples, "andesite-plagioclase-labels.tif")),
    options: ["--label-image"] },
  { name: "andesite-plagioclase-mask.tif", bytes: () => readFileSync(path.join(examples, "andesite-plagioclase-mask.tif")),
    options: ["--grain-value", "255", "--boundary-value", "128", "--edge", "drop", "--min-area-px", "20", "--measure", "feret"] },
  { name: "drawn-labels.png", bytes: () => labelPng(900, 700, 400, 17, 2.5), options: ["--edge", "keep", "--measure", "rectangle"] },
];

for (const image of images) {
  test(`the image ${image.name} imported and calculated`, () => {
    const folder = mkdtempSync(path.join(tmpdir(), "granostereo-web-"));
    const bytes = image.bytes();
    writeFileSync(path.join(folder, image.name), bytes);
    const options = [...image.options, "--shape", "1:2:3"];
    const seed = ["--seed", "9"];
    const { opened, calculated } = pageResult(
      (s) => s.importTables([image.name], [new Uint8Array(bytes)], options),
      (s) => s.calculate(seed),
    );
    assert.equal(opened.ok, true, JSON.stringify(opened.messages));
    const sample = image.name.replace(/\.[a-z]+$/, ".csd");
    execFileSync(program, ["import", image.name, "-o", sample, ...options], { cwd: folder, stdio: "ignore" });
    const native = nativeResult(folder, sample, seed);
    assert.equal(native.input.file, sample);
    assert.equal(calculated.result.input.file, image.name);
    assertSame(calculated.result, { ...native, input: { ...native.input, file: image.name } });
    assert.ok(calculated.result.intervals.length > 3, "the image gives a CSD");
  });
}
