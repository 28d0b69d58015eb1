/*
 * Checks the reader that recognises the notation of a file from its content and builds a cell set
 * from it. Each case writes its bytes to a scratch file and reads them in a dimension fixed at
 * compile time. One set written in several notations must give the same cells, and malformed files
 * must give exact messages. The remaining tests cover the printed report and which kinds of file
 * are accepted.
 */
#include "formats/cell_set_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "foundations/message.h"
#include "support/bitmap_bytes.h"
#include "support/cell_sets.h"
#include "support/outcome.h"
#include "support/scratch_folder.h"

namespace velmora {
namespace {

class CellSetReader : public testing::Test {
protected:
  // The dimension is what the caller expects, not something taken from the file; a file of another
  // dimension has to be refused.
  template <int dim>
  CodeSet read(const std::string& bytes) {
    return setBitsOf(readCubCellSet<dim>(folder.write("input", bytes).c_str())());
  }

  ScratchFolder folder;
  const std::string path = folder.path("input");
};

// Writes the set in the braces notation, using the element type's own output for each member. The
// set must not be empty, because the opening brace is written together with the first element.
template <class Element>
std::string inBraces(const CodeSet& set) {
  std::string text;
  for (const Codes& codes : set) {
    Element element;
    element.codes = codes;
    text += compose(text.empty() ? "\n {" : ",\n", element);
  }
  return text + "}";
}

TEST_F(CellSetReader, EveryNotationOfOneSetGivesTheSameCells) {
  // The pixels (0,0,0) and (1,0,1), which touch along the edge (2,1,2). One of the files lists
  // this edge as well, which adds nothing to the closure.
  const CodeSet cubes{{1, 1, 1}, {3, 1, 3}};
  const CodeSet cells = closureOf(cubes);
  // Files may place the set anywhere, since cells are counted from the corner of its box: 4 4 4
  // and 5 4 5 give the same cells as the first file. In the last file a row has five cell
  // positions; 7 is the closed interval 0 to 2 of one cube, 28 the interval 2 to 4 of the other,
  // and 31 is both, in the layer they share.
  const std::string files[] = {
      "(0,0,0)\n(1,0,1)\n",
      "d 3\nb 2 1 2\n(0,0,0)\n(1,0,1)\n",
      "4 4 4\n5 4 5\n",
      inBraces<ElementaryCube>(cubes),
      inBraces<ElementaryCube>({{1, 1, 1}, {3, 1, 3}, {2, 1, 2}}),
      inBraces<ElementaryCell>(cells),
      bmdBytes("BD", {2, 1, 2}, {1, 2}),
      bmdBytes("BR", {5, 3, 5}, {7, 7, 7, 7, 7, 7, 31, 31, 31, 28, 28, 28, 28, 28, 28}),
  };
  for (const std::string& file : files) {
    EXPECT_EQ(read<3>(file), cells) << file;
    EXPECT_THROW(read<2>(file), EmbDimException) << file;
    EXPECT_THROW(read<4>(file), EmbDimException) << file;
  }
  // The byte A0 starts with the bits 101, so pixels 0 and 2 are set.
  EXPECT_EQ(read<2>(BmpFixture{.width = 3, .rows = "\xA0"}.bytes()), read<2>("0 0\n2 0"));
  // Cells in round brackets are taken as they stand, without their faces.
  EXPECT_EQ(read<2>("{(0,1)x(0,1),(0,1)x[0]}"), (CodeSet{{1, 1}, {1, 0}})) << "not closed";
}

TEST_F(CellSetReader, ReportsTheCellsAndTheirBox) {
  // Two squares sharing a corner have 9 + 9 - 1 = 17 cells, which is 68% of the 25 positions. Text
  // input also reports the reading time, which the binary files below do not.
  EXPECT_EQ(printedBy([&] { read<2>("0 0\n1 1"); }),
            "Reading completed in <time>\n"
            "Found 17 cells with enclosing box: (5 5 )\nCovering is: 68%\n");
  EXPECT_EQ(printedBy([&] {
              read<4>(bmdBytes("BD", {1, 1, 1, 1}, {1}));
            }),
            "Found 81 cells with enclosing box: (3 3 3 3 )\nCovering is: 100%\n");
  EXPECT_EQ(printedBy([&] {
              read<3>(bmdBytes("BR", {100, 1, 1}, {(1LL << 53) - 1, 0}));
            }),
            "Found 53 cells with enclosing box: (100 1 1 )\nCovering is: 52%\n");
}

TEST_F(CellSetReader, BadFiles) {
  const std::string error = "runtime_error: ", next = "EmbDimException: ";
  const std::string empty = error + "An empty set found on input ";
  // The byte counts follow from the layout. For 9 x 2 pixels a BMP needs 62 + 4 + 2 = 68 bytes, as
  // the last row may lack its padding; 65536 x 2^20 pixels need 62 + 8192 * 2^20. The
  // multidimensional file has a header of 26 bytes and one word of 8 bytes for each of 2147483647
  // rows.
  const std::string file = error + "The file " + path;
  const std::string noBrace = error + "operator>>(std::istream&,RepSet<ESET>&): '{' expected";
  // In the text example the square and the corner (8,-3) are joined by two edges, of which just
  // the lower one is listed. In the binary one, the words 3 and 2 set a vertex, an edge and the
  // square, but not the second edge at that vertex.
  const std::string noComplex = error + "The cells do not form a chain complex: the cell ";
  const std::string between = " are present, but only one of the two cells between them";
  // The largest width a header can hold. Next to an axis of width 0 it still means an empty set,
  // while next to nonzero widths it asks for more bytes than the file has.
  constexpr int most = 2147483647;

  const struct {
    // Must be 2 or 3, because the loop below reads any other value as 3.
    int dim;
    // Bytes lacking in a header count as zero: BM alone reports 0 colors, BD alone has dimension
    // 0, and a header cut off after 20 bytes describes an empty set.
    std::string bytes, expected;
  } cases[] = {
      {2, "", error + "cubfile seems to be empty!"},
      {2, "7", error + "cubfile seems to be empty!"},
      {2, "d 2\nb 4 4", empty},
      {2, "d 2\nb 0 2000000000", empty},
      {2, std::string("(0,0)") + '\0',
       error + "Got '\\0' on line 1 and '(' expected when reading a cubfile!"},
      {2, "#\n{(0,1)x[0]}", noBrace},
      {2, "#\n{[0,1]x[0]}", noBrace},
      {2, "{[0,2]x[0]}",
       "failure: ElementaryOneDimCell::operator>>: Non elementary interval found"},
      {2, "(0,0)(1073741824,0)",
       error +
           "The set needs a box of 2147483651 positions along one axis; the limit is 2147483647"},
      {2, "{[7]x(-3,-2),(7,8)x[-3],(7,8)x(-3,-2),[8]x[-3]}",
       noComplex + "(7,8)x(-3,-2) and its face [8,8]x[-3,-3]" + between},

      {2, "B", next + "Got file type 66. Should be 19778(classical 2 dim bitmap)\n"},
      {2, "BM",
       error + "This is not a black and white image. Field bits must be one and is: 0 colors\n"},
      {2, BmpFixture{.bits = 8}.bytes(),
       error + "This is not a black and white image. Field bits must be one and is: 8 colors\n"},
      {2, BmpFixture{.height = -1}.bytes(),
       file + " gives axis 1 the negative width -1 (top-down BMP files are not supported)"},
      {2, BmpFixture{.bitsOffset = 61}.bytes(),
       error + "The pixels of the BMP file start at byte 61, inside its header of 62 bytes"},
      {2, BmpFixture{.width = 9, .height = 2, .rows = "12345"}.bytes(),
       file + " is cut short: it has 67 bytes, but its pixels need 68"},
      {2, BmpFixture{.width = 65536, .height = 1 << 20}.bytes(),
       file + " is cut short: it has 62 bytes, but its pixels need 8589934654"},
      {2, BmpFixture{.width = 0, .height = most}.bytes(), empty},

      {3, "BX",
       error + "Got file type 22594. Should be 17474 (multidim bitmap) or 21058 (repset multidim "
               "bitmap) \n"},
      {3, "BD", next + "When reading BmpHeader found dimension 0. Should be 3\n"},
      {3, bmdBytes("BD", {1, 1, 1}, {}).substr(0, 20), empty},
      {3, bmdBytes("BD", {1, 1, 1}, {2}), empty},
      {3, bmdBytes("BD", {most, most, 0}, {}), empty},
      {3, bmdBytes("BR", {1, 0, -5}, {}), file + " gives axis 2 the negative width -5"},
      {3, bmdBytes("BD", {64, 1, most}, {}),
       file + " is cut short: it has 26 bytes, but its pixels need 17179869202"},
      {3, bmdBytes("BD", {1 << 30, 1 << 30, 2048}, {}),
       error + "Size of unsigned long int is to small to contain the length of the bitmap:\n"
               "  paddedBitWidth[2]=2048 length=18014398509481984\n"},
      {3, bmdBytes("BR", {2, 2, 1}, {3, 2}),
       noComplex + "(0,1)x(0,1)x[0,0] and its face [0,0]x[0,0]x[0,0]" + between},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(thrownBy([&] { c.dim == 2 ? read<2>(c.bytes) : read<3>(c.bytes); }), c.expected);
  }
}

TEST_F(CellSetReader, NeedsAReadableRegularFile) {
  const auto failureOn = [](const std::string& name) {
    return thrownBy([&] { readCubCellSet<2>(name.c_str()); });
  };
  // The scratch folder is new for this test, so nothing exists at this path yet.
  EXPECT_EQ(failureOn(path), "runtime_error: Unable to open file " + path + " for reading \n");

  // Opening a pipe for reading waits for a writer, and there is none here, so the kind of file has
  // to be checked before it is opened.
  ASSERT_EQ(mkfifo(folder.path("pipe").c_str(), 0600), 0);
  for (const std::string& name : {folder.path("pipe"), folder.path()}) {
    EXPECT_EQ(failureOn(name), "runtime_error: The input " + name + " is not a regular file");
  }

  std::filesystem::create_symlink(folder.write("input", "0 0"), folder.path("link"));
  // A link is judged by its target, which is a regular file.
  EXPECT_EQ(failureOn(folder.path("link")), "nothing thrown");

  const std::string unreadable = "/proc/self/mem";  // A regular file whose start cannot be read.
  // Where the system does not let this file be opened, the check is left out.
  if (std::ifstream(unreadable)) {
    EXPECT_TRUE(failureOn(unreadable).starts_with("runtime_error: Unable to read file /proc"));
  }
}

}  // namespace
}  // namespace velmora
