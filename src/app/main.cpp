/*
 * Installs the terminate handler first, so that it covers the whole run.
 */
#include <exception>

#include "app/application.h"

int main(int argc, char** argv) {
  std::set_terminate(velmora::onTerminate);
  return velmora::runApplication(argc, argv);
}
