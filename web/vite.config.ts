import { defineConfig } from "vite";

// Relative addresses throughout, so that the built folder works from any web server, any
// folder of it, or a repository's pages. The engine's two files come from the Emscripten
// build (scripts/web stages them in GRANOSTEREO_ENGINE_DIR/engine/).
export default defineConfig({
  base: "./",
  publicDir: process.env.GRANOSTEREO_ENGINE_DIR ?? "../build-web/public",
  build: {
    outDir: process.env.GRANOSTEREO_SITE_DIR ?? "../build-web/site",
    emptyOutDir: true,
    target: "es2022",
  },
  worker: { format: "iife" },
});
