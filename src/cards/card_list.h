#pragma once

#include <vector>

#include "platform/async/lifetime.h"

namespace vellmoor {

class Card;

// The cards of a deck, a pile, a hand or an offer, in their order.
using CardList = std::vector<Ref<Card>>;

}  // namespace vellmoor
