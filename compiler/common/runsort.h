// Run-wide tables with a bounded memory. A table's records wait in memory;
// once they outgrow RunSortBudget they are sorted and written to a scratch
// file (a run), so that what a run keeps in memory does not grow with the
// program. Reading merges the runs and what is held, in (key, order) order:
// keys compare as unsigned bytes, a shorter key first; order breaks ties.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct SortRecord {
  std::string key;
  uint64_t order;
  std::string value;
};

struct RunSort {
  std::vector<SortRecord> held;
  size_t heldBytes = 0;
  // Runs by level: runsByLevel[k] holds runs made of 64^k spills. A level
  // that fills is merged into one run of the next, so few files are open.
  std::vector<std::vector<FILE*>> runsByLevel;
  bool noScratch = false; // a scratch file failed: everything stays in memory
};

// Bytes a table may hold before it writes a run; QVR_TABLE_BUDGET sets it.
// The default keeps programs of a few thousand names wholly in memory.
extern size_t RunSortBudget;
void ReadRunSortBudget();

// Records held in memory and written as runs count this much beyond their texts.
constexpr size_t SortRecordOverhead = 80;

void RunSortAdd(RunSort* table, std::string key, uint64_t order, std::string value);
// Whether the table, with extraBytes that its owner holds besides, is past
// the budget (never once its scratch files failed).
bool RunSortFull(const RunSort* table, size_t extraBytes);
bool RunSortSpilled(const RunSort* table);

// Visits every record in (key, order) order and empties the table.
template <class Visit> void RunSortDrain(RunSort* table, Visit visit);

// Drains the table a key at a time: start gets the first record of a key
// (the one of lowest order), join each later one, and end is called when
// the key's records are through.
template <class Start, class Join, class End>
void RunSortDrainGroups(RunSort* table, Start start, Join join, End end);

// Visits the records whose key is key, in no particular order; the table
// stays as it is. A linear pass: for rare questions only.
template <class Visit> void RunSortScan(RunSort* table, const std::string& key, Visit visit);

void RunSortFree(RunSort* table);

// Values of several fields: each is its length (4 bytes) and its bytes, so
// that any byte may stand in a field.
void PackField(std::string* value, const std::string& field);
std::string UnpackField(const std::string& value, size_t* position);

// A record in the scratch-file format: key, order, value.
bool WriteSortRecord(FILE* f, const SortRecord& r);
bool ReadSortRecord(FILE* f, SortRecord* r);

// What the templates use.
struct RunCursor {
  std::vector<FILE*> files;                    // runs, rewound, being read
  std::vector<SortRecord> heads;               // current record of each file
  std::vector<size_t> heap;                    // sources by their head, smallest first
  const std::vector<SortRecord>* held = nullptr; // sorted, read after the files' index
  size_t heldNext = 0;
};
void RunCursorOpen(RunSort* table, RunCursor* cursor); // sorts held; the table stays
bool RunCursorNext(RunCursor* cursor, SortRecord* out);
void RunCursorClose(RunCursor* cursor);

template <class Visit> void RunSortDrain(RunSort* table, Visit visit) {
  RunCursor cursor;
  RunCursorOpen(table, &cursor);
  SortRecord r;
  while (RunCursorNext(&cursor, &r)) visit(r);
  RunCursorClose(&cursor);
  RunSortFree(table);
}

template <class Start, class Join, class End>
void RunSortDrainGroups(RunSort* table, Start start, Join join, End end) {
  std::string key;
  bool any = false;
  RunSortDrain(table, [&](const SortRecord& r) {
    if (any && r.key == key) {
      join(r);
      return;
    }
    if (any) end();
    key = r.key;
    any = true;
    start(r);
  });
  if (any) end();
}

template <class Visit> void RunSortScan(RunSort* table, const std::string& key, Visit visit) {
  for (const SortRecord& r : table->held)
    if (r.key == key) visit(r);
  SortRecord r;
  for (auto& level : table->runsByLevel)
    for (FILE* f : level) {
      std::rewind(f);
      while (ReadSortRecord(f, &r))
        if (r.key == key) visit(r);
    }
}
