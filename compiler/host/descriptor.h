// Writing to a file descriptor: shared by the text streams and the writer
// thread of the host layer.
#pragma once
#include <cstddef>

// Writes all n bytes, again after an interrupted call; false on an error
// (errno tells which) or when nothing more could be written.
bool WriteAll(int fd, const char* p, size_t n);
