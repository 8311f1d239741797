// Reading content.json, questions, level lists and milestones into records.
#include "content/ContentLoader.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "config/JsonFields.h"
#include "content/PlainLevelList.h"
#include "content/QuestionKind.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/BoundedJson.h"
#include "platform/core/FileBytes.h"

using nlohmann::json;


// Turns a content folder into one GameContent, collecting every problem it meets as an error
// record instead of stopping. Load makes a short-lived loader around the result and calls Run,
// which reads content.json, then the questions, the level lists and the milestones. Each step
// writes straight into the shared mContent, so order matters: levels link to questions by name and
// take their numbers from the levels already stored. A level list goes first through the fast
// plain reader and falls back to the JSON tree when that reader declines the text.
ContentLoader::ContentLoader(std::string dir, GameContent& content) : mDir(std::move(dir)), mContent(content) {}

void ContentLoader::Run() {
    json doc;
    if (!ReadJson("content.json", doc)) return;
    JsonFields top(doc, "content.json", 0, "", mContent.Errors);
    if (!top.IsObject()) return;
    top.RejectOthers({"LevelLists", "Questions", "PassedLevelDesc"});
    // A missing key is reported here but does not end the run, so the other two are still loaded.
    for (const char* key : {"LevelLists", "Questions", "PassedLevelDesc"})
        if (!top.Has(key)) top.Error(key, "is missing");
    std::vector<std::string> lists;
    top.ReadStringList("LevelLists", lists);
    top.ReadString("Questions", mContent.QuestionsFile);
    top.ReadString("PassedLevelDesc", mContent.PassedLevelDescFile);

    // Guards the path checks below: a missing or wrongly typed value is skipped, so it does not
    // also draw the "must name a file" message.
    auto isString = [&](const char* key) { return top.Get(key) && top.Get(key)->is_string(); };
    // Questions come before the level lists because LoadLevel and LoadPlainLevel look names up in
    // mContent.Questions; loaded later, every name would be unknown.
    if (isString("Questions") && CheckPath(top, "Questions", mContent.QuestionsFile))
        LoadQuestions(mContent.QuestionsFile);
    // File order is play order: level numbers run on from one list to the next. A refused path
    // skips that list only.
    for (size_t i = 0; i < lists.size(); ++i)
        if (CheckPath(top, fmt::format("LevelLists[{}]", i), lists[i])) LoadLevelList(lists[i]);
    if (isString("PassedLevelDesc") && CheckPath(top, "PassedLevelDesc", mContent.PassedLevelDescFile))
        LoadMilestones(mContent.PassedLevelDescFile);
}

// Level 0 marks a problem that belongs to no numbered level, such as one of a whole file or of an
// entry that is not an object.
void ContentLoader::Error(std::string file, int level, std::string field, std::string message) {
    mContent.Errors.push_back({std::move(file), level, std::move(field), std::move(message)});
}

// Judges the path by its text alone and touches no file; links are followed and checked later, in
// ReadText.
bool ContentLoader::CheckPath(JsonFields& top, const std::string& field, const std::string& path) {
    if (path.empty()) {
        top.Error(field, "must name a file");
        return false;
    }
    const std::filesystem::path p(path);
    // A root name is tested apart from absoluteness, since on Windows "C:x" is relative yet names
    // another drive.
    bool inside = !p.is_absolute() && !p.has_root_name();
    // Whole components are compared, so "a/../b" is refused even though it would resolve inside,
    // while a file called "..b" passes.
    for (const auto& part : p) inside = inside && part != "..";
    if (!inside) top.Error(field, fmt::format("\"{}\" must be a path inside the content folder", path));
    return inside;
}

bool ContentLoader::ReadJson(const std::string& file, json& out) {
    std::string text;
    if (!ReadText(file, text)) return false;
    std::string why;
    if (!BoundedJson::Parse(text, out, why)) {
        Error(file, 0, "", "is not valid JSON: " + why);
        return false;
    }
    return true;
}

// Checks run from cheapest to costliest, and each failure records one error before returning
// false, so callers return without adding their own.
bool ContentLoader::ReadText(const std::string& file, std::string& text) {
    namespace fs = std::filesystem;
    const fs::path path = fs::path(mDir) / file;
    std::error_code ec;
    // A FIFO or a device in place of a file would block or never end.
    if (!fs::is_regular_file(path, ec)) {
        Error(file, 0, "", fs::exists(path, ec) ? "cannot be read: it is not a regular file"
                                                : "cannot be read: there is no such file");
        return false;
    }
    // A link may lead anywhere: the file it reaches must lie inside the content folder too.
    const fs::path real = fs::canonical(path, ec);
    const fs::path root = fs::canonical(mDir, ec);
    // Compares component by component, so a root of /a/content does not match /a/content2/x, as a
    // plain string prefix would. The second canonical call overwrites the first one's error code,
    // but a failed first call leaves real empty, which mismatches at once and is refused here too.
    if (ec || std::mismatch(root.begin(), root.end(), real.begin(), real.end()).first != root.end()) {
        Error(file, 0, "", "cannot be read: it leads out of the content folder");
        return false;
    }
    const auto size = fs::file_size(path, ec);
    // A size query that fails is not reported; the check after the read still covers the size.
    if (!ec && size > kMaxFileBytes) {
        Error(file, 0, "", fmt::format("is {} bytes, above the limit of {} for a content file", size, kMaxFileBytes));
        return false;
    }
    std::optional<std::string> read = FileBytes::Read(path.string(), kMaxFileBytes);
    if (!read) {
        text.clear();
        Error(file, 0, "", "cannot be read");
        return false;
    }
    text = std::move(*read);
    if (text.size() > kMaxFileBytes) {  // it grew after the size was taken
        Error(file, 0, "", fmt::format("is above the limit of {} bytes for a content file", kMaxFileBytes));
        return false;
    }
    return true;
}

void ContentLoader::LoadQuestions(const std::string& file) {
    json doc;
    if (!ReadJson(file, doc)) return;
    // Set as soon as the file parses. While it is false, LoadLevel drops unknown names silently,
    // so one unreadable question file does not produce an error for every question of every level.
    mQuestionsLoaded = true;
    if (!doc.is_object()) {
        Error(file, 0, "(top)", "must be a JSON object of named question configurations");
        return;
    }
    // Only configurations that could be built are stored, so a level naming a rejected one gets an
    // "unknown question" error as well.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (auto cfg = LoadQuestion(file, it.key(), it.value())) mContent.Questions[it.key()] = cfg;
}

// Returns null when the value is not an object or its kind is not in the table; a bad field beyond
// that is recorded while the configuration is still returned.
QuestionCfgPtr ContentLoader::LoadQuestion(const std::string& file, const std::string& name, const json& value) {
    JsonFields f(value, file, 0, name, mContent.Errors);
    if (!f.IsObject()) return nullptr;
    std::string kind;
    f.ReadString("Kind", kind);
    if (!f.Has("Kind")) f.Error(f.FieldPath("Kind"), "is missing");
    const QuestionKind* known = QuestionKinds::ByName(kind);
    if (!known) {
        if (!kind.empty()) f.Error(f.FieldPath("Kind"), fmt::format("unknown kind \"{}\"", kind));
        return nullptr;
    }
    // The kind's row creates the configuration and reads its own fields; Percent is common to all
    // kinds, so it is read here afterwards.
    QuestionCfgPtr cfg = known->Read(f);
    // The allowed names are the two common ones plus the row's own, which lets a new kind add
    // fields without a change here.
    std::vector<std::string_view> fields{"Kind", "Percent"};
    fields.insert(fields.end(), known->Fields.begin(), known->Fields.end());
    f.RejectOthers(fields);
    f.ReadInt("Percent", cfg->Percent);
    return cfg;
}

void ContentLoader::LoadLevelList(const std::string& file) {
    std::string text;
    // Stops when the text cannot be read or when the plain reader has already stored the list.
    // Otherwise nothing was kept, and the same text is parsed again as a tree.
    if (!ReadText(file, text) || LoadPlainLevelList(file, text)) return;
    json doc;
    std::string why;
    if (!BoundedJson::Parse(text, doc, why)) {
        Error(file, 0, "", "is not valid JSON: " + why);
        return;
    }
    JsonFields top(doc, file, 0, "", mContent.Errors);
    if (!top.IsObject()) return;
    top.RejectOthers({"List"});
    const json* list = top.Get("List");
    if (!list) {
        top.Error("List", "is missing");
        return;
    }
    if (!list->is_array()) {
        top.Error("List", "must be a list of levels");
        return;
    }
    auto data = std::make_shared<LevelListData>();
    // Taken before the push below, so it is the index this file is about to get.
    const auto fileIndex = static_cast<uint32_t>(mContent.Files.size());
    mContent.Files.push_back(file);
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string path = fmt::format("List[{}]", i);
        if (!(*list)[i].is_object()) {
            Error(file, 0, path, "must be a JSON object (a level)");
            continue;
        }
        // The count grows with each push at the end of the loop, so numbers follow on. An entry
        // that is not an object uses up no number: if only List[1] is bad in the first list,
        // List[0] and List[2] become levels 1 and 2.
        GameContent::LevelSource source{fileIndex, static_cast<int>(i), mContent.LevelCount() + 1, nullptr};
        source.Cfg = LoadLevel(JsonFields((*list)[i], file, source.Level, path, mContent.Errors));
        // The list and the source record share one LevelCfg, so both see the same level.
        data->List.push_back(source.Cfg);
        mContent.Levels.push_back(std::move(source));
    }
    mContent.LevelLists.push_back(data);
}

bool ContentLoader::LoadPlainLevelList(const std::string& file, std::string_view text) {
    // Remembered so that a refused text can take back the errors its entries added.
    const size_t errorsBefore = mContent.Errors.size();
    auto data = std::make_shared<LevelListData>();
    // Levels wait here rather than in mContent, because the reader may refuse the text after many
    // entries have passed.
    std::vector<GameContent::LevelSource> sources;
    const auto fileIndex = static_cast<uint32_t>(mContent.Files.size());
    int entry = 0;
    bool parsed = true;  // every entry that is not plain reads as JSON (the reader has checked its syntax)
    const bool plain = PlainLevelList::Read(text, [&](PlainLevelList::Entry& read) {
        // Levels still waiting are not in LevelCount(), so they are added: with 10 stored and 2
        // waiting, this one is level 13. The entry index advances even for entries later rejected,
        // keeping "List[i]" true to the file.
        GameContent::LevelSource source{fileIndex, entry++,
                                        mContent.LevelCount() + static_cast<int>(sources.size()) + 1, nullptr};
        // The callback cannot stop the reader, so after a failed parse the remaining entries are
        // passed over.
        if (!parsed) return;
        if (read.Plain) source.Cfg = LoadPlainLevel(read);
        // Reached with no level either when the entry is not plain or when it names an unknown
        // question.
        if (!source.Cfg) {
            // Read as the tree reader reads a level, so that its problems are named alike.
            nlohmann::json tree;
            std::string why;
            parsed = BoundedJson::Parse(read.Text, tree, why);
            if (!parsed) return;
            const std::string path = fmt::format("List[{}]", source.Entry);
            if (!tree.is_object()) {
                Error(file, 0, path, "must be a JSON object (a level)");
                return;
            }
            source.Cfg = LoadLevel(JsonFields(tree, file, source.Level, path, mContent.Errors));
        }
        data->List.push_back(source.Cfg);
        sources.push_back(std::move(source));
    });
    if (!plain || !parsed) {
        // The tree reader will go over the whole file again and report the same problems; left in
        // place, they would appear twice.
        mContent.Errors.resize(errorsBefore);
        return false;
    }
    // From here on the list is accepted, and file, levels and list are stored together.
    mContent.Files.push_back(file);
    for (auto& source : sources) mContent.Levels.push_back(std::move(source));
    mContent.LevelLists.push_back(std::move(data));
    return true;
}

LevelCfgPtr ContentLoader::LoadPlainLevel(PlainLevelList::Entry& read) {
    // Moves the level out of the entry, which is fine even when null is returned below: the caller
    // then works from read.Text, and the reader resets Level before the next entry.
    auto level = std::make_shared<LevelCfg>(std::move(read.Level));
    level->QuestionCfgList.reserve(read.QuestionNames.size());
    for (const std::string_view name : read.QuestionNames) {
        auto it = mContent.Questions.find(std::string(name));
        if (it == mContent.Questions.end()) return nullptr;  // the tree reader names it
        level->QuestionCfgList.push_back(it->second);
    }
    return level;
}

LevelCfgPtr ContentLoader::LoadLevel(JsonFields f) {
    auto level = std::make_shared<LevelCfg>();
    f.RejectOthers({"BeginPosList", "EndPosList", "FoodPosList", "TotalCount", "Interval", "AnimalTypeCount",
                    "QuestionCfgList", "IsHelpStr"});
    for (auto [key, list] : {std::pair{"BeginPosList", &level->BeginPosList}, std::pair{"EndPosList", &level->EndPosList},
                             std::pair{"FoodPosList", &level->FoodPosList}}) {
        // Starts from the record's default names, so whatever ReadStringList leaves untouched is
        // written back unchanged.
        std::vector<std::string> names = list->Names();
        f.ReadStringList(key, names);
        *list = names;
    }
    f.ReadInt("TotalCount", level->TotalCount);
    f.ReadFloat("Interval", level->Interval);
    f.ReadInt("AnimalTypeCount", level->AnimalTypeCount);
    f.ReadBool("IsHelpStr", level->IsHelpStr);
    std::vector<std::string> names;
    f.ReadStringList("QuestionCfgList", names);
    // The error uses the authored index j, while the record closes up over unknown names: for a,
    // x, b with x unknown, the error names QuestionCfgList[1] and the record holds a and b.
    for (size_t j = 0; j < names.size(); ++j) {
        auto it = mContent.Questions.find(names[j]);
        if (it == mContent.Questions.end()) {
            if (mQuestionsLoaded)
                f.Error(fmt::format("{}[{}]", f.FieldPath("QuestionCfgList"), j),
                        fmt::format("unknown question \"{}\"", names[j]));
            continue;
        }
        level->QuestionCfgList.push_back(it->second);
    }
    return level;
}

void ContentLoader::LoadMilestones(const std::string& file) {
    json doc;
    if (!ReadJson(file, doc)) return;
    JsonFields top(doc, file, 0, "", mContent.Errors);
    if (!top.IsObject()) return;
    top.RejectOthers({"PassedLevelDescCfgList"});
    const json* list = top.Get("PassedLevelDescCfgList");
    // One branch serves both faults; the null test comes first, so is_array is never called on a
    // missing list.
    if (!list || !list->is_array()) {
        top.Error("PassedLevelDescCfgList", list ? "must be a list of bands" : "is missing");
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        JsonFields f((*list)[i], file, 0, fmt::format("PassedLevelDescCfgList[{}]", i), mContent.Errors);
        // A band that is not an object is left out and the rest are still read.
        if (!f.IsObject()) continue;
        auto band = std::make_shared<PassedLevelDescCfg>();
        f.RejectOthers({"MinLevel", "MaxLevel", "Desc", "IsStartLevel", "IsNotice"});
        f.ReadInt("MinLevel", band->MinLevel);
        f.ReadInt("MaxLevel", band->MaxLevel);
        f.ReadString("Desc", band->Desc);
        f.ReadBool("IsStartLevel", band->IsStartLevel);
        f.ReadBool("IsNotice", band->IsNotice);
        mContent.PassedLevelDesc->PassedLevelDescCfgList.push_back(band);
    }
}

GameContent ContentLoader::Load(const std::string& dir) {
    GameContent content;
    // The loader holds a reference to content and is gone by the end of this statement, before
    // content is returned.
    ContentLoader(dir, content).Run();
    return content;
}

std::string ContentLoader::DefaultDir() { return AssetPaths::Resolve("content"); }
