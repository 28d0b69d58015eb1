/*
 * Keeps sums of generators as arrays of terms sorted by id, and a table of such sums with one for
 * each generator. Lookups are binary searches, and every change of a chain's terms goes through
 * one splice, which alone decides when the terms move to the heap. Callers must hand it terms that
 * keep the ids increasing and the coefficients nonzero.
 */
#include "chaincomplex/sparse_chain.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <limits>

#include "chaincomplex/checked_arithmetic.h"

namespace velmora {

/// The index of the first term whose id is `id` or more.
int SparseChain::placeOf(int id) const {
  return static_cast<int>(std::ranges::lower_bound(*this, id, {}, &Term::id) - begin());
}

/// Replaces the terms with the indices `from` up to, but without, `to`.
void SparseChain::splice(int from, int to, std::span<const Term> replacement) {
  // `replacement` must not point into this chain, since growing frees the old array before the
  // copy.
  const int newTo = from + static_cast<int>(replacement.size());
  const int newCount = newTo + (count - to);
  if (newCount > capacity) {
    SparseChain larger;
    // Room for half as many terms again keeps repeated inserts cheap: 4 terms get room for 6. The
    // minimum stops the sum from overflowing an int.
    const int room = newCount + std::min(newCount / 2, std::numeric_limits<int>::max() - newCount);
    larger.storage.heap = new Term[room];
    // Set only after the allocation, so that `larger` has nothing to free if `new` throws. From
    // here on `data()` returns the heap array.
    larger.capacity = room;
    larger.count = count;
    std::ranges::copy(*this, larger.data());
    swap(larger);
  }
  // The tail moves before the replacement is copied, which could otherwise overwrite it. Old and
  // new place may overlap, hence `memmove`.
  if (to != count && to != newTo) {
    std::memmove(data() + newTo, data() + to, (count - to) * sizeof(Term));
  }
  std::ranges::copy(replacement, data() + from);
  count = newCount;
}

int SparseChain::coefficientOf(int id) const {
  const Term* term = begin() + placeOf(id);
  return term != end() && term->id == id ? term->coefficient : 0;
}

const Term* SparseChain::firstUnit() const {
  const Term* term = std::ranges::find_if(*this, &Term::isUnit);
  return term != end() ? term : nullptr;
}

void SparseChain::insert(Term term) {
  assert(term.coefficient != 0 && coefficientOf(term.id) == 0);
  const int place = placeOf(term.id);
  splice(place, place, {&term, 1});
}

void SparseChain::erase(int id) {
  assert(coefficientOf(id) != 0);
  const int place = placeOf(id);
  splice(place, place + 1, {});
}

// Only the stretch between the first and the last id of `other` changes.
void SparseChain::addMultiple(int factor, const SparseChain& other) {
  if (factor == 0 || other.empty()) return;
  static std::vector<Term> merged;  // Kept between the calls to save an allocation in each.
  merged.resize(std::max(merged.size(), std::size_t{0} + size() + other.size()));

  const int from = placeOf(other.begin()->id);
  const Term* own = begin() + from;
  const Term* const last = end();
  Term* out = merged.data();
  // Adding -3 times {5: 1, 7: 2} to {2: 1, 5: 3} starts at id 5, where the sum is 0 and drops out,
  // then appends 7: -6. The splice leaves {2: 1, 7: -6}. An overflow throws while only `merged`
  // has been written, so the chain keeps its old value.
  for (const Term& added : other) {
    while (own != last && own->id < added.id) *out++ = *own++;
    int coefficient = checked::product(factor, added.coefficient);
    if (own != last && own->id == added.id) {
      coefficient = checked::sum(coefficient, own++->coefficient);
    }
    if (coefficient != 0) *out++ = {added.id, coefficient};
  }
  splice(from, static_cast<int>(own - begin()), {merged.data(), out});
}

void ChainTable::addGenerators(int count) {
  chains.resize(chains.size() + count);
  // Only the new entries become true; gaps left by earlier removals stay gaps.
  present.resize(chains.size(), true);
}

SparseChain ChainTable::extract(int id) {
  present[id] = false;
  // The slot stays behind with an empty chain, so the other ids remain valid indices.
  return std::exchange(chains[id], {});
}

std::vector<int> ChainTable::ids() const {
  std::vector<int> left;
  for (int id = 0; id < idLimit(); ++id) {
    if (contains(id)) left.push_back(id);
  }
  return left;
}

}  // namespace velmora
