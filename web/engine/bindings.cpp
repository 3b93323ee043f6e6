// The engine as the web page's worker calls it (embind): one Session class whose calls
// take and give texts, the files' contents as byte strings.
#include <emscripten/bind.h>

#include "web/engine/session.hpp"

namespace {

using emscripten::val;

std::vector<std::string> strings(const val& list) { return emscripten::vecFromJSArray<std::string>(list); }

// The bytes of a JavaScript Uint8Array, each one a char.
std::string bytes(const val& array) {
  // A JavaScript string would arrive as UTF-8 text, so file contents come as a Uint8Array, and a
  // byte such as 0xE9 or 0 stays as it is.
  const size_t size = array["length"].as<size_t>();
  std::string contents(size, '\0');
  // The view shows the string's own buffer to JavaScript, so set() writes straight into contents.
  // It is made after the string has its full size and used at once, because growth of the engine's
  // memory detaches views made earlier.
  val view = val(emscripten::typed_memory_view(size, reinterpret_cast<unsigned char*>(contents.data())));
  view.call<void>("set", array);
  return contents;
}

std::vector<std::string> byteLists(const val& arrays) {
  std::vector<std::string> all;
  const size_t count = arrays["length"].as<size_t>();
  // The order is kept, since importTables pairs contents with names by position.
  for (size_t k = 0; k < count; ++k) all.push_back(bytes(arrays[k]));
  return all;
}

// Keeps web::Session free of JavaScript types: file contents and argument lists are converted
// here, and the answers pass back unchanged.
class PageSession {
 public:
  explicit PageSession(val progress)
      : session_([progress](int percent) {
          // progress is whatever the page passed, so it is called only when it is a function;
          // undefined or null makes a session without progress reports.
          if (progress.typeOf().as<std::string>() == "function") progress(percent);
        }) {}

  std::string open(const std::string& name, const val& contents) { return session_.open(name, bytes(contents)); }
  std::string importTables(const val& names, const val& contents, const val& arguments) {
    return session_.importTables(strings(names), byteLists(contents), strings(arguments));
  }
  std::string openSecondDataSet(const std::string& name, const val& contents) {
    return session_.openSecondDataSet(name, bytes(contents));
  }
  std::string storeFile(const std::string& name, const val& contents) {
    return session_.storeFile(name, bytes(contents));
  }
  std::string takeSettings(const std::string& name, const val& contents) {
    return session_.takeSettings(name, bytes(contents));
  }
  std::string sample() const { return session_.sample(); }
  std::string editSample(const std::string& form) { return session_.editSample(form); }
  std::string calculate(const val& arguments) { return session_.calculate(strings(arguments)); }
  std::string toggleInterval(int row) { return session_.toggleInterval(row); }
  std::string estimateShape() { return session_.estimateShape(); }
  std::string useEstimatedShape() { return session_.useEstimatedShape(); }
  std::string saveSample() { return session_.saveSample(); }
  std::string resultFiles() const { return session_.resultFiles(); }
  std::string figure(int kind, bool regression) const { return session_.figure(kind, regression); }
  // Not bound to JavaScript; compareFigure uses it to reach the session behind a page object.
  const web::Session& session() const { return session_; }

 private:
  web::Session session_;
};

// "Compare samples…": the figure of several sessions' samples overlaid.
std::string compareFigure(int kind, bool regression, const val& sessions) {
  std::vector<const web::Session*> samples;
  const size_t count = sessions["length"].as<size_t>();
  // The pointers borrow sessions that the page's objects own, and they are used only until this
  // call returns.
  for (size_t k = 0; k < count; ++k) samples.push_back(&sessions[k].as<const PageSession&>().session());
  // Session::compareFigure answers through the first sample, so an empty list has to be answered
  // here; this reply has no "sample" entry.
  if (samples.empty()) return "{\"ok\":false,\"messages\":[]}";
  return web::Session::compareFigure(kind, regression, samples);
}

}  // namespace

// The quoted names are what JavaScript calls, so changing one changes the page's interface even
// when the C++ method keeps its name.
EMSCRIPTEN_BINDINGS(granostereo_engine) {
  emscripten::class_<PageSession>("Session")
      .constructor<val>()
      .function("open", &PageSession::open)
      .function("importTables", &PageSession::importTables)
      .function("openSecondDataSet", &PageSession::openSecondDataSet)
      .function("storeFile", &PageSession::storeFile)
      .function("takeSettings", &PageSession::takeSettings)
      .function("sample", &PageSession::sample)
      .function("editSample", &PageSession::editSample)
      .function("calculate", &PageSession::calculate)
      .function("toggleInterval", &PageSession::toggleInterval)
      .function("estimateShape", &PageSession::estimateShape)
      .function("useEstimatedShape", &PageSession::useEstimatedShape)
      .function("saveSample", &PageSession::saveSample)
      .function("resultFiles", &PageSession::resultFiles)
      .function("figure", &PageSession::figure);
  emscripten::function("compareFigure", &compareFigure);
}
