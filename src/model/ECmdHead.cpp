// Names of the command kinds.
#include "model/ECmdHead.h"

namespace Command {

// Gives a command kind its name by a switch whose cases return directly, leaving the empty result
// to values outside the enum.
std::string_view ToString(ECmdHead head) {
    switch (head) {
        case ECmdHead::StartPlay: return "StartPlay";
        case ECmdHead::FinishPlay: return "FinishPlay";
        case ECmdHead::CreateAnimal: return "CreateAnimal";
        case ECmdHead::CreateFood: return "CreateFood";
    }
    return {};
}

}  // namespace Command
