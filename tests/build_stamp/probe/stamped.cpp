// Prints the stamp it was compiled with, as a module carries it.
#include <cstdio>

int main() {
  std::puts(CLINIC_BUILD_STAMP);
  return 0;
}
