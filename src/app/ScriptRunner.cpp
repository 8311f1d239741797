// One script command a frame (a wait holds the script until its time is up), so
// a tap has reached the screens before the next command looks at them.
#include "app/ScriptRunner.h"

#include "app/BotAnswers.h"
#include "flow/GameManager.h"
#include "platform/backend/KeyQueue.h"
#include "platform/backend/PointerQueue.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/PrintableText.h"
#include "platform/core/Scene.h"
#include "platform/ui/PointerScript.h"

// Plays a parsed script against the running game. Each Update looks at the command at mNext, and
// Run carries it out through the pointer and key queues, the bot's answer moves or the hooks.
// mNext advances only when a command is complete, so waits and answers of several moves keep their
// place across frames. mWaitUntil is the deadline for both, with a negative value meaning that
// none is set. The first failure stops the script for good, and the reason goes to the fail hook
// if there is one.
ScriptRunner::ScriptRunner(GameManager& manager, std::string file, std::vector<ScriptCommand> commands, Hooks hooks)
    : mManager(manager), mFile(std::move(file)), mCommands(std::move(commands)), mHooks(std::move(hooks)) {}

void ScriptRunner::Update() {
    if (mFailed || Finished()) return;
    const ScriptCommand& cmd = mCommands[mNext];
    if (cmd.kind == ScriptCommand::Kind::Wait) {
        // Counted in frame time, so that a wait also ends while the game is paused.
        const int64_t now = Clock::Main().RunMicros();
        // Set on the first frame that sees the wait. Adding 0.5 before the cast rounds to the
        // nearest microsecond instead of cutting off.
        if (mWaitUntil < 0) mWaitUntil = now + static_cast<int64_t>(cmd.seconds * Clock::kMicrosPerSecond + 0.5);
        if (now < mWaitUntil) return;
        mWaitUntil = -1;
        ++mNext;
        // A finished wait lets the next command run in this same frame, so "wait 0" costs no frame
        // of its own. The index must be checked again before it is used below.
        if (Finished()) return;
    }
    // Without this return, Run would accept a second wait as done at once and the script would
    // skip it.
    if (mCommands[mNext].kind == ScriptCommand::Kind::Wait) return;  // starts next frame
    if (mAnswering) {
        // The next move of a multi-move answer, once the screens have followed the last.
        const int64_t now = Clock::Main().NowMicros();
        // The deadline is set on the frame after the last move. This counts on NowMicros, not on
        // the RunMicros clock of the wait command.
        if (mWaitUntil < 0) mWaitUntil = now + Clock::ToMicros(kMoveSeconds);
        if (now < mWaitUntil) return;
        mWaitUntil = -1;
        // Cleared before the same answer command runs again. Run sets it anew if yet another move
        // is needed; otherwise the script moves on below.
        mAnswering = false;
    }
    if (!Run(mCommands[mNext])) {
        mFailed = true;
        return;
    }
    // An unfinished answer keeps its index, so the next Update comes back to it.
    if (!mAnswering) ++mNext;
}

// Reports a missing node itself, so callers only pass the failure on and add no second message.
Node* ScriptRunner::Find(const ScriptCommand& cmd, const std::string& name) {
    Node* node = PointerScript::FindTopmost(GetScene()->Root(), name);
    if (!node && mHooks.fail)
        mHooks.fail(PrintableText::Excerpt(mFile) + ":" + std::to_string(cmd.line) + ": no active node named " +
                    PrintableText::Quote(name) + " to " + (cmd.kind == ScriptCommand::Kind::Tap ? "tap" : "drag"));
    return node;
}

bool ScriptRunner::Run(const ScriptCommand& cmd) {
    const std::string where = PrintableText::Excerpt(mFile) + ":" + std::to_string(cmd.line) + ": ";
    switch (cmd.kind) {
        case ScriptCommand::Kind::Wait: return true;
        case ScriptCommand::Kind::Tap: {
            Node* node = Find(cmd, cmd.args[0]);
            if (node) PointerScript::Tap(*node);
            return node != nullptr;
        }
        case ScriptCommand::Kind::Drag: {
            Node* from = Find(cmd, cmd.args[0]);
            // The second name is looked up only if the first was found, so one command reports one
            // failure at most.
            Node* to = from ? Find(cmd, cmd.args[1]) : nullptr;
            if (to) PointerScript::Drag(*from, *to);
            return to != nullptr;
        }
        case ScriptCommand::Kind::Hold: {
            Node* from = Find(cmd, cmd.args[0]);
            Node* to = from ? Find(cmd, cmd.args[1]) : nullptr;
            // Keeps the point where the pointer is still down, because release must send its Up
            // there.
            if (to) mHeldAt = PointerScript::Hold(*from, *to);
            return to != nullptr;
        }
        case ScriptCommand::Kind::Release:
            if (!mHeldAt) {
                if (mHooks.fail) mHooks.fail(where + "release without a hold");
                return false;
            }
            PointerQueue::Main().Up(*mHeldAt);
            // Forgetting the point makes a second release without a new hold fail.
            mHeldAt.reset();
            return true;
        case ScriptCommand::Kind::Key:
            if (const auto key = ParseKey(cmd.args[0])) KeyQueue::Main().Down(*key);
            return true;
        case ScriptCommand::Kind::FocusLost: KeyQueue::Main().FocusLost(); return true;
        case ScriptCommand::Kind::Answer: {
            // Without a question, or a move for its kind, the step stays NotShown and the script
            // fails instead of waiting for one.
            const auto& question = mManager.GameEngine()->GameQuestion;
            const BotAnswers::MoveFn move = question ? BotAnswers::For(*question) : nullptr;
            const BotAnswers::Step step =
                move ? move(GetScene()->Root(), *question, cmd.args[0] == "right") : BotAnswers::Step::NotShown;
            if (step == BotAnswers::Step::NotShown) {
                if (mHooks.fail) mHooks.fail(where + "no answer option to choose on the screen");
                return false;
            }
            // An answer of several moves holds the script until it is given.
            if (step == BotAnswers::Step::Acted) mAnswering = true;
            return true;
        }
        case ScriptCommand::Kind::ExpectState: {
            const std::string actual(ToString(mManager.GetState()));
            // Compares names as text. A mismatch fails at once, so a script must first wait out
            // any change of state.
            if (actual == cmd.args[0]) {
                Log::Info("script: state is " + actual);
                return true;
            }
            if (mHooks.fail) mHooks.fail(where + "expected state " + cmd.args[0] + ", the game is in " + actual);
            return false;
        }
        case ScriptCommand::Kind::Screenshot:
            if (mHooks.screenshot) mHooks.screenshot(cmd.args[0]);
            return true;
        case ScriptCommand::Kind::Quit:
            if (mHooks.quit) mHooks.quit();
            return true;
    }
    return true;
}
