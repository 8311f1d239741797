// The fire marker of the answer countdown: a view with no data and no
// behaviour of its own; the countdown moves its node.
#pragma once

#include "platform/core/Component.h"

class FireView : public Component {};
