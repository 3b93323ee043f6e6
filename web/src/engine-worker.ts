// The engine in a worker of its own, so that the page never freezes while it calculates.
// Each sample is a Session of the engine: the page's own, and one for each sample of
// "Compare samples…". Every call answers with the engine's JSON text.
declare function importScripts(...urls: string[]): void;
declare function createEngine(options: object): Promise<Engine>;

interface EngineSession {
  [method: string]: (...args: unknown[]) => string;
}
interface Engine {
  Session: new (progress: ((percent: number) => void) | null) => EngineSession & { delete(): void };
  compareFigure(kind: number, regression: boolean, sessions: EngineSession[]): string;
}

export interface Call {
  id: number;
  session: string;
  method: string;
  args: unknown[];
}

const scope = self as unknown as Worker;
let engine: Promise<Engine> | undefined;
const sessions = new Map<string, EngineSession & { delete(): void }>();

function sessionNamed(name: string, loaded: Engine) {
  let session = sessions.get(name);
  if (!session) {
    session = new loaded.Session((percent: number) => scope.postMessage({ progress: percent }));
    sessions.set(name, session);
  }
  return session;
}

scope.onmessage = async (event: MessageEvent<Call | { engineUrl: string }>) => {
  if ("engineUrl" in event.data) {
    const url = event.data.engineUrl;
    importScripts(url);
    engine = createEngine({ locateFile: (file: string) => new URL(file, url).href });
    return;
  }
  const call = event.data;
  try {
    const loaded = await engine!;
    let answer: string;
    if (call.method === "forget") {
      sessions.get(call.session)?.delete();
      sessions.delete(call.session);
      answer = '{"ok":true,"messages":[]}';
    } else if (call.method === "compareFigure") {
      const [kind, regression, names] = call.args as [number, boolean, string[]];
      answer = loaded.compareFigure(kind, regression, names.map((n) => sessionNamed(n, loaded)));
    } else {
      answer = sessionNamed(call.session, loaded)[call.method](...call.args);
    }
    scope.postMessage({ id: call.id, answer });
  } catch (failure) {
    scope.postMessage({ id: call.id, failure: String(failure) });
  }
};
