// One slot of the order screens: an answer slot shows its number (from 1), an
// option slot shows none. Slots do not know what lies in them; the pictures
// hold the slot they lie in. The slot's node carries the tag "Slot" so that a
// drop's hit test finds it.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

class Text;

class AnimalSolt : public Component {
public:
    static constexpr const char* kTag = "Slot";

    enum class EType : int32_t { Option = 0, Answer = 1 };
    struct Param {
        EType Type = EType::Option;
        int32_t Idx = 0;
        bool operator==(const Param&) const = default;
    };

    Text* _IdxText = nullptr;

    void SetData(const Param& param);
    const Param& GetParam() const { return mParam; }

private:
    Param mParam;
};
