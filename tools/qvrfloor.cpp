// The floor of a qvr run: writes the files of a finished run again, each
// created, written with one write and closed, in the order of their names,
// and prints the time that took: wall, user and system seconds.
//
//   qvrfloor FROM-DIR TO-DIR [SKIP...]   files named SKIP are left out (the sources)
//
// The files are read into memory first, so only the writing is timed.
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct File {
  std::string name, bytes;
};

static double Seconds(const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; }

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: qvrfloor FROM-DIR TO-DIR [SKIP...]\n");
    return 2;
  }
  const std::string from = argv[1], to = argv[2];
  std::vector<File> files;
  DIR* d = opendir(from.c_str());
  if (!d) {
    std::perror(argv[1]);
    return 1;
  }
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == ".." || e->d_type != DT_REG) continue;
    if (std::find_if(argv + 3, argv + argc, [&](const char* s) { return name == s; }) != argv + argc)
      continue;
    std::ifstream in(from + "/" + name, std::ios::binary);
    files.push_back({name, std::string(std::istreambuf_iterator<char>(in), {})});
  }
  closedir(d);
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.name < b.name; });

  rusage before, after;
  getrusage(RUSAGE_SELF, &before);
  const auto start = std::chrono::steady_clock::now();
  for (const File& f : files) {
    int fd = open((to + "/" + f.name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || write(fd, f.bytes.data(), f.bytes.size()) != static_cast<ssize_t>(f.bytes.size()) ||
        close(fd) != 0) {
      std::perror(f.name.c_str());
      return 1;
    }
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  getrusage(RUSAGE_SELF, &after);
  std::printf("%.3f %.3f %.3f %zu\n", wall, Seconds(after.ru_utime) - Seconds(before.ru_utime),
              Seconds(after.ru_stime) - Seconds(before.ru_stime), files.size());
  return 0;
}
