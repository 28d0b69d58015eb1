/*
 * Checks small services used by the rest of the program: the shared reference, the report stream
 * with its optional file, string building and integer input. The tests watch effects from outside,
 * such as a use count, the printed text or the state of a stream. fcout is shared by the whole
 * process, so the test that opens a file on it also closes it.
 */
#include <gtest/gtest.h>

#include "foundations/cref.h"
#include "foundations/message.h"
#include "foundations/report_stream.h"
#include "foundations/stopwatch.h"
#include "foundations/text_input.h"
#include "support/outcome.h"
#include "support/scratch_folder.h"

namespace velmora {
namespace {

TEST(CRef, SharesOneObjectUntilTheLastReferenceGoes) {
  const auto token = std::make_shared<int>();
  // token holds one reference itself, and each object made from it holds one more.
  const auto liveObjects = [&] { return token.use_count() - 1; };
  auto first = makeCRef<std::shared_ptr<int>>(token);
  {
    auto second = first;
    EXPECT_EQ(&first(), &second());
    const auto& alias = first;
    // Through alias this is a self-assignment, which must not release the object.
    first = alias;
    first = second;
    // first moves to a new object while second keeps the old one alive, hence two.
    first = makeCRef<std::shared_ptr<int>>(token);
    EXPECT_EQ(liveObjects(), 2);
  }
  EXPECT_EQ(liveObjects(), 1);
  first = {};
  EXPECT_EQ(liveObjects(), 0);
}

TEST(CRef, NullReferenceThrows) {
  for (const CRef<int>& null : {CRef<int>(), CRef<int>(nullptr)}) {
    // The reference itself is passed as the callable, so thrownBy triggers its operator().
    EXPECT_EQ(thrownBy(null), "domain_error: CRef::operator() : null reference");
  }
}

TEST(ReportStream, WritesToBothDestinationsOnlyWhileEnabled) {
  const ScratchFolder folder;
  const auto write = [] { fcout << "n=" << 42 << " in " << Stopwatch() << std::endl; };
  EXPECT_EQ(printedBy(write), "n=42 in <time>\n") << "without a file";

  fcout.open(folder.path("report"));
  EXPECT_EQ(printedBy(write, false), "");
  EXPECT_EQ(printedBy(write), "n=42 in <time>\n");
  // The file holds one line, so the disabled write did not reach it either.
  EXPECT_EQ(withoutTimes(folder.read("report")), "n=42 in <time>\n");
  fcout.close();
}

TEST(Message, AppendsFormattedValues) {
  std::string text = "x";
  EXPECT_EQ(appendToString(appendToString(text, -42), ~0ULL), "x-4218446744073709551615");
}

TEST(TextInput, ReadsIntsAndKeepsTheOldValueOnFailure) {
  // 77 doubles as the mark of failure, so no readable case may contain it.
  constexpr int old = 77;
  const struct {
    const char* text;
    int value;
    bool atEnd;
  } cases[] = {{" \n+12,", 12, false},
               {"-2147483648", -2147483647 - 1, true},
               {"02147483647 ", 2147483647, false},
               {"2147483648 ", old, false},
               {"99999999999999999999999", old, true},
               {"- 1", old, false},
               {"x", old, false},
               {" ", old, true}};
  for (const auto& [text, expected, atEnd] : cases) {
    std::istringstream in(text);
    int value = old;
    EXPECT_EQ(readInt(in, value), expected != old) << text;
    EXPECT_EQ(value, expected) << text;
    // The failure flag is checked before putBack touches the stream, and the end of input after
    // it.
    EXPECT_EQ(in.fail(), expected == old) << text;
    putBack(in);
    EXPECT_EQ(in.eof(), atEnd) << text;
  }
}

}  // namespace
}  // namespace velmora
