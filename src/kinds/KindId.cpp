// A kind's identity read through its id; an empty id reads as no kind.
#include "kinds/KindId.h"

const KindInfo& KindId::Info() const {
    static constexpr KindInfo kNoKind{};
    return mInfo ? *mInfo : kNoKind;
}
