#pragma once
// How a window event reaches the workbench: the widgets have written their values into
// the window state; the operation runs through the workbench's dispatch; the window shows
// the state again.
#include <functional>

namespace ui {

enum class Refresh { Input, All };

using Dispatch = std::function<void(const std::function<void()>& operation, Refresh refresh)>;

}  // namespace ui
