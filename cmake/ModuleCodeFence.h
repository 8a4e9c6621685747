// Put in front of every source of module code (cmake/ClinicModules.cmake): modules draw, sound
// and read input through the runtime and the shell, never through SDL. Every SDL header starts
// by testing this name, so including one, directly or through a header that does, stops the
// build at that line.
#pragma GCC poison SDL_stdinc_h_
