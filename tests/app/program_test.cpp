// These tests run the real executable.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <random>
#include <set>

#include "foundations/dimensions.h"
#include "foundations/message.h"
#include "support/bitmap_bytes.h"
#include "support/outcome.h"
#include "support/scratch_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using Outcome = std::pair<int, std::string>;  // The exit status and the output.

const std::string banner = "Velmora 0.9 by the Velmora authors\n";
const std::string finished = "\nQZ homology algorithm finished in <time>\n";
const std::string intro = banner +
                          "Basic usage: \n"
                          "      Velmora filename\n"
                          "Type: \n"
                          "      Velmora help=xx\n"
                          "where xx may be:  input  or output\n"
                          "to learn about available input/output formats\n";

/// The output at the default verbosity, for groups listed as in "Z^1, 0, Z/2".
std::string resultBlock(const std::string& groups) {
  // The added blank gives the first group the same leading space as those after a comma: "Z^1, 0"
  // becomes the lines "  H^0 = Z^1" and "  H^1 = 0".
  std::istringstream list(" " + groups);
  std::string text = banner + "\n", group;
  for (int d = 0; std::getline(list, group, ','); ++d)
    text += compose("  H^", d, " =", group, "\n");
  return text + finished;
}

// Gives each test its own scratch folder, in which the program runs and leaves its output and
// report.txt. A test that calls run several times therefore meets the files of its earlier runs.
class Program : public testing::Test {
protected:
  // Four squares around the missing (1,1) touch at their corners and so form one loop, hence Z^1
  // in dimensions 0 and 1.
  Program() { folder.write("ring", "(0,1)(1,0)(1,2)(2,1)"); }

  /// Runs the program in the scratch folder. Both strings are read by the shell.
  Outcome run(const std::string& arguments, const std::string& preparation = "true") {
    // The shell applies redirections from left to right, so one inside the arguments, such as
    // ">/dev/full", overrides those written before it. The preparation runs in the same shell as
    // the program, which makes a ulimit set there apply to it.
    const std::string command = compose("cd '", folder.path(), "' && ", preparation, " && '",
                                        VELMORA_EXECUTABLE, "' >stdout 2>stderr ", arguments);
    const int status = std::system(command.c_str());
    // Error messages are expected on standard output; anything on standard error fails the test
    // whatever the exit status.
    EXPECT_EQ(folder.read("stderr"), "") << arguments;
    // -1 cannot be mistaken for an exit status, as those run from 0 to 255.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, withoutTimes(folder.read("stdout"))};
  }

  void expectOutcomes(const std::vector<std::pair<std::string, Outcome>>& cases) {
    for (const auto& [arguments, expected] : cases) {
      // One expected text serves twice: the report file must hold the same output as the terminal,
      // error messages included.
      EXPECT_EQ(run(arguments), expected) << arguments;
      EXPECT_EQ(withoutTimes(folder.read("report.txt")), expected.second) << arguments;
    }
  }

  ScratchFolder folder;
  const std::string ringResult = resultBlock("Z^1, Z^1");
};

TEST_F(Program, OutputAtEachVerbosity) {
  // A point and the open edge that begins there, without the edge's other end. The two cancel, so
  // no homology is left.
  folder.write("half-open", "{[0]x[0],(0,1)x[0]}");
  // At verbosity 3 the ring counts 4 squares, 16 edges and 12 points, since neighbours share 4 of
  // the 16 corners: 32 cells. Its 3 by 3 box has 2 * 3 + 1 = 7 codes on each axis, and 32 of 49 is
  // 65%. Verbosity -1 gives the same output as the default.
  expectOutcomes({
      {"ring verbose=0", {0, "\n1 1 0 \n"}},
      {"ring verbose=1", {0, banner + "\nBetti[0]=1\nBetti[1]=1\nBetti[2]=0\n" + finished}},
      {"ring", {0, banner + "\n  H^0 = Z^1\n  H^1 = Z^1\n" + finished}},
      {"ring verbose=-1", {0, ringResult}},
      {"ring verbose=3",
       {0,
        "Reading completed in <time>\n"
        "Found 32 cells with enclosing box: (7 7 )\nCovering is: 65%\n"
        "Starting shaving via free face collapses.\n"
        "Reduced in <time> to 12 cells.\n"
        "Starting free coface collapses.\n"
        "Reduced in <time> to 2 cells.\n"
        "Reducible chain complex (over Z) construction of CubCelSet completed in <time>\n"
        "Algebraic reductions (TQW) of 0 pairs in <time>\n"
        "Fully reduced, Smith diagonalization not needed \n" +
            ringResult}},
      {"half-open verbose=0", {0, "\n0 \n"}},
      {"half-open", {0, banner + "\n  0\n" + finished}},
  });
}

TEST_F(Program, HelpTexts) {
  const std::string details = "Consult " VELMORA_DETAILS_ADDRESS " for details\n";
  // Help goes before the computation when both a file and a help topic are given. A lone
  // "inFile=ring" prints the introduction, though the option does name the input when another
  // argument follows.
  expectOutcomes({
      {"", {0, intro}},
      {"help", {0, intro}},
      {"inFile=ring", {0, intro}},
      {"ring help=input",
       {0, banner +
               "Velmora accepts files in the following formats\n"
               "   bmp - two dimensional bitmaps in the standard BMP bitmap format\n"
               "   bmd - multidimensional bitmaps in the bmd format\n"
               "   cub/txt - various text formats\n" +
               details}},
      {"help=output",
       {0, banner +
               "The amount of information provided may be controlled with  \n\n"
               "   verbose=n\n\n"
               "where n means the following output\n"
               "   0 - only Betti numbers\n"
               "   1 - Betti numbers and computation time \n"
               "   2 - Betti and torsion numbers (default)\n"
               "   3 - Betti and torsion numbers with some details of the computation process\n" +
               details}},
  });
}

TEST_F(Program, Options) {
  folder.write("my file", "0 0");
  // Naming the same file twice is no error, and a plain file name wins over inFile. Verbosities
  // that are no number or exceed an int leave the default in force. In "verbose=0x verbose=3" the
  // leading 0 is read and the first of the two options counts.
  expectOutcomes({
      {"ring ring", {0, ringResult}},
      {"'inFile=ring rest' help=none", {0, ringResult}},
      {"inFile=ring 'my file'", {0, resultBlock("Z^1")}},
      {"ring verbose=abc engine= unknown=1", {0, ringResult}},
      {"ring verbose=99999999999", {0, ringResult}},
      {"ring verbose=0x verbose=3", {0, "\n1 1 0 \n"}},
  });
}

TEST_F(Program, ErrorsEndWithStatusOne) {
  folder.write("line", "(0)");
  folder.write("empty", "");
  // Two different files are refused even when help is asked for. In "engine=a=b" the value is
  // everything after the first equals sign, as the message shows.
  expectOutcomes({
      {"ring line help=input", {1, "Only one file can be processed\n"}},
      {"missing verbose=0", {1, "Caught exception: Unable to open file missing for reading \n\n"}},
      {"empty", {1, "Caught exception: cubfile seems to be empty!\n"}},
      {"line", {1, "Caught exception: QZ is incorrect or not available for this dimension.\n\n"}},
      {"ring engine=a=b",
       {1, "Caught exception: Bad engine: a=b not known or not supported for this dimension\n\n"}},
  });
}

TEST_F(Program, OnlyStandardOutputMustBeWritable) {
  // /dev/full can be opened but fails writes as a full disk does, so the program has to notice the
  // failure of the output itself.
  EXPECT_EQ(run("ring >/dev/full").first, 1);
  EXPECT_EQ(run("ring >&-").first, 1);
  // Left by the run with standard output closed: the report is complete although that run ended
  // with status 1.
  EXPECT_EQ(withoutTimes(folder.read("report.txt")), ringResult);
  EXPECT_EQ(run("help >/dev/full").first, 1);
  EXPECT_EQ(run("ring", "ln -sf /dev/full report.txt"), Outcome(0, ringResult));
  // The rm needs the link made by the previous run, and mkdir needs the name to be free. A
  // directory cannot be opened for writing, yet the result still reaches standard output with
  // status 0.
  EXPECT_EQ(run("ring", "rm report.txt && mkdir report.txt"), Outcome(0, ringResult));
}

TEST_F(Program, NeverOverwritesItsInputWithTheReport) {
  // The input does not exist, and opening the report first would create it as an empty file.
  EXPECT_EQ(run("report.txt").first, 1);
  EXPECT_FALSE(fs::exists(folder.path("report.txt")));

  // Both links reach the input under another name, so comparing the names as text would not reveal
  // that the report is the same file.
  fs::create_hard_link(folder.write("report.txt", "0 0"), folder.path("hard"));
  fs::create_symlink("report.txt", folder.path("soft"));
  for (const char* input : {"report.txt", "./report.txt", "hard", "soft", "inFile=hard help=no"}) {
    EXPECT_EQ(run(input), Outcome(0, resultBlock("Z^1"))) << input;
  }
  // Even the message about two files must not go into a report file that is one of them.
  EXPECT_EQ(run("ring report.txt").first, 1);
  EXPECT_EQ(folder.read("report.txt"), "0 0");
}

TEST_F(Program, EveryExampleHasTheHomologyListedForIt) {
  std::ostringstream table;
  table << std::ifstream(VELMORA_EXAMPLES "/README.md").rdbuf();
  for (const fs::path& example : fs::directory_iterator(VELMORA_EXAMPLES)) {
    // Every other entry of the folder is taken as an example and needs a row in the table.
    if (example.filename() == "README.md") continue;
    const std::string text = table.str(),
                      entry = compose("| `", example.filename().string(), "` | ");
    // Must come before the arithmetic below, which would turn npos into a meaningless position.
    ASSERT_NE(text.find(entry), std::string::npos) << example << " is not listed";
    const std::size_t start = text.find(entry) + entry.size();
    // The groups run from the end of the name's column to the next " |", so the row's text has to
    // be in the notation that resultBlock splits at commas.
    const std::string groups = text.substr(start, text.find(" |", start) - start);
    EXPECT_EQ(run(compose("'", example.string(), "'")), Outcome(0, resultBlock(groups))) << example;
  }
}

TEST_F(Program, FindsASphereInEveryDimension) {
  for (const int dim : dimensions) {
    std::string faces, groups = "Z^1";
    // The surface of a cube has two faces for each axis. Face number face fixes axis face / 2 at
    // the end face % 2 and spans the others: in dimension 3, face 5 is "[0,1]x[0,1]x[1]".
    for (int face = 0; face < 2 * dim; ++face) {
      for (int axis = 0; axis < dim; ++axis) {
        faces += axis > 0 ? "x" : face > 0 ? "," : "{";
        faces += axis == face / 2 ? compose("[", face % 2, "]") : "[0,1]";
      }
    }
    // Dimension 3 gives "Z^1, 0, Z^1" and dimension 2 gives "Z^1, Z^1". The pattern needs dim to
    // be at least 2, as the two points for dim 1 would have Z^2.
    for (int d = 1; d < dim; ++d) groups += d < dim - 1 ? ", 0" : ", Z^1";
    folder.write("sphere", faces + "}");
    EXPECT_EQ(run("sphere"), Outcome(0, resultBlock(groups))) << dim;
  }
}

TEST_F(Program, RunningOutOfMemoryIsAnErrorInEveryStage) {
  if (VELMORA_SANITIZE) GTEST_SKIP() << "AddressSanitizer cannot start in a small address space";
  // Noise in one corner of a large box, so that the bitmaps and the chain complex all take room.
  std::mt19937_64 random(9);
  std::vector<std::int64_t> words(4 * 256 * 64);
  // Fills every fourth word in the first quarter, 4096 of 65536 words. Joining two random words
  // with "or" sets each bit with a chance of 3 in 4.
  for (std::size_t word = 0; word < words.size() / 4; word += 4) words[word] = random() | random();
  folder.write("noise", bmdBytes("BD", {256, 256, 64}, words));
  const Outcome unlimited = run("noise");

  std::set<std::string> errors;
  // Raises the limit until the output equals that of the unlimited run. Below that point each run
  // has to end with a reported error and status 1, so a crash fails the test. ulimit counts in
  // units of 1024 bytes, hence the factor.
  for (int megabytes = 8;; megabytes += 2) {
    const Outcome outcome = run("noise", compose("ulimit -v ", megabytes * 1024));
    if (outcome == unlimited) break;
    ASSERT_EQ(outcome.first, 1) << megabytes;
    ASSERT_TRUE(outcome.second.starts_with("Caught exception: ")) << outcome.second;
    errors.insert(outcome.second);
  }
  // The box has 513 x 513 x 129 codes. A row of 513 bits takes 9 words of 64 bits, and 9 * 8 * 513
  // * 129 = 4764744. Finding this message and the next shows that the limits hit both the bitmap
  // and the chain complex.
  EXPECT_TRUE(
      errors.contains("Caught exception: Memory request for bitmap of 4764744 bytes failed\n"));
  EXPECT_TRUE(errors.contains(
      "Caught exception: Memory request for ReducibleFreeChainComplex from set<GeneratorType2> "
      "failed\n"));
}

}  // namespace
}  // namespace velmora
