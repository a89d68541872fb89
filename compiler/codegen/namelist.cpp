// Name lists: insertion order in a vector, lookups through a hash index.
#include "codegen/namelist.h"

#include "host/host.h"

NameList RunWideNameList() {
  NameList list;
  list.spills = true;
  return list;
}

NameList ModuleGlobals = RunWideNameList();

static char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// FNV-1a over the identifier with its first character lowered.
uint64_t IdentifierHash(const char* identifier, size_t length) {
  uint64_t h = 14695981039346656037ull;
  for (size_t i = 0; i < length; ++i) {
    h ^= static_cast<unsigned char>(i == 0 ? LowerAscii(identifier[0]) : identifier[i]);
    h *= 1099511628211ull;
  }
  return h;
}

bool SameIdentifier(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  return LowerAscii(a[0]) == LowerAscii(b[0]) && a.compare(1, std::string::npos, b, 1) == 0;
}

static uint64_t Hash(const std::string& identifier) {
  return IdentifierHash(identifier.data(), identifier.size());
}

static void Enter(NameList* list, uint64_t hash, size_t node) {
  const size_t mask = list->slots.size() - 1;
  size_t i = static_cast<size_t>(hash) & mask;
  while (list->slots[i] != 0) i = (i + 1) & mask;
  list->slots[i] = (hash & 0xFFFFFFFF00000000ull) | (node + 1);
  ++list->indexed;
}

// Rebuilt with room for at least twice the nodes.
static void Rebuild(NameList* list, size_t nodes) {
  size_t size = 16;
  while (size < 2 * nodes + 2) size *= 2;
  list->slots.assign(size, 0);
  list->indexed = 0;
  for (size_t i = 0; i < list->nodes.size(); ++i) Enter(list, Hash(list->nodes[i].identifier), i);
}

// The index follows the nodes; a list whose nodes were changed without it
// (cleared or filled directly) gets its index rebuilt before use.
static void SyncIndex(NameList* list) {
  if (list->indexed != list->nodes.size() || list->slots.empty()) Rebuild(list, list->nodes.size());
}

// The node number of identifier, or -1.
static long Find(const NameList* list, const std::string& identifier, uint64_t hash) {
  const size_t mask = list->slots.size() - 1;
  for (size_t i = static_cast<size_t>(hash) & mask;; i = (i + 1) & mask) {
    const uint64_t slot = list->slots[i];
    if (slot == 0) return -1;
    const size_t node = static_cast<size_t>(slot & 0xFFFFFFFFu) - 1;
    if ((slot >> 32) == (hash >> 32) && SameIdentifier(list->nodes[node].identifier, identifier))
      return static_cast<long>(node);
  }
}

static std::string SpillKey(const std::string& identifier) {
  std::string key(identifier);
  if (!key.empty()) key[0] = LowerAscii(key[0]);
  return key;
}

static size_t NodeBytes(const NameNode& n) {
  return n.identifier.size() + n.lispName.size() + SortRecordOverhead;
}

static const uint64_t FilterBits = uint64_t(1) << 20; // 128 KB, whatever the program
static const size_t FoundRaisedSize = 64;

// Two bits of the filter from the identifier's hash, which ignores the
// letter case of the first character as the comparison does.
static bool FilterBit(NameList* list, uint64_t bit, bool set) {
  if (list->raisedFilter.empty()) list->raisedFilter.assign(FilterBits / 64, 0);
  uint64_t& word = list->raisedFilter[bit / 64];
  if (set) word |= uint64_t(1) << (bit % 64);
  return (word >> (bit % 64)) & 1;
}

static bool InRaisedFilter(NameList* list, const std::string& identifier, bool enter) {
  const uint64_t h = Hash(identifier);
  const bool a = FilterBit(list, h & (FilterBits - 1), enter);
  const bool b = FilterBit(list, (h >> 32) & (FilterBits - 1), enter);
  return a && b;
}

static void ByName(NameList* list, const NameNode& n, uint64_t order) {
  RunSortAdd(&list->byName, SpillKey(n.identifier), order, std::string(1, static_cast<char>(n.flag)));
  if (n.flag) InRaisedFilter(list, n.identifier, true);
}

// Moves the nodes out, or leaves them all where they are when the log
// cannot take them: then the list stays in memory from here on, and what
// the log holds past its first `flushed` records is never read.
static void FlushNames(NameList* list) {
  if (!list->log) list->log = HostScratchFile();
  bool ok = list->log != nullptr;
  SortRecord r;
  for (size_t i = 0; ok && i < list->nodes.size(); ++i) {
    const NameNode& n = list->nodes[i];
    r.key = n.identifier;
    r.order = list->flushed + i;
    r.value.assign(1, static_cast<char>(n.flag));
    r.value += n.lispName;
    ok = WriteSortRecord(list->log, r);
  }
  if (!ok || std::fflush(list->log) != 0) {
    list->spills = false;
    return;
  }
  for (size_t i = 0; i < list->nodes.size(); ++i) ByName(list, list->nodes[i], list->flushed + i);
  list->flushed += list->nodes.size();
  list->nodes.clear();
  list->nodes.shrink_to_fit();
  list->slots.clear();
  list->indexed = 0;
  list->bytes = 0;
}

bool LookupName(NameList* list, const std::string& identifier, const std::string& lispName,
                bool insert, int flag) {
  if (!list) return false;
  SyncIndex(list);
  const uint64_t hash = Hash(identifier);
  const long node = Find(list, identifier, hash);
  if (node >= 0) {
    if (insert && flag != 0) list->nodes[static_cast<size_t>(node)].flag = 1;
    return true;
  }
  if (insert) {
    list->nodes.push_back(NameNode{identifier, lispName, static_cast<uint8_t>(flag != 0)});
    if (list->spills) {
      list->bytes += NodeBytes(list->nodes.back());
      if (RunSortFull(&list->byName, list->bytes)) {
        FlushNames(list);
        return false;
      }
    }
    if (2 * list->nodes.size() + 2 > list->slots.size())
      Rebuild(list, list->nodes.size());
    else
      Enter(list, hash, list->nodes.size() - 1);
  }
  return false;
}

const NameNode* FindName(NameList* list, const std::string& identifier) {
  if (!list) return nullptr;
  SyncIndex(list);
  const long node = Find(list, identifier, Hash(identifier));
  return node < 0 ? nullptr : &list->nodes[static_cast<size_t>(node)];
}

void FreeNameList(NameList* list) {
  if (!list) return;
  list->nodes.clear();
  list->nodes.shrink_to_fit();
  list->slots.clear();
  list->slots.shrink_to_fit();
  list->indexed = 0;
  list->flushed = 0;
  list->bytes = 0;
  if (list->log) std::fclose(list->log);
  list->log = nullptr;
  RunSortFree(&list->byName);
  RunSortFree(&list->corrections);
  list->settled = false;
  list->raisedFilter.clear();
  list->raisedFilter.shrink_to_fit();
  list->foundRaised.clear();
  list->foundRaised.shrink_to_fit();
}

bool NameListEmpty(const NameList* list) { return list->nodes.empty() && list->flushed == 0; }

// Flags only rise, so a name found raised stays so.
bool HasRaisedName(NameList* list, const std::string& identifier) {
  const NameNode* n = FindName(list, identifier);
  if (n && n->flag) return true;
  if (list->flushed == 0 || !InRaisedFilter(list, identifier, false)) return false;
  if (list->foundRaised.empty()) list->foundRaised.resize(FoundRaisedSize);
  const std::string key = SpillKey(identifier);
  std::string& found = list->foundRaised[Hash(identifier) % FoundRaisedSize];
  if (found == key) return true;
  bool raised = false;
  RunSortScan(&list->byName, key, [&](const SortRecord& r) { raised = raised || r.value[0] != 0; });
  if (raised) found = key;
  return raised;
}

static std::string OrderKey(uint64_t order) { // big-endian, so that bytes sort as numbers
  std::string key(8, '\0');
  for (int i = 0; i < 8; ++i) key[i] = static_cast<char>(order >> (56 - 8 * i));
  return key;
}

// The names in name order, a name's entries in insertion order: the first
// entry stays, the others are repeats, and a later raised flag raises it.
// The nodes still held take part without moving.
static void SettleNameList(NameList* list) {
  if (list->flushed == 0 || list->settled) return;
  list->settled = true;
  for (size_t i = 0; i < list->nodes.size(); ++i) ByName(list, list->nodes[i], list->flushed + i);
  uint64_t first = 0;
  bool firstRaised = false, raised = false;
  RunSortDrainGroups(
      &list->byName,
      [&](const SortRecord& r) {
        first = r.order;
        firstRaised = raised = r.value[0] != 0;
      },
      [&](const SortRecord& r) {
        RunSortAdd(&list->corrections, OrderKey(r.order), r.order, "d");
        raised = raised || r.value[0] != 0;
      },
      [&]() {
        if (raised && !firstRaised) RunSortAdd(&list->corrections, OrderKey(first), first, "r");
      });
}

void ForEachName(NameList* list, const std::function<void(const NameNode&)>& visit) {
  if (list->flushed == 0) {
    for (const NameNode& n : list->nodes) visit(n);
    return;
  }
  SettleNameList(list);
  RunCursor corrections;
  RunCursorOpen(&list->corrections, &corrections);
  SortRecord c;
  bool haveCorrection = RunCursorNext(&corrections, &c);
  NameNode node;
  auto emit = [&](uint64_t order) {
    while (haveCorrection && c.order < order) haveCorrection = RunCursorNext(&corrections, &c);
    if (haveCorrection && c.order == order) {
      if (c.value == "d") return;
      node.flag = 1;
    }
    visit(node);
  };
  std::rewind(list->log);
  SortRecord r;
  for (uint64_t i = 0; i < list->flushed && ReadSortRecord(list->log, &r); ++i) {
    node.identifier = r.key;
    node.flag = static_cast<uint8_t>(r.value[0]);
    node.lispName.assign(r.value, 1, std::string::npos);
    emit(r.order);
  }
  std::fseek(list->log, 0, SEEK_END);
  for (size_t i = 0; i < list->nodes.size(); ++i) {
    node = list->nodes[i];
    emit(list->flushed + i);
  }
  RunCursorClose(&corrections);
}

void RegisterGlobalRef(const std::string& identifier, const std::string& lispName, NameList* own,
                       NameList* globals, NameList* refs, int flag) {
  if (LookupName(own, identifier, lispName, false, flag)) return;
  LookupName(globals, identifier, lispName, true, flag);
  LookupName(refs, identifier, lispName, true, flag);
}
