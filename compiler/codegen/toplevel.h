// Top-level forms: defuns become functions, statements may go to S::QVRSTARTUP.
#pragma once
#include <cstdio>
#include <deque>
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

// A deque: the run-wide table grows without moving to ever larger blocks.
extern std::deque<FunctionRecord> FunctionRecords; // compile order until sorted
extern NameList TopLevelRefs; // the top-level GlobalRefs list: every defun's symbol
extern bool StartupActive;

// startupSlot: nullptr during the startup pass; otherwise the slot that
// receives the StartupFile once it is created.
void CompileTopLevel(CellIndex form, NameList* globals, NameList* refs, FILE** startupSlot);
void AddFunctionRecord(const std::string& lispName, const std::string& identifier,
                       const std::string& cFunctionName, int argumentCount);
void SortFunctionRecords();
