#pragma once

#include <bit>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>

namespace velmora {

using Word = std::uint64_t;
inline constexpr int bitsPerWord = 64;

/// A number of bits, cells or pairs of cells. A volume of 650^3 voxels has too many for an int.
using Count = std::int64_t;

/// A word with its `count` lowest bits set: none for a count below 1, all for one above 63.
constexpr Word lowBits(int count) {
  if (count <= 0) return 0;
  return count >= bitsPerWord ? ~Word{0} : (Word{1} << count) - 1;
}

/// `word` with the order of the bits reversed within each of its bytes.
constexpr Word reverseBitsInBytes(Word word) {
  word = (word & 0x5555555555555555) << 1 | (word >> 1 & 0x5555555555555555);
  word = (word & 0x3333333333333333) << 2 | (word >> 2 & 0x3333333333333333);
  return (word & 0x0F0F0F0F0F0F0F0F) << 4 | (word >> 4 & 0x0F0F0F0F0F0F0F0F);
}

class BitIterator;

/// A fixed number of bits, held in whole words. Bit i is bit i % 64 of word i / 64, and bit 0 of a
/// word is its least significant.
///
/// As with a span, `const` fixes the array but not its bits: every iterator can write.
class BitSet {
public:
  std::uint64_t length = 0;  ///< In words.
  Word* words = nullptr;     ///< Owned; null when there are none.
  Word* wordsEnd = nullptr;

  /// `length` words, which hold anything unless `clear` is asked for.
  BitSet(int length, bool clear);
  /// As long as `other`, with a copy of its words or, if `clear`, with zeros.
  BitSet(const BitSet& other, bool clear);
  /// Takes over `length` words that were allocated with `new[]`.
  BitSet(int length, Word* words);
  /// The bits written in `text` as zeros and ones.
  explicit BitSet(const std::string& text);

  BitSet(const BitSet&) = delete;
  BitSet(BitSet&& other) noexcept { swap(other); }
  BitSet& operator=(const BitSet& other);
  BitSet& operator=(BitSet&& other) noexcept;
  ~BitSet() { delete[] words; }

  void swap(BitSet& other) noexcept;
  /// Replaces the words by `length` new ones, which hold anything.
  void allocate();

  std::uint64_t getLength() const { return length; }
  Word* getWords() const { return words; }
  std::span<Word> allWords() const { return {words, wordsEnd}; }
  BitIterator begin() const;
  BitIterator end() const;

  bool isEmpty() const;
  /// The number of set bits.
  Count cardinality() const;

  BitSet& clear();
  BitSet& invert();
  void reverseBitsInWords();
  /// Exchanges the lowest and the highest byte of every word.
  void swapEndBytesInWords();

  // Intersection, union, difference and comparisons. They throw if the lengths differ.
  BitSet& operator*=(const BitSet& other);
  BitSet& operator+=(const BitSet& other);
  BitSet& operator-=(const BitSet& other);
  bool operator==(const BitSet& other) const;
  bool subsetOf(const BitSet& other) const;
};

/// Writes every bit as 0 or 1.
std::ostream& operator<<(std::ostream& out, const BitSet& bits);
/// Reads zeros and ones up to the end of the input. Any other character leaves `target` unchanged.
std::istream& operator>>(std::istream& in, BitSet& target);

struct BitPosition {
  std::uint32_t wordIndex;
  std::uint8_t bitIndex;
};

/// The position of one bit. Like a pointer, it owns nothing and checks no bounds.
class BitIterator {
public:
  Word* wIt;
  int bit;  ///< 0..63
  const BitSet* owner;

  explicit BitIterator(const BitSet& owner) : BitIterator(owner, owner.words) {}
  BitIterator(const BitSet& owner, Word* word) : wIt(word), bit(0), owner(&owner) {}
  BitIterator(const BitSet& owner, int wordIndex, int bit)
      : wIt(owner.words + wordIndex), bit(bit), owner(&owner) {}
  BitIterator(const BitSet& owner, const BitPosition& position)
      : wIt(owner.words + position.wordIndex), bit(position.bitIndex), owner(&owner) {}
  /// The place in `owner` that `other` has in its own array.
  BitIterator(const BitSet& owner, const BitIterator& other)
      : BitIterator(owner, other.wordIndex(), other.bit) {}

  Word* getWordPointer() const { return wIt; }
  int wordIndex() const { return static_cast<int>(wIt - owner->words); }

  int getBit() const { return static_cast<int>(*wIt >> bit & 1); }
  void setBit() const { *wIt |= Word{1} << bit; }
  void clearBit() const { *wIt &= ~(Word{1} << bit); }
  void setBit(bool value) const { value ? setBit() : clearBit(); }

  /// Moves `n` bits forward, or back if `n` is negative.
  void moveBy(Count n) {
    const Count target = bit + n;
    wIt += target >> 6;  // Unlike a division, the shift rounds down.
    bit = static_cast<int>(target & (bitsPerWord - 1));
  }
  BitIterator& operator++() {
    moveBy(1);
    return *this;
  }
  BitIterator& operator--() { return *this -= 1; }
  BitIterator& operator-=(Count n) {
    moveBy(-n);
    return *this;
  }

  // These four stay in the word: the caller keeps `bit` within 0..63.
  void incBitIndex() { ++bit; }
  void decBitIndex() { --bit; }
  void addToBitIndex(int n) { bit += n; }
  void subtractFromBitIndex(int n) { bit -= n; }

  /// Moves to the first set bit from here to the end of the word or, failing that, to the start of
  /// the next word.
  bool findSetBitInWord() {
    const Word ahead = *wIt & ~lowBits(bit);
    bit = ahead ? std::countr_zero(ahead) : 0;
    if (!ahead) ++wIt;
    return ahead != 0;
  }

  /// Moves to the first set bit at or after this one or, failing that, to the end of the array.
  bool findNextSetBit() {
    while (wIt < owner->wordsEnd) {
      if (findSetBitInWord()) return true;
    }
    return false;
  }

  friend bool operator<(const BitIterator& a, const BitIterator& b) {
    return a.wIt == b.wIt ? a.bit < b.bit : a.wIt < b.wIt;
  }
  /// The number of bits from `b` to `a`.
  friend Count operator-(const BitIterator& a, const BitIterator& b) {
    return (a.wIt - b.wIt) * bitsPerWord + (a.bit - b.bit);
  }
};

inline BitIterator BitSet::begin() const {
  return BitIterator(*this);
}
inline BitIterator BitSet::end() const {
  return BitIterator(*this, wordsEnd);
}

}  // namespace velmora
