/*
 * Checks that of two schedulers in a scene one is left, under a fixed name, that it doesn't
 * outlast its scene, and that asking for the instance makes a new one.
 */
#include "shell/samples/samples.h"

#include "support/world_test.h"

namespace corallune {
namespace {

using SamplesTest = WorldTest;

TEST_F(SamplesTest, ThereIsOneSchedulerToAScene) {
    LoadScene("[{name: A, Samples::Scheduler: {}}, {name: B, Samples::Scheduler: {}}]");
    Step();
    EXPECT_FALSE(SceneObject::Find("B"));
    EXPECT_EQ(&Samples::Scheduler::Instance(), &Find<Samples::Scheduler>("[Scheduler]"));

    LoadScene("[{name: Other}]");
    EXPECT_FALSE(SceneObject::Find("[Scheduler]"));
    EXPECT_EQ(Samples::Scheduler::Instance().Name(), "[Scheduler]");
}

}  // namespace
}  // namespace corallune
