// Lisp names onto C identifiers.
#pragma once
#include <string>

// Punctuation codes, the leading-digit code, and "X%02X" for DEL and bytes
// from 128 up. The capital first letter is added later, by InternSymbol.
std::string MangleName(const std::string& raw);
