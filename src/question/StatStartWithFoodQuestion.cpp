// The starts-with-food tables and the All_Food fallback.
#include "question/StatStartWithFoodQuestion.h"

namespace Model::Question {

// Supplies the wording and key table for counting animals that started with food, and lets the
// StatQuestion constructor do the counting and the draw.
const TextTable StatStartWithFoodQuestion::DicWithText{
    {"Dog_True", "开始就<color=#ffa500ff>带着食物</color>的<color=#ffa500ff>小狗</color>有{0}只"},
    {"Panda_True", "开始就<color=#ffa500ff>带着食物</color>的<color=#ffa500ff>熊猫</color>有{0}只"},
    {"Rabbit_True", "开始就<color=#ffa500ff>带着食物</color>的<color=#ffa500ff>兔子</color>有{0}只"},
    {"All_Food", "开始就<color=#ffa500ff>带着食物</color>的<color=#ffa500ff>动物</color>有{0}只"},
};

// Only the _True keys are counted. Two Dog_True and one Rabbit_True offer Dog_True 2, Rabbit_True
// 1 and All_Food 3, one of which is asked.
const KeysTable StatStartWithFoodQuestion::DicWithKeys{
    {"Dog_True", {"Dog_True"}},
    {"Panda_True", {"Panda_True"}},
    {"Rabbit_True", {"Rabbit_True"}},
    {"All_Food", {"Dog_True", "Panda_True", "Rabbit_True"}},
};

StatStartWithFoodQuestion::StatStartWithFoodQuestion(const std::vector<Animal::AnimalPtr>& animalist)
    : StatQuestion(animalist, DicWithKeys) {
    // An empty key means that all the sums were 0, so 0 is the correct total for All_Food.
    if (DicKey.empty()) {
        DicKey = "All_Food";
        Cnt = 0;
    }
}

}  // namespace Model::Question
