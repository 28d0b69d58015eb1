/*
 * Covers the bitmap as a box of pixels: how widths turn into words and offsets, which boxes are
 * refused, how iterators tie a bit position to coordinates, and what import, drawing and
 * morphology do at the edges. Rows are padded to whole 64-bit words, so a box 100 wide has 28
 * spare bits in each row. Much of what is checked concerns those bits: some walks visit them,
 * while operations such as dilation must not spill into them.
 */
#include "foundations/bitmap.h"

#include <gtest/gtest.h>

#include "foundations/box_limits.h"
#include "foundations/dimensions.h"
#include "support/outcome.h"
#include "support/sets.h"

namespace velmora {
namespace {

using Image = Bitmap<2>;
using Pair = Image::Coords;

Image::Point at(int x, int y) {
  return Image::Point({x, y});
}

// Two widths in braces must not be taken for a width and `clear`, which would make a square.
template <class Box>
constexpr bool takesBareBraces = requires {
  Box({100, 1}, true);
};
// This is why the tests name the type of the widths, as in Pair{100, 3}, whenever they call a
// constructor directly.
static_assert(!takesBareBraces<Image>);

TEST(Bitmap, Geometry) {
  using Triple = Bitmap<3>::Coords;
  const Bitmap<3> volume(Triple{100, 4, 5}, true);
  EXPECT_EQ(volume.paddedBitWidth, (Triple{128, 4, 5}));
  EXPECT_EQ(volume.bitWidths(), (Triple{100, 4, 5}));
  EXPECT_EQ(volume.wordWidth, (Triple{2, 4, 5}));
  EXPECT_EQ(volume.wordStride, (Triple{1, 2, 8}));
  // carryOffset is the step from the last neighbour of one run to the first of the next. Along
  // axis 1 it is a row forward and two pixels back, 128 - 2 = 126; along axis 2 it is a plane
  // forward, two rows and two pixels back, 512 - 256 - 2 = 254.
  EXPECT_EQ(volume.carryOffset, (Triple{1, 126, 254}));
  // One step along each axis: 1 + 128 + 512 = 641.
  EXPECT_EQ(volume.cornerOffset, 641);
  EXPECT_EQ(volume.lengthInBytes(), 320u);

  const Bitmap<3> none(0, true);
  EXPECT_EQ(none.words, nullptr);
  EXPECT_EQ(none.carryOffset, (Triple{1, -2, -2}));

  const Bitmap<4> longRow(Bitmap<4>::Coords{1 << 29, 1, 1, 1}, false);
  // The step forward is 2^29 bits and the steps back are 2^30, 2^30 and 2. The result fits an int,
  // but the sum of the steps back does not.
  EXPECT_EQ(longRow.carryOffset[3], -3 * (1 << 29) - 2);
}

TEST(Bitmap, LimitsOfTheBox) {
  constexpr int most = 2147483647;
  EXPECT_EQ(checkedWordCount(Codes{64, most}), most);
  // 2147483584 is the largest multiple of 64 that an int holds, so a greater first width could not
  // be padded.
  EXPECT_EQ(checkedWordCount(Codes{most - 63, 1}), (1 << 25) - 1);

  // The cases separate several limits. 65536 x 65536 x 3 needs only 201326592 words, but
  // neighbouring planes would lie 2^32 bits apart. In the last case the reported length is the
  // product before the final factor, 2^24 words times 2^30 rows = 2^54.
  const std::pair<Codes, std::string> refused[] = {
      {{3, -1}, "A bitmap of 3 x -1 is not possible: a width is negative"},
      {{most, 1},
       "A bitmap of 2147483647 x 1 is not possible: the limit for the first width is 2147483584"},
      {{128, most},
       "A bitmap of 128 x 2147483647 is not possible: the limit is 2147483647 words of 64 bits"},
      {{1 << 30, 1 << 30, 1024},
       "A bitmap of 1073741824 x 1073741824 x 1024 is not possible: "
       "the limit is 2147483647 words of 64 bits"},
      {{65536, 65536, 3},
       "A bitmap of 65536 x 65536 x 3 is not possible: "
       "neighbouring pixels would lie more than 2147483647 bits apart"},
      {{1 << 30, 1 << 30, 2048},
       "Size of unsigned long int is to small to contain the length of the bitmap:\n"
       "  paddedBitWidth[2]=2048 length=18014398509481984\n"}};
  for (const auto& box : refused) {
    EXPECT_EQ(thrownBy([&] { checkedWordCount(box.first); }), "runtime_error: " + box.second);
  }
  EXPECT_THROW(Image(Pair{most, 1}, false), std::runtime_error);
}

TEST(Bitmap, CopiesAndAdopts) {
  // Each row takes two words, so the sixth word is the second half of row 2, and its bit 6 is
  // pixel 64 + 6 = 70.
  const Image adopted(Pair{100, 3}, new Word[6]{0, 0, 0, 0, 0, 1 << 6});
  EXPECT_EQ(setBitsOf(adopted), (CodeSet{{70, 2}}));
  EXPECT_TRUE(Image(adopted, true).isEmpty());

  Image copy(5, true);
  copy = adopted;
  EXPECT_EQ(copy.bitWidths(), (Pair{100, 3}));
  EXPECT_TRUE(copy == adopted && copy.words != adopted.words);
}

TEST(BitmapIterators, CoordinatesFollowThePosition) {
  using Volume = Bitmap<3>;
  const Volume volume(Volume::Coords{70, 3, 2}, true);
  Volume::BitCoordIter it(volume);
  // The walk covers padding too: 128 * 3 * 2 = 768 positions, of which those with a first
  // coordinate from 70 to 127 are not inside. A step and its reverse must restore position and
  // coordinates even at the edge of an axis.
  for (; it < volume.end(); ++it) {
    ASSERT_EQ(Volume::Point(it), it.point());
    ASSERT_EQ(Volume::BitIterator(volume, it.point()) - it, 0);
    ASSERT_EQ(it.isInside(), it.coord(0) < 70);
    for (int axis = 0; axis < 3; ++axis) {
      Volume::BitCoordIter moved = it;
      ASSERT_EQ(moved.incInDir(axis) - it, (std::array{1, 128, 384}[axis]));
      ASSERT_EQ(moved.decInDir(axis).coords, it.coords);
      ASSERT_EQ(moved - it, 0);
    }
  }
  EXPECT_EQ(it.point(), Volume::Point());
  EXPECT_EQ(Volume::Point(volume.end()), Volume::Point());

  // Past the last bit the coordinates have wrapped to the origin. This call moves the coordinates
  // alone, as the text below still shows bit 0 of the end position: 384 + 2 * 128 + 5 gives
  // (5,2,1). A further row would leave the box, hence false.
  EXPECT_TRUE(it.addToCoords(384 + 2 * 128 + 5));
  EXPECT_EQ(it.ownDim(), 2);
  EXPECT_TRUE(it.toString().ends_with(" bit=0 at pixel BitCoordIt at(5,2,1)\n"));
  EXPECT_FALSE(it.addToCoords(128));
}

TEST(BitmapIterators, ABitmapWithoutWordsHasOnlyItsEnd) {
  const Image none(Pair{0, 5}, true);
  EXPECT_EQ(Image::BitCoordIter(none.end()).coords, Pair{});
  EXPECT_FALSE(Image::SetBitIterator(none) < none.end());
  Image::PointIterator it(none);
  EXPECT_FALSE(it.advance());
  EXPECT_EQ(Image::PointIterator(it).coords, Pair{});
}

TEST(BitmapIterators, BoxWalkVisitsTheNeighbourhoodInEveryDimension) {
  forEachDimension([]<int dim>() {
    using Point = typename Bitmap<dim>::Point;
    // The centre (1,1,...) of a box 3 wide has all its neighbours inside. The contents stay
    // uncleared because only positions are compared.
    const Bitmap<dim> bitmap(3, false);
    const typename Bitmap<dim>::BitIterator centre(bitmap, Point::allPlusOne());
    Point offset = Point::allMinusOne();
    auto it = bitmap.boxBegin(centre);
    do {
      Point pixel = offset;
      for (int& coordinate : pixel.c) ++coordinate;
      ASSERT_TRUE(it - decltype(centre)(bitmap, pixel) == 0);
      ++it;
    } while (offset.nextNeighbourOffset() != Point::allMinusOne());
    // The offsets run from all -1 to all +1 and then wrap, so the loop must test after the step.
    // By then the iterator has made one step beyond the last neighbour and must equal boxEnd in
    // position and digits.
    EXPECT_EQ(it - bitmap.boxEnd(centre), 0);
    EXPECT_EQ(it.digits, bitmap.boxEnd(centre).digits);
  });
}

TEST(BitmapIterators, SetBitWalks) {
  // Pixel 120 lies in the padding of row 1, and the walks still report it, at 128 + 120 = 248.
  Image image = bitmapOf<2>({100, 3}, {{5, 0}, {120, 1}, {70, 2}});
  Image::SetBitIterator bit(image);
  Image::PointIterator point(image);
  EXPECT_EQ(++bit - image.begin(), 248);
  EXPECT_EQ((++point).coords, (Pair{120, 1}));

  point.clearBit();
  // A new iterator built from an old one searches from that position on. As the bit there has just
  // been cleared through point, it lands on 2 * 128 + 70 = 326.
  EXPECT_EQ(Image::SetBitIterator(bit) - image.begin(), 326);
  EXPECT_EQ(Image::PointIterator(point).coords, (Pair{70, 2}));

  const CodeSet farApart{{0, 0}, {0, (1 << 25) + 1}};  // More than 2^31 bits.
  EXPECT_EQ(setBitsOf(bitmapOf<2>({64, (1 << 25) + 2}, farApart)), farApart);
}

TEST(Bitmap, Intervals) {
  Image::Interval range(0, 5);
  range.intersect({3, 9});
  EXPECT_EQ(std::pair(range.lo, range.hi), std::pair(3, 5));
  // intersect changes range itself, so each of these checks starts from the result of the one
  // before.
  EXPECT_FALSE(range.intersect(Image::Interval(5)).isEmpty());
  EXPECT_TRUE(range.intersect(Image::Interval()).isEmpty());
}

TEST(BitmapImport, FullCubes) {
  const auto import = [](const char* text) { return Image(parse<RepSet<ElementaryCube>>(text)); };
  // The smallest lower corner (-2,5) becomes the origin, which puts the cube at (0,6) on pixel
  // (2,1).
  const Image image = import("{[-2,-1]x[5,6], [0,1]x[6,7]}");
  EXPECT_EQ(image.bitWidths(), (Pair{3, 2}));
  EXPECT_EQ(setBitsOf(image), (CodeSet{{0, 0}, {2, 1}}));

  const std::string where = ": EuclBitSetT<P_BitSet,dim>::importRepSetOfElementaryCube: ";
  EXPECT_EQ(thrownBy([&] { import("{[0,1]}"); }),
            "EmbDimException" + where + "incorrect embedding dimension");
  EXPECT_EQ(thrownBy([&] { import("{[0,1]x[0,1], [2]x[0,1]}"); }),
            "DimException" + where + "not a full elementary cube");
  EXPECT_EQ(thrownBy([&] { import("{[-1073741824]x[0], [1073741823]x[0]}"); }),
            "runtime_error: The set needs a box of 2147483648 positions along one axis; "
            "the limit is 2147483647");
}

TEST(BitmapImport, SubBox) {
  const Image image = bitmapOf<2>({100, 3}, {{9, 1}, {10, 1}, {99, 2}, {105, 2}, {50, 0}});
  // Both corners belong to the part. It may reach into the padding, up to 127 here, but the bit at
  // 105 is not carried over, while 99 becomes 99 - 10 = 89.
  const Image piece(image, Codes{10, 1}, Codes{109, 2});
  EXPECT_EQ(piece.bitWidths(), (Pair{100, 2}));
  EXPECT_EQ(setBitsOf(piece), (CodeSet{{0, 0}, {89, 1}}));

  const std::pair<Pair, Pair> refused[] = {
      {{0, 0}, {128, 2}}, {{0, 0}, {5, 3}}, {{-1, 0}, {5, 2}}, {{5, 0}, {4, 0}}};
  for (const auto& box : refused) {
    EXPECT_EQ(thrownBy([&] { Image(image, box.first, box.second); }),
              "literal: EuclBitSetT: incorrect part\n");
  }
}

TEST(BitmapMorphology, Drawing) {
  Image image(Pair{7, 4}, true);
  image.addBoxBoundary(at(0, 0), at(2, 2));
  image.addBox(at(5, 2), at(120, 9));
  image.clearPixel(at(0, 0));
  EXPECT_EQ(setBitsOf(image), drawn({".##....",  //
                                     "#.#....",  //
                                     "###..##",  //
                                     ".....##"}));
  // With false the old pixels stay: rows 1 and 3 fill up to 14, and rows 0 and 2 keep 2 + 5. With
  // true, as below, only the stripes remain.
  EXPECT_EQ(image.setStripes({.axis = 1, .period = 2, .residue = 1}, false).cardinality(), 21);
  image.setStripes({.axis = 0, .period = 3, .residue = 1}, true);
  EXPECT_EQ(setBitsOf(image), drawn(std::vector<std::string>(4, ".#..#..")));
}

TEST(BitmapMorphology, DilationAndErosionStayInTheBox) {
  // Pixel 64 opens the second word, so its left neighbour 63 must be reached across the word
  // boundary.
  EXPECT_EQ(setBitsOf(bitmapOf<2>({100, 5}, {{64, 2}}).dilate()), block({63, 1}, {65, 3}));
  EXPECT_EQ(setBitsOf(bitmapOf<2>({100, 5}, {{99, 0}}).dilate()), block({98, 0}, {99, 1}));
  EXPECT_EQ(setBitsOf(bitmapOf<2>({64, 3}, {{63, 2}}).dilate()), block({62, 1}, {63, 2}));

  Image full = bitmapOf<2>({10, 10}, block({0, 0}, {9, 9}));
  // Column 9 goes because the padding bits to its right are clear; the other edges stay.
  EXPECT_EQ(setBitsOf(full.erode()), block({0, 0}, {8, 9}));
  EXPECT_EQ(full.bitWidth0, 64);
}

TEST(BitmapMorphology, FirstPointAndBarycenter) {
  Image image(Pair{100, 3}, true);
  Image::Point found = at(-1, -1);
  EXPECT_FALSE(image.firstPoint(found) || image.barycenter(found));
  EXPECT_EQ(found, at(-1, -1));

  image.setPixel(at(3, 1));
  image.setPixel(at(70, 0));
  EXPECT_TRUE(image.firstPoint(found));
  EXPECT_EQ(found, at(70, 0));
  EXPECT_TRUE(image.barycenter(found));
  // The mean is (36.5, 0.5), and halves round up.
  EXPECT_EQ(found, at(37, 1));
}

}  // namespace
}  // namespace velmora
