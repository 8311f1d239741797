/*
 * Steps a default harness through two frames, without any further expectations.
 */
#include <gtest/gtest.h>
#include "platform/core/Harness.h"
TEST(Smoke, Builds) { Harness h; h.StepFrames(2); }
