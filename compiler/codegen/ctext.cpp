#include "codegen/ctext.h"

std::string CLiteralText(const std::string& text) {
  std::string s;
  s.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '?' && i > 0 && text[i - 1] == '?') s += '\\'; // no ??/, ??= and the like
    s += text[i];
  }
  return s;
}

std::string CStringText(const std::string& name) {
  std::string s;
  s.reserve(name.size());
  for (char c : name) {
    if (c == '\\') s += '\\';
    s += c;
  }
  return CLiteralText(s);
}

std::string CBlockCommentText(const std::string& text) {
  std::string s;
  s.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    s += text[i];
    if (text[i] == '*' && i + 1 < text.size() && text[i + 1] == '/') s += ' ';
  }
  return s;
}

std::string FunctionValueText(const std::string& cFunctionName, int argumentCount) {
  return argumentCount < 0 ? "(SymExp (*)()) " + cFunctionName : cFunctionName;
}

std::string CLineCommentEnd(const std::string& text) {
  if (!text.empty() && text.back() == '\\') return text + ".";
  return text;
}
