// Placeholder host layer: plain stdio until the DOS conventions land.
#include "host/host.h"

#include <cstdlib>
#include <string>

FILE* HostOpenText(const char* name) { return std::fopen(name, "r"); }
FILE* HostCreateText(const char* name, const char* mode) { return std::fopen(name, mode); }
FILE* HostOpenBinary(const char* name, const char* mode) { return std::fopen(name, mode); }
bool HostFileExists(const char* name) {
  FILE* f = std::fopen(name, "r");
  if (f) std::fclose(f);
  return f != nullptr;
}
bool HostRemove(const char* name) { return std::remove(name) == 0; }
std::string HostResolveName(const char* name) { return name; }
std::string HostIniFileName() { return "qvr.INI"; }
int HostReadKey() {
  int c = std::getchar();
  if (c == '\n') return 13;
  return c == EOF ? -1 : c;
}
int HostRunWithLargeStack(int (*fn)(int, char**), int argc, char** argv) { return fn(argc, argv); }
