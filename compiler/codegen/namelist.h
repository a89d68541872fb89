// Lists of (C identifier, Lisp name, flag) in insertion order.
#pragma once
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/runsort.h"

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
//
// A run-wide list (spills set) keeps a bounded memory: once its nodes
// outgrow the table budget they move out, in insertion order to a log
// file and by name to a sorted table, and the list starts afresh. A name
// met again is then entered again; at the end the table of names tells
// which entries repeat an earlier one (they are skipped) and which first
// entries have their flag raised by a later one.
struct NameList {
  std::deque<NameNode> nodes;
  std::vector<uint64_t> slots; // 0 free, else the hash's high half and node number + 1
  size_t indexed = 0;          // nodes entered in slots
  bool spills = false;
  uint64_t flushed = 0;  // nodes moved out: the next node's order is flushed + index
  size_t bytes = 0;      // of the nodes held, counted as the budget counts them
  FILE* log = nullptr;   // the moved nodes in order: identifier, order, flag and Lisp name
  RunSort byName;        // key: identifier with its first character in lower case; value: flag
  RunSort corrections;   // after SettleNameList, by order: 'd' a repeat, 'r' a raised flag
  bool settled = false;
  // For HasRaisedName, so that asking again and again costs no pass over
  // the moved-out names: a bit filter of those entered raised (a name
  // whose bits are clear is not among them) and the names found raised.
  std::vector<uint64_t> raisedFilter;
  std::vector<std::string> foundRaised;
};

extern NameList ModuleGlobals; // every global of the run (a list that spills)

// An empty list that spills: for the lists of the whole run.
NameList RunWideNameList();

// list == nullptr: false, nothing changes. Without insert: whether found.
// With insert: found -> flag raised when flag != 0, true; else appended, false.
bool LookupName(NameList* list, const std::string& identifier, const std::string& lispName,
                bool insert, int flag);
// The node of identifier, or nullptr; valid until the list changes.
const NameNode* FindName(NameList* list, const std::string& identifier);
void FreeNameList(NameList* list);

// Whether a list has no names, held or spilled.
bool NameListEmpty(const NameList* list);
// Whether identifier was entered with its flag raised, held or spilled.
bool HasRaisedName(NameList* list, const std::string& identifier);
// Visits the names of a list in insertion order, each once. For the end of
// the run: a list that moved out is settled then, and nothing is entered
// afterwards.
void ForEachName(NameList* list, const std::function<void(const NameNode&)>& visit);
// The comparison of identifiers described above, and a hash that agrees with it.
bool SameIdentifier(const std::string& a, const std::string& b);
uint64_t IdentifierHash(const char* identifier, size_t length);
// A symbol used by the function being compiled: unless it is one of its own
// names, it enters globals and refs (once each) with the flag.
void RegisterGlobalRef(const std::string& identifier, const std::string& lispName, NameList* own,
                       NameList* globals, NameList* refs, int flag);
