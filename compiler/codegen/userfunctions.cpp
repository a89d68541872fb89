// The tree of user functions and the externals report.
#include "codegen/userfunctions.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "codegen/builtins.h"
#include "common/diagnostics.h"
#include "common/runsort.h"

// The FunctionTree: user functions called or defined in the run, keyed by
// the folded Lisp name so that the walk is alphabetical without regard to
// letter case. A balanced tree keeps long runs from degrading. Once the
// tree outgrows the table budget its nodes move to scratch runs, and the
// tree starts afresh; the walk at the end merges them again.
namespace {
struct FunctionNode {
  std::string name; // as first seen
  int defined;
  uint64_t order; // when first seen
};
}
static std::map<std::string, FunctionNode> FunctionTree;
static RunSort SpilledFunctions;
static uint64_t FunctionsSeen = 0;
static bool FunctionsMoved = false;
static size_t FunctionTreeBytes = 0;

static std::string FoldedName(const std::string& name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(FoldedChar(c));
  return key;
}

static void MoveFunctionTreeOut() {
  for (auto& entry : FunctionTree) {
    std::string value;
    PackField(&value, entry.second.name);
    PackField(&value, std::to_string(entry.second.defined));
    RunSortAdd(&SpilledFunctions, entry.first, entry.second.order, std::move(value));
  }
  FunctionTree.clear();
  FunctionTreeBytes = 0;
  FunctionsMoved = true;
}

void NoteFunctionName(const std::string& lispName, int defined) {
  std::string key = FoldedName(lispName);
  auto it = FunctionTree.find(key);
  if (it == FunctionTree.end()) {
    FunctionTreeBytes += 2 * lispName.size() + SortRecordOverhead;
    FunctionTree.emplace(std::move(key), FunctionNode{lispName, defined, FunctionsSeen++});
    if (RunSortFull(&SpilledFunctions, FunctionTreeBytes)) MoveFunctionTreeOut();
  } else if (defined > it->second.defined) {
    it->second.defined = defined;
  }
}

static void ReportExternal(const std::string& name, int* headerCount) {
  if (*headerCount == 0) {
    LogPrintf("\nThe following function(s) are considered external:");
    *headerCount = 1;
  }
  LogPrintf("\n%s", name.c_str());
}

int ReportExternals(int* headerCount) {
  int reported = 0;
  if (!FunctionsMoved) {
    for (const auto& entry : FunctionTree) {
      if (entry.second.defined != 0) continue;
      ReportExternal(entry.second.name, headerCount);
      ++reported;
    }
  } else {
    // A name's records in the order seen: the first gives its spelling,
    // and it is defined when any of them says so.
    MoveFunctionTreeOut();
    std::string name;
    int defined = 0;
    auto defines = [](const SortRecord& r) {
      size_t at = 0;
      UnpackField(r.value, &at);
      return std::atoi(UnpackField(r.value, &at).c_str());
    };
    RunSortDrainGroups(
        &SpilledFunctions,
        [&](const SortRecord& r) {
          size_t at = 0;
          name = UnpackField(r.value, &at);
          defined = defines(r);
        },
        [&](const SortRecord& r) { defined = std::max(defined, defines(r)); },
        [&]() {
          if (defined != 0) return;
          ReportExternal(name, headerCount);
          ++reported;
        });
  }
  FunctionTree.clear();
  RunSortFree(&SpilledFunctions);
  FunctionsMoved = false;
  FunctionsSeen = 0;
  FunctionTreeBytes = 0;
  return reported;
}
