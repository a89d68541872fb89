// External sort of run-wide tables: sorted runs in scratch files, merged
// level by level so that at most a few dozen are open at once.
#include "common/runsort.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "host/host.h"

size_t RunSortBudget = size_t(256) << 10;

void ReadRunSortBudget() {
  const char* text = std::getenv("QVR_TABLE_BUDGET");
  if (!text || !*text) return;
  char* end = nullptr;
  unsigned long long v = std::strtoull(text, &end, 10);
  if (end && *end == '\0') RunSortBudget = static_cast<size_t>(v);
}

static const size_t MergeWidth = 64; // runs a level holds before they are merged

static bool Less(const SortRecord& a, const SortRecord& b) {
  int c = a.key.compare(b.key);
  return c != 0 ? c < 0 : a.order < b.order;
}

// One call per record, without the stream lock: the tables belong to the
// compiling thread alone.
bool WriteSortRecord(FILE* f, const SortRecord& r) {
  static std::string bytes;
  const uint32_t keyLength = static_cast<uint32_t>(r.key.size());
  const uint32_t valueLength = static_cast<uint32_t>(r.value.size());
  bytes.clear();
  bytes.append(reinterpret_cast<const char*>(&keyLength), sizeof keyLength);
  bytes.append(r.key);
  bytes.append(reinterpret_cast<const char*>(&r.order), sizeof r.order);
  bytes.append(reinterpret_cast<const char*>(&valueLength), sizeof valueLength);
  bytes.append(r.value);
  return fwrite_unlocked(bytes.data(), 1, bytes.size(), f) == bytes.size();
}

void PackField(std::string* value, const std::string& field) {
  const uint32_t length = static_cast<uint32_t>(field.size());
  value->append(reinterpret_cast<const char*>(&length), sizeof length);
  value->append(field);
}

std::string UnpackField(const std::string& value, size_t* position) {
  uint32_t length = 0;
  if (*position + sizeof length > value.size()) return std::string();
  std::memcpy(&length, value.data() + *position, sizeof length);
  *position += sizeof length;
  std::string field = value.substr(*position, length);
  *position += field.size();
  return field;
}

static bool ReadText(FILE* f, std::string* s) {
  uint32_t length;
  if (fread_unlocked(&length, sizeof length, 1, f) != 1) return false;
  s->resize(length);
  return fread_unlocked(&(*s)[0], 1, length, f) == length;
}

bool ReadSortRecord(FILE* f, SortRecord* r) {
  return ReadText(f, &r->key) && fread_unlocked(&r->order, sizeof r->order, 1, f) == 1 &&
         ReadText(f, &r->value);
}

// Writes a run, or nothing: a run that cannot be written whole is dropped
// and the table keeps its records in memory from then on. The records are
// put in order through an index, which moves less than the records would.
static FILE* WriteRun(const std::vector<SortRecord>& records) {
  std::vector<uint32_t> index(records.size());
  for (uint32_t i = 0; i < index.size(); ++i) index[i] = i;
  std::sort(index.begin(), index.end(),
            [&records](uint32_t a, uint32_t b) { return Less(records[a], records[b]); });
  FILE* f = HostScratchFile();
  if (!f) return nullptr;
  bool ok = true;
  for (uint32_t i : index) ok = ok && WriteSortRecord(f, records[i]);
  if (!ok || std::fflush(f) != 0 || std::ferror(f)) {
    std::fclose(f);
    return nullptr;
  }
  return f;
}

// The merge of sources 0 .. files-1 (files) and, last, the held records.
// Heap order: the source whose head comes first is on top.
static bool HeadAfter(const RunCursor& c, size_t a, size_t b) { return Less(c.heads[b], c.heads[a]); }

static bool Advance(RunCursor* c, size_t source) {
  if (source < c->files.size()) return ReadSortRecord(c->files[source], &c->heads[source]);
  if (!c->held || c->heldNext >= c->held->size()) return false;
  c->heads[source] = (*c->held)[c->heldNext++];
  return true;
}

static void StartMerge(RunCursor* c, const std::vector<FILE*>& files,
                       const std::vector<SortRecord>* held) {
  c->files = files;
  c->held = held;
  c->heldNext = 0;
  c->heads.assign(files.size() + 1, SortRecord{});
  c->heap.clear();
  for (FILE* f : files) std::rewind(f);
  for (size_t s = 0; s <= files.size(); ++s)
    if (Advance(c, s)) c->heap.push_back(s);
  auto greater = [c](size_t a, size_t b) { return HeadAfter(*c, a, b); };
  std::make_heap(c->heap.begin(), c->heap.end(), greater);
}

bool RunCursorNext(RunCursor* c, SortRecord* out) {
  if (c->heap.empty()) return false;
  auto greater = [c](size_t a, size_t b) { return HeadAfter(*c, a, b); };
  std::pop_heap(c->heap.begin(), c->heap.end(), greater);
  const size_t source = c->heap.back();
  std::swap(*out, c->heads[source]); // the next read reuses out's old buffers
  if (Advance(c, source))
    std::push_heap(c->heap.begin(), c->heap.end(), greater);
  else
    c->heap.pop_back();
  return true;
}

void RunCursorClose(RunCursor* c) {
  c->files.clear();
  c->heads.clear();
  c->heap.clear();
  c->held = nullptr;
}

// Merges the runs of a full level into one run of the next level.
static void MergeLevel(RunSort* t, size_t level) {
  std::vector<FILE*>& runs = t->runsByLevel[level];
  FILE* merged = HostScratchFile();
  bool ok = merged != nullptr;
  if (ok) {
    RunCursor c;
    StartMerge(&c, runs, nullptr);
    SortRecord r;
    while (ok && RunCursorNext(&c, &r)) ok = WriteSortRecord(merged, r);
    RunCursorClose(&c);
    ok = ok && std::fflush(merged) == 0 && !std::ferror(merged);
  }
  if (!ok) { // the runs stay as they are; no more spills
    if (merged) std::fclose(merged);
    t->noScratch = true;
    return;
  }
  for (FILE* f : runs) std::fclose(f);
  runs.clear();
  if (t->runsByLevel.size() == level + 1) t->runsByLevel.emplace_back();
  t->runsByLevel[level + 1].push_back(merged);
}

static void Spill(RunSort* t) {
  FILE* run = WriteRun(t->held);
  if (!run) {
    t->noScratch = true;
    return;
  }
  if (t->runsByLevel.empty()) t->runsByLevel.emplace_back();
  t->runsByLevel[0].push_back(run);
  t->held.clear(); // its capacity stays for the next records: the budget bounds it
  t->heldBytes = 0;
  for (size_t level = 0; level < t->runsByLevel.size() && !t->noScratch; ++level)
    if (t->runsByLevel[level].size() >= MergeWidth) MergeLevel(t, level);
}

bool RunSortFull(const RunSort* t, size_t extraBytes) {
  return !t->noScratch && t->heldBytes + extraBytes > RunSortBudget;
}

void RunSortAdd(RunSort* t, std::string key, uint64_t order, std::string value) {
  t->heldBytes += key.size() + value.size() + SortRecordOverhead;
  t->held.push_back(SortRecord{std::move(key), order, std::move(value)});
  if (RunSortFull(t, 0)) Spill(t);
}

bool RunSortSpilled(const RunSort* t) {
  for (const auto& level : t->runsByLevel)
    if (!level.empty()) return true;
  return false;
}

void RunCursorOpen(RunSort* t, RunCursor* c) {
  std::sort(t->held.begin(), t->held.end(), Less);
  std::vector<FILE*> files;
  for (const auto& level : t->runsByLevel) files.insert(files.end(), level.begin(), level.end());
  StartMerge(c, files, &t->held);
}

void RunSortFree(RunSort* t) {
  for (auto& level : t->runsByLevel)
    for (FILE* f : level) std::fclose(f);
  t->runsByLevel.clear();
  t->held.clear();
  t->held.shrink_to_fit();
  t->heldBytes = 0;
  t->noScratch = false;
}
