#include "formats/cell_set_reader.h"

#include <span>
#include <stdexcept>

#include "formats/input_file.h"
#include "formats/text_reader.h"
#include "foundations/dimensions.h"
#include "foundations/exceptions.h"
#include "foundations/message.h"
#include "foundations/report_stream.h"
#include "foundations/stopwatch.h"

namespace velmora {
namespace {

enum class FileKind { text, textOfUnderTwoBytes, bitmapOfCubes, bitmapOfCells };

FileKind probe(const char* fileName) {
  InputFile file(fileName);
  const int first = file.get();
  const int second = file.get();
  if (first == 'B') return second == 'R' ? FileKind::bitmapOfCells : FileKind::bitmapOfCubes;
  return file.eof() ? FileKind::textOfUnderTwoBytes : FileKind::text;
}

template <class ESET>
RepSet<ESET> rereadAsSetOf(InputFile& file, int dim) {
  seekTo(file, 0);
  RepSet<ESET> elements;
  file >> elements;
  requireEmbDim(elements.embDim(), dim);
  return elements;
}

void reportCells(Count cells, std::span<const int> widths) {
  fcout << "Found " << cells << " cells with enclosing box: (";
  long double positions = 1;
  for (const int width : widths) {
    fcout << width << " ";
    positions *= width;
  }
  fcout << ")\nCovering is: " << static_cast<int>(cells / positions * 100) << "%\n";
}

/// A cell of the set as the file would write it.
ElementaryCell asWritten(std::span<const int> cell, std::span<const int> origin) {
  ElementaryCell written(cell.data(), static_cast<int>(cell.size()));
  for (std::size_t axis = 0; axis < cell.size(); ++axis) written.codes[axis] += 2 * origin[axis];
  return written;
}

/// Fills one cell set from one file.
template <int dim>
class CellSetReader {
public:
  CellSetReader(const char* fileName, CellSet<dim>& cells) : fileName(fileName), cells(cells) {}

  void read() {
    readCells(probe(fileName));

    const Count count = cells.cardinality();
    if (count == 0) throw std::runtime_error("An empty set found on input ");
    reportCells(count, cells.bitWidths());

    if (!closed) requireChainComplex();
  }

private:
  void readCells(FileKind kind) {
    if (kind == FileKind::bitmapOfCells) {
      cells.readBitmapFile(fileName);
      closed = false;
    } else if (kind == FileKind::bitmapOfCubes) {
      Bitmap<dim> cubes(0, true);
      cubes.readBitmapFile(fileName);
      takeFullCubes(cubes);
    } else {
      const Stopwatch watch;
      InputFile file(fileName);
      // No notation fits in one byte, so the text reader is shown such a file as an empty one.
      if (kind == FileKind::textOfUnderTwoBytes) file.setstate(std::ios::eofbit);
      readText(file);
      fcout << "Reading completed in " << watch << std::endl;
    }
  }

  /// The three kinds of set in braces look alike. A text is taken for full cubes first, and the way
  /// in which that fails tells what else it is.
  void readText(InputFile& file) {
    try {
      Bitmap<dim> cubes(0, true);
      file >> cubes;
      takeFullCubes(cubes);
    } catch (const std::ios_base::failure&) {
      takeCellsAsWritten(rereadAsSetOf<ElementaryCell>(file, dim));
    } catch (const DimException&) {
      CellSet<dim>(rereadAsSetOf<ElementaryCube>(file, dim)).swapBitmap(cells);
    }
  }

  void takeFullCubes(const Bitmap<dim>& cubes) {
    if (cubes.length == 0) return;  // Empty, though its other widths may be too large to double.
    CellSet<dim>(cubes).swapBitmap(cells);
  }

  void takeCellsAsWritten(const RepSet<ElementaryCell>& elements) {
    CellSet<dim>(elements).swapBitmap(cells);
    closed = false;

    // The cell set has forgotten where it was, but a message must name a cell as the file does.
    Coords farCorner;
    elements.enclosingBox(origin.data(), farCorner.data());
  }

  void requireChainComplex() const {
    const auto defect = cells.findBoundaryDefect();
    if (!defect) return;
    throw std::runtime_error(compose("The cells do not form a chain complex: the cell ",
                                     asWritten(defect->cell.c, origin), " and its face ",
                                     asWritten(defect->face.c, origin),
                                     " are present, but only one of the two cells between them"));
  }

  using Coords = typename CellSet<dim>::Coords;

  const char* fileName;
  CellSet<dim>& cells;
  bool closed = true;  // False if the cells were taken as written, without their faces.
  Coords origin{};     // The origin of `cells`, in the file's coordinates.
};

}  // namespace

template <int dim>
CRef<CellSet<dim>> readCubCellSet(const char* fileName) {
  auto cells = makeCRef<CellSet<dim>>();
  CellSetReader<dim>(fileName, cells()).read();
  return cells;
}

#define INSTANTIATE(dim) template CRef<CellSet<dim>> readCubCellSet<dim>(const char*);
VELMORA_FOR_EACH_DIMENSION(INSTANTIATE)

}  // namespace velmora
