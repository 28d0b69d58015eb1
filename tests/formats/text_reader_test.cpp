/*
 * Checks how text becomes a two-dimensional bitmap, first for single characters and then for whole
 * inputs. readImage runs the extraction operator on a string, and the tests compare the set bits
 * and widths of the result, the printed progress or the exact exception text. The accepted texts
 * share one expected image, so they differ in notation alone, while the refused ones pin the
 * wording of their messages.
 */
#include "formats/text_reader.h"

#include <gtest/gtest.h>

#include "formats/comment_skipping_stream.h"
#include "support/outcome.h"
#include "support/sets.h"

namespace velmora {
namespace {

// Extraction must replace the 1 by 1 bitmap completely, size included, since the texts below yield
// 3 by 4 images. Exceptions pass through to the caller, which BadTexts relies on.
Bitmap<2> readImage(const std::string& text) {
  std::istringstream in(text);
  Bitmap<2> bitmap(1, true);
  in >> bitmap;
  return bitmap;
}

TEST(CommentSkippingStream, DeliversTheNextSignificantCharacter) {
  // In the first text a lone \r does not end the comment, otherwise the '(' after it would be
  // delivered instead of '{'. The others run out of input: blanks alone leave c at its old '?', a
  // comment cut off by the end gives a blank, and "#\n " gives the newline that closed the
  // comment.
  const std::pair<const char*, char> cases[] = {{" ;a\n\n #(\r(\r\n%\n {", '{'},
                                                {"  ", '?'},
                                                {"# to the end", ' '},
                                                {"#", ' '},
                                                {"#\n ", '\n'}};
  for (const auto& [text, expected] : cases) {
    std::istringstream in(text);
    char c = '?';
    CommentSkippingStream{&in}.readCharSkippingComments(c);
    EXPECT_EQ(c, expected) << text;
    EXPECT_EQ(in.eof() && in.fail(), expected != '{') << text;
  }
}

TEST(TextReader, ReadsEveryWayOfWritingTwoSquares) {
  const std::string longComment = " # " + std::string(300, 'x') + "\n";
  // The smallest coordinates move to the origin: (1,2) and (3,5) become (0,0) and (2,3) in a box
  // of 3 by 4. Repeated squares count once. In lines without parentheses, a line such as "-1",
  // "end" or "-----" stops the reading, so the "9 9" after it must not widen the box, and "e5" or
  // "3e+" is trailing text, not an exponent. In the last text only the first set in braces is
  // read.
  const std::string texts[] = {
      "(1,2)\n(3,5)",
      "cubes: (-2,-3) (+0, 0) (0,0) % (9,9)",
      "# (7,7)\nd = 2\n(0 ;x\n,0)\n(2,3)\n",
      "dim 2\nbox 3 4 junk\n(0,0)(2,3)",
      "b 1 1\nD 3\n(2147483645,0)(2147483647,3)",
      "0 0\n2 3",
      "; head\n5\t5 first\r\n\r\n# 9 9\r\n7 8, 9\r\n7 8 - again.\r\nend\r\n9 9",
      "0 0\n2 3\n-1\n9 9",
      "0 0 edge\n2 3end\n-1 # the end of 2 cubes\n9 9",
      "0 0 e5\n2 3e+\n-----\n9 9",
      "0 0\n2 3e\n... 7 more\n9 9",
      "0 0" + longComment + std::string(254, '0') + "2 3",
      "% head\n{[0,1]x[-3,-2], [2,3]x[0,1]} {[9,10]x[9,10]}",
  };
  for (const std::string& text : texts) {
    const Bitmap<2> image = readImage(text);
    EXPECT_EQ(setBitsOf(image), (CodeSet{{0, 0}, {2, 3}})) << text;
    EXPECT_EQ(image.bitWidths(), (Bitmap<2>::Coords{3, 4})) << text;
  }
}

TEST(TextReader, CubeListShowsItsProgressEvenWhenTheReportIsOff) {
  std::string list;
  // The count is one more than 200000, so the list passes the second multiple of 100000 and two
  // progress lines are due.
  for (int i = 0; i < 200001; ++i) list += "(0,0)";
  EXPECT_EQ(printedBy([&] { readImage(list); }, false),
            "Read 1 * 100000 bytes \nRead 2 * 100000 bytes \n");
}

TEST(TextReader, BadTexts) {
  // The prefix names the kind of exception, so the cases also separate malformed text from a
  // well-formed box of the wrong dimension.
  const std::string error = "runtime_error: ", next = "EmbDimException: ";
  const std::string measuring = " when determining the bounding box of a cubfile!";
  const std::string filling = " when reading a cubfile!";
  const std::string inList = " found when trying to determine the dimension in a list of cubes!";
  const std::string badWidth =
      error + "Width 2 of 2 on the 'b' line of a cubfile is missing, negative or too large!";
  // The message quotes the whole line, comment included, but without the \r of a \r\n ending.
  const std::string line = error + "The coordinate line ";

  const std::pair<const char*, std::string> cases[] = {
      {"  \n", error + "operator>>: No opening (" + inList},
      {"# only\n", error + "operator>>: No opening (" + inList},
      {"d 2", error + "operator>>: No opening (" + inList},
      {"(0,0", error + "operator>>: No closing )" + inList},
      {"(0,", error + "operator>>: No closing )" + inList},
      {"d 3\n(0,0,0)", next + "Declared dimension is 3 but must be 2! \n"},
      {"d 99999999999", next + "Declared dimension is 0 but must be 2! \n"},
      {"d #2", error + "No number follows the 'd' in the header of a cubfile!"},
      {"d 2 b", error + "No number follows the 'b' in the header of a cubfile!"},
      {"d 2 b 4,4 (0,0)", badWidth},
      {"d 2 b 4 -4", badWidth},
      {"(1,2,3,4,5,6,7,8,9,10,11,12,13,14)", next + "Found box of dimension 14 but 2 expected!"},
      {"(0,x)", error + "Coordinate 2 on line 1 of a cubfile is not an integer of 32 bits!"},
      {"(1 2)", error + "Got '2' on line 1 and ',' or ')' expected" + measuring},
      {"(#\n1,2)", error + "Got '(' on line 1 and ',' or ')' expected" + measuring},
      {"(0,0)\n(1", error + "Got '(' on line 2 and ',' or ')' expected" + measuring},
      {"(0,0)\n(1,2", next + "Found box of dimension different from 2 on line 2" + measuring},
      {"d 2 (0,0)(1)", next + "Found box of dimension different from 2 on line 3" + measuring},
      {"(0,0),(1,1)", error + "Got ',' on line 1 and '(' expected" + filling},
      {"d 2 b 3 3 (0,0) end", error + "Got 'e' on line 4 and '(' expected" + filling},
      {"d 2 b 3 3 (0 0)", error + "Got '0' on line 3 and ',' or ')' expected" + filling},
      {"d 2 b 3 3 (0,0,0)", next + "Found box of dimension different from 2 on line 3" + filling},
      {"d 2 b 4 4 (0,0)(4,1)",
       error + "operator>>: Coordinate 4 on line 4 is out of the provided bounding box!"},
      {"d 2 b 4 4 (-1,0)",
       error + "operator>>: Coordinate -1 on line 3 is out of the provided bounding box!"},
      {"(0,-2147483648)(0,2147483647)",
       error +
           "The set needs a box of 4294967296 positions along one axis; the limit is 2147483647"},

      {"0 0\n1,1", next + "Found box of dimension 1 different from expected 2" + filling},
      {"0 0 0 -1", next + "Found box of dimension 3 different from expected 2" + filling},
      {"0 0\n-2 0\r\n5 5", line + "\"-2 0\" holds a signed number"},
      {"0 0\n+2 -1", line + "\"+2 -1\" holds a signed number"},
      {"0 0\n-2 0 7", line + "\"-2 0 7\" holds a signed number"},
      {"0 0\n-2,0", line + "\"-2,0\" holds a signed number"},
      {"0 0\n-0.5 0", line + "\"-0.5 0\" holds a signed number"},
      {"0 0\n-.5", line + "\"-.5\" holds a signed number"},
      {"0 0\n-1e+06 0", line + "\"-1e+06 0\" holds a signed number"},
      {"0 0\n.5 0", line + "\".5 0\" holds a fraction"},
      {"0 1e+06", line + "\"0 1e+06\" holds an exponent"},
      {"0 1.E3 # far", line + "\"0 1.E3 # far\" holds an exponent"},
      {"0 0 -1", line + "\"0 0 -1\" holds a signed number"},
      {"0 0.5", line + "\"0 0.5\" holds a fraction"},
      {"0 1073741824", line + "\"0 1073741824\" holds a number above 1073741823"},
      {"0 0 4294967296", line + "\"0 0 4294967296\" holds a number above 1073741823"},

      {"{[0,1]}",
       next + "operator>>(istream&,EuclBitSetT<P_BitSet,dim>::importRepSetOfElementaryCube): "
              "incorrect embedding dimension"},
  };
  for (const auto& c : cases) EXPECT_EQ(thrownBy([&] { readImage(c.first); }), c.second) << c.first;
}

}  // namespace
}  // namespace velmora
