#pragma once

#include <span>
#include <utility>
#include <vector>

namespace velmora {

/// A generator with its coefficient.
struct Term {
  int id;
  int coefficient;

  bool isUnit() const { return coefficient == 1 || coefficient == -1; }
  bool operator==(const Term&) const = default;
};

/// A sum of generators of one dimension. Its terms are ordered by id, and no coefficient is 0.
///
/// There are two chains for each of millions of cells and most are short, so a short one keeps its
/// terms inside itself.
class SparseChain {
public:
  SparseChain() = default;
  SparseChain(const SparseChain&) = delete;
  SparseChain& operator=(const SparseChain&) = delete;
  SparseChain(SparseChain&& other) noexcept { swap(other); }
  SparseChain& operator=(SparseChain&& other) noexcept {
    SparseChain(std::move(other)).swap(*this);
    return *this;
  }
  ~SparseChain() {
    if (isOnHeap()) delete[] storage.heap;
  }

  const Term* begin() const { return isOnHeap() ? storage.heap : storage.local; }
  const Term* end() const { return begin() + count; }
  int size() const { return count; }
  bool empty() const { return count == 0; }

  /// 0 if `id` does not occur.
  int coefficientOf(int id) const;
  /// The first term with the coefficient +1 or -1, or null.
  const Term* firstUnit() const;

  /// Adds a term whose id does not occur yet.
  void insert(Term term);
  /// Removes the term of `id`, which must occur.
  void erase(int id);
  /// Adds `factor` times another chain. Throws `overflow_error` if a coefficient outgrows an int.
  void addMultiple(int factor, const SparseChain& other);

private:
  static constexpr int localCapacity = 3;

  bool isOnHeap() const { return capacity > localCapacity; }
  Term* data() { return isOnHeap() ? storage.heap : storage.local; }
  int placeOf(int id) const;
  void splice(int from, int to, std::span<const Term> replacement);

  void swap(SparseChain& other) noexcept {
    std::swap(count, other.count);
    std::swap(capacity, other.capacity);
    std::swap(storage, other.storage);
  }

  int count = 0;
  int capacity = localCapacity;
  union {
    Term local[localCapacity];
    Term* heap;
  } storage{};
};

/// One chain for each generator of a dimension, found by its id. Ids are given out from 0 upwards
/// and never change; a generator that is removed leaves a gap.
class ChainTable {
public:
  /// Adds `count` generators with empty chains.
  void addGenerators(int count);
  /// Removes a generator, and returns the chain that it had.
  SparseChain extract(int id);

  /// The number of ids given out.
  int idLimit() const { return static_cast<int>(chains.size()); }
  bool contains(int id) const { return present[id]; }
  /// The generators that are left, in increasing order.
  std::vector<int> ids() const;

  /// The chain of a removed generator is empty.
  SparseChain& operator[](int id) { return chains[id]; }
  const SparseChain& operator[](int id) const { return chains[id]; }

private:
  std::vector<SparseChain> chains;
  std::vector<bool> present;
};

}  // namespace velmora
