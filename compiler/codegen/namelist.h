// Lists of (C identifier, Lisp name, flag) in insertion order.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct NameNode {
  std::string identifier;
  std::string lispName;
  uint8_t flag; // 0 or 1; once 1 it stays 1
};

// Identifiers are compared exactly except for the first character, which is
// compared without regard to letter case. The index is an open-addressing
// table of node numbers hashed that way, so that lookups stay fast on the
// run-wide list of globals and copy no text. The nodes sit in a deque: the
// run-wide list grows without the copies (and the doubled memory) of a
// vector that moves to a larger block.
struct NameList {
  std::deque<NameNode> nodes;
  std::vector<uint64_t> slots; // 0 free, else the hash's high half and node number + 1
  size_t indexed = 0;          // nodes entered in slots
};

extern NameList ModuleGlobals; // every global of the run

// list == nullptr: false, nothing changes. Without insert: whether found.
// With insert: found -> flag raised when flag != 0, true; else appended, false.
bool LookupName(NameList* list, const std::string& identifier, const std::string& lispName,
                bool insert, int flag);
// The node of identifier, or nullptr; valid until the list changes.
const NameNode* FindName(NameList* list, const std::string& identifier);
void FreeNameList(NameList* list);
// The comparison of identifiers described above, and a hash that agrees with it.
bool SameIdentifier(const std::string& a, const std::string& b);
uint64_t IdentifierHash(const char* identifier, size_t length);
// A symbol used by the function being compiled: unless it is one of its own
// names, it enters globals and refs (once each) with the flag.
void RegisterGlobalRef(const std::string& identifier, const std::string& lispName, NameList* own,
                       NameList* globals, NameList* refs, int flag);
