#pragma once
// The only way out of the application layer to the user or the system: message boxes,
// questions, the busy cursor, progress, pending window events, time, files and clipboard.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class MessageKind { Error, Warning, Message, Question };

struct Question {
  std::string title;
  std::string text;
  std::vector<std::string> buttons;
  int defaultButton = 0;
};

struct FileDialog {
  std::string title;
  std::string filter;            // e.g. "CSD Files | *.csd"
  std::string defaultExtension;  // ".csd"
  std::string folder;
  std::string fileName;
};

class Host {
 public:
  virtual ~Host() = default;
  virtual void showMessage(MessageKind kind, const std::string& text) = 0;
  // The index of the button chosen, or -1 when the box was closed without a choice.
  virtual int ask(const Question& question) = 0;
  virtual void setBusy(bool busy) = 0;
  virtual void setProgress(bool visible, int percent) = 0;
  virtual void processPendingEvents() = 0;
  // Milliseconds since the system started.
  virtual uint32_t tickCount() = 0;
  // File dialogs: the chosen path, or nothing when cancelled.
  virtual std::optional<std::string> chooseFileToOpen(const FileDialog& dialog) = 0;
  virtual std::optional<std::string> chooseFileToSave(const FileDialog& dialog) = 0;
  virtual std::string clipboardText() = 0;
  virtual void setClipboardText(const std::string& text) = 0;
  // Hands a web or "mailto:" address to the desktop's browser or mail program; a failure
  // is the desktop's to report.
  virtual void openAddress(const std::string& /*address*/) {}
  // Ends the program at once: no close sequence, no settings written, no save question.
  virtual void endProgram() {}
};

}  // namespace app
