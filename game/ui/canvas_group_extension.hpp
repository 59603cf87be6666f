#pragma once
// Fades for a bare canvas group. Note the order: duration, then delay.
#include <functional>
#include <stdexcept>
#include <string>

namespace engine {
class CanvasGroup;
}

// A rejected argument: the message and the name of the parameter at fault.
class ArgumentError : public std::invalid_argument {
  public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message + " (Parameter '" + paramName + "')"),
          ParamName(std::move(paramName)) {}
    const std::string ParamName;
};

class CanvasGroupExtension {
  public:
    using Callback = std::function<void()>;

    // Fades in after `delay`, then becomes interactable and blocks raycasts, then `callback`.
    static void Show(engine::CanvasGroup& group, float duration, float delay,
                     Callback callback = {});
    // After `delay` stops taking touches and fades out, then `callback`.
    static void Hide(engine::CanvasGroup& group, float duration, float delay,
                     Callback callback = {});
    static void Set(engine::CanvasGroup& group, float alpha, bool interactable,
                    bool blocksRaycasts);
    // Alpha equal to 1 within float tolerance.
    static bool IsActive(const engine::CanvasGroup& group);
};
