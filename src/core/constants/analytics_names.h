#pragma once

#include "core/constants/purchase_offer_location.h"

namespace vellmoor {

enum class AnalyticsSourceType : int;
enum class AttributeType : int;
enum class EquipmentFlags : int;
enum class EventType : int;
enum class ProductTransactionType : int;

// The texts that stand for the game's enumerations in analytics events. A value without one is an Error.
QString GetEventName(EventType eventType);
QString GetLocationName(PurchaseOfferLocation location);
QString GetTransactionTypeName(ProductTransactionType transactionType);
QString GetChestRarityName(EquipmentFlags flags);
QString GetChestSourceName(AnalyticsSourceType source);
QString GetEquipType(AttributeType attribute);
QString AnalyticsStringValue(bool value);

}  // namespace vellmoor
