// Compiled once per row of tests/include_fence/CMakeLists.txt, linked like the library that row
// names: the header the row gives is found, or not, through that library's include folders only.
#include PROBE_HEADER

int includeFenceProbe() { return 0; }
