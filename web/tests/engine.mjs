// The page's engine under Node, as the page's worker loads it, and the native command
// line beside it: for the tests that compare the two.
import { readFileSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import path from "node:path";

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, "../..");
export const engineFile =
  process.env.GRANOSTEREO_ENGINE ?? path.join(root, "build-web/engine/web/granostereo_engine.js");
export const program = process.env.GRANOSTEREO_PROGRAM ?? path.join(root, "build/cli/granostereo");

export async function loadEngine() {
  const createEngine = createRequire(import.meta.url)(engineFile);
  // The engine's code is handed over whole, as the page's worker fetches it.
  const wasmBinary = readFileSync(engineFile.replace(/\.js$/, ".wasm"));
  return createEngine({ wasmBinary });
}

// calc --json of the native program, run in the file's folder so that it names the file
// as the page does.
export function nativeResult(folder, file, options = []) {
  let out;
  try {
    out = execFileSync(program, ["calc", file, "--json", ...options], {
      cwd: folder,
      encoding: "utf8",
      stdio: ["ignore", "pipe", "pipe"],
    });
  } catch (stopped) {
    // A Calculate that stopped still prints its result, with exit code 1.
    if (stopped.status !== 1) throw stopped;
    out = stopped.stdout;
  }
  return JSON.parse(out.trim().split("\n").at(-1));
}

// Two numbers the same but for the last bits: the C libraries' exp, log and erf may round
// the last bit differently (musl's in the browser, glibc's natively), and the full kernel's
// iterations carry that to about 1e-14 of a value; a table shows six digits at the most.
// Every text, and every number of the standard method, comes out to the bit.
export const RelativeTolerance = 1e-12;
function sameNumber(a, b, tolerance) {
  return Object.is(a, b) || Math.abs(a - b) <= tolerance * Math.max(Math.abs(a), Math.abs(b));
}

// The first place where two JSON values differ, as a path, or null when they are equal.
export function firstDifference(a, b, tolerance = RelativeTolerance, where = "$") {
  if (typeof a !== typeof b || Array.isArray(a) !== Array.isArray(b) || (a === null) !== (b === null))
    return `${where}: ${JSON.stringify(a)} against ${JSON.stringify(b)}`;
  if (typeof a === "number") return sameNumber(a, b, tolerance) ? null : `${where}: ${a} against ${b}`;
  if (a === null || typeof a !== "object") return Object.is(a, b) ? null : `${where}: ${a} against ${b}`;
  const keys = Array.isArray(a) ? [...Array(Math.max(a.length, b.length)).keys()] : [...new Set([...Object.keys(a), ...Object.keys(b)])];
  if (!Array.isArray(a) && JSON.stringify(Object.keys(a)) !== JSON.stringify(Object.keys(b)))
    return `${where}: fields ${Object.keys(a)} against ${Object.keys(b)}`;
  for (const key of keys) {
    const difference = firstDifference(a[key], b[key], tolerance, `${where}.${key}`);
    if (difference) return difference;
  }
  return null;
}
