#include <gtest/gtest.h>

#include <cstdlib>

#include "base/RandomGenerator.h"

// The game's generator gives the C library's sequence (glibc's random(), which
// std::rand() is here), so battles played before it existed play out the same.
TEST(RandomGenerator, MatchesTheCLibraryForTheFirstHundredThousandValues) {
    for (unsigned seed : {0u, 1u, 2u, 77u, 12345u, 2147483647u, 2147483648u, 4294967295u}) {
        std::srand(seed);
        RandomGenerator generator(seed);
        for (int i = 0; i < 100000; ++i) ASSERT_EQ(generator.next(), std::rand()) << "seed " << seed << " value " << i;
    }
}

// A copied state goes on with the very same values: a battle's setup records it.
TEST(RandomGenerator, AStateCarriesTheSequenceOn) {
    RandomGenerator a(99);
    for (int i = 0; i < 1000; ++i) a.next();
    RandomGenerator b(a.state());
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.below(30), b.below(30));
    EXPECT_EQ(a.state(), b.state());
}
