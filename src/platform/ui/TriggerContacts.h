// The contact step of one canvas: finds the pairs of trigger areas below it that
// overlap now, calls the enter handlers of the pairs that did not overlap in the
// previous step and the exit handlers of pairs that parted. Handlers may destroy
// anything; an area destroyed meanwhile gets no further calls.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/TriggerArea2D.h"

class Node;

class TriggerContacts {
public:
    void Step(Node& root);

private:
    struct Contact {
        TriggerArea2D* a;
        TriggerArea2D* b;
        std::weak_ptr<const void> lifeA, lifeB;
        bool Alive() const { return !lifeA.expired() && !lifeB.expired(); }
        bool Is(const TriggerArea2D* x, const TriggerArea2D* y) const { return a == x && b == y; }
    };
    std::vector<Contact> mContacts;
    std::vector<TriggerArea2D*> mAreas;
    std::vector<TriggerArea2D::WorldShape> mShapes;
};
