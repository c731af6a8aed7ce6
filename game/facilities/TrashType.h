#pragma once

namespace VELMODEV {

/// The kind of a carriable item, and of a carried stack.
enum class TrashType : int { None = -1, GoodsBox, Cup, Trash, Food, FoodTrash };

/// What visitors and rides leave about, for a bin: cups, trash, towels and plates.
constexpr bool IsLitter(TrashType type) {
    return type == TrashType::Cup || type == TrashType::Trash || type == TrashType::FoodTrash;
}

} // namespace VELMODEV
