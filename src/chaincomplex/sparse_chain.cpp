#include "chaincomplex/sparse_chain.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "chaincomplex/checked_arithmetic.h"

namespace velmora {

const Term* SparseChain::lowerBound(int id) const {
  return std::ranges::lower_bound(*this, id, {}, &Term::id);
}

int SparseChain::coefficientOf(int id) const {
  const Term* term = lowerBound(id);
  return term != end() && term->id == id ? term->coefficient : 0;
}

const Term* SparseChain::firstUnit() const {
  const Term* term = std::ranges::find_if(*this, &Term::isUnit);
  return term != end() ? term : nullptr;
}

void SparseChain::insert(Term term) {
  assert(term.coefficient != 0 && coefficientOf(term.id) == 0);
  terms.insert(terms.begin() + (lowerBound(term.id) - begin()), term);
}

void SparseChain::erase(int id) {
  assert(coefficientOf(id) != 0);
  terms.erase(terms.begin() + (lowerBound(id) - begin()));
}

void SparseChain::addMultiple(int factor, const SparseChain& other) {
  if (factor == 0) return;
  std::vector<Term> sum;
  sum.reserve(size() + other.size());
  const Term* own = begin();
  for (const Term& added : other) {
    while (own != end() && own->id < added.id) sum.push_back(*own++);
    int coefficient = checked::product(factor, added.coefficient);
    if (own != end() && own->id == added.id) {
      coefficient = checked::sum(coefficient, own++->coefficient);
    }
    if (coefficient != 0) sum.push_back({added.id, coefficient});
  }
  sum.insert(sum.end(), own, end());
  terms.swap(sum);
}

void ChainTable::addGenerators(int count) {
  chains.resize(chains.size() + count);
  present.resize(chains.size(), true);
}

SparseChain ChainTable::extract(int id) {
  present[id] = false;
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
