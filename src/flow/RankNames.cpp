// The words of the offered nicknames and drawing from them.
#include "flow/RankNames.h"

#include <array>
#include <string_view>

#include "platform/core/RandomSource.h"

namespace {
// Builds nicknames from a describing word, "的" and an animal, 16 × 12 = 192 in all, numbered 0 to
// 191. NameAt turns a number into its name; Draw picks different numbers at random and All walks
// through them in order.
constexpr std::array<std::string_view, 16> kWays{"机灵", "勇敢", "开心", "安静", "爱笑", "好奇", "认真", "淡定",
                                                 "快乐", "温柔", "聪明", "害羞", "活泼", "细心", "沉稳", "可爱"};
constexpr std::array<std::string_view, 12> kAnimals{"熊猫", "兔子", "小狗", "小猫", "松鼠", "企鹅",
                                                    "海豚", "小鹿", "狐狸", "刺猬", "考拉", "猫头鹰"};

// The animal changes fastest: 13 gives word 13 / 12 = 1 and animal 13 % 12 = 1, "勇敢的兔子".
std::string NameAt(size_t i) {
    return std::string(kWays[i / kAnimals.size()]) + "的" + std::string(kAnimals[i % kAnimals.size()]);
}
}  // namespace

std::vector<std::string> RankNames::Draw(RandomSource& random, size_t count) {
    // A partial shuffle of the name numbers: the first `count` are the draw.
    std::vector<size_t> order(kWays.size() * kAnimals.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::vector<std::string> names;
    for (size_t i = 0; i < count && i < order.size(); ++i) {
        // Picking starts at i because the slots before it are already drawn; that keeps repeats
        // out. A count above 192 gives 192 names.
        const auto pick = static_cast<size_t>(random.Range(static_cast<int>(i), static_cast<int>(order.size())));
        std::swap(order[i], order[pick]);
        names.push_back(NameAt(order[i]));
    }
    return names;
}

std::vector<std::string> RankNames::All() {
    std::vector<std::string> names;
    for (size_t i = 0; i < kWays.size() * kAnimals.size(); ++i) names.push_back(NameAt(i));
    return names;
}
