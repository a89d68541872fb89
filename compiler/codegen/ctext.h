// Lisp names inside generated C text: keep the C valid for every name the
// reader accepts.
#pragma once
#include <string>

// For a C string literal: every backslash doubled, and every ? that follows
// another ? written \? (no trigraph can form).
std::string CStringText(const std::string& name);
// For a C string literal whose text keeps its escapes as written (a string
// constant): only the ? after another ? written \?.
std::string CLiteralText(const std::string& text);
// For a /* */ comment: "*/" written as "* /", so the comment never ends early.
std::string CBlockCommentText(const std::string& text);
// For the end of a // line: a full stop after a final backslash, so the
// line never continues onto the next one.
std::string CLineCommentEnd(const std::string& text);
// A compiled function as a value (MakeFunction, the tfunc table). An
// inline-only function (argument count -1) is variadic, a type that a
// function pointer without parameter list cannot take: it is cast to it.
std::string FunctionValueText(const std::string& cFunctionName, int argumentCount);
