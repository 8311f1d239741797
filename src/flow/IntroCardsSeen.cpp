// The stored form of the intro cards seen: a flag a card, the kinds' members in
// the order of the kinds' table.
#include "flow/IntroCardsSeen.h"

#include "content/QuestionKind.h"
#include "platform/core/Log.h"

// Turns the set of seen cards into its stored record and back, with Load and Save going through
// the record layer. Read and Write both walk the kinds' table and use Stored() as the member name,
// so changing a stored name would lose the flag kept under the old one.
void IntroCardsSeenRecord::Read(RecordReader& in, Value& v) {
    in.Bool("FirstStart", v.FirstStart);
    for (const QuestionKind& kind : QuestionKinds::All()) {
        const std::string name(kind.Id.Stored());
        bool seen = false;
        if (in.Bool(name.c_str(), seen) && seen) v.See(kind.Id);
    }
}

void IntroCardsSeenRecord::Write(const Value& v, RecordWriter& out) {
    out.Set("FirstStart", v.FirstStart);
    for (const QuestionKind& kind : QuestionKinds::All()) {
        const std::string name(kind.Id.Stored());
        out.Set(name.c_str(), v.HasSeen(kind.Id));
    }
}

void IntroCardsSeen::SeeAll() {
    FirstStart = true;
    for (const QuestionKind& kind : QuestionKinds::All()) See(kind.Id);
}

IntroCardsSeen IntroCardsSeen::Load() {
    IntroCardsSeen seen;
    Records::Load<IntroCardsSeenRecord>(seen);
    return seen;
}

bool IntroCardsSeen::Save() const {
    if (Records::Save<IntroCardsSeenRecord>(*this)) return true;
    // No warning is logged when the store or this entry is held; the caller still gets false.
    if (!KeyValueStore::Main().HeldElsewhere() && !KeyValueStore::Main().StateOf(kKey).held)
        Log::Warning("IntroCards: the cards seen could not be saved");
    return false;
}
