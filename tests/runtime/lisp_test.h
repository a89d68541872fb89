// Helpers for the runtime's unit tests: evaluate AutoLISP text in the
// process's runtime and see what it printed and returned.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "lisp.h"

// Starts the runtime once per process.
void StartRuntime();

// Reads and evaluates every form of the text as the prompt would, each
// error ending its form. Returns everything printed (errors included)
// followed by the printed (prin1) form of the last value, or only the
// printed text when the last form failed.
std::string Transcript(const std::string& text);

// The prin1 form of the last value alone ("" after an error).
std::string Value(const std::string& text);

// What the text printed, without the value.
std::string Output(const std::string& text);

// The loop of every table of cases: each case's source through run (Value,
// Transcript, Output or a test's own), its result expected, the source
// named when they differ. Any array or container of structs with a source
// and a result.
template <typename Run, typename Cases>
void ExpectEach(Run run, const Cases& cases) {
  for (const auto& c : cases) EXPECT_EQ(run(c.source), c.result) << c.source;
}
