// darkflock_manual: writes the manual page, darkflock(6), for the build to install.
//
//   darkflock_manual FILE VERSION DATE

#include <cstdio>
#include <fstream>

#include "app/ManualPage.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "Usage: darkflock_manual FILE VERSION DATE\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << df::ManualPage(argv[2], argv[3]);
  out.close();
  if (!out) {
    std::fprintf(stderr, "darkflock_manual: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
