#pragma once

#include <cstdint>

namespace views {

// The tints that the order menu's tiles take while selected or not.
namespace OrderTints {

constexpr std::uint32_t TEXT_NORMAL = 0x999999;
constexpr std::uint32_t TEXT_SELECTED = 0xFFFFFF;
constexpr std::uint32_t TILE_NORMAL = 0x000000;
constexpr std::uint32_t TILE_SELECTED = 0x333333;

}  // namespace OrderTints

}  // namespace views
