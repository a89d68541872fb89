// Lists of (C identifier, Lisp name, flag) in insertion order.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct NameNode {
  std::string identifier;
  std::string lispName;
  uint8_t flag; // 0 or 1; once 1 it stays 1
};

// Identifiers are compared exactly except for the first character, which is
// compared without regard to letter case; the index hashes and compares
// them that way so that lookups stay fast on the run-wide list of globals.
struct IdentifierHash {
  size_t operator()(const std::string& identifier) const;
};
struct IdentifierEqual {
  bool operator()(const std::string& a, const std::string& b) const;
};
struct NameList {
  std::vector<NameNode> nodes;
  std::unordered_map<std::string, size_t, IdentifierHash, IdentifierEqual> index;
};

extern NameList ModuleGlobals; // every global of the run

// list == nullptr: false, nothing changes. Without insert: whether found.
// With insert: found -> flag raised when flag != 0, true; else appended, false.
bool LookupName(NameList* list, const std::string& identifier, const std::string& lispName,
                bool insert, int flag);
// The node of identifier, or nullptr; valid until the list changes.
const NameNode* FindName(NameList* list, const std::string& identifier);
void FreeNameList(NameList* list);
// The comparison of identifiers described above.
bool SameIdentifier(const std::string& a, const std::string& b);
// A symbol used by the function being compiled: unless it is one of its own
// names, it enters globals and refs (once each) with the flag.
void RegisterGlobalRef(const std::string& identifier, const std::string& lispName, NameList* own,
                       NameList* globals, NameList* refs, int flag);
