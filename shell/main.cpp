#ifndef CLINIC_SHELL_LIBRARY
int main() { return 0; }
#endif
