/*
 * Checks bitmap files in both directions. Reading tests write hand-made bytes to a scratch file
 * and compare the pixels found, while writing tests compare the file with its expected header
 * fields and data. A round trip then covers each dimension at several row widths. The last test
 * makes opening, writing and the header check fail in turn.
 */
#include <gtest/gtest.h>

#include "formats/bmd_header.h"
#include "foundations/dimensions.h"
#include "support/bitmap_bytes.h"
#include "support/cell_sets.h"
#include "support/outcome.h"
#include "support/scratch_folder.h"

namespace velmora {
namespace {

using namespace std::string_literals;

constexpr int black = BmpFixture::black, white = BmpFixture::white;

class BitmapFile : public testing::Test {
protected:
  template <int dim>
  Bitmap<dim> read(const std::string& bytes) {
    // The bitmap starts with a size of its own, which reading has to replace.
    Bitmap<dim> bitmap(2, true);
    bitmap.readBitmapFile(folder.write("bitmap", bytes).c_str());
    return bitmap;
  }

  ScratchFolder folder;
  // Set from folder, so it must stay declared after it. It names the same file that read() writes.
  const std::string path = folder.path("bitmap");
};

TEST_F(BitmapFile, BlackPixelsOfABmpAreTheSet) {
  const CodeSet ones = drawn({"#.......##",  //
                              ".#######.."});
  const CodeSet zeros = drawn({".#######..",  //
                               "#.......##"});
  // The masks of a long header stand where a short one has its palette, and look white-first.
  std::vector<std::int64_t> longHeader{0xFF0000, 0x00FF00, 0x0000FF};
  // A header of 124 bytes has 84 more than the plain 40, which is 21 fields of four bytes. The
  // three masks are the first of them, and the palette follows the last.
  longHeader.resize((124 - 40) / 4);
  longHeader.insert(longHeader.end(), {black, white});

  // The palette decides which bit value is black: {white, black} makes the ones the set and
  // {black, white} the zeros, while two blacks count as the ones. The top byte of a colour is
  // ignored. Offset 66 leaves one spare field before the pixels, and the last case announces 124
  // bytes although its palette follows the plain 40.
  const std::pair<BmpFixture, CodeSet> cases[] = {
      {{.afterPlainHeader = {white, black}}, ones},
      {{.afterPlainHeader = {black, white}}, zeros},
      {{.afterPlainHeader = {black, black}}, ones},
      {{.afterPlainHeader = {black, 0xFFFFFFFF}}, zeros},
      {{.bitsOffset = 66, .afterPlainHeader = {white, black, -1}}, ones},
      {{.infoSize = 124, .bitsOffset = 146, .afterPlainHeader = longHeader}, zeros},
      {{.infoSize = 124, .afterPlainHeader = {black, white}}, zeros},
  };
  for (auto [file, expected] : cases) {
    file.width = 10;
    file.height = 2;
    // Ten pixels fill 10 of the 32 bits in a row, highest bit first: 80 FF gives pixels 0, 8 and
    // 9, and 7F 00 gives pixels 1 to 7.
    file.rows = "\x80\xFF\xFF\xFF\x7F\x00"s;  // Junk in the padding; none after the last row.
    EXPECT_EQ(setBitsOf(read<2>(file.bytes())), expected) << file.infoSize;
  }
}

TEST_F(BitmapFile, BmdHoldsTheWordsOfTheBitmap) {
  // A row of 66 pixels takes two words, lowest bit first. 0x101 sets pixels 0 and 8; -2 sets all
  // bits but the lowest, of which pixel 65 is inside the row and the rest is padding.
  const std::string bytes = bmdBytes("BD", {66, 1, 2}, {0x101, -2, 0, 1});
  const CodeSet expected{{0, 0, 0}, {8, 0, 0}, {65, 0, 0}, {64, 0, 1}};
  EXPECT_EQ(setBitsOf(read<3>(bytes + "spare")), expected);
  // The last word holds just two pixels, so one of its 8 bytes is enough: 26 bytes of header, 24
  // for three words and 1 more make 51.
  EXPECT_EQ(setBitsOf(read<3>(bytes.substr(0, bytes.size() - 7))), expected);
  EXPECT_EQ(
      thrownBy([&] { read<3>(bytes.substr(0, bytes.size() - 8)); }),
      "runtime_error: The file " + path + " is cut short: it has 50 bytes, but its pixels need 51");
}

TEST_F(BitmapFile, WritersLayOutTheHeaders) {
  // The file has 62 bytes of header and palette and one row padded to 4 bytes, 66 in all. Pixels 0
  // and 8 are the top bits of two bytes, hence 0x8080.
  bitmapOf<2>({9, 1}, {{0, 0}, {8, 0}}).writeBitmapFile(path.c_str());
  EXPECT_EQ(folder.read("bitmap"), "BM" + littleEndian(4, {66, 0, 62, 40, 9, 1}) +
                                       littleEndian(2, {1, 1}) +
                                       littleEndian(4, {0, 0, 0, 0, 2, 0, white, black, 0x8080}));

  // The width 5 is followed by its padded width 64. Pixel 4 of the second layer is bit 4 of the
  // second word, which is 16.
  bitmapOf<3>({5, 1, 2}, {{4, 0, 1}}).writeBitmapFile(path.c_str(), bmdOfCells);
  EXPECT_EQ(folder.read("bitmap"),
            "BR" + littleEndian(4, {3, 2, 5, 64, 1, 2}) + littleEndian(8, {0, 16}));
}

TEST_F(BitmapFile, WrittenFilesReadBackInEveryDimension) {
  std::mt19937 random(8);
  forEachDimension([&]<int dim>() {
    for (const int width : {31, 64, 96, 97}) {
      // The middle axes keep width 1, so the bitmap stays small in high dimensions.
      Codes widths(dim, 1);
      widths.front() = width;
      widths.back() = 3;
      const auto bitmap =
          bitmapOf<dim>(Bitmap<dim>::toCoords(widths), randomSubset(wholeBox(widths), 50, random));
      if constexpr (dim == 2) {
        bitmap.writeBitmapFile(path.c_str());
      } else {
        bitmap.writeBitmapFile(path.c_str(), bmdOfCubes);
      }
      const auto copy = read<dim>(folder.read("bitmap"));
      EXPECT_TRUE(copy.bitWidths() == bitmap.bitWidths() && copy == bitmap) << dim << " " << width;
    }
  });
}

TEST_F(BitmapFile, WritersReportFailure) {
  const std::string nowhere = folder.path("missing/bitmap");
  EXPECT_EQ(thrownBy([&] { Bitmap<2>(1, true).writeBitmapFile(nowhere.c_str()); }),
            "runtime_error: Unable to write file " + nowhere);
  // Opening /dev/full works, but writing to it fails for lack of space, so this covers an error
  // after a successful open.
  EXPECT_EQ(thrownBy([] { Bitmap<3>(1, true).writeBitmapFile("/dev/full", bmdOfCubes); }),
            "runtime_error: Unable to write file /dev/full");

  std::ostringstream out;
  EXPECT_EQ(thrownBy([&] { BmpHeader<3>{.dim = 4}.write(out); }),
            "runtime_error: When writing BmpHeader found dimension 4. Should be 3\n");
}

}  // namespace
}  // namespace velmora
