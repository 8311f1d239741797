// Pair search over the live areas below the canvas (the play field holds a few
// dozen at most) and the enter and exit calls.
#include "platform/ui/TriggerContacts.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/ui/TriggerArea2D.h"

namespace {
// The live areas below `root` that are enabled and active.
void Collect(Node& root, std::vector<TriggerArea2D*>& out) {
    for (TriggerArea2D* a : TriggerArea2D::Live()) {
        if (!a->enabled || !a->GetNode()->ActiveInHierarchy()) continue;
        for (const Node* n = a->GetNode(); n; n = n->Parent())
            if (n == &root) {
                out.push_back(a);
                break;
            }
    }
}

// Calls every enabled handler on `self`'s node while both areas live.
template <class Call>
void Notify(TriggerArea2D* self, const std::weak_ptr<const void>& selfLife, const std::weak_ptr<const void>& otherLife,
            Call call) {
    if (selfLife.expired() || otherLife.expired()) return;
    std::vector<std::pair<TriggerHandler*, std::weak_ptr<const void>>> handlers;
    for (const auto& c : self->GetNode()->Components())
        if (auto* h = dynamic_cast<TriggerHandler*>(c.get()); h && c->enabled) handlers.emplace_back(h, c->Life());
    for (auto& [handler, life] : handlers) {
        if (selfLife.expired() || otherLife.expired()) return;
        if (!life.expired()) call(handler);
    }
}

template <class Call>
void NotifyBoth(TriggerArea2D* a, TriggerArea2D* b, Call call) {
    const auto lifeA = a->Life(), lifeB = b->Life();
    Notify(a, lifeA, lifeB, [&](TriggerHandler* h) { call(h, b); });
    Notify(b, lifeB, lifeA, [&](TriggerHandler* h) { call(h, a); });
}
}  // namespace

void TriggerContacts::Step(Node& root) {
    std::erase_if(mContacts, [](const Contact& c) { return !c.Alive(); });
    // Kept from step to step for their storage only; the handlers below never see them.
    std::vector<TriggerArea2D*>& areas = mAreas;
    areas.clear();
    Collect(root, areas);

    // Each area's place once: nothing moves between the pair tests.
    std::vector<TriggerArea2D::WorldShape>& shapes = mShapes;
    shapes.clear();
    for (TriggerArea2D* a : areas) shapes.push_back(a->World());
    std::vector<Contact> now;
    for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size(); ++j)
            if (areas[i]->Meets(*areas[j]) && TriggerArea2D::Overlap(shapes[i], shapes[j]))
                now.push_back({areas[i], areas[j], areas[i]->Life(), areas[j]->Life()});

    auto holds = [](const std::vector<Contact>& list, const Contact& c) {
        return std::any_of(list.begin(), list.end(),
                           [&](const Contact& x) { return x.Is(c.a, c.b) || x.Is(c.b, c.a); });
    };
    const std::vector<Contact> before = std::move(mContacts);
    mContacts = now;
    for (const Contact& c : now)
        if (!holds(before, c) && c.Alive())
            NotifyBoth(c.a, c.b, [](TriggerHandler* h, TriggerArea2D* other) { h->OnTriggerEnter2D(other); });
    for (const Contact& c : before)
        if (!holds(now, c) && c.Alive())
            NotifyBoth(c.a, c.b, [](TriggerHandler* h, TriggerArea2D* other) { h->OnTriggerExit2D(other); });
}
