// Writing DOS text to a file descriptor: shared by the text streams and
// the writer thread of the host layer.
#pragma once
#include <cstddef>

// Writes all n bytes, again after an interrupted call; false on an error
// (errno tells which) or when nothing more could be written.
bool WriteAll(int fd, const char* p, size_t n);

// Copies n bytes to out with every "\n" turned into CR LF; out has room for
// 2 * n bytes. Returns the end of what was written.
char* ToDosLineEnds(const char* p, size_t n, char* out);
