// A figure of the engine (titles, axis ends, series in their looks, legend words) drawn as
// vector SVG in the print style: white, framed, the axis titles in the sample's unit, true
// minus signs, the legend below the plot. The same SVG is shown and downloaded.
import * as Plot from "@observablehq/plot";
import { symbol, symbolCircle, symbolCross, symbolDiamond, symbolSquare, symbolStar, symbolTriangle } from "d3-shape";

type Point = [number, number] | null;
interface Series {
  sample: number;
  look: "markers" | "line" | "dashedLine" | "points" | "crosses" | "errorBars" | "openErrorBars";
  legend: string;
  points: Point[];
  bars: { x: number; low: number; high: number; y: number | null }[];
}
interface Span {
  from: number | null;
  to: number | null;
  reachDown: number | null;
  reachUp: number | null;
}
export interface Figure {
  horizontalTitle: string;
  verticalTitle: string;
  horizontal: Span;
  vertical: Span;
  series: Series[];
}

export const ChartNames = ["Classic CSD", "Lognormal", "Fractal", "Histogram", "Shape", "Length against W/L", "Rose"];
const Colours = ["#1f4e9c", "#b03a2e", "#1e8449", "#7d3c98", "#b9770e", "#117a8b"];
const Symbols = ["circle", "square", "triangle", "diamond", "star", "cross"];
const SymbolShapes = [symbolCircle, symbolSquare, symbolTriangle, symbolDiamond, symbolStar, symbolCross];
const Width = 480;
const PlotHeight = 340;
const FontSize = 11;
const LegendRow = 15;

// true minus signs in numbers, as a printed figure has them.
const number = (v: number) => (Math.round(v * 1e6) / 1e6).toLocaleString("en-US", { maximumFractionDigits: 6, useGrouping: false }).replace("-", "\u2212");

function domainOf(span: Span, values: number[]): [number, number] | undefined {
  const finite = values.filter(Number.isFinite);
  if (span.reachDown !== null) finite.push(span.reachDown);
  if (span.reachUp !== null) finite.push(span.reachUp);
  if (!finite.length && (span.from === null || span.to === null)) return undefined;
  let low = span.from ?? Math.min(...finite);
  let high = span.to ?? Math.max(...finite);
  if (low === high) [low, high] = [low - 1, high + 1];
  const margin = 0.04 * (high - low);
  return [span.from ?? low - margin, span.to ?? high + margin];
}

function marksOf(s: Series): Plot.Markish[] {
  const colour = Colours[s.sample % Colours.length];
  const symbol = Symbols[s.sample % Symbols.length];
  const data = s.points.map((p) => (p ? { x: p[0], y: p[1] } : { x: NaN, y: NaN }));
  const line = (dashed: boolean) => Plot.line(data, { x: "x", y: "y", stroke: colour, strokeWidth: dashed ? 1.2 : 1, strokeDasharray: dashed ? "5,3" : undefined });
  const dots = (fill: boolean) => Plot.dot(data.filter((d) => Number.isFinite(d.y)), { x: "x", y: "y", symbol, r: 3, stroke: colour, fill: fill ? colour : "white" });
  switch (s.look) {
    case "markers": return [line(false), dots(true)];
    case "line": return [line(false)];
    case "dashedLine": return [line(true)];
    case "points": return [dots(true)];
    case "crosses": return [Plot.dot(data, { x: "x", y: "y", symbol: "times", r: 3, stroke: colour })];
    case "errorBars":
    case "openErrorBars":
      return [Plot.ruleX(s.bars, { x: "x", y1: "low", y2: "high", stroke: colour, strokeWidth: 1, strokeDasharray: s.look === "openErrorBars" ? "2,2" : undefined })];
  }
}

// The legend's entries: one per series that names itself, with its look.
function drawLegend(svg: SVGSVGElement, series: Series[], top: number) {
  const ns = "http://www.w3.org/2000/svg";
  const group = document.createElementNS(ns, "g");
  group.setAttribute("font-size", String(FontSize));
  group.setAttribute("text-anchor", "start");
  let row = 0;
  for (const s of series.filter((s) => s.legend)) {
    const y = top + row * LegendRow;
    row += s.legend.split("\n").length;
    const colour = Colours[s.sample % Colours.length];
    const mark = document.createElementNS(ns, "line");
    Object.entries({ x1: 40, x2: 62, y1: y - 4, y2: y - 4, stroke: colour, "stroke-width": 1.5 }).forEach(([k, v]) => mark.setAttribute(k, String(v)));
    if (s.look === "dashedLine") mark.setAttribute("stroke-dasharray", "5,3");
    group.append(mark);
    if (s.look === "markers" || s.look === "points") {
      // The sample's marker, as the plot draws it (a dot of radius 3).
      const dot = document.createElementNS(ns, "path");
      dot.setAttribute("d", symbol(SymbolShapes[s.sample % SymbolShapes.length], Math.PI * 9)() ?? "");
      dot.setAttribute("transform", `translate(51,${y - 4})`);
      dot.setAttribute("fill", colour);
      group.append(dot);
    }
    s.legend.split("\n").forEach((line, k) => {
      const text = document.createElementNS(ns, "text");
      text.setAttribute("x", "70");
      text.setAttribute("y", String(y + k * LegendRow));
      text.textContent = line.replace(/(^|[\s(=:])-(?=\d)/g, "$1\u2212");
      group.append(text);
    });
  }
  svg.append(group);
  return row;
}

// square: one unit the same length on both axes (the rose).
export function drawFigure(figure: Figure, title: string, square = false): SVGSVGElement {
  const xs: number[] = [], ys: number[] = [];
  for (const s of figure.series) {
    for (const p of s.points) if (p) { xs.push(p[0]); ys.push(p[1]); }
    for (const b of s.bars) { xs.push(b.x); ys.push(b.low, b.high); }
  }
  const legendRows = figure.series.reduce((rows, s) => rows + (s.legend ? s.legend.split("\n").length : 0), 0);
  const plotHeight = square ? Width - 56 - 20 + 20 + 44 : PlotHeight;
  const svg = Plot.plot({
    width: Width,
    height: plotHeight,
    marginLeft: 56,
    marginRight: 20,
    marginBottom: 44,
    style: { background: "white", color: "black", fontSize: `${FontSize}px`, fontFamily: "DejaVu Sans, Arial, sans-serif" },
    x: { label: figure.horizontalTitle, labelAnchor: "center", labelArrow: "none", domain: domainOf(figure.horizontal, xs), tickFormat: number, line: true },
    y: { label: figure.verticalTitle, labelAnchor: "center", labelArrow: "none", domain: domainOf(figure.vertical, ys), tickFormat: number, line: true },
    marks: [Plot.frame({ stroke: "black" }), ...figure.series.flatMap(marksOf)],
  }) as unknown as SVGSVGElement;
  const height = plotHeight + (legendRows ? legendRows * LegendRow + 8 : 0);
  svg.setAttribute("height", String(height));
  svg.setAttribute("viewBox", `0 0 ${Width} ${height}`);
  svg.setAttribute("role", "img");
  svg.setAttribute("aria-label", title);
  drawLegend(svg, figure.series, plotHeight + 12);
  return svg;
}
