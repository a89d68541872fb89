// Name lists: insertion order in a vector, lookups through a hash index.
#include "codegen/namelist.h"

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

// A spilled name: its flag, then identifier and Lisp name.
static std::string SpilledValue(const NameNode& n) {
  std::string v(1, static_cast<char>(n.flag));
  PackField(&v, n.identifier);
  PackField(&v, n.lispName);
  return v;
}

NameNode SettledNode(const SortRecord& r) {
  size_t at = 1;
  std::string identifier = UnpackField(r.value, &at);
  std::string lispName = UnpackField(r.value, &at);
  return NameNode{std::move(identifier), std::move(lispName), static_cast<uint8_t>(r.value[0])};
}

static std::string SpillKey(const std::string& identifier) {
  std::string key(identifier);
  if (!key.empty()) key[0] = LowerAscii(key[0]);
  return key;
}

static size_t NodeBytes(const NameNode& n) {
  return n.identifier.size() + n.lispName.size() + SortRecordOverhead;
}

static void FlushNames(NameList* list) {
  for (size_t i = 0; i < list->nodes.size(); ++i) {
    const NameNode& n = list->nodes[i];
    RunSortAdd(&list->spilled, SpillKey(n.identifier), list->flushed + i, SpilledValue(n));
  }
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
      if (RunSortFull(&list->spilled, list->bytes)) {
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
  RunSortFree(&list->spilled);
  RunSortFree(&list->settled);
}

bool NameListEmpty(const NameList* list) {
  return list->nodes.empty() && list->flushed == 0 && list->settled.held.empty() &&
         !RunSortSpilled(&list->settled);
}

bool HasRaisedName(NameList* list, const std::string& identifier) {
  const NameNode* n = FindName(list, identifier);
  if (n && n->flag) return true;
  bool raised = false;
  if (list->flushed != 0)
    RunSortScan(&list->spilled, SpillKey(identifier),
                [&](const SortRecord& r) { raised = raised || r.value[0] != 0; });
  return raised;
}

// The spilled entries in name order: each name's first entry, flags joined,
// goes into settled under its order; then the list reads back as entered.
void SettleNameList(NameList* list) {
  if (list->flushed == 0) return;
  FlushNames(list);
  bool have = false;
  SortRecord first;
  auto keep = [list](SortRecord* r) {
    std::string key(8, '\0'); // the order, big-endian, so that bytes sort as numbers
    for (int i = 0; i < 8; ++i) key[i] = static_cast<char>(r->order >> (56 - 8 * i));
    RunSortAdd(&list->settled, std::move(key), r->order, std::move(r->value));
  };
  RunSortDrain(&list->spilled, [&](const SortRecord& r) {
    if (have && r.key == first.key) {
      first.value[0] = static_cast<char>(first.value[0] | r.value[0]);
      return true;
    }
    if (have) keep(&first);
    first = r;
    have = true;
    return true;
  });
  if (have) keep(&first);
  list->flushed = 0;
}

void RegisterGlobalRef(const std::string& identifier, const std::string& lispName, NameList* own,
                       NameList* globals, NameList* refs, int flag) {
  if (LookupName(own, identifier, lispName, false, flag)) return;
  LookupName(globals, identifier, lispName, true, flag);
  LookupName(refs, identifier, lispName, true, flag);
}
