// Loads the authored content of a folder: content.json names the level list
// files (joined in order), the question file and the milestone file. Never
// fails hard: a missing file, text that is not JSON, a field of the wrong type,
// an unknown question kind or name each become one ContentError naming the file,
// level and field, and the rest is loaded as far as it can be.
#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "config/GameContent.h"
#include "content/PlainLevelList.h"

class JsonFields;

class ContentLoader {
public:
    // Content files above this size are refused unread (the shipped ones are a few kilobytes).
    static constexpr size_t kMaxFileBytes = 4u << 20;

    static GameContent Load(const std::string& dir);
    // The shipped content: the assets folder's "content".
    static std::string DefaultDir();

private:
    ContentLoader(std::string dir, GameContent& content);
    void Run();
    void Error(std::string file, int level, std::string field, std::string message);
    // Content files stay inside the content folder.
    bool CheckPath(JsonFields& top, const std::string& field, const std::string& path);
    bool ReadText(const std::string& file, std::string& text);
    bool ReadJson(const std::string& file, nlohmann::json& out);
    void LoadQuestions(const std::string& file);
    QuestionCfgPtr LoadQuestion(const std::string& file, const std::string& name, const nlohmann::json& value);
    void LoadLevelList(const std::string& file);
    // A list in the plain form, read in one pass; false (nothing kept) for any other text.
    bool LoadPlainLevelList(const std::string& file, std::string_view text);
    // Null when the entry names a question that is not known.
    LevelCfgPtr LoadPlainLevel(PlainLevelList::Entry& read);
    LevelCfgPtr LoadLevel(JsonFields f);
    void LoadMilestones(const std::string& file);

    std::string mDir;
    GameContent& mContent;
    bool mQuestionsLoaded = false;
};
