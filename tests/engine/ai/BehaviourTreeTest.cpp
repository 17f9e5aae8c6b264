/*
 * Builds behaviour trees from JSON and drives them one tick at a time with probe tasks whose
 * answers the test controls. Over binds the probes to the variables a and b, Tick sets those and
 * ticks the tree, and each probe records its start and end in a shared trace. Comparing the trace
 * as well as the result shows which children were asked again, which were left running and which
 * were cut short.
 */
#include "engine/ai/Ai.h"
#include "engine/ai/tree/Shared.h"
#include "engine/ai/tree/Task.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace engine {
namespace {

using enum TaskStatus;

// Shared by all probes and never reset by the fixture, so a test that reads it must clear it
// first.
std::string trace;

/// Answers what its `status` says, and writes its name into the trace: as a capital when it starts, small when it ends.
class Probe final : public Task {
    void Describe(Fields& field) override {
        field("name", _name);
        field("status", _status);
    }
    // Only the first letter is written here but the whole name at the end, so names must not be
    // empty and a single letter keeps the trace readable.
    void OnStart() override { trace += static_cast<char>(std::toupper(_name[0])); }
    TaskStatus OnUpdate() override { return _status.value(); }
    void OnEnd() override { trace += _name; }

    std::string _name;
    // Shared lets the file give either a fixed status or a variable such as $a, whose value is
    // looked up at each update.
    Shared<TaskStatus> _status;
};

class BehaviourTreeTest : public testing::Test {
protected:
    BehaviourTreeTest() {
        // Task names are looked up when a tree is read, so both registrations must come before the
        // first Read.
        RegisterAiComponents();
        Task::Register<Probe>();
    }

    std::unique_ptr<Task> Read(const std::string& text) {
        const Json json = Json::Parse(text);
        return Task::Read(DataReader(json, "tree").With(TreeScope(SceneObject::Create("Owner"), variables)));
    }

    /// A composite over the probes a and b.
    std::unique_ptr<Task> Over(const std::string& composite) {
        return Read("{\"" + composite + R"(": [{"Probe": {"name": "a", "status": "$a"}}, {"Probe": {"name": "b", "status": "$b"}}]})");
    }

    TaskStatus Tick(Task& task, TaskStatus a, TaskStatus b) {
        // The answers are set before the tick so that the probes see them in this same frame.
        variables.Get<TaskStatus>("a") = a;
        variables.Get<TaskStatus>("b") = b;
        return task.Tick();
    }

    Variables variables;
};

TEST_F(BehaviourTreeTest, CompositesDifferInWhatTheyAskAgain) {
    struct Case {
        std::string composite;
        /// What a answers in two frames, while b runs.
        TaskStatus first, second;
        TaskStatus result;
        std::string trace;
    };
    // In "AaBAab" a starts and ends, b starts, and in the next frame a is asked again, ends, and
    // its new answer ends b. Sequence and Selector stay with b and never ask a again, giving
    // "AaB". Race starts both at once, and Repeat begins again at a after its failure instead of
    // failing itself.
    for (const Case& c : std::vector<Case>{{"Sequence", Success, Failure, Running, "AaB"},
                                           {"While", Success, Failure, Failure, "AaBAab"},
                                           {"While", Success, Running, Running, "AaBAb"},
                                           {"Selector", Failure, Success, Running, "AaB"},
                                           {"Priority", Failure, Success, Success, "AaBAab"},
                                           {"Race", Running, Failure, Failure, "ABab"},
                                           {"Repeat", Failure, Success, Running, "AaAaB"}}) {
        trace.clear();
        const auto task = Over(c.composite);
        EXPECT_EQ(Tick(*task, c.first, Running), Running) << c.composite;
        EXPECT_EQ(Tick(*task, c.second, Running), c.result) << c.composite;
        EXPECT_EQ(trace, c.trace) << c.composite;
    }
}

TEST_F(BehaviourTreeTest, ATreeNamesTheTasksThatRunAsTheFileNamesThem) {
    struct Case {
        std::string composite;
        TaskStatus a, b;
        std::string doing;
    };
    // A chevron leads from parent to running child and a comma separates children that run side by
    // side. The Selector case has already finished with a's success, so there is nothing left to
    // name.
    for (const Case& c : std::vector<Case>{{"Sequence", Success, Running, "Sequence > Probe"},
                                           {"Race", Running, Running, "Race > Probe, Probe"},
                                           {"Selector", Success, Running, ""}}) {
        const auto task = Over(c.composite);
        Tick(*task, c.a, c.b);
        EXPECT_EQ(task->Doing(), c.doing) << c.composite;
        task->Abort();
        EXPECT_EQ(task->Doing(), "") << c.composite;
    }
    // The failed probe is not named; the path leads through Priority to Idle, the child now
    // running.
    const auto nested = Read(R"({"Repeat": [{"Priority": [{"Probe": {"name": "a", "status": "$a"}}, "Idle"]}]})");
    Tick(*nested, Failure, Running);
    EXPECT_EQ(nested->Doing(), "Repeat > Priority > Idle");
}

TEST_F(BehaviourTreeTest, AnIncludedTreeTakesValuesAndVariablesAsArguments) {
    const TempFolder assets;
    Resources::SetRoot(assets.path());
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before the tree is read.
    std::ofstream(assets.path() / "inner.json") << R"({"Probe": {"name": "i", "status": "$answer"}})";

    EXPECT_EQ(Read(R"({"Include": {"tree": "inner", "with": {"answer": "Failure"}}})")->Tick(), Failure);
    // The argument is tied to the outer variable, not to its value at reading time: a is set to
    // Running only after the tree has been read, and the inner probe still answers with it.
    EXPECT_EQ(Tick(*Read(R"({"Include": {"tree": "inner", "with": {"answer": "$a"}}})"), Running, Success), Running);
}

TEST_F(BehaviourTreeTest, MistakesInATreeAreNamed) {
    const auto refuses = [](const char* part) { return testing::ThrowsMessage<DataError>(testing::HasSubstr(part)); };
    EXPECT_THAT([&] { Read(R"({"Sequence": ["Nap"]})"); }, refuses("unknown task \"Nap\""));
    EXPECT_THAT([&] { Read(R"({"Wait": {"second": 1}})"); }, refuses("second"));
    // One variable cannot serve as both the probe's status and the direction of Face, as these
    // have different types.
    EXPECT_THAT([&] { Read(R"({"Race": [{"Probe": {"status": "$x"}}, {"Face": {"direction": "$x"}}]})"); }, refuses("two types"));
}

} // namespace
} // namespace engine
