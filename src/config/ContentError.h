// One problem found in the authored content: the file (relative to the content
// folder), the level number when it concerns a level (0 otherwise), the field
// as a path into the file ("List[2].TotalCount") and what is wrong with it.
#pragma once

#include <string>

class ContentError {
public:
    std::string File;
    int Level = 0;
    std::string Field;
    std::string Message;

    // "levels/a.json: level 3: List[2].TotalCount: 0 is below 1"
    std::string ToString() const;
};
