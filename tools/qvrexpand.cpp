// qvrexpand SOURCE TARGET: the host's expand utility for install. It
// decompresses a file in the SZDD format of MS-DOS expand (through
// libmspack); a file that is not compressed is copied unchanged, as expand
// does. Exit status 0 on success, 1 on failure (the target is then
// removed), 2 for a wrong command line.
#include <mspack.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char* Describe(int error) {
  switch (error) {
    case MSPACK_ERR_OPEN: return "cannot open file";
    case MSPACK_ERR_READ: return "read error";
    case MSPACK_ERR_WRITE: return "write error";
    case MSPACK_ERR_SEEK: return "seek error";
    case MSPACK_ERR_NOMEMORY: return "out of memory";
    case MSPACK_ERR_DATAFORMAT: case MSPACK_ERR_DECRUNCH: return "damaged compressed data";
    default: return "cannot expand";
  }
}

int CopyUnchanged(const char* source, const char* target) {
  FILE* in = fopen(source, "rb");
  if (!in) return MSPACK_ERR_OPEN;
  FILE* out = fopen(target, "wb");
  if (!out) {
    fclose(in);
    return MSPACK_ERR_OPEN;
  }
  std::vector<char> block(8192);
  int result = MSPACK_ERR_OK;
  size_t got;
  while ((got = fread(block.data(), 1, block.size(), in)) > 0)
    if (fwrite(block.data(), 1, got, out) != got) {
      result = MSPACK_ERR_WRITE;
      break;
    }
  if (ferror(in)) result = MSPACK_ERR_READ;
  fclose(in);
  if (fclose(out) != 0 && result == MSPACK_ERR_OK) result = MSPACK_ERR_WRITE;
  return result;
}

// True when the file begins like a compressed one (the normal and the
// QBasic form of the format), whether or not the rest is sound.
bool LooksCompressed(const char* name) {
  unsigned char head[8] = {0};
  FILE* file = fopen(name, "rb");
  if (!file) return false;
  size_t got = fread(head, 1, sizeof head, file);
  fclose(file);
  static const unsigned char normal[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
  static const unsigned char qbasic[7] = {'S', 'Z', ' ', 0x88, 0xF0, 0x27, 0x33};
  return (got >= 8 && memcmp(head, normal, 8) == 0) || (got >= 7 && memcmp(head, qbasic, 7) == 0);
}

bool SameFile(const char* a, const char* b) {
  struct stat sa, sb;
  return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: qvrexpand SOURCE TARGET\n");
    return 2;
  }
  const char* source = argv[1];
  const char* target = argv[2];
  if (SameFile(source, target)) {
    fprintf(stderr, "qvrexpand: %s: source and target are the same file\n", source);
    return 1;
  }
  msszdd_decompressor* expander = mspack_create_szdd_decompressor(nullptr);
  if (!expander) {
    fprintf(stderr, "qvrexpand: cannot start the decompressor\n");
    return 1;
  }
  int result;
  bool targetTouched = true;
  if (msszddd_header* header = expander->open(expander, source)) {
    off_t length = header->length;
    result = expander->extract(expander, header, target);
    expander->close(expander, header);
    // A cut-off file expands without complaint, only shorter than its header says.
    struct stat st;
    if (result == MSPACK_ERR_OK && (stat(target, &st) != 0 || st.st_size != length))
      result = MSPACK_ERR_DATAFORMAT;
  } else {
    result = expander->last_error(expander);
    if (result != MSPACK_ERR_OPEN && !LooksCompressed(source))
      result = CopyUnchanged(source, target);
    else
      targetTouched = false;
  }
  mspack_destroy_szdd_decompressor(expander);
  if (result != MSPACK_ERR_OK) {
    // A target that could not be opened was never written: leave it alone.
    if (targetTouched && result != MSPACK_ERR_OPEN) unlink(target);
    fprintf(stderr, "qvrexpand: %s to %s: %s\n", source, target, Describe(result));
    return 1;
  }
  return 0;
}
