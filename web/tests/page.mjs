// The built page served from this machine's loopback, and Debian's Chromium driven by
// playwright-core, for the browser tests and the page's benchmarks.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { existsSync } from "node:fs";
import path from "node:path";
import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";
import { root } from "./engine.mjs";

export const site = process.env.GRANOSTEREO_SITE ?? path.join(root, "build-web/site");
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm", ".svg": "image/svg+xml" };

// Serves the folder as any static web server would, on a free loopback port.
export async function serve(folder = site) {
  const server = createServer(async (request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = path.join(folder, wanted.endsWith("/") ? wanted + "index.html" : wanted);
    if (!file.startsWith(folder)) return response.writeHead(403).end();
    try {
      const body = await readFile(file);
      response.writeHead(200, { "content-type": types[path.extname(file)] ?? "application/octet-stream" }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) };
}

// Chromium from PATH (or GRANOSTEREO_CHROMIUM); the sandbox is turned off only for root,
// whom Chromium refuses to run sandboxed.
export function chromiumPath() {
  if (process.env.GRANOSTEREO_CHROMIUM) return process.env.GRANOSTEREO_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("Chromium is not installed: run scripts/setup web");
}

export async function launch() {
  const args = process.getuid?.() === 0 ? ["--no-sandbox"] : [];
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args });
}

export async function openPage(browser, url, viewport = { width: 1280, height: 800 }) {
  const context = await browser.newContext({ viewport, acceptDownloads: true });
  const page = await context.newPage();
  const requests = [];
  page.on("request", (r) => requests.push(r.url()));
  await page.goto(url);
  await page.waitForFunction(() => window.granostereoReady === true);
  await page.waitForFunction(() => document.querySelector("select[name=measurement]").options.length > 0);
  return { page, context, requests };
}

export const built = existsSync(path.join(site, "index.html"));
