// The table of defined user functions. A definition is "sure" when the
// compiler will write its C function whatever happens at run time or in
// the dialogue: a top-level defun, and a defun or lambda in a part of a
// function that the form compilers compile. Every other defun the sources
// hold (in a statement that the user may or may not collect, in quoted
// data that the program may evaluate, in a part that the form compilers
// leave out) still counts as a definition of its name, but never permits a
// direct call. The walk follows the form compilers; where it cannot be sure
// a part is compiled it takes the part as data.
#include "codegen/definitions.h"

#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "codegen/builtins.h"
#include "common/runsort.h"
#include "host/host.h"
#include "reader/mangle.h"

namespace {

struct Definition {
  int count = 0;          // definitions of the name in the sources
  int argumentCount = 0;  // of the first one
  bool sure = true;       // every one of them is sure to be compiled
  bool nameTaken = false; // a C function userFunc_<identifier> was written
  uint64_t order = 0;     // when the name was first noted
};

// Keyed by C identifier, the text that follows "userFunc_".
std::unordered_map<std::string, Definition> Definitions;

// A run with more definitions than the table budget holds moves them into
// scratch runs while the sources are first read; the first question after
// that reading joins them into a file sorted by identifier, searched by
// halves through a small cache. Names met only later stay in Definitions.
RunSort MovedDefinitions;
bool DefinitionsMoved = false;
size_t DefinitionBytes = 0;
uint64_t DefinitionsNoted = 0;

struct StoredDefinition { // a row of the sorted file
  uint64_t keyAt;
  uint32_t keyLength;
  int32_t count;
  int32_t argumentCount;
  uint8_t sure;
  uint8_t nameTaken;
};
FILE* StoredRows = nullptr; // StoredDefinition rows
FILE* StoredKeys = nullptr; // the identifiers they point to
uint64_t StoredCount = 0;

struct CachedDefinition {
  bool used = false;
  std::string identifier;
  uint64_t row = 0;
  StoredDefinition stored{};
};
const size_t CacheSize = 1024;
std::vector<CachedDefinition> Cache;

void MoveDefinitionsOut() {
  for (auto& entry : Definitions) {
    std::string value;
    PackField(&value, std::to_string(entry.second.count));
    PackField(&value, std::to_string(entry.second.argumentCount));
    value += entry.second.sure ? '1' : '0';
    RunSortAdd(&MovedDefinitions, entry.first, entry.second.order, std::move(value));
  }
  Definitions.clear();
  DefinitionBytes = 0;
  DefinitionsMoved = true;
}

bool ReadRow(uint64_t row, StoredDefinition* d) {
  return std::fseek(StoredRows, static_cast<long>(row * sizeof *d), SEEK_SET) == 0 &&
         std::fread(d, sizeof *d, 1, StoredRows) == 1;
}

bool WriteRow(uint64_t row, const StoredDefinition& d) {
  return std::fseek(StoredRows, static_cast<long>(row * sizeof d), SEEK_SET) == 0 &&
         std::fwrite(&d, sizeof d, 1, StoredRows) == 1 && std::fflush(StoredRows) == 0;
}

std::string ReadKey(const StoredDefinition& d) {
  std::string key(d.keyLength, '\0');
  if (std::fseek(StoredKeys, static_cast<long>(d.keyAt), SEEK_SET) != 0 ||
      std::fread(&key[0], 1, key.size(), StoredKeys) != key.size())
    key.clear();
  return key;
}

// Joins the moved definitions: counts add up, the first gives the argument
// count, and a name is sure only when every part says so. Rows that cannot
// be written come back into Definitions.
void StoreDefinitions() {
  MoveDefinitionsOut();
  DefinitionsMoved = false;
  StoredRows = HostScratchFile();
  StoredKeys = HostScratchFile();
  bool ok = StoredRows && StoredKeys;
  std::string key;
  Definition joined;
  uint64_t keyAt = 0;
  auto parts = [](const SortRecord& r, int* count, int* arguments) {
    size_t at = 0;
    *count = std::atoi(UnpackField(r.value, &at).c_str());
    *arguments = std::atoi(UnpackField(r.value, &at).c_str());
    return at < r.value.size() && r.value[at] == '1';
  };
  RunSortDrainGroups(
      &MovedDefinitions,
      [&](const SortRecord& r) {
        int count, arguments;
        const bool sure = parts(r, &count, &arguments);
        key = r.key;
        joined = Definition{count, arguments, sure, false, r.order};
      },
      [&](const SortRecord& r) {
        int count, arguments;
        const bool sure = parts(r, &count, &arguments);
        joined.count += count;
        joined.sure = joined.sure && sure;
      },
      [&]() {
        if (ok) {
          StoredDefinition row{keyAt, static_cast<uint32_t>(key.size()), joined.count,
                               joined.argumentCount, joined.sure, 0};
          ok = std::fwrite(key.data(), 1, key.size(), StoredKeys) == key.size() &&
               std::fwrite(&row, sizeof row, 1, StoredRows) == 1;
          keyAt += key.size();
          ++StoredCount;
        }
        if (!ok) Definitions[key] = joined;
      });
  // After a failed write the file is not trusted: its names count as never
  // defined, which costs them the direct call and nothing else.
  if (!(ok && std::fflush(StoredRows) == 0 && std::fflush(StoredKeys) == 0)) StoredCount = 0;
  Cache.assign(CacheSize, CachedDefinition{});
}

// The cache entry that holds the stored row of identifier, or nullptr.
CachedDefinition* FindStored(const std::string& identifier) {
  if (DefinitionsMoved) StoreDefinitions();
  if (StoredCount == 0) return nullptr;
  CachedDefinition& c = Cache[std::hash<std::string>()(identifier) % CacheSize];
  if (!(c.used && c.identifier == identifier)) {
    uint64_t low = 0, high = StoredCount;
    bool found = false;
    StoredDefinition d{};
    while (low < high && !found) {
      const uint64_t mid = low + (high - low) / 2;
      if (!ReadRow(mid, &d)) return nullptr;
      const int order = ReadKey(d).compare(identifier);
      if (order == 0) {
        found = true;
        c = CachedDefinition{true, identifier, mid, d};
      } else if (order < 0) {
        low = mid + 1;
      } else {
        high = mid;
      }
    }
    if (!found) return nullptr;
  }
  return &c;
}

bool IsName(CellIndex c) { return c > 0 && c != NilCell && Kind(c) == Symbol; }

int HeadId(CellIndex form) {
  return IsPair(form) && IsName(Car(form)) ? LookupBuiltin(Car(form)) : BI_UserFunction;
}

bool IsLambdaName(CellIndex name) {
  const std::string& s = SymbolName(name);
  return s.size() == 6 && (s[0] | 32) == 'l' && (s[1] | 32) == 'a' && (s[2] | 32) == 'm' &&
         (s[3] | 32) == 'b' && (s[4] | 32) == 'd' && (s[5] | 32) == 'a';
}

// (name parameters . body) as the function compiler accepts it, with the
// number of parameters before the "/".
bool IsCompiledDefinition(CellIndex definition, int* argumentCount) {
  if (!IsPair(definition) || !IsName(Car(definition))) return false;
  CellIndex params = IsPair(Cdr(definition)) ? Car(Cdr(definition)) : NilCell;
  if (params != NilCell && !IsPair(params)) return false;
  bool amongArguments = true;
  *argumentCount = 0;
  for (CellIndex p = params; IsPair(p); p = Cdr(p)) {
    if (!IsName(Car(p))) return false;
    if (SymbolName(Car(p)) == "/")
      amongArguments = false;
    else if (amongArguments)
      ++*argumentCount;
  }
  return true;
}

// The startup function has been noted as a definition that may happen.
bool StartupNoted = false;

void NoteIdentifier(const std::string& identifier, int argumentCount, bool sure) {
  auto found = Definitions.find(identifier);
  if (found == Definitions.end()) {
    found = Definitions.emplace(identifier, Definition{}).first;
    found->second.order = DefinitionsNoted++;
    DefinitionBytes += 2 * identifier.size() + SortRecordOverhead;
  }
  Definition& d = found->second;
  if (d.count++ == 0) d.argumentCount = argumentCount;
  if (!sure) d.sure = false;
  if (RunSortFull(&MovedDefinitions, DefinitionBytes)) MoveDefinitionsOut();
}

void Note(CellIndex name, int argumentCount, bool sure) {
  if (!IsLambdaName(name)) NoteIdentifier(SymbolIdentifier(name), argumentCount, sure);
}

// A (defun name ...) that may or may not be compiled or evaluated.
void NoteUnsure(CellIndex d) {
  if (HeadId(d) == BI_Defun && IsPair(Cdr(d)) && IsName(Car(Cdr(d)))) Note(Car(Cdr(d)), 0, false);
}

// Any datum: every defun in it is a definition that may or may not happen.
void ScanData(CellIndex d) {
  if (!IsPair(d)) return;
  NoteUnsure(d);
  for (; IsPair(d); d = Cdr(d)) ScanData(Car(d));
}

void ScanExpr(CellIndex e);

void ScanEach(CellIndex list) {
  for (; IsPair(list); list = Cdr(list)) ScanExpr(Car(list));
}

// The body of (name parameters . body), compiled statement by statement.
void ScanFunction(CellIndex definition) {
  if (IsPair(Cdr(definition))) ScanEach(Cdr(Cdr(definition)));
}

// Quoted data is built, not compiled, except for the lambdas anywhere in
// it; a defun in it is a definition that the program may evaluate.
void ScanQuoted(CellIndex d) {
  if (!IsPair(d)) return;
  int count;
  if (HeadId(d) == BI_Lambda) {
    if (IsCompiledDefinition(d, &count)) ScanFunction(d);
    return;
  }
  NoteUnsure(d);
  for (; IsPair(d); d = Cdr(d)) ScanQuoted(Car(d));
}

// (quote nil), (quote ()) and (quote): an and stops compiling at it.
bool IsQuotedNil(CellIndex e) {
  if (HeadId(e) != BI_Quote) return false;
  CellIndex datum = IsPair(Cdr(e)) ? Car(Cdr(e)) : NilCell;
  return IsNilDatum(datum);
}

// An expression the form compilers compile.
void ScanExpr(CellIndex e) {
  if (!IsPair(e)) return;
  CellIndex head = Car(e), args = Cdr(e);
  if (!IsName(head)) { // a computed call: head and arguments
    ScanExpr(head);
    ScanEach(args);
    return;
  }
  int count;
  switch (LookupBuiltin(head)) {
    case BI_Quote:
      ScanQuoted(IsPair(args) ? Car(args) : NilCell);
      return;
    case BI_QvrCOLCOLinline:
    case BI_Special:
      return;
    case BI_Defun:
      if (IsCompiledDefinition(args, &count)) {
        Note(Car(args), count, true);
        ScanFunction(args);
      }
      return;
    case BI_Lambda:
      if (IsCompiledDefinition(e, &count)) ScanFunction(e);
      return;
    case BI_And: // up to a quoted nil, which ends the chain
      for (; IsPair(args); args = Cdr(args)) {
        ScanExpr(Car(args));
        if (IsQuotedNil(Car(args))) {
          ScanData(Cdr(args));
          return;
        }
      }
      return;
    case BI_If: { // test, then and else; anything beyond is left out
      CellIndex rest = args;
      for (int i = 0; i < 3 && IsPair(rest); ++i, rest = Cdr(rest)) ScanExpr(Car(rest));
      ScanData(rest);
      return;
    }
    case BI_Cond:
      for (; IsPair(args); args = Cdr(args))
        if (IsPair(Car(args))) ScanEach(Car(args));
      return;
    case BI_Setq: // value by value, up to a place that is no symbol
      if (ListLength(args) < 2) {
        ScanData(args);
        return;
      }
      for (; IsPair(args) && IsPair(Cdr(args)); args = Cdr(Cdr(args))) {
        ScanExpr(Car(Cdr(args)));
        if (!IsName(Car(args))) {
          ScanData(Cdr(Cdr(args)));
          return;
        }
      }
      return;
    case BI_Set:
    case BI_Apply: // two arguments
      if (ListLength(args) < 2) {
        ScanData(args);
        return;
      }
      ScanExpr(Car(args));
      ScanExpr(Car(Cdr(args)));
      ScanData(Cdr(Cdr(args)));
      return;
    case BI_Foreach:
      if (!IsPair(args) || !IsPair(Cdr(args)) || !IsName(Car(args))) {
        ScanData(args);
        return;
      }
      ScanEach(Cdr(args));
      return;
    case BI_Mapcar:
      if (ListLength(args) < 2) {
        ScanData(args);
        return;
      }
      ScanEach(args);
      return;
    case BI_Repeat:
    default: // and the other forms and calls, which compile every argument
      ScanEach(args);
      return;
  }
}

// The identifier that the reader gives the name of the startup function.
std::string StartupIdentifier() {
  std::string id = MangleName("s::qvrstartup");
  id[0] = static_cast<char>(id[0] - 'a' + 'A');
  return id;
}

} // namespace

void NoteDefinitions(CellIndex form) {
  // Atoms and lists without a symbol at their head are never compiled.
  if (!IsPair(form) || !IsName(Car(form))) return;
  const int id = LookupBuiltin(Car(form));
  int count;
  if (id == BI_Defun) {
    CellIndex definition = Cdr(form);
    if (IsCompiledDefinition(definition, &count)) {
      Note(Car(definition), count, true);
      ScanFunction(definition);
    }
    return;
  }
  if (id == BI_Special) return;
  // A statement: compiled only if it is collected into the startup function.
  if (!StartupNoted) NoteIdentifier(StartupIdentifier(), 0, false);
  StartupNoted = true;
  ScanData(form);
}

bool IsDirectCallee(const std::string& identifier, int argumentCount) {
  auto it = Definitions.find(identifier);
  if (it != Definitions.end())
    return it->second.count == 1 && it->second.sure && it->second.argumentCount == argumentCount;
  const CachedDefinition* c = FindStored(identifier);
  return c && c->stored.count == 1 && c->stored.sure && c->stored.argumentCount == argumentCount;
}

bool TakeDirectName(const std::string& identifier) {
  CachedDefinition* c = Definitions.count(identifier) ? nullptr : FindStored(identifier);
  if (c) {
    if (c->stored.count > 1 || c->stored.nameTaken) return false;
    c->stored.nameTaken = 1; // a row that cannot be written gives no direct name
    return WriteRow(c->row, c->stored);
  }
  Definition& d = Definitions[identifier];
  if (d.count > 1 || d.nameTaken) return false;
  d.nameTaken = true;
  return true;
}

void ClearDefinitions() {
  Definitions.clear();
  StartupNoted = false;
  RunSortFree(&MovedDefinitions);
  DefinitionsMoved = false;
  DefinitionBytes = 0;
  DefinitionsNoted = 0;
  if (StoredRows) std::fclose(StoredRows);
  if (StoredKeys) std::fclose(StoredKeys);
  StoredRows = StoredKeys = nullptr;
  StoredCount = 0;
  Cache.clear();
}
