// The page's engine gives what the native command line gives: for every example and for
// imported tables, its result JSON equals calc --json with the same seed, field by field.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { RelativeTolerance, firstDifference, loadEngine, nativeResult, root } from "./engine.mjs";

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
