#include <gtest/gtest.h>

#include <vector>

#include "sim/queued_draws.h"

namespace kremnedol::sim {
namespace {

std::vector<int> drawn(RandomSource& source, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(source.Random(1000));
    return values;
}

// A window's own stream goes its way whatever the others draw, and the same run seed and name
// give it the same draws in every run.
TEST(QueuedDraws, OwnStreamsAreApartFromEachOther) {
    SeededRandom clockStream(7);
    QueuedDraws chance(clockStream, 7);
    drawn(chance.streamFor("TForm5"), 5);
    drawn(chance, 3);
    const std::vector<int> laboratory = drawn(chance.streamFor("TForm15"), 8);

    SeededRandom otherClockStream(7);
    QueuedDraws quiet(otherClockStream, 7);
    EXPECT_EQ(drawn(quiet.streamFor("TForm15"), 8), laboratory);
    EXPECT_NE(drawn(quiet.streamFor("TForm16"), 8), laboratory);
    EXPECT_EQ(&quiet.streamFor("TForm16"), &quiet.streamFor("TForm16"));

    SeededRandom nextSeedStream(8);
    QueuedDraws nextSeed(nextSeedStream, 8);
    EXPECT_NE(drawn(nextSeed.streamFor("TForm15"), 8), laboratory);
}

TEST(QueuedDraws, WithoutOwnStreamsEveryWindowDrawsFromTheOneStream) {
    SeededRandom stream(7);
    QueuedDraws chance(stream, std::nullopt);
    EXPECT_EQ(&chance.streamFor("TForm15"), &chance);
}

// Queued draws come first on every stream, in order, and leave the streams where they were.
TEST(QueuedDraws, QueuedDrawsComeFirstWhoeverAsks) {
    SeededRandom stream(7);
    QueuedDraws chance(stream, 7);
    SeededRandom unqueuedStream(7);
    QueuedDraws unqueued(unqueuedStream, 7);
    chance.queue(4);
    chance.queue(2);
    chance.queue(9);
    EXPECT_EQ(chance.streamFor("TForm15").Random(5), 4);
    EXPECT_EQ(chance.Random(3), 2);
    EXPECT_EQ(chance.waiting(), 1u);
    EXPECT_EQ(chance.streamFor("TForm16").Random(5), 0);
    EXPECT_EQ(chance.takeMisfit(), "the queued draw 9 does not fit Random(5)");
    EXPECT_EQ(chance.takeMisfit(), std::nullopt);
    EXPECT_EQ(drawn(chance.streamFor("TForm15"), 4), drawn(unqueued.streamFor("TForm15"), 4));
    EXPECT_EQ(drawn(chance, 4), drawn(unqueued, 4));
}

}  // namespace
}  // namespace kremnedol::sim
