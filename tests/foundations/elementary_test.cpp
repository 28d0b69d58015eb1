/*
 * Tests cells and cubes written as products of intervals, and the sets built from them. Each
 * interval is held as one integer: [n,n] is 2n and the interval from n to n + 1 is 2n + 1, so an
 * odd code marks a nondegenerate direction, also below zero. Parsing, printing, boundary signs and
 * set algebra are checked on these codes or on the text they print as.
 */
#include <gtest/gtest.h>

#include "foundations/message.h"
#include "foundations/rep_set.h"
#include "support/outcome.h"
#include "support/sets.h"

namespace velmora {
namespace {

using Cubes = RepSet<ElementaryCube>;
using Chain = std::map<ElementaryCell, int>;

ElementaryCell cell(const Codes& codes) {
  return {codes.data(), static_cast<int>(codes.size())};
}

TEST(Elementary, Notations) {
  // A single point may be written [3,3], [3] or (3], each giving 6, while (3,4] gives 7 and (-1,0)
  // gives -1.
  EXPECT_EQ(parse<ElementaryCell>(" [ 3 , 3 ] x(-1,0)\nx[3]x(3]x(3,4]").codes,
            (Codes{6, -1, 6, 6, 7}));
  // Only a small x continues the product, so reading stops before X and [3] is not part of the
  // cube.
  EXPECT_EQ(parse<ElementaryCube>("[0,1] x [2]X[3]").codes, (Codes{1, 4}));
  EXPECT_EQ(parse<ElementaryCube>("[1073741823,1073741824]").codes, Codes{2147483647});
  EXPECT_EQ(compose(cell({-1, 4})), "(-1,0)x[2,2]");

  const bool nondegenerate[] = {true, false};
  EXPECT_EQ(compose(ElementaryCube(Codes{-1, 2}.data(), nondegenerate, 2)), "[-1,0]x[2,2]");
  // Without flags the numbers are lower corners of a full cube, not codes.
  EXPECT_EQ(compose(ElementaryCube(Codes{1, 2})), "[1,2]x[2,3]");
  // The corner 2^30 would need a code of at least 2^31, which no int holds.
  EXPECT_THROW(ElementaryCube(Codes{0, 1 << 30}), std::runtime_error);
}

TEST(Elementary, MalformedIntervals) {
  const char* tooLarge =
      "Coordinate 2147483647 is outside the range from -1073741824 to 1073741823";
  const struct {
    const char *text, *asCell, *asCube;
  } cases[] = {
      {"", "Failed to read '[' or '('", "Failed to read '['"},
      {"[0]x", "Failed to read '[' or '('", "Failed to read '['"},
      {"(3)", "Failed to read ','", "Failed to read '['"},
      {"[x]", "Failed to read ','", "Failed to read ',' or ']'"},
      {"[3,5]", "Non elementary interval found", "Non elementary interval found"},
      {"[0,]", "Non elementary interval found", "Non elementary interval found"},
      {"[3,4)", "'[' followed by a nondegenerate cell found", "Failed to read ']'"},
      {"(3,3)", "'(' followed by a degenerate cell found", "Failed to read '['"},
      {"[3,3", "Failed to read ']' or ')'", "Failed to read ']'"},
      {"[2147483647]", tooLarge, tooLarge},
      {"(2147483647,2147483647)", tooLarge, "Failed to read '['"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(thrownBy([&] { parse<ElementaryCell>(c.text); }),
              compose("failure: ElementaryOneDimCell::operator>>: ", c.asCell));
    EXPECT_EQ(thrownBy([&] { parse<ElementaryCube>(c.text); }),
              compose("failure: ElementaryInterval::operator>>: ", c.asCube));
  }
}

TEST(Elementary, BoundaryAndCoboundaryAgree) {
  Chain faces;
  cell({1, 3}).boundary(faces);
  // The sign flips after each odd code. Along the first axis the lower face has -1 and the upper
  // +1; along the second, with one odd code before it, they are +1 and -1.
  EXPECT_EQ(faces,
            (Chain{{cell({0, 3}), -1}, {cell({2, 3}), 1}, {cell({1, 2}), 1}, {cell({1, 4}), -1}}));

  std::vector<ElementaryCell> listed;
  cell({1, 0, -1}).boundaryFaces(listed);
  // The order counts here: axis by axis, lower face first, with even codes skipped.
  EXPECT_EQ(listed,
            (std::vector{cell({0, 0, -1}), cell({2, 0, -1}), cell({1, 0, -2}), cell({1, 0, 0})}));

  // The eight cells combine -1 and 0 on three axes, so both parities occur in each place. Every
  // even code contributes two cofaces.
  for (const Codes& codes : block({-1, -1, -1}, {0, 0, 0})) {
    Chain cofaces;
    cell(codes).coboundary(cofaces);
    EXPECT_EQ(std::ssize(cofaces), 2 * (3 - countOdd(codes)));
    for (const auto& [coface, coefficient] : cofaces) {
      faces.clear();
      coface.boundary(faces);
      // The lookup yields 0 for a face that is missing, so an incomplete boundary fails the
      // comparison too.
      EXPECT_EQ(faces[cell(codes)], coefficient);
    }
  }
}

TEST(RepSet, TextFormAndBoxes) {
  // [1,2]x[-3] and [1,2]x[-3,-3] are the same cube and are kept once. Reading ends at the closing
  // brace.
  const auto cubes = parse<Cubes>(" { [1,2]x[-3] , [0,1]x[0,1], [1,2]x[-3,-3] } ignored");
  EXPECT_EQ(compose(cubes), "{\n  [0,1]x[0,1]\n  [1,2]x[-3,-3]\n}\n");
  // The box functions write through plain pointers, so both vectors must already have one entry
  // for each axis.
  Codes min(2), max(2);
  cubes.enclosingBox(min.data(), max.data());
  EXPECT_EQ(std::pair(min, max), std::pair(Codes{0, -3}, Codes{2, 1}));
  // Here only lower corners count: the largest are 1 and 0, against upper ends of 2 and 1 in the
  // enclosing box.
  cubes.lowerCornerBox(min.data(), max.data());
  EXPECT_EQ(std::pair(min, max), std::pair(Codes{0, -3}, Codes{1, 0}));
}

TEST(RepSet, Algebra) {
  auto a = parse<Cubes>("{[0],[1]}");
  const auto b = parse<Cubes>("{[1],[2]}");
  EXPECT_EQ(a + b, parse<Cubes>("{[0],[1],[2]}"));
  EXPECT_EQ(a - b, parse<Cubes>("{[0]}"));
  EXPECT_FALSE(a.subsetOf(b));
  // From here on the steps depend on each other: a shrinks to {[1]}, then to nothing, and an empty
  // set reports dimension 0 and has no element to show.
  EXPECT_EQ(a *= b, parse<Cubes>("{[1]}"));
  EXPECT_TRUE(a.subsetOf(b));
  EXPECT_EQ((a -= b).embDim(), 0);
  EXPECT_EQ(thrownBy([&] { a.showOneElement(); }),
            "logic_error: ESET& RepSet<ESET>::showOneElement(): called on empty set");
}

TEST(RepSet, MalformedSets) {
  const std::string where = ": operator>>(std::istream&,RepSet<ESET>&): ";
  const std::string noElement = "failure: ElementaryInterval::operator>>: Failed to read '['";
  const std::pair<const char*, std::string> cases[] = {
      {"[0,1]", "runtime_error" + where + "'{' expected"},
      {"{[0,1] [1,2]}", "runtime_error" + where + "'}' or ',' expected"},
      {"{[0,1]", "runtime_error" + where + "'}' or ',' expected"},
      {"{[0]x[0],[1]}",
       "EmbDimException" + where + "inconsistent embedding dimension found on input!"},
      {"{}", noElement},
      {"{[0,1],[2,3]", noElement}};
  for (const auto& c : cases) EXPECT_EQ(thrownBy([&] { parse<Cubes>(c.first); }), c.second);
}

}  // namespace
}  // namespace velmora
