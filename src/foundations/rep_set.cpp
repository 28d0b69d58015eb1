/*
 * Finds bounding boxes of ordered sets of cells or cubes, tests them for inclusion, and writes and
 * reads them as text. The box search visits each element once, while the subset test and the
 * reader's insertion hint rely on the sorted order of the set. A read that fails throws, and the
 * elements inserted before the failure stay in the set.
 */
#include "foundations/rep_set.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "foundations/exceptions.h"
#include "foundations/text_input.h"

namespace velmora {

template <class ESET>
const ESET& RepSet<ESET>::showOneElement() const {
  if (this->empty()) {
    throw std::logic_error("ESET& RepSet<ESET>::showOneElement(): called on empty set");
  }
  return *this->begin();
}

template <class ESET>
void RepSet<ESET>::findBox(int* min, int* max, int (*farEnd)(int code)) const {
  // An empty set has 0 axes, so neither array is written and showOneElement is not reached.
  const int axes = embDim();
  for (int axis = 0; axis < axes; ++axis) {
    // A lower end is a valid start for the maximum too, as farEnd gives no less: codes 3 and 8
    // with upperEnd give the box 1 to 4.
    min[axis] = max[axis] = lowerEnd(showOneElement().codes[axis]);
  }
  for (const ESET& element : *this) {
    for (int axis = 0; axis < axes; ++axis) {
      min[axis] = std::min(min[axis], lowerEnd(element.codes[axis]));
      max[axis] = std::max(max[axis], farEnd(element.codes[axis]));
    }
  }
}

template <class ESET>
bool RepSet<ESET>::subsetOf(const RepSet& other) const {
  return std::includes(other.begin(), other.end(), this->begin(), this->end());
}

template <class ESET>
std::ostream& operator<<(std::ostream& out, const RepSet<ESET>& set) {
  out << "{\n";
  for (const ESET& element : set) out << "  " << element << std::endl;
  return out << "}\n";
}

template <class ESET>
std::istream& operator>>(std::istream& in, RepSet<ESET>& set) {
  // At the end of input the read leaves this blank, which then fails the test for '{'.
  char punctuation = ' ';
  readChar(in, punctuation);
  if (punctuation != '{') {
    putBack(in);
    throw std::runtime_error("operator>>(std::istream&,RepSet<ESET>&): '{' expected");
  }

  int embDim = 0;
  do {
    ESET element;
    in >> element;
    if (embDim != 0 && element.embDim() != embDim) {
      throw EmbDimException(
          "operator>>(std::istream&,RepSet<ESET>&): "
          "inconsistent embedding dimension found on input!");
    }
    // Taken before the insertion moves the element away.
    embDim = element.embDim();
    set.insert(set.end(), std::move(element));  // The hint saves the search if the text is sorted.
    readChar(in, punctuation);
  } while (punctuation == ',');

  if (punctuation != '}') {
    putBack(in);
    throw std::runtime_error("operator>>(std::istream&,RepSet<ESET>&): '}' or ',' expected");
  }
  return in;
}

#define INSTANTIATE(ESET)                                                \
  template class RepSet<ESET>;                                           \
  template std::ostream& operator<<(std::ostream&, const RepSet<ESET>&); \
  template std::istream& operator>>(std::istream&, RepSet<ESET>&);
INSTANTIATE(ElementaryCell)
INSTANTIATE(ElementaryCube)

}  // namespace velmora
