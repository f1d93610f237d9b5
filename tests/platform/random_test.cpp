// The random source: a seed fixes the sequence, the integer draw stays in [a, b), the
// float draw reaches both of its bounds, and scripted draws come out first. The
// presentation's stream runs beside it without moving it, and a peek at it takes nothing.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace ironstrait {
namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::ResetStatics();
    PresentationRandom::ResetStatics();
  }
  void TearDown() override {
    Random::ResetStatics();
    PresentationRandom::ResetStatics();
  }
};

// Pinned against an independent implementation of xoshiro256** seeded through splitmix64;
// a change here changes every seeded game.
TEST_F(RandomTest, KnownAnswersForFixedSeed) {
  Random::Seed(1941);
  const uint64_t raws[] = {0xc905e26fcc6eb03eull, 0x62dcde948b884ad2ull, 0x1050d65b80bb2cb9ull,
                           0x0703f56fececa498ull};
  for (uint64_t expected : raws) EXPECT_EQ(Random::NextRaw(), expected);

  Random::Seed(1941);
  std::vector<int> ints;
  for (int i = 0; i < 5; ++i) ints.push_back(Random::Range(0, 100));
  EXPECT_EQ(ints, (std::vector<int>{78, 38, 6, 2, 96}));

  Random::Seed(1941);
  const float floats[] = {5.352460861206055f, 1.3618266582489014f, -1.8626654148101807f,
                          -2.225958824157715f};
  for (float expected : floats) EXPECT_EQ(Random::Range(-2.5f, 7.5f), expected);

  Random::Seed(12345);
  std::vector<int> negative;
  for (int i = 0; i < 5; ++i) negative.push_back(Random::Range(-10, -3));
  EXPECT_EQ(negative, (std::vector<int>{-5, -10, -4, -10, -7}));
}

TEST_F(RandomTest, ResetRestoresDefaultSeed) {
  const uint64_t first = Random::NextRaw();
  Random::NextRaw();
  Random::ResetStatics();
  EXPECT_EQ(Random::NextRaw(), first);
  Random::Seed(Random::DEFAULT_SEED);
  EXPECT_EQ(Random::NextRaw(), first);
}

TEST_F(RandomTest, FloatMappingReachesBothBounds) {
  const uint64_t lowest = 0;
  const uint64_t highest = std::numeric_limits<uint64_t>::max();
  // Bounds whose difference does not add back exactly: the top must still be max itself.
  EXPECT_EQ(Random::MapFloat(lowest, 0.1f, 0.3f), 0.1f);
  EXPECT_EQ(Random::MapFloat(highest, 0.1f, 0.3f), 0.3f);
  EXPECT_EQ(Random::MapFloat(lowest, -5.0f, 5.0f), -5.0f);
  EXPECT_EQ(Random::MapFloat(highest, -5.0f, 5.0f), 5.0f);
  // Halfway through the raw range is halfway through the interval.
  EXPECT_EQ(Random::MapFloat(uint64_t{1} << 63, 0.0f, 1.0f), 0.5f);
  // Equal bounds give that bound; reversed bounds stay between them.
  EXPECT_EQ(Random::MapFloat(0x123456789abcdefull, 2.0f, 2.0f), 2.0f);
  const float reversed = Random::MapFloat(0x8000000000000000ull, 3.0f, 1.0f);
  EXPECT_GE(reversed, 1.0f);
  EXPECT_LE(reversed, 3.0f);
  // Bounds whose difference overflows still give a finite value inside them.
  const float huge = std::numeric_limits<float>::max();
  const float mid = Random::MapFloat(uint64_t{1} << 63, -huge, huge);
  EXPECT_TRUE(std::isfinite(mid));
  EXPECT_EQ(mid, 0.0f);
}

TEST_F(RandomTest, FloatDrawsStayInsideBounds) {
  Random::Seed(7);
  for (int i = 0; i < 10000; ++i) {
    const float v = Random::Range(0.25f, 0.75f);
    ASSERT_GE(v, 0.25f);
    ASSERT_LE(v, 0.75f);
    const float u = Random::Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
}

TEST_F(RandomTest, IntMappingEdgeCases) {
  const uint64_t top = std::numeric_limits<uint64_t>::max();
  struct Case {
    uint64_t raw;
    int a, b, expected;
  };
  const Case cases[] = {
      {0, 0, 10, 0},
      {top, 0, 10, 9},  // both ends of a plain range
      {top, 5, 5, 5},
      {0, 5, 5, 5},  // equal bounds give the bound
      {top, 7, 3, 7},
      {0, 7, 3, 7},  // max below min gives min
      {0, -10, -3, -10},
      {top, -10, -3, -4},  // negative ranges
      {top, -3, 4, 3},
      {uint64_t{1} << 63, -4, 4, 0},
      {top, 0, 1, 0},  // a span of one
      {0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
       std::numeric_limits<int>::min()},
      {top, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
       std::numeric_limits<int>::max() - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.raw << " [" << c.a << ", " << c.b << ")");
    EXPECT_EQ(Random::MapInt(c.raw, c.a, c.b), c.expected);
  }
}

TEST_F(RandomTest, IntDrawsCoverTheRangeButNeverTheTop) {
  Random::Seed(99);
  int seen[6] = {};
  for (int i = 0; i < 6000; ++i) {
    const int v = Random::Range(-2, 4);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 4);
    ++seen[v + 2];
  }
  for (int count : seen) EXPECT_GT(count, 800);
  EXPECT_EQ(Random::Range(3, 3), 3);
  EXPECT_EQ(Random::Range(3, -3), 3);
}

TEST_F(RandomTest, ScriptedDrawsComeFirstAndAreClamped) {
  Random::Seed(5);
  const uint64_t firstRaw = Random::NextRaw();
  Random::Seed(5);

  Random::Script({3, 42, -7, 0.25, 9, 2.9, 1});
  EXPECT_EQ(Random::ScriptedRemaining(), 7u);
  EXPECT_EQ(Random::Range(0, 10), 3);
  EXPECT_EQ(Random::Range(0, 10), 9);   // clamped below the exclusive top
  EXPECT_EQ(Random::Range(-5, 5), -5);  // clamped up to the bottom
  EXPECT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
  EXPECT_EQ(Random::Range(0.0f, 1.0f), 1.0f);  // clamped to the inclusive top
  EXPECT_EQ(Random::Range(0, 10), 2);          // whole part of a fractional value
  EXPECT_EQ(Random::Range(4, 4), 4);           // a degenerate draw still takes its value
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  // The engine was not consulted while the script lasted.
  EXPECT_EQ(Random::NextRaw(), firstRaw);
}

// The draw count sees every output of the engine, a draw between equal bounds included, and
// nothing a script supplies; seeding starts it again.
TEST_F(RandomTest, DrawCountFollowsTheEngine) {
  Random::Seed(7);
  EXPECT_EQ(Random::DrawCount(), 0u);
  Random::Range(0, 10);
  Random::Range(0.0f, 1.0f);
  Random::Range(4, 4);
  Random::NextRaw();
  EXPECT_EQ(Random::DrawCount(), 4u);
  Random::Script({1, 2});
  Random::Range(0, 10);
  Random::Range(0.0f, 5.0f);
  EXPECT_EQ(Random::DrawCount(), 4u);
  Random::Range(0, 10);
  EXPECT_EQ(Random::DrawCount(), 5u);
  Random::Seed(7);
  EXPECT_EQ(Random::DrawCount(), 0u);
}

TEST_F(RandomTest, ScriptReplacesLeftoversAndClearStops) {
  Random::Script({1, 2, 3});
  EXPECT_EQ(Random::Range(0, 10), 1);
  Random::Script({8});
  EXPECT_EQ(Random::ScriptedRemaining(), 1u);
  EXPECT_EQ(Random::Range(0, 10), 8);
  Random::Script({4, 5});
  Random::ClearScript();
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  Random::Script({6});
  Random::ResetStatics();
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);
}

// Draws and seeds of the presentation's stream leave the simulation's sequence where it was,
// and the other way round; the presentation's own draws follow its seed.
TEST_F(RandomTest, ThePresentationStreamIsApartFromTheSimulations) {
  Random::Seed(1941);
  std::vector<uint64_t> alone;
  for (int i = 0; i < 4; ++i) alone.push_back(Random::NextRaw());

  Random::Seed(1941);
  PresentationRandom::Seed(1941);
  std::vector<uint64_t> interleaved;
  for (int i = 0; i < 4; ++i) {
    PresentationRandom::Range(0, 10);
    PresentationRandom::Value();
    PresentationRandom::Seed(static_cast<uint64_t>(i));
    interleaved.push_back(Random::NextRaw());
  }
  EXPECT_EQ(interleaved, alone);

  PresentationRandom::Seed(7);
  std::vector<uint64_t> first;
  for (int i = 0; i < 4; ++i) first.push_back(PresentationRandom::NextRaw());
  PresentationRandom::Seed(7);
  Random::Script({0.5, 0.5});
  std::vector<uint64_t> again;
  for (int i = 0; i < 4; ++i) {
    Random::Range(0, 10);  // the script and the engine of the simulation, untouched by it
    again.push_back(PresentationRandom::NextRaw());
  }
  EXPECT_EQ(again, first);
  for (int i = 0; i < 100; ++i) {
    const int v = PresentationRandom::Range(-3, 4);
    EXPECT_GE(v, -3);
    EXPECT_LT(v, 4);
    const float f = PresentationRandom::Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
  }
}

// A peek shows the draws to come and takes none of them, from either stream.
TEST_F(RandomTest, PeekingThePresentationStreamTakesNothing) {
  PresentationRandom::Seed(12);
  Random::Seed(12);
  const uint64_t simulation = Random::DrawCount();
  const std::vector<uint64_t> peeked = PresentationRandom::Peek(3);
  EXPECT_EQ(PresentationRandom::Peek(3), peeked);
  std::vector<uint64_t> drawn;
  for (int i = 0; i < 3; ++i) drawn.push_back(PresentationRandom::NextRaw());
  EXPECT_EQ(drawn, peeked);
  EXPECT_NE(PresentationRandom::Peek(1).front(), peeked.front());
  EXPECT_EQ(Random::DrawCount(), simulation);
  EXPECT_TRUE(PresentationRandom::Peek(0).empty());
}

}  // namespace
}  // namespace ironstrait
