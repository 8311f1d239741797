// The route question's text.
#include "question/PathQuestion.h"

#include <algorithm>

namespace Model::Question {

const TextTable PathQuestion::DicWithText{
    {"AnimalPath", "选择动物行走的<color=#ffa500ff>路线</color>"},
};

PathQuestion::PathQuestion(std::vector<OnePath> pathList)
    : PathList(std::move(pathList)), DicKey("AnimalPath") {}

namespace {
bool Contains(const std::vector<PathQuestion::OnePath>& list, const PathQuestion::OnePath& path) {
    return std::find(list.begin(), list.end(), path) != list.end();
}
}  // namespace

std::vector<PathQuestion::OnePath> PathQuestion::RemoveDuplicate(const std::vector<OnePath>& list) {
    std::vector<OnePath> result;
    for (const OnePath& path : list)
        if (!Contains(result, path)) result.push_back(path);
    return result;
}

bool PathQuestion::IsListInclude(const std::vector<OnePath>& listA, const std::vector<OnePath>& listB) {
    for (const OnePath& path : listA)
        if (!Contains(listB, path)) return false;
    for (const OnePath& path : listB)
        if (!Contains(listA, path)) return false;
    return true;
}

}  // namespace Model::Question
