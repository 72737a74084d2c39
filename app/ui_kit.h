#pragma once
#include <functional>
#include <string>

#include "engine/scene.h"

// Small helpers that keep the scene's layout readable: every element is placed by its anchors.
namespace app::kit {

inline constexpr engine::Color WHITE{1, 1, 1, 1};
inline constexpr engine::Color INK{0.13f, 0.15f, 0.3f, 1};
inline constexpr engine::Color BUTTON{0.98f, 0.72f, 0.25f, 1};
inline constexpr engine::Color BUTTON_BLUE{0.3f, 0.55f, 0.95f, 1};
inline constexpr engine::Color CARD{0.96f, 0.95f, 0.92f, 1};

// An element filling the anchor rectangle (min to max, fractions of the parent, y up).
engine::GameObject& Element(engine::GameObject& parent, const std::string& name, engine::Vec2 min, engine::Vec2 max);
engine::Image& AddImage(engine::GameObject& element, engine::Color color, const std::string& sprite = "",
                        int slice = 0);
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, float size,
                    engine::Color color, engine::Vec2 min, engine::Vec2 max,
                    engine::Text::Align align = engine::Text::Align::CENTER);
// A rounded button with a caption; `onClick` runs when it is pressed and released.
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                           engine::Vec2 min, engine::Vec2 max, engine::Color color, std::function<void()> onClick);
// A full-screen panel that takes every press, so nothing under it reacts.
engine::GameObject& Screen(engine::GameObject& parent, const std::string& name, engine::Color backdrop);

}  // namespace app::kit
