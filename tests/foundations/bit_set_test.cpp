/*
 * Exercises the word array beneath the bitmaps: its text form, the operations on whole arrays, and
 * the iterator that addresses one bit as a word index plus a bit number. Expected values are
 * written as plain words through wordsOf and holding, so a failure shows directly which word is
 * wrong. Bit 0 is the lowest bit of word 0, and position p lies in word p / 64.
 */
#include "foundations/bit_set.h"

#include <gtest/gtest.h>

#include "foundations/message.h"
#include "support/outcome.h"

namespace velmora {
namespace {

using Words = std::vector<Word>;

Words wordsOf(const BitSet& bits) {
  return {bits.words, bits.wordsEnd};
}

// The array is filled only after construction, through bits.words, so the set must already have
// room for words.size() words at that point.
BitSet holding(const Words& words) {
  BitSet bits(static_cast<int>(words.size()), new Word[words.size()]);
  std::ranges::copy(words, bits.words);
  return bits;
}

TEST(BitSet, TextForm) {
  // The first character is the lowest bit and blanks are skipped: bits 1, 3 and 4 give 2 + 8 + 16
  // = 26.
  EXPECT_EQ(wordsOf(BitSet("0101 1")), Words{26});
  EXPECT_EQ(wordsOf(BitSet(std::string(64, '0') + "1")), (Words{0, 1}));
  EXPECT_EQ(BitSet("  ").words, nullptr);
  EXPECT_EQ(compose(holding({1 | Word{1} << 63})), "1" + std::string(62, '0') + "1");

  // A bad character must leave the target as it was, here "11", which is 3.
  BitSet kept("11");
  std::istringstream bad("0120");
  EXPECT_EQ(thrownBy([&] { bad >> kept; }),
            "runtime_error: Incorrect character '2' found when reading bitmap. "
            "It must be 0 or 1! \n");
  EXPECT_EQ(wordsOf(kept), Words{3});
}

TEST(BitSet, WholeArrayOperations) {
  const BitSet a = holding({0b1100, 1}), b = holding({0b1010, 1});
  // Each line works on a fresh copy, because these operators change their left side. With 1100 and
  // 1010 the difference keeps 0100, and the second word, 1 in both, drops to 0.
  EXPECT_EQ(wordsOf(BitSet(a, false) *= b), (Words{0b1000, 1}));
  EXPECT_EQ(wordsOf(BitSet(a, false) += b), (Words{0b1110, 1}));
  EXPECT_EQ(wordsOf(BitSet(a, false) -= b), (Words{0b0100, 0}));
  EXPECT_TRUE((BitSet(a, false) *= b).subsetOf(b));
  EXPECT_FALSE(a.subsetOf(b));
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(a.isEmpty());
  EXPECT_TRUE(BitSet(a, true).isEmpty());
  // The set has two words and three set bits, so inverting leaves 128 - 3 = 125.
  EXPECT_EQ(BitSet(a, false).invert().cardinality(), 125);

  BitSet copy(0, true);
  copy = a;
  EXPECT_TRUE(copy == a && copy.words != a.words);

  // Only the outermost bytes 01 and EF change places. The reversal then works on that result, so
  // its lowest byte 01 becomes the highest byte 80.
  BitSet word = holding({0x0123456789ABCDEF});
  word.swapEndBytesInWords();
  EXPECT_EQ(wordsOf(word), Words{0xEF23456789ABCD01});
  word.reverseBitsInWords();
  EXPECT_EQ(wordsOf(word), Words{0x80B3D591E6A2C4F7});
}

TEST(BitSet, CountsMoreBitsThanAnIntHolds) {
  // (2^25 + 1) words of 64 bits hold 2^31 + 64 bits, 65 more than the largest 32-bit int.
  EXPECT_EQ(BitSet((1 << 25) + 1, true).invert().cardinality(), (Count{1} << 31) + 64);
}

TEST(BitSet, Errors) {
  BitSet two(2, true);
  const BitSet three(3, true);
  const std::string compare = "literal: Request to compare two bitmaps of different length\n";
  EXPECT_EQ(thrownBy([&] { two *= three; }),
            "literal: Request to multiply two bitmaps of different length\n");
  EXPECT_EQ(thrownBy([&] { two += three; }),
            "literal: Request to add two bitmaps of different length\n");
  EXPECT_EQ(thrownBy([&] { two -= three; }),
            "runtime_error: Request to assign to a bitmap of different lengths: 2 and 3");
  EXPECT_EQ(thrownBy([&] { return two == three; }), compare);
  EXPECT_EQ(thrownBy([&] { two.subsetOf(three); }), compare);
  // Converted to an unsigned 64-bit number, the length -1 is 2^64 - 1, the number in the message.
  EXPECT_EQ(thrownBy([] { BitSet(-1, false); }),
            "runtime_error: Requested bitmap length of 18446744073709551615 words exceeds the size "
            "of long (when counted in bytes)");
}

TEST(BitIterator, MovesAcrossWords) {
  const BitSet bits(8, true);
  const struct {
    // Word 4 is the start, so steps in both directions stay within the eight words. From bit 60, a
    // step of 70 reaches 130 = 2 * 64 + 2, hence word 6, bit 2.
    int fromBit, by, toWord, toBit;
  } moves[] = {{0, -1, 3, 63}, {5, 64, 5, 5}, {60, 70, 6, 2}, {0, -65, 2, 63}, {9, 0, 4, 9}};
  for (const auto& [fromBit, by, toWord, toBit] : moves) {
    BitIterator it(bits, 4, fromBit);
    it.moveBy(by);
    EXPECT_EQ(std::pair(it.wordIndex(), it.bit), std::pair(toWord, toBit)) << by;
    it -= by;
    EXPECT_EQ(it - bits.begin(), 4 * 64 + fromBit);
  }
}

TEST(BitIterator, FindsSetBits) {
  const BitSet bits = holding({0b101, 0, Word{1} << 63, 0});
  std::vector<Count> found;
  BitIterator it = bits.begin();
  // The search includes the current position, so without the increment it would find the same bit
  // again. Bit 63 of word 2 is position 191, and a failed search ends at end().
  for (; it.findNextSetBit(); ++it) found.push_back(it - bits.begin());
  EXPECT_EQ(found, (std::vector<Count>{0, 2, 191}));
  EXPECT_FALSE(it.findNextSetBit());
  EXPECT_EQ(it - bits.end(), 0);

  // Bit 64 is one past the word. Shifting a 64-bit word by 64 is undefined in C++, so this
  // position needs its own answer: nothing found, position unchanged.
  BitIterator beyondWord(bits, BitPosition{0, 64});
  EXPECT_FALSE(beyondWord.findSetBitInWord());
  EXPECT_EQ(beyondWord - bits.begin(), 64);
}

}  // namespace
}  // namespace velmora
