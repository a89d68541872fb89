#include "support/strict_c.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = dir + "/" + name;
    if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

std::vector<std::string> StrictCompilers() { return {FindProgram("gcc"), FindProgram("clang")}; }

std::vector<std::string> CompilationUnits(const std::string& dir) {
  std::vector<std::string> units;
  for (const std::string& f : ListFiles(dir)) {
    if (f.size() < 3 || f.compare(f.size() - 2, 2, ".c") != 0) continue;
    const std::string stem = dir + "/" + f.substr(0, f.size() - 2);
    if (fs::exists(stem + ".h") || fs::exists(stem + ".lsp") || fs::exists(stem + ".LSP"))
      units.push_back(f);
  }
  return units;
}

ProcessResult StrictCompile(const std::string& compiler, const std::string& dir,
                            const std::vector<std::string>& units) {
  ProcessOptions o;
  o.program = compiler;
  o.args = {"-std=gnu17",
            "-fsyntax-only",
            "-Werror=implicit-function-declaration",
            "-Werror=incompatible-pointer-types",
            "-Werror=int-conversion",
            "-I",
            QVR_C_INCLUDE_DIR};
  o.args.insert(o.args.end(), units.begin(), units.end());
  o.workDir = dir;
  return RunProcess(o);
}
