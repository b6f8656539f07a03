// Destruction asked for from every place a behaviour runs, with the real physics: from the
// contact hooks, the fixed step, the frame, after the frame, a delayed call, a delayed
// destruction, a loading task, twice in one step, and from the end that another destruction
// fires. Every object keeps a journal; the checks are the same for every row: a marked object
// hears nothing more, the victims go at the safe point of the frame that asked, and every
// other object gets every hook and every contact event. Under the sanitizer build this also
// proves that nothing is touched after it is freed.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "physics_fixtures.h"

namespace sr::test {
namespace {

using P = ContactPhase;

enum class When {
    Begin,
    Persist,
    End,
    FixedStep,
    Frame,
    AfterFrame,
    DelayedCall,
    DelayedDestroy,
    LoadTask,
    BeginAndPersist,    // two requests in one step: the begin and the persist of the landing
    EndOfADestruction,  // the end that a bystander's destruction of the ground fires
};
enum class Whom { Itself, TheOther, Both, AThird };
// What the handler does to the victim right after asking for its destruction.
enum class Then { Nothing, HangAChildOnIt, RemoveItsCollider, AddACollider };
enum class Actor { Runner, Ground };

struct Row {
    const char* name;
    When when;
    Whom whom;
    Actor actor = Actor::Runner;
    Then then = Then::Nothing;
};

std::ostream& operator<<(std::ostream& out, const Row& r) { return out << r.name; }

// Everything one object heard, kept outside the scene so that it outlives it.
struct Journal {
    std::string name;
    int frames = 0, fixedSteps = 0, afterFrames = 0;
    int hooksWhileMarked = 0;
    std::uint64_t freedAtFrame = 0;
    struct Heard {
        P phase;
        int step;
    };
    std::map<std::string, std::vector<Heard>> contacts;  // by the other object's name
};

struct Arena;

class Recorder : public Behaviour {
public:
    Recorder(Journal& j, Arena& a);
    ~Recorder() override;
    void fixedStep() override { hook(journal_.fixedSteps); }
    void frame() override { hook(journal_.frames); }
    void afterFrame() override { hook(journal_.afterFrames); }
    void contactBegin(const Contact& c) override { heard(c, P::Begin); }
    void contactPersist(const Contact& c) override { heard(c, P::Persist); }
    void contactEnd(const Contact& c) override { heard(c, P::End); }

private:
    void hook(int& count) {
        ++count;
        if (object().destroyPending()) ++journal_.hooksWhileMarked;
    }
    void heard(const Contact& c, P phase);
    Journal& journal_;
    Arena& arena_;
    Game& game_;
};

// Counts fixed steps for everyone's contact journal; created first, so it runs first.
class Clock : public Behaviour {
public:
    int steps = 0;
    void fixedStep() override { ++steps; }
};

struct Strike {
    int count = 0;
    std::uint64_t frame = 0;
};

struct Arena {
    std::vector<std::unique_ptr<Journal>> journals;  // outlive the game, whose teardown writes them
    TestGame t;
    std::vector<Ref<Object>> sparks;
    Clock* clock = nullptr;
    Strike strike;
    Ref<Object> ground, runner, zone;

    Journal& journal(const std::string& name) {
        journals.push_back(std::make_unique<Journal>());
        journals.back()->name = name;
        return *journals.back();
    }
    Object& make(Object& o) {
        o.add<Recorder>(journal(o.name), *this);
        return o;
    }
    const Journal& of(const std::string& name) const {
        for (auto& j : journals)
            if (j->name == name) return *j;
        throw std::logic_error("no journal " + name);
    }
};

Recorder::Recorder(Journal& j, Arena& a) : journal_(j), arena_(a), game_(a.t.game) {}
Recorder::~Recorder() { journal_.freedAtFrame = game_.frameCount(); }

void Recorder::heard(const Contact& c, P phase) {
    journal_.contacts[c.other.name].push_back({phase, arena_.clock->steps});
    if (object().destroyPending()) ++journal_.hooksWhileMarked;
}

constexpr int kStrikeFrame = 120;  // the runner has stood on the ground for a while by then
constexpr int kStrikeStep = 100;
constexpr int kFrames = 240;

// Asks for the destruction at the moment the row names.
class Striker : public Behaviour {
public:
    Striker(const Row& row, Arena& arena) : row_(row), arena_(arena) {
        expose("strike", [this] { strike(partnerObject()); });
    }

    void setup() override {
        if (row_.when == When::DelayedCall) callLater("strike", 2.0f);
        if (row_.when == When::DelayedDestroy) {
            for (Object* victim : victims(partnerObject())) scene().destroy(*victim, 2.0f);
            due_ = game().time().elapsed() + 2.0f;
            arena_.strike.count = 1;
        }
    }
    void fixedStep() override {
        if (row_.when == When::FixedStep && arena_.clock->steps == kStrikeStep) strike(partnerObject());
    }
    void frame() override {
        // A delayed destruction falls due in the frame whose clock reaches it, after this hook.
        if (row_.when == When::DelayedDestroy && !arena_.strike.frame && game().time().elapsed() >= due_)
            arena_.strike.frame = game().frameCount();
        if (game().frameCount() != kStrikeFrame) return;
        if (row_.when == When::Frame) strike(partnerObject());
        if (row_.when == When::LoadTask) scene().startTask(*this, loading());
    }
    void afterFrame() override {
        if (row_.when == When::AfterFrame && game().frameCount() == kStrikeFrame) strike(partnerObject());
    }
    void contactBegin(const Contact& c) override {
        if (isPartner(c) && (row_.when == When::Begin || row_.when == When::BeginAndPersist)) strike(c.other);
    }
    void contactPersist(const Contact& c) override {
        if (!isPartner(c)) return;
        if ((row_.when == When::Persist && ++persists_ == 5) || row_.when == When::BeginAndPersist) strike(c.other);
    }
    void contactEnd(const Contact& c) override {
        if (row_.when == When::End && c.other.tag == "gate") strike(c.other);
        if (row_.when == When::EndOfADestruction && c.other.tag == "yer") strike(c.other);
    }

private:
    // The runner's partner is the ground it lands on, and the other way round.
    Object* partner() const { return row_.actor == Actor::Runner ? arena_.ground.get() : arena_.runner.get(); }
    Object& partnerObject() const { return *partner(); }
    bool isPartner(const Contact& c) const { return &c.other == partner(); }

    // Like the level's loading screen: asks for the next scene and waits for it, striking
    // while the load is under way.
    Task loading() {
        auto load = game().loadSceneInBackground(2);
        co_await nextFrame();
        strike(partnerObject());
        while (!load->done) co_await nextFrame();
    }

    std::vector<Object*> victims(Object& other) {
        switch (row_.whom) {
            case Whom::Itself: return {&object()};
            case Whom::TheOther: return {&other};
            case Whom::Both: return {&object(), &other};
            case Whom::AThird: return {arena_.zone.get()};
        }
        return {};
    }

    void strike(Object& other) {
        ++arena_.strike.count;
        arena_.strike.frame = game().frameCount();
        for (Object* victim : victims(other)) {
            scene().destroy(*victim);
            if (row_.when == When::BeginAndPersist) {
                scene().destroy(*victim);
                scene().destroy(*victim, 0.5f);  // due long after the object is gone
            }
            switch (row_.then) {
                case Then::Nothing: break;
                case Then::HangAChildOnIt: {
                    Object& spark = scene().create("spark", victim);
                    spark.add<BoxCollider>(Vec2{0.2f, 0.2f}).setTrigger(true);
                    arena_.sparks.emplace_back(spark);
                    break;
                }
                case Then::RemoveItsCollider:
                    if (auto* c = victim->get<BoxCollider>()) scene().removeComponent(*c);
                    break;
                case Then::AddACollider: victim->add<BoxCollider>(Vec2{0.3f, 0.3f}); break;
            }
        }
    }

    Row row_;
    Arena& arena_;
    int persists_ = 0;
    double due_ = 0;
};

// Destroys the ground as a third party, for the rows whose handler runs in the end it fires.
class Bystander : public Behaviour {
public:
    explicit Bystander(Arena& a) : arena_(a) {}
    bool strikes = false;
    void frame() override {
        if (strikes && game().frameCount() == kStrikeFrame && arena_.ground) scene().destroy(*arena_.ground);
    }

private:
    Arena& arena_;
};

// Creation order sets the order of the hooks and of the contact pairs: a witness before the
// striker and one after it.
void build(Arena& a, const Row& row) {
    Scene& s = a.t.scene();
    Object& clock = s.create("clock");
    a.clock = &clock.add<Clock>();
    a.make(clock);
    a.make(makeRunner(s, {-5, 1.05f}, "early"));
    a.ground = a.make(makeBox(s, "ground", "yer", {0, -0.5f}, {20, 1}));
    a.runner = a.make(makeRunner(s, {0, 6}, "hacker"));
    Object& gate = a.make(makeBox(s, "gate", "gate", {0, 3.5f}, {2, 0.5f}));
    gate.get<BoxCollider>()->setTrigger(true);
    Object& zone = a.make(makeBox(s, "zone", "zone", {0, 1.25f}, {3, 2.5f}));
    zone.get<BoxCollider>()->setTrigger(true);
    a.zone = zone;
    a.make(makeRunner(s, {5, 1.05f}, "late"));
    a.make(s.create("bystander")).add<Bystander>(a).strikes = row.when == When::EndOfADestruction;

    Object& actor = row.actor == Actor::Runner ? *a.runner : *a.ground;
    actor.add<Striker>(row, a);
    a.t.ready();
}

std::vector<std::string> victimsOf(const Row& row) {
    const std::string self = row.actor == Actor::Runner ? "hacker" : "ground";
    std::string other = row.actor == Actor::Runner ? "ground" : "hacker";
    if (row.when == When::End) other = "gate";
    std::vector<std::string> out;
    switch (row.whom) {
        case Whom::Itself: out = {self}; break;
        case Whom::TheOther: out = {other}; break;
        case Whom::Both: out = {self, other}; break;
        case Whom::AThird: out = {"zone"}; break;
    }
    if (row.when == When::EndOfADestruction) out.push_back("ground");
    return out;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Begin, a persist on every step from the begin's on, then one end in the step of the last
// persist (a removal at the safe point) or the one after (the touch ended in the step).
void expectWholeTouches(const Journal& j, const std::string& other) {
    const auto& heard = j.contacts.at(other);
    SCOPED_TRACE(j.name + " with " + other);
    std::size_t i = 0;
    while (i < heard.size()) {
        ASSERT_EQ(heard[i].phase, P::Begin) << "event " << i;
        const int began = heard[i].step;
        int last = began - 1;
        ++i;
        while (i < heard.size() && heard[i].phase == P::Persist) {
            EXPECT_EQ(heard[i].step, last + 1) << "a persist was skipped";
            last = heard[i].step;
            ++i;
        }
        if (i == heard.size()) break;  // still touching
        ASSERT_EQ(heard[i].phase, P::End);
        EXPECT_GE(heard[i].step, last);
        EXPECT_LE(heard[i].step, last + 1);
        ++i;
    }
}

class DestructionTable : public ::testing::TestWithParam<std::tuple<Row, float>> {};

TEST_P(DestructionTable, NothingIsSkippedAndNothingOutlivesItsSafePoint) {
    const auto& [row, frameDelta] = GetParam();
    Arena a;
    build(a, row);
    const bool swapsScene = row.when == When::LoadTask;
    for (int i = 0; i < kFrames; ++i) a.t.step(1, frameDelta);

    ASSERT_GE(a.strike.count, 1) << "the moment of the row never came";
    const std::vector<std::string> victims = victimsOf(row);
    const Journal& clock = a.of("clock");
    for (const auto& j : a.journals) {
        SCOPED_TRACE(j->name);
        EXPECT_EQ(j->hooksWhileMarked, 0) << "a marked object was still called";
        if (contains(victims, j->name)) {
            EXPECT_EQ(j->freedAtFrame, a.strike.frame) << "a victim outlived the safe point of its frame";
            continue;
        }
        EXPECT_EQ(j->freedAtFrame, swapsScene ? clock.freedAtFrame : 0u) << "a bystander went with the victim";
        EXPECT_EQ(j->frames, clock.frames);
        EXPECT_EQ(j->fixedSteps, clock.fixedSteps);
        EXPECT_EQ(j->afterFrames, clock.afterFrames);
        for (const auto& [other, heard] : j->contacts) {
            expectWholeTouches(*j, other);
            // Every touch of a victim has ended for those that stay.
            if (contains(victims, other)) {
                EXPECT_EQ(heard.back().phase, P::End) << "with " << other;
            }
        }
    }
    // The two witnesses stand on the ground from the first step on, one before the striker in
    // every order and one after it: they hear the ground alike.
    const auto& early = a.of("early").contacts;
    const auto& late = a.of("late").contacts;
    ASSERT_TRUE(early.contains("ground") && late.contains("ground"));
    const auto& e = early.at("ground");
    const auto& l = late.at("ground");
    ASSERT_EQ(e.size(), l.size());
    for (std::size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].phase, l[i].phase) << i;
        EXPECT_EQ(e[i].step, l[i].step) << i;
    }
    for (const auto& spark : a.sparks) EXPECT_FALSE(spark) << "a child hung on a victim outlived it";
}

const Row kRows[] = {
    {"BeginItself", When::Begin, Whom::Itself},
    {"BeginTheOther", When::Begin, Whom::TheOther},
    {"BeginBoth", When::Begin, Whom::Both},
    {"GroundBeginItself", When::Begin, Whom::Itself, Actor::Ground},
    {"GroundBeginTheOther", When::Begin, Whom::TheOther, Actor::Ground},
    {"PersistItself", When::Persist, Whom::Itself},
    {"PersistTheOther", When::Persist, Whom::TheOther},
    {"GroundPersistItself", When::Persist, Whom::Itself, Actor::Ground},
    {"GroundPersistTheOther", When::Persist, Whom::TheOther, Actor::Ground},
    {"EndItself", When::End, Whom::Itself},
    {"EndTheOther", When::End, Whom::TheOther},
    {"FixedStepItself", When::FixedStep, Whom::Itself},
    {"FixedStepTheOther", When::FixedStep, Whom::TheOther},
    {"FrameItself", When::Frame, Whom::Itself},
    {"FrameTheOther", When::Frame, Whom::TheOther},
    {"AfterFrameItself", When::AfterFrame, Whom::Itself},
    {"AfterFrameTheOther", When::AfterFrame, Whom::TheOther},
    {"DelayedCallItself", When::DelayedCall, Whom::Itself},
    {"DelayedCallTheOther", When::DelayedCall, Whom::TheOther},
    {"DelayedDestroyItself", When::DelayedDestroy, Whom::Itself},
    {"DelayedDestroyTheOther", When::DelayedDestroy, Whom::TheOther},
    {"LoadTaskItself", When::LoadTask, Whom::Itself},
    {"LoadTaskTheOther", When::LoadTask, Whom::TheOther},
    {"TwiceInOneStepItself", When::BeginAndPersist, Whom::Itself},
    {"TwiceInOneStepTheOther", When::BeginAndPersist, Whom::TheOther},
    {"GroundTwiceInOneStepTheOther", When::BeginAndPersist, Whom::TheOther, Actor::Ground},
    {"EndOfADestructionItself", When::EndOfADestruction, Whom::Itself},
    {"EndOfADestructionTheOtherAgain", When::EndOfADestruction, Whom::TheOther},
    {"EndOfADestructionAThird", When::EndOfADestruction, Whom::AThird},
    {"BeginTheOtherAndHangAChildOnIt", When::Begin, Whom::TheOther, Actor::Runner, Then::HangAChildOnIt},
    {"BeginItselfAndAddACollider", When::Begin, Whom::Itself, Actor::Runner, Then::AddACollider},
    {"EndOfADestructionHangAChildOnIt", When::EndOfADestruction, Whom::TheOther, Actor::Runner, Then::HangAChildOnIt},
    {"EndOfADestructionRemoveItsCollider", When::EndOfADestruction, Whom::TheOther, Actor::Runner,
     Then::RemoveItsCollider},
    {"EndOfADestructionAddACollider", When::EndOfADestruction, Whom::TheOther, Actor::Runner, Then::AddACollider},
};

// 1/62 s leaves some frames without a fixed step; 1/25 s gives some frames two.
INSTANTIATE_TEST_SUITE_P(Rows, DestructionTable,
                         ::testing::Combine(::testing::ValuesIn(kRows), ::testing::Values(1.0f / 62, 1.0f / 25)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    (std::get<1>(test.param) > 0.03f ? "_25fps" : "_62fps");
                         });

}  // namespace
}  // namespace sr::test
