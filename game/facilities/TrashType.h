#pragma once

namespace VELMODEV {

/// The kind of a carriable item, and of a carried stack.
enum class TrashType : int { None = -1, GoodsBox, Cup, Trash, Food, FoodTrash };

} // namespace VELMODEV
