#pragma once
// How a window event reaches the controller: the widgets have written their values into
// the window state; the operation runs; the window shows the state again.
#include <functional>

namespace ui {

enum class Refresh { Input, All };

using Dispatch = std::function<void(const std::function<void()>& operation, Refresh refresh)>;

}  // namespace ui
