// Lisp names onto C identifiers. Every code is written in capitals and the
// raw text never holds any, and no code begins another one, so different
// names always give different identifiers.
#include "reader/mangle.h"

#include <cstdio>

static const char* MangleChar(unsigned char c) {
  switch (c) {
    case '!': return "EXC";
    case '"': return "DQU";
    case '#': return "HSH";
    case '$': return "DOL";
    case '%': return "PRC";
    case '&': return "AND";
    case '\'': return "SQU";
    case '*': return "AST";
    case '+': return "PLU";
    case ',': return "CMA";
    case '-': return "DSH";
    case '.': return "DOT";
    case '/': return "SLS";
    case ':': return "COL";
    case ';': return "SCO";
    case '<': return "LTH";
    case '=': return "EQU";
    case '>': return "GTH";
    case '?': return "QUE";
    case '@': return "AT";
    case '[': return "LBR";
    case '\\': return "BSL";
    case ']': return "RBR";
    case '^': return "UPA";
    case '`': return "ACC";
    case '{': return "BRL";
    case '|': return "VRT";
    case '}': return "BRR";
    case '~': return "TIL";
    default: return nullptr;
  }
}

static const char* const DigitPrefix[10] = {"ZER", "ONE", "TWO", "THR", "FOU",
                                            "FIV", "SIX", "SEV", "EIG", "NIN"};

std::string MangleName(const std::string& raw) {
  std::string id;
  id.reserve(raw.size());
  for (unsigned char c : raw) {
    if (const char* code = MangleChar(c)) {
      id += code;
    } else if (c >= 127) {
      // Not valid in a C identifier: "X" and two hexadecimal digits.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%02X", c);
      id += 'X';
      id += hex;
    } else {
      id += static_cast<char>(c);
    }
  }
  if (!id.empty() && id[0] >= '0' && id[0] <= '9') id.replace(0, 1, DigitPrefix[id[0] - '0']);
  return id;
}
