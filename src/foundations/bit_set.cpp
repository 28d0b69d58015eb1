/*
 * Manages the word array behind a bit set and carries out set operations one whole word at a time.
 * Constructors and assignments obtain their memory through allocate or take over an existing
 * array, and the destructor frees it. Binary operations first check that the lengths agree,
 * because the loop in combine is bounded by the target alone. Text input and output both run from
 * the lowest bit of the first word upwards.
 */
#include "foundations/bit_set.h"

#include <algorithm>
#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundations/message.h"

namespace velmora {
namespace {

void requireComparable(const BitSet& a, const BitSet& b) {
  // This throws a C string, as *= and += do, which a handler for std::exception does not catch; -=
  // throws a runtime_error.
  if (a.length != b.length) throw "Request to compare two bitmaps of different length\n";
}

template <class Operation>
BitSet& combine(BitSet& target, const BitSet& other, Operation operation) {
  std::transform(target.words, target.wordsEnd, other.words, target.words, operation);
  return target;
}

}  // namespace

BitSet::BitSet(int length, bool clear) : length(static_cast<std::uint64_t>(length)) {
  allocate();
  if (clear) this->clear();
}

BitSet::BitSet(const BitSet& other, bool clear) : BitSet(static_cast<int>(other.length), clear) {
  if (!clear) std::ranges::copy(other.allWords(), words);
}

BitSet::BitSet(int length, Word* words)
    : length(static_cast<std::uint64_t>(length)), words(words), wordsEnd(words + length) {}

BitSet::BitSet(const std::string& text) {
  std::istringstream in(text);
  in >> *this;
}

BitSet& BitSet::operator=(const BitSet& other) {
  // Needed because allocate deletes the words before the copy, and in a self-assignment they are
  // also the source.
  if (this == &other) return *this;
  length = other.length;
  allocate();
  std::ranges::copy(other.allWords(), words);
  return *this;
}

BitSet& BitSet::operator=(BitSet&& other) noexcept {
  // The temporary takes the words of other, then swaps them for the old ones here and frees those
  // as it dies. This leaves other empty, and moving a set to itself keeps its words.
  BitSet(std::move(other)).swap(*this);
  return *this;
}

void BitSet::swap(BitSet& other) noexcept {
  std::swap(length, other.length);
  std::swap(words, other.words);
  std::swap(wordsEnd, other.wordsEnd);
}

void BitSet::allocate() {
  delete[] words;
  // Cleared before anything below can throw, so that the destructor does not delete the old array
  // a second time. A length of zero keeps both pointers null, which makes allWords an empty span.
  words = wordsEnd = nullptr;
  // A negative int passed to a constructor also ends here: -1 converts to 2^64 - 1.
  if (length >= std::uint64_t{1} << 62) {
    throw std::runtime_error(compose("Requested bitmap length of ", length,
                                     " words exceeds the size of long (when counted in bytes)"));
  }
  if (length == 0) return;
  try {
    words = new Word[length];
  } catch (const std::bad_alloc&) {
    throw std::runtime_error(
        compose("Memory request for bitmap of ", length * sizeof(Word), " bytes failed"));
  }
  wordsEnd = words + length;
}

bool BitSet::isEmpty() const {
  return std::ranges::all_of(allWords(), [](Word word) { return word == 0; });
}

// Counts whole words, so a caller that uses only part of the last word must keep its spare bits
// zero. Note that invert sets such bits.
Count BitSet::cardinality() const {
  Count count = 0;
  for (const Word word : allWords()) {
    if (word != 0) count += std::popcount(word);
  }
  return count;
}

BitSet& BitSet::clear() {
  std::ranges::fill(allWords(), 0);
  return *this;
}

BitSet& BitSet::invert() {
  for (Word& word : allWords()) word = ~word;
  return *this;
}

void BitSet::reverseBitsInWords() {
  for (Word& word : allWords()) {
    // Reversing the bits in each byte and then the order of the bytes sends bit i to bit 63 - i.
    // Bit 10, for example, first moves to 13 within byte 1, then to 53 in byte 6.
    word = reverseBitsInBytes(word);
    std::ranges::reverse(std::as_writable_bytes(std::span(&word, 1)));
  }
}

void BitSet::swapEndBytesInWords() {
  // The shifts carry the end bytes across and the mask keeps the six between: 0x1122334455667788
  // becomes 0x8822334455667711.
  for (Word& word : allWords()) word = word << 56 | (word & 0x00FFFFFFFFFFFF00) | word >> 56;
}

BitSet& BitSet::operator*=(const BitSet& other) {
  if (length != other.length) throw "Request to multiply two bitmaps of different length\n";
  return combine(*this, other, std::bit_and());
}

BitSet& BitSet::operator+=(const BitSet& other) {
  if (length != other.length) throw "Request to add two bitmaps of different length\n";
  return combine(*this, other, std::bit_or());
}

BitSet& BitSet::operator-=(const BitSet& other) {
  if (length != other.length) {
    throw std::runtime_error(compose("Request to assign to a bitmap of different lengths: ", length,
                                     " and ", other.length));
  }
  return combine(*this, other, [](Word own, Word removed) { return own & ~removed; });
}

bool BitSet::operator==(const BitSet& other) const {
  requireComparable(*this, other);
  return std::ranges::equal(allWords(), other.allWords());
}

bool BitSet::subsetOf(const BitSet& other) const {
  requireComparable(*this, other);
  return std::ranges::equal(allWords(), other.allWords(),
                            [](Word own, Word others) { return (own & others) == own; });
}

std::ostream& operator<<(std::ostream& out, const BitSet& bits) {
  for (BitIterator it = bits.begin(); it < bits.end(); ++it) out << it.getBit();
  return out;
}

std::istream& operator>>(std::istream& in, BitSet& target) {
  std::vector<Word> words;
  char digit = 0;
  // The loop ends when a read fails, so the stream comes back with its fail bit set even after
  // good input. White space between digits is skipped.
  for (int bit = 0; in >> digit; bit = (bit + 1) % bitsPerWord) {
    if (digit != '0' && digit != '1') {
      throw std::runtime_error(compose("Incorrect character '", digit,
                                       "' found when reading bitmap. It must be 0 or 1! \n"));
    }
    // A new word starts at every 64th digit, and digits that are not given stay zero: 70 digits
    // make two words, the second with 58 zero bits on top.
    if (bit == 0) words.push_back(0);
    words.back() |= Word{digit == '1'} << bit;
  }
  target = BitSet(static_cast<int>(words.size()), false);
  std::ranges::copy(words, target.words);
  return in;
}

}  // namespace velmora
