/*
 * Writes the banner and the help texts to the report stream. showHelp picks a text by its topic,
 * and each text starts with the banner, which result blocks use too.
 */
#include "app/help.h"

#include "foundations/report_stream.h"

namespace velmora {
namespace {

constexpr const char* programName = "Velmora";
// The macro must expand to a string, or this does not compile.
constexpr const char* detailsAddress = VELMORA_DETAILS_ADDRESS;

void showDetailsLine() {
  fcout << "Consult " << detailsAddress << " for details\n";
}

void showIntro() {
  showBanner();
  fcout << "Basic usage: \n"
        << "      " << programName << " filename\n"
        << "Type: \n"
        << "      " << programName << " help=xx\n"
        << "where xx may be:  input  or output\n"
        << "to learn about available input/output formats\n";
}

void showInputHelp() {
  showBanner();
  fcout << programName << " accepts files in the following formats\n"
        << "   bmp - two dimensional bitmaps in the standard BMP bitmap format\n"
        << "   bmd - multidimensional bitmaps in the bmd format\n"
        << "   cub/txt - various text formats\n";
  showDetailsLine();
}

void showOutputHelp() {
  showBanner();
  fcout << "The amount of information provided may be controlled with  \n\n"
        << "   verbose=n\n\n"
        << "where n means the following output\n"
        << "   0 - only Betti numbers\n"
        << "   1 - Betti numbers and computation time \n"
        << "   2 - Betti and torsion numbers (default)\n"
        << "   3 - Betti and torsion numbers with some details of the computation process\n";
  showDetailsLine();
}

}  // namespace

// The flush at the end puts the banner out before the text that follows.
void showBanner() {
  fcout << programName << " 0.9 "
        << "by the Velmora authors" << std::endl;
}

// Topics must match exactly. The texts offer "input" and "output", while "intro" is what
// readOptions fills in when there is no bare word and no topic.
bool showHelp(std::string_view topic) {
  if (topic == "intro") {
    showIntro();
  } else if (topic == "input") {
    showInputHelp();
  } else if (topic == "output") {
    showOutputHelp();
  } else {
    // With an empty or unknown topic nothing has been written, and the caller goes on to the
    // computation.
    return false;
  }
  return true;
}

}  // namespace velmora
