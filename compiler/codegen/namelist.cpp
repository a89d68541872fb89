// Name lists: insertion order in a vector, lookups through a hash index.
#include "codegen/namelist.h"

NameList ModuleGlobals;

static char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// FNV-1a over the identifier with its first character lowered.
size_t IdentifierHash::operator()(const std::string& identifier) const {
  size_t h = 14695981039346656037ull;
  for (size_t i = 0; i < identifier.size(); ++i) {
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

bool IdentifierEqual::operator()(const std::string& a, const std::string& b) const {
  return SameIdentifier(a, b);
}

// The index follows the nodes; a list whose nodes were changed without it
// (cleared or filled directly) gets its index rebuilt before use.
static void SyncIndex(NameList* list) {
  if (list->index.size() == list->nodes.size()) return;
  list->index.clear();
  for (size_t i = 0; i < list->nodes.size(); ++i)
    list->index.emplace(list->nodes[i].identifier, i);
}

bool LookupName(NameList* list, const std::string& identifier, const std::string& lispName,
                bool insert, int flag) {
  if (!list) return false;
  SyncIndex(list);
  auto it = list->index.find(identifier);
  if (it != list->index.end()) {
    if (insert && flag != 0) list->nodes[it->second].flag = 1;
    return true;
  }
  if (insert) {
    list->nodes.push_back(NameNode{identifier, lispName, static_cast<uint8_t>(flag != 0)});
    list->index.emplace(identifier, list->nodes.size() - 1);
  }
  return false;
}

const NameNode* FindName(NameList* list, const std::string& identifier) {
  if (!list) return nullptr;
  SyncIndex(list);
  auto it = list->index.find(identifier);
  return it == list->index.end() ? nullptr : &list->nodes[it->second];
}

void FreeNameList(NameList* list) {
  if (!list) return;
  list->nodes.clear();
  list->nodes.shrink_to_fit();
  list->index.clear();
}

void RegisterGlobalRef(const std::string& identifier, const std::string& lispName, NameList* own,
                       NameList* globals, NameList* refs, int flag) {
  if (LookupName(own, identifier, lispName, false, flag)) return;
  LookupName(globals, identifier, lispName, true, flag);
  LookupName(refs, identifier, lispName, true, flag);
}
