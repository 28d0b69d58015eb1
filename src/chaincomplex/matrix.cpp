/*
 * Instantiates the integer matrix from the template definitions in the `.ipp` files.
 */
#include "chaincomplex/matrix.h"

#include "chaincomplex/linear_algebra.ipp"
#include "chaincomplex/matrix_operations.ipp"
#include "chaincomplex/smith_form.ipp"

namespace velmora {

template class Matrix<int>;

}  // namespace velmora
