// The answer history in the store: its stored form, its bound, what a refused
// write leaves, a damaged history set aside without touching the progress
// record, entries of unknown members or kinds left out with one warning, and
// the answers the real game records for right, wrong and timed-out questions.
#include <gtest/gtest.h>

#include "config/PathQuestionCfg.h"
#include "content/QuestionKind.h"
#include "MainSceneFixture.h"
#include "flow/AnswerHistory.h"
#include "answer/QuestionAnswerPanel.h"
#include "flow/AnswerRecorder.h"
#include "question/StatQuestion.h"
#include "platform/core/Clock.h"
#include "platform/core/RecordJournal.h"

namespace {
// Builds answer number i from i alone, so a test can name an expected record without storing it.
// Answer(25) is dated 2026-12-26, level 26, result 25 % 3 = 1, 0.5 + 25 % 7 = 4.5 seconds, seed
// 1025, not daily. Sorce and Seed take i whole, so two different numbers give unequal records even
// where date, level and kind come round again. The times are whole halves, which a float holds
// exactly, so they can be compared with == after the stored form.
AnswerRecord Answer(int i) {
    AnswerRecord r;
    r.Date = CivilDate{2026, 12, 1}.AddDays(i % 40);
    r.Level = 1 + i % 36;
    r.Kind = QuestionKinds::All()[static_cast<size_t>(i) % QuestionKinds::All().size()].Id;
    r.Result = static_cast<EAnswerResult>(i % 3);
    r.Seconds = 0.5f + static_cast<float>(i % 7);
    r.Seed = 1000u + static_cast<uint64_t>(i);
    r.Sorce = i;
    r.Daily = i % 4 == 0;
    return r;
}

// Puts an empty memory store in place of the main one for one test. The member order matters:
// `previous` installs the new store as it is initialised, and `store` then refers to that same
// object through Main(). A swap of the two would bind the reference to the store that was there
// before. The destructor hands the old store back.
struct AnswerHistoryTest : ::testing::Test {
    std::unique_ptr<KeyValueStore> previous = KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
    MemoryKeyValueStore& store = static_cast<MemoryKeyValueStore&>(KeyValueStore::Main());
    LogCapture log;
    ~AnswerHistoryTest() override { KeyValueStore::Install(std::move(previous)); }

    // Counts the captured lines that contain `part`. A line adds one however often it holds the
    // text, and lines of every level the capture keeps are looked at.
    size_t Warnings(std::string_view part) const {
        size_t n = 0;
        for (const auto& line : log.Lines()) n += line.find(part) != std::string::npos;
        return n;
    }
};
}  // namespace

TEST_F(AnswerHistoryTest, EveryMemberSurvivesTheStoredForm) {
    std::vector<AnswerRecord> answers;
    for (int i = 0; i < 30; ++i) answers.push_back(Answer(i));
    // The largest unsigned 64-bit value, which a signed integer or a double on the way through the
    // text could not carry unchanged.
    answers[3].Seed = UINT64_MAX;
    answers[4].Sorce = -5;
    // Starts at -1, so that the 0 expected below shows Parse wrote the count itself.
    int skipped = -1;
    const auto back = AnswerHistory::Parse(AnswerHistory::Serialize(answers), &skipped);
    ASSERT_TRUE(back);
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(*back, answers);
}

TEST_F(AnswerHistoryTest, KeepsTheLastAnswersUpToItsBound) {
    // A history just below its bound, then answers past it.
    const int total = static_cast<int>(AnswerHistory::kMaxAnswers) + 25;
    std::vector<AnswerRecord> stored;
    // Stores kMaxAnswers + 25 - 30, five fewer than the bound. Of the 30 appends that follow, the
    // first five fill the history and the other 25 push out one oldest answer apiece, numbers 0 to
    // 24, which leaves Answer(25) in front.
    for (int i = 0; i < total - 30; ++i) stored.push_back(Answer(i));
    store.SetString(AnswerHistory::kKey, AnswerHistory::Serialize(stored));
    AnswerHistory h;
    h.Load();
    ASSERT_EQ(h.Answers().size(), stored.size());
    for (int i = total - 30; i < total; ++i) ASSERT_TRUE(h.Append(Answer(i)));
    ASSERT_EQ(h.Answers().size(), AnswerHistory::kMaxAnswers);
    EXPECT_EQ(h.Answers().front(), Answer(25));
    EXPECT_EQ(h.Answers().back(), Answer(total - 1));
    // A second object sees nothing but the store, so the bound is checked on loading too: the
    // stored text may hold more lines than the bound until it is compacted.
    AnswerHistory again;
    again.Load();
    EXPECT_EQ(again.Answers(), h.Answers());
}

// Walks through refused, good and refused writes on one object. Memory takes an answer whether or
// not the store did, and the warning is given once per run of failures, not once per failure.
TEST_F(AnswerHistoryTest, ARefusedWriteKeepsTheStoredHistoryWholeAndIsSaidOnce) {
    AnswerHistory h;
    h.Load();
    h.Append(Answer(1));
    const std::string before = store.GetString(AnswerHistory::kKey);
    store.FailWrites(true);
    EXPECT_FALSE(h.Append(Answer(2)));
    EXPECT_FALSE(h.Append(Answer(3)));
    EXPECT_EQ(store.GetString(AnswerHistory::kKey), before);
    EXPECT_EQ(Warnings("the answer history could not be saved"), 1u);
    EXPECT_EQ(h.Answers().size(), 3u);  // the game goes on with them
    store.FailWrites(false);
    // This one good write must also bring in the two answers refused before it: the reload below
    // finds 1, 2, 3 and 4, so appending a single line for Answer(4) would not be enough.
    EXPECT_TRUE(h.Append(Answer(4)));
    AnswerHistory again;
    again.Load();
    EXPECT_EQ(again.Answers().size(), 4u);
    store.FailWrites(true);
    h.Append(Answer(5));
    EXPECT_EQ(Warnings("the answer history could not be saved"), 2u);  // said again after a good write
}

TEST_F(AnswerHistoryTest, ADamagedHistoryIsSetAsideAndTheProgressRecordIsLeftAlone) {
    const std::string journal = AnswerHistory::Serialize({Answer(7), Answer(8)});
    // Slips a line with a wrong checksum between the header and the first record. Both true
    // records after it are intact, so reading has to go on past the bad line instead of stopping
    // there.
    const std::string badChecksum = journal.substr(0, journal.find('\n') + 1) + "3 00000000 {x}\n" +
                                    journal.substr(journal.find('\n') + 1);
    struct Case {
        std::string text;
        std::vector<AnswerRecord> kept;  // the whole records that stay
    };
    // The first six texts give no answer at all: no JSON, JSON of the wrong shape, a missing or
    // mistyped member, or an object cut off midway. The last two are journals with one bad line,
    // among the records or in place of the header, and both records are still recovered.
    const Case cases[] = {{"not json at all", {}},
                          {"[1, 2, 3]", {}},
                          {R"({"Version": 1})", {}},
                          {R"({"Version": 1, "Answers": 7})", {}},
                          {R"({"Answers": []})", {}},
                          {"{\"Version\": 1, \"Answers\": [{\"Date\"", {}},
                          {badChecksum, {Answer(7), Answer(8)}},
                          {"12 0badcafe {\"Version\":2}\n" + journal.substr(journal.find('\n') + 1), {Answer(7), Answer(8)}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        store.SetString("GameData", "{\"CurLevel\": 4}");
        store.SetString(AnswerHistory::kKey, c.text);
        // Copies set aside by the case before are removed, and the log is cleared, so that the
        // counts of one copy and one warning below belong to this case.
        for (const auto& copy : store.Keys("AnswerHistory.bad.")) store.DeleteKey(copy);
        log.Clear();
        AnswerHistory h;
        h.Load();
        EXPECT_EQ(h.Answers(), c.kept);
        const auto copies = store.Keys("AnswerHistory.bad.");
        ASSERT_EQ(copies.size(), 1u);
        // The copy holds the damaged text byte for byte, including the parts that could not be
        // read, so nothing is lost when the entry itself is written anew.
        EXPECT_EQ(store.GetString(copies[0]), c.text);
        EXPECT_EQ(Warnings("AnswerHistory: the stored entry is damaged"), 1u);
        EXPECT_TRUE(h.Append(Answer(1)));
        // Loading again proves that the entry left behind is whole: it gives the kept answers and
        // the new one, and the count of copies at the end stays at one because nothing is set
        // aside a second time.
        AnswerHistory again;
        again.Load();
        std::vector<AnswerRecord> expected = c.kept;
        expected.push_back(Answer(1));
        EXPECT_EQ(again.Answers(), expected);
        EXPECT_EQ(store.GetString("GameData"), "{\"CurLevel\": 4}");
        EXPECT_EQ(store.Keys("AnswerHistory.bad.").size(), 1u);
    }
}

// An append that was interrupted can leave part of a line at the end. That counts as a cut-off
// record and not as damage: one warning, no copy set aside, and the whole lines before it stay.
TEST_F(AnswerHistoryTest, ATornLastLineIsDroppedAndTheNextAnswerFollowsWholeLines) {
    const std::string whole = AnswerHistory::Serialize({Answer(1), Answer(2)});
    const std::string line = RecordJournal::Line(AnswerHistory::Payload(Answer(3)));
    // Four ways for the end to be torn: half a line, a line lacking just its final newline, a
    // block of zero bytes, and a shortened line that does end in a newline, which the line end
    // alone would not give away.
    for (const std::string& torn : {line.substr(0, line.size() / 2), line.substr(0, line.size() - 1),
                                    std::string(40, '\0'), line.substr(0, 20) + "\n"}) {
        store.SetString(AnswerHistory::kKey, whole + torn);
        log.Clear();
        AnswerHistory h;
        h.Load();
        EXPECT_EQ(h.Answers(), (std::vector<AnswerRecord>{Answer(1), Answer(2)}));
        EXPECT_EQ(Warnings("AnswerHistory: the last record was cut off"), 1u);
        EXPECT_TRUE(store.Keys("AnswerHistory.bad.").empty());
        // Load has already cut the torn text out of the store before anything is appended. Were it
        // left there, the next line would be joined to the fragment and be lost with it.
        EXPECT_EQ(store.GetString(AnswerHistory::kKey), whole);
        ASSERT_TRUE(h.Append(Answer(4)));
        AnswerHistory again;
        again.Load();
        EXPECT_EQ(again.Answers(), (std::vector<AnswerRecord>{Answer(1), Answer(2), Answer(4)}));
    }
}

// Pins down when the whole text is rewritten. The journal may grow to kMaxAnswers + slack lines,
// one added per answer, and the next answer replaces it by the newest kMaxAnswers.
TEST_F(AnswerHistoryTest, AnAnswerAddsOneLineAndPastTheCapTheJournalIsCompacted) {
    AnswerHistory h;
    h.Load();
    // A history without answers serialises to what stands before the first record, so the expected
    // text grows from it by plain concatenation, as the store's text should.
    std::string expected = AnswerHistory::Serialize({});
    const size_t lines = AnswerHistory::kMaxAnswers + AnswerHistory::kShape.slack;
    for (size_t i = 0; i < lines; ++i) {
        ASSERT_TRUE(h.Append(Answer(static_cast<int>(i))));
        expected += RecordJournal::Line(AnswerHistory::Payload(Answer(static_cast<int>(i))));
    }
    EXPECT_EQ(store.GetString(AnswerHistory::kKey), expected);  // every answer appended, none rewritten
    ASSERT_TRUE(h.Append(Answer(static_cast<int>(lines))));
    std::vector<AnswerRecord> newest;
    // Answers 0 to `lines` have been given, lines + 1 in all, so the newest kMaxAnswers begin at
    // slack + 1. With a bound of 10 and a slack of 3, `lines` is 13 and the loop runs from 4 to
    // 13, ten answers.
    for (size_t i = lines + 1 - AnswerHistory::kMaxAnswers; i <= lines; ++i) newest.push_back(Answer(static_cast<int>(i)));
    EXPECT_EQ(store.GetString(AnswerHistory::kKey), AnswerHistory::Serialize(newest));
    EXPECT_EQ(h.Answers(), newest);
}

// Load alone turns the older JSON object into a journal of version 2; no append is needed. The
// entry of unknown kind gives no answer, yet it moves over in its place between the two readable
// ones and is counted in the three reported.
TEST_F(AnswerHistoryTest, TheOlderFormIsCarriedOverWholeWithWhatThisGameCannotRead) {
    const std::string unknown = R"({"Date":"2026-12-02","Level":3,"Kind":"Juggling","Result":"Right"})";
    const std::string older = R"({"Version": 1, "Answers": [)" + AnswerHistory::Payload(Answer(1)) + ",\n" + unknown +
                              ",\n" + AnswerHistory::Payload(Answer(2)) + "\n]}\n";
    store.SetString(AnswerHistory::kKey, older);
    AnswerHistory h;
    h.Load();
    EXPECT_EQ(h.Answers(), (std::vector<AnswerRecord>{Answer(1), Answer(2)}));
    EXPECT_TRUE(store.Keys("AnswerHistory.bad.").empty());
    const std::string journal = store.GetString(AnswerHistory::kKey);
    const auto split = RecordJournal::Parse(journal, AnswerHistory::kShape);
    ASSERT_TRUE(split.journal);
    EXPECT_EQ(split.version, 2);
    ASSERT_EQ(split.records.size(), 3u);
    // Compared as JSON values, so the order of members and the spacing may change in the move
    // while the content may not.
    EXPECT_EQ(nlohmann::json::parse(split.records[1]), nlohmann::json::parse(unknown));
    EXPECT_TRUE(log.Contains("3 answers carried over"));
}

TEST_F(AnswerHistoryTest, ANewerVersionIsReadWherePossibleAndNeverWrittenLower) {
    // The same rule for both stored forms: a journal of version 3, and the older object form with
    // a version above 1. The first character tells them apart below, as the object form begins
    // with a brace.
    for (const std::string& stored :
         {RecordJournal::Text(3, {AnswerHistory::Payload(Answer(1))}),
          std::string(R"({"Version": 2, "Answers": [)") + AnswerHistory::Payload(Answer(1)) + "]}"}) {
        SCOPED_TRACE(stored);
        store.SetString(AnswerHistory::kKey, stored);
        AnswerHistory h;
        h.Load();
        EXPECT_EQ(h.Answers(), std::vector<AnswerRecord>{Answer(1)});
        // Enough appends to force a rewrite, which is where a version could be lowered. Without
        // compaction there would be 1 + kMaxAnswers + slack + 1 records at the end.
        for (size_t i = 0; i <= AnswerHistory::kMaxAnswers + AnswerHistory::kShape.slack; ++i) h.Append(Answer(2));
        const auto split = RecordJournal::Parse(store.GetString(AnswerHistory::kKey), AnswerHistory::kShape);
        EXPECT_GE(split.version, stored.front() == '{' ? 2 : 3);
        EXPECT_LT(split.records.size(), AnswerHistory::kMaxAnswers + AnswerHistory::kShape.slack);  // compacted
    }
}

TEST_F(AnswerHistoryTest, AnUnreadableHistoryIsNeverWrittenOver) {
    store.SetString(AnswerHistory::kKey, "kept");
    store.MarkUnreadable(AnswerHistory::kKey);
    AnswerHistory h;
    h.Load();
    EXPECT_FALSE(h.Append(Answer(1)));
    // The mark comes off after the refused append, so the comparison sees the text that lay under
    // it all along.
    store.RemoveUnreadableMark(AnswerHistory::kKey);
    EXPECT_EQ(store.GetString(AnswerHistory::kKey), "kept");
}

TEST_F(AnswerHistoryTest, AnswersThisGameCannotReadAreLeftOutOfTheFiguresAndKept) {
    const std::string good = R"({"Date":"2026-12-02","Level":3,"Kind":"Path","Result":"Wrong","Seconds":2.5})";
    const std::string newer = R"({"Date":"2026-12-02","Level":3,"Kind":"Path","Result":"Right","Hint":1})";
    // One reason apiece for being unreadable: a kind the game does not know, a day that does not
    // exist, level 0, an unknown result, a negative time, no date, and a JSON value that is no
    // object.
    const char* unreadable[] = {
        R"({"Date":"2026-12-02","Level":3,"Kind":"Juggling","Result":"Right"})",
        R"({"Date":"2026-02-30","Level":3,"Kind":"Path","Result":"Right"})",
        R"({"Date":"2026-12-02","Level":0,"Kind":"Path","Result":"Right"})",
        R"({"Date":"2026-12-02","Level":3,"Kind":"Path","Result":"Maybe"})",
        R"({"Date":"2026-12-02","Level":3,"Kind":"Path","Result":"Right","Seconds":-1})",
        R"({"Level":3,"Kind":"Path","Result":"Right"})",
        R"("just text")",
    };
    std::deque<std::string> records = {good, newer};
    for (const char* u : unreadable) records.push_back(u);
    records.push_back(good);
    store.SetString(AnswerHistory::kKey, RecordJournal::Text(2, records));
    AnswerHistory h;
    h.Load();
    // Ten records are stored: `good` twice, `newer` once and the seven unreadable ones. That
    // leaves three answers, and the seven share a single warning.
    ASSERT_EQ(h.Answers().size(), 3u);  // an unknown member alone does not stop an answer being read
    EXPECT_EQ(h.Answers()[0].Kind, PathQuestionCfg::kKind);
    EXPECT_EQ(h.Answers()[0].Result, EAnswerResult::Wrong);
    EXPECT_EQ(h.Answers()[0].Seconds, 2.5f);
    EXPECT_EQ(Warnings("AnswerHistory: 7 answers this game cannot read"), 1u);
    EXPECT_TRUE(store.Keys("AnswerHistory.bad.").empty());
    // Kept through appends and the rewrite after a torn line.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(h.Append(Answer(1)));
    // Leaves a cut-off line at the end, so that the next Load has to rewrite the journal. Records
    // known merely as text must come through that rewrite as well.
    store.Append(AnswerHistory::kKey, "12 0123");
    AnswerHistory again;
    again.Load();
    EXPECT_EQ(again.Answers().size(), 13u);
    const auto split = RecordJournal::Parse(store.GetString(AnswerHistory::kKey), AnswerHistory::kShape);
    ASSERT_GE(split.records.size(), records.size());
    // The first ten records are still the same text in the same order, so the extra member of
    // `newer` has not been dropped either. The 13 answers are the three from before and the ten
    // appended.
    EXPECT_TRUE(std::equal(records.begin(), records.end(), split.records.begin()));
}

namespace {
// Plays the real game far enough to answer one question. Within it the member Answer hides the
// free function of the same name, so Answer(true) taps a button and builds no record.
struct RecordedAnswersTest : MainSceneFixture {
    const std::vector<AnswerRecord>& Recorded() { return scene.recorder->History().Answers(); }
    // Plays the first level from the menu to its answer screen.
    void ToQuestion() {
        Tap("StartBtn");
        // A failed ASSERT in a helper returns from the helper alone; the calling test runs on with
        // the failure recorded.
        ASSERT_TRUE(harness->StepUntil([&] { return Manager()->GetState() == EGameState::QuestionAnswer; }, 60 * 60));
    }
    // Takes the true count from the question and taps its button, or for a wrong answer the first
    // button on screen from 0 to 8 with another value. With a count of 3 and options 2, 3 and 4,
    // the names for 0 and 1 find nothing and 2 is tapped. A question that is no StatQuestion makes
    // the reference cast throw.
    void Answer(bool right) {
        const auto& q = *Manager()->GameEngine()->GameQuestion;
        const std::string value = std::to_string(dynamic_cast<const Model::Question::StatQuestion&>(q).Cnt);
        const std::string name = right ? QuestionAnswerPanel::OptionBtnName(value) : "";
        Node* option = nullptr;
        if (right) option = Find(name);
        else
            for (const char* v : {"0", "1", "2", "3", "4", "5", "6", "7", "8"})
                if (v != value && (option = Find(QuestionAnswerPanel::OptionBtnName(v)))) break;
        ASSERT_NE(option, nullptr);
        PointerScript::Tap(*option);
    }
};
}  // namespace

TEST_F(RecordedAnswersTest, TheGameRecordsRightWrongAndTimedOutAnswers) {
    CivilDate::SetToday(CivilDate{2026, 12, 20});
    struct Case {
        const char* name;
        int answer;  // 1 right, 0 wrong, -1 none
        EAnswerResult result;
    };
    for (const Case& c : {Case{"right", 1, EAnswerResult::Right}, Case{"wrong", 0, EAnswerResult::Wrong},
                          Case{"timed out", -1, EAnswerResult::TimeOut}}) {
        SCOPED_TRACE(c.name);
        // The store outlives a case, so without this the answer of the case before would be loaded
        // and the count of one would not hold.
        KeyValueStore::Main().DeleteKey(AnswerHistory::kKey);
        Launch();
        ToQuestion();
        harness->StepSeconds(1.5);
        if (c.answer >= 0) Answer(c.answer == 1);
        // Waits for both conditions, the state having moved on and the answer being recorded, so
        // the checks below do not depend on which comes first.
        ASSERT_TRUE(harness->StepUntil(
            [&] { return Manager()->GetState() != EGameState::QuestionAnswer && !Recorded().empty(); }, 60 * 30));
        ASSERT_EQ(Recorded().size(), 1u);
        const AnswerRecord& r = Recorded().back();
        EXPECT_EQ(r.Result, c.result);
        EXPECT_EQ(r.Date, (CivilDate{2026, 12, 20}));
        EXPECT_EQ(r.Level, 1);
        EXPECT_EQ(r.Seed, 5u);
        EXPECT_FALSE(r.Daily);
        // The time runs to the tap (1.5 s and the frame that takes it), or to the end of the countdown.
        if (c.answer >= 0) EXPECT_NEAR(r.Seconds, 1.5, 0.05);
        else EXPECT_GE(r.Seconds, 4.9f);
        // Kept in the store, read back at the next launch.
        Launch();
        EXPECT_EQ(Recorded().size(), 1u);
    }
    // The day set above is shared by the whole process; clearing it keeps later tests from running
    // on it.
    CivilDate::SetToday(std::nullopt);
}
