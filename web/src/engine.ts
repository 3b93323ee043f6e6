// The page's side of the engine's worker: each call a promise of the engine's answer.
import type { Call } from "./engine-worker";

export interface Message {
  kind: "error" | "warning" | "message" | "question";
  text: string;
}

export interface Answer {
  ok: boolean;
  messages: Message[];
  sample: SampleForm;
  [made: string]: unknown;
}

export interface SampleForm {
  measurements: string[];
  measurement: number;
  shape: [string, string, string];
  roundness: number;
  fabric: number;
  fabricQuality: number;
  section: number;
  correctToPhaseAbundance: boolean;
  phaseAbundance: string;
  vesiclePercent: string;
  scale: number;
  binsPerDecade: string;
  log2Step: number;
  linearInterval: string;
  customLimits: string[];
  method: number;
  dataPage: number;
  measuredArea1: string;
  measuredArea2: string;
  frequencyArea: string;
  outlines1: number;
  outlines2: number;
  frequencyRows: number;
  notes: string[];
  fileName: string;
  caption: string;
  modified: boolean;
}

export class EngineClient {
  private worker = new Worker(new URL("./engine-worker.ts", import.meta.url));
  private next = 1;
  private waiting = new Map<number, { resolve: (a: Answer) => void; reject: (e: Error) => void }>();
  onProgress: (percent: number) => void = () => {};

  constructor() {
    this.worker.onmessage = (event: MessageEvent) => {
      const data = event.data as { id?: number; answer?: string; failure?: string; progress?: number };
      if (data.progress !== undefined) return this.onProgress(data.progress);
      const call = this.waiting.get(data.id!);
      this.waiting.delete(data.id!);
      if (data.failure !== undefined) call?.reject(new Error(data.failure));
      else call?.resolve(JSON.parse(data.answer!) as Answer);
    };
    this.worker.postMessage({ engineUrl: new URL("engine/granostereo_engine.js", document.baseURI).href });
  }

  call(method: string, args: unknown[] = [], session = "page"): Promise<Answer> {
    const id = this.next++;
    const message: Call = { id, session, method, args };
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject });
      const transfer = args.filter((a): a is Uint8Array => a instanceof Uint8Array).map((a) => a.buffer);
      this.worker.postMessage(message, transfer);
    });
  }
}
