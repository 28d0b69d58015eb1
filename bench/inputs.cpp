/*
 * Builds the benchmark's inputs: noise, a gyroid, a solid cube and two cell sets. Each table entry
 * pairs a label and a file name with a function that builds a bitmap and writes it to the given
 * path, so no bitmap exists until that function is called. The builders other than
 * projectivePlanes pass a test on coordinates to pixelsWhere, which does the filling. The random
 * generator has a fixed seed, so repeated benchmarks measure the same data.
 */
#include "inputs.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <random>

#include "formats/bmd_header.h"
#include "foundations/bitmap.h"
#include "support/cell_sets.h"

namespace velmora {
namespace {

/// The pixels of a cube of this width whose coordinates pass the test.
template <int dim, class Test>
Bitmap<dim> pixelsWhere(int width, Test test) {
  Bitmap<dim> bitmap(width, true);
  for (typename Bitmap<dim>::BitCoordIter pixel(bitmap); pixel < bitmap.end(); ++pixel) {
    // The check for being inside comes first because a test may use the coordinates as indices, as
    // the one in gyroid does with tables of `width` entries.
    if (pixel.isInside() && test(pixel.coords)) pixel.setBit();
  }
  return bitmap;
}

template <int dim>
Bitmap<dim> noise(int width, double density) {
  // Draws are 32-bit and compared with density * 2^32: at 0.75, a draw below 3221225472 sets the
  // pixel. Each pixel tested uses up one draw, so the pattern depends on the order of the walk.
  std::mt19937 random(1);
  return pixelsWhere<dim>(width, [&](const auto&) { return random() < density * 0x1p32; });
}

Bitmap<3> gyroid(int width, int period) {
  std::vector<double> sin, cos;
  // The surface is sampled at pixel centres, hence the 0.5. With period 32, a width of 256 holds 8
  // periods along each axis.
  for (int i = 0; i < width; ++i) {
    const double angle = (i + 0.5) * 2 * std::numbers::pi / period;
    sin.push_back(std::sin(angle));
    cos.push_back(std::cos(angle));
  }
  return pixelsWhere<3>(width, [&](const auto& voxel) {
    const auto [x, y, z] = voxel;
    return sin[x] * cos[y] + sin[y] * cos[z] + sin[z] * cos[x] > 0;
  });
}

Bitmap<3> solid(int width) {
  return pixelsWhere<3>(width, [](const auto&) { return true; });
}

template <int dim>
Bitmap<dim> boundaryOfCube() {
  // Among the codes 0, 1 and 2 only 1 is odd, so the one cell left out is the interior, with 1 on
  // every axis. For dim = 12 this keeps 3^12 - 1 = 531440 cells.
  return pixelsWhere<dim>(3, [](const auto& cell) { return countOdd(cell) < dim; });
}

/// Side by side along axis 0.
Bitmap<6> projectivePlanes(int count) {
  CodeSet cells;
  for (Codes cell : projectivePlane()) {
    // The step of 4 is even, so it keeps the parity of the code and with it the dimension of the
    // cell.
    for (int i = 0; i < count; ++i, cell[0] += 4) cells.insert(cell);
  }
  // Two copies need a width of 7: codes 0 to 2, a gap at 3 that keeps them apart, then 4 to 6.
  return bitmapOf<6>({4 * count - 1, 3, 3, 3, 3, 3}, cells);
}

void writeText(const Bitmap<3>& voxels, const char* path, const char* opener, const char* separator,
               const char* closer) {
  std::ofstream out(path);
  for (Bitmap<3>::PointIterator voxel(voxels); voxel < voxels.end(); ++voxel) {
    const auto [x, y, z] = voxel.coords;
    // The voxel 1, 2, 3 becomes "(1,2,3)" in the cube list and "1 2 3" in the coordinate lines.
    out << opener << x << separator << y << separator << z << closer << '\n';
  }
}

}  // namespace

std::vector<BenchInput> benchInputs() {
  return {
      {"BMP 4096^2, noise 0.6", "noise4096.bmp",
       [](auto path) { noise<2>(4096, 0.6).writeBitmapFile(path); }},
      {"bmd 128^3, noise 0.5", "noise128.bmd",
       [](auto path) { noise<3>(128, 0.5).writeBitmapFile(path, bmdOfCubes); }},
      {"bmd 256^3, noise 0.5", "noise256.bmd",
       [](auto path) { noise<3>(256, 0.5).writeBitmapFile(path, bmdOfCubes); }},
      {"bmd 128^3, noise 0.75", "dense128.bmd",
       [](auto path) { noise<3>(128, 0.75).writeBitmapFile(path, bmdOfCubes); }},
      {"bmd 256^3, gyroid", "gyroid256.bmd",
       [](auto path) { gyroid(256, 32).writeBitmapFile(path, bmdOfCubes); }},
      {"bmd 256^3, solid", "solid256.bmd",
       [](auto path) { solid(256).writeBitmapFile(path, bmdOfCubes); }},
      {"bmd 24^4, noise 0.5", "noise24.bmd",
       [](auto path) { noise<4>(24, 0.5).writeBitmapFile(path, bmdOfCubes); }},
      {"bmd 32^4, noise 0.7", "dense32.bmd",
       [](auto path) { noise<4>(32, 0.7).writeBitmapFile(path, bmdOfCubes); }},
      {"bmd 40^4, noise 0.5", "noise40.bmd",
       [](auto path) { noise<4>(40, 0.5).writeBitmapFile(path, bmdOfCubes); }},
      {"bmd 12^5, noise 0.5", "noise12.bmd",
       [](auto path) { noise<5>(12, 0.5).writeBitmapFile(path, bmdOfCubes); }},
      {"bmd 7^6, noise 0.5", "noise7.bmd",
       [](auto path) { noise<6>(7, 0.5).writeBitmapFile(path, bmdOfCubes); }},
      {"bmd 5^7, noise 0.3", "noise5.bmd",
       [](auto path) { noise<7>(5, 0.3).writeBitmapFile(path, bmdOfCubes); }},
      {"cells, boundary of a 12-cube", "sphere11.bmd",
       [](auto path) { boundaryOfCube<12>().writeBitmapFile(path, bmdOfCells); }},
      {"cells, 500 projective planes", "planes500.bmd",
       [](auto path) { projectivePlanes(500).writeBitmapFile(path, bmdOfCells); }},
      {"cube list, 128^3, noise 0.5", "noise128.cub",
       [](auto path) { writeText(noise<3>(128, 0.5), path, "(", ",", ")"); }},
      {"coordinate lines, 128^3, noise 0.5", "noise128.txt",
       [](auto path) { writeText(noise<3>(128, 0.5), path, "", " ", ""); }},
  };
}

}  // namespace velmora
