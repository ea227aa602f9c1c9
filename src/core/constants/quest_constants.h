#pragma once

namespace vellmoor {

// Where a quest's go-to button leads.
namespace QuestConstants {
inline constexpr auto LoginGoToTag = "GoTo_Login";
inline constexpr auto AdventureGoToTag = "GoTo_Adventure";
inline constexpr auto StoreGoToTag = "GoTo_Store";
inline constexpr auto InventoryGoToTag = "GoTo_Inventory";
inline constexpr auto CharacterSelectionGoToTag = "GoTo_CharacterSelection";
inline constexpr auto PatrolGoToTag = "GoTo_Patrol";
}  // namespace QuestConstants

}  // namespace vellmoor
