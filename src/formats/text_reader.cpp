/*
 * Fills a bitmap from text, choosing the parser by the first significant character: '{' for a set,
 * a digit for coordinate lines, anything else for a cube list. The latter two are drained through
 * the same loop, which needs their widths before the first pixel.
 */
#include "formats/text_reader.h"

#include <stdexcept>

#include "formats/comment_skipping_stream.h"
#include "formats/coordinate_lines.h"
#include "formats/cube_list.h"
#include "foundations/dimensions.h"
#include "foundations/exceptions.h"

namespace velmora {
namespace {

template <int dim, class PixelSource>
Bitmap<dim> collectPixels(PixelSource source) {
  Bitmap<dim> bitmap(Bitmap<dim>::toCoords(source.widths()), true);
  for (typename Bitmap<dim>::Point pixel; source.nextPixel(pixel.c);) bitmap.setPixel(pixel);
  return bitmap;
}

template <int dim>
Bitmap<dim> readSetOfFullCubes(CommentSkippingStream input) {
  RepSet<ElementaryCube> cubes;
  input.readRepSet(cubes);
  requireEmbDim(cubes.embDim(), dim);
  return Bitmap<dim>(cubes);
}

}  // namespace

void requireEmbDim(int found, int expected) {
  if (found == expected) return;
  throw EmbDimException(
      "operator>>(istream&,EuclBitSetT<P_BitSet,dim>::importRepSetOfElementaryCube): "
      "incorrect embedding dimension");
}

template <class P_BitSet, int dim>
std::istream& operator>>(std::istream& in, EuclBitSetT<P_BitSet, dim>& bitmap) {
  if (in.eof()) throw std::runtime_error("cubfile seems to be empty!");
  // Taken before anything is read, since CubeList may have to return here for its second pass.
  const std::streampos start = in.tellg();
  bitmap.clear();

  CommentSkippingStream input{&in};
  char first = ' ';
  input.readCharSkippingComments(first);
  putBack(in);

  if (first == '{') {
    bitmap = readSetOfFullCubes<dim>(input);
  } else if (isDigit(first)) {
    bitmap = collectPixels<dim>(CoordinateLines(input, dim));
  } else {
    // Besides 'd' and '(', this takes input with no significant character, for which first is
    // still white space.
    bitmap = collectPixels<dim>(CubeList(input, dim, start, first));
  }
  return in;
}

// The operator's body is visible only here, so each supported dimension has to be instantiated
// here to link.
#define INSTANTIATE(dim) template std::istream& operator>>(std::istream&, Bitmap<dim>&);
VELMORA_FOR_EACH_DIMENSION(INSTANTIATE)

}  // namespace velmora
