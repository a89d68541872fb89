// Top-level forms: defuns become functions, statements may go to S::QVRSTARTUP.
#pragma once
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "codegen/namelist.h"
#include "reader/cells.h"

struct FunctionRecord {
  std::string lispName;
  std::string identifier;
  std::string cFunctionName;
  int argumentCount; // -1 for an inline-only function
};

// The records held in memory, in compile order until sorted; a deque, so
// that the table grows without moving to ever larger blocks. Once they
// outgrow the table budget they move to scratch runs (see runsort.h).
extern std::deque<FunctionRecord> FunctionRecords;
extern NameList TopLevelRefs; // the top-level GlobalRefs list: every defun's symbol
extern bool StartupActive;

// startupSlot: nullptr during the startup pass; otherwise the slot that
// receives the StartupFile once it is created.
void CompileTopLevel(CellIndex form, NameList* globals, NameList* refs, FILE** startupSlot);
void AddFunctionRecord(const std::string& lispName, const std::string& identifier,
                       const std::string& cFunctionName, int argumentCount);
void SortFunctionRecords();
// Records added in the run, held or moved out.
size_t FunctionRecordTotal();
// Visits every record in table order, by Lisp name without regard to
// letter case and records of one name in compile order; then forgets them.
void DrainFunctionRecords(const std::function<void(const FunctionRecord&)>& visit);
void ClearFunctionRecords();
