// The later Visual LISP functions that need no ActiveX: strings, lists,
// files, symbols and caught errors, mostly with the reference's own
// examples.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "lisp_test.h"

namespace {
struct Case {
  const char* source;
  const char* result;
};
}  // namespace

TEST(VlStrings, ReferenceExamples) {
  const Case cases[] = {
      {"(vl-string-search \"foo\" \"pfooyey on you\")", "1"},
      {"(vl-string-search \"who\" \"pfooyey on you\")", "nil"},
      {"(vl-string-search \"foo\" \"fooey-more-fooey\" 1)", "11"},
      {"(vl-string-search \"\" \"abc\")", "0"},
      {"(vl-string-search \"c\" \"abc\" 9)", "nil"},
      {"(vl-string-subst \"Obi-wan\" \"Ben\" \"Ben Kenobi\")", "\"Obi-wan Kenobi\""},
      {"(vl-string-subst \"Obi-wan\" \"Ben\" \"ben Kenobi\")", "\"ben Kenobi\""},
      {"(vl-string-subst \"Obi-wan\" \"Ben\" \"Ben Kenobi Ben\")", "\"Obi-wan Kenobi Ben\""},
      {"(vl-string-subst \"Obi-wan\" \"Ben\" \"Ben \\\"Ben\\\" Kenobi\" 3)", "\"Ben \\\"Obi-wan\\\" Kenobi\""},
      {"(vl-string-translate \"abcABC\" \"123123\" \"A is a, B is b, C is c\")",
       "\"1 is 1, 2 is 2, 3 is 3\""},
      {"(vl-string-translate \"abc\" \"123\" \"A is a, B is b, C is c\")", "\"A is 1, B is 2, C is 3\""},
      {"(vl-string-translate \"abc\" \"1\" \"abc\")", "\"1bc\""},
      {"(vl-string-trim \" \\t\\n\" \" \\t\\n STR \\n\\t \")", "\"STR\""},
      {"(vl-string-trim \"this is junk\" \"this is junk Don't call this junk! this is junk\")",
       "\"Don't call this junk!\""},
      {"(vl-string-trim \" \" \"   \")", "\"\""},
      {"(vl-string-left-trim \" \\t\\n\" \"\\n\\t STR \")", "\"STR \""},
      {"(vl-string-left-trim \"12456789\" \"12463CPO is not R2D2\")", "\"3CPO is not R2D2\""},
      {"(vl-string-right-trim \" \\t\\n\" \" STR \\n\\t \")", "\" STR\""},
      {"(vl-string-right-trim \"01356789\" \"3CPO is not R2D267890\")", "\"3CPO is not R2D2\""},
      {"(vl-string-position (ascii \"z\") \"azbdc\")", "1"},
      {"(vl-string-position 122 \"azbzc\")", "1"},
      {"(vl-string-position (ascii \"x\") \"azbzc\")", "nil"},
      {"(vl-string-position (ascii \"z\") \"azbzlmnqc\" nil T)", "3"},
      {"(vl-string-position (ascii \"z\") \"azbzlmnqc\" 2)", "3"},
      {"(vl-string-position (ascii \"z\") \"azbzlmnqc\" 2 T)", "3"},
      {"(vl-string-mismatch \"VL-FUN\" \"VL-VAR\")", "3"},
      {"(vl-string-mismatch \"vl-fun\" \"avl-var\")", "0"},
      {"(vl-string-mismatch \"vl-fun\" \"avl-var\" 0 1)", "3"},
      {"(vl-string-mismatch \"VL-FUN\" \"Vl-vAR\")", "1"},
      {"(vl-string-mismatch \"VL-FUN\" \"Vl-vAR\" 0 0 T)", "3"},
      {"(vl-string-elt \"May the Force be with you\" 8)", "70"},
      {"(vl-string->list \"\")", "nil"},
      {"(vl-string->list \"12\")", "(49 50)"},
      {"(vl-list->string nil)", "\"\""},
      {"(vl-list->string '(49 50))", "\"12\""},
      {"(vl-prin1-to-string \"abc\")", "\"\\\"abc\\\"\""},
      {"(vl-prin1-to-string 'abc)", "\"ABC\""},
      {"(vl-princ-to-string \"abc\")", "\"abc\""},
      {"(vl-princ-to-string '(1 \"a\" 2.5))", "\"(1 a 2.5)\""},
      {"(vl-symbol-name 'S::STARTUP)", "\"S::STARTUP\""},
      {"(vl-symbol-name 'width)", "\"WIDTH\""},
  };
  ExpectEach(Value, cases);
}

TEST(VlStrings, WrongArgumentsAreAutoLispErrors) {
  const Case cases[] = {
      {"(vl-string-search 1 \"a\")", "; error: bad argument type: stringp 1\n"},
      {"(vl-string-search \"a\" \"abc\" 1.0)", "; error: bad argument type: fixnump: 1.0\n"},
      {"(vl-string-trim \"a\")", "; error: too few arguments\n"},
      {"(vl-string-elt \"abc\" 3)", "; error: bad argument value: string position out of range 3\n"},
      {"(vl-list->string '(49 . 50))", "; error: bad argument type: listp (49 . 50)\n"},
      {"(vl-list->string '(49 \"2\"))", "; error: bad argument type: fixnump: \"2\"\n"},
      {"(vl-list->string '(0))", "; error: bad argument value: 0\n"},
      {"(vl-symbol-name \"a\")", "; error: bad argument type: symbolp \"a\"\n"},
  };
  ExpectEach(Transcript, cases);
}

TEST(VlLists, ReferenceExamples) {
  const Case cases[] = {
      {"(vl-list* 1)", "1"},
      {"(vl-list* 0 \"text\")", "(0 . \"text\")"},
      {"(vl-list* 1 2 3)", "(1 2 . 3)"},
      {"(vl-list* 1 2 '(3 4))", "(1 2 3 4)"},
      {"(vl-list-length nil)", "0"},
      {"(vl-list-length '(1 2))", "2"},
      {"(vl-list-length '(1 2 . 3))", "nil"},
      {"(vl-consp nil)", "nil"},
      {"(vl-consp t)", "nil"},
      {"(vl-consp (list 0 \"LINE\"))", "T"},
      {"(vl-position 'c '(a b c))", "2"},
      {"(vl-position \"b\" '(\"a\" \"b\"))", "1"},
      {"(vl-position '(1 2) '(0 (1 2)))", "1"},
      {"(vl-position 'z '(a b c))", "nil"},
      {"(vl-remove pi (list pi t 0 \"abc\"))", "(T 0 \"abc\")"},
      {"(vl-remove 2 '(1 2 3 2))", "(1 3)"},
      {"(vl-remove-if 'vl-symbolp (list pi t 0 \"abc\"))", "(3.14159 0 \"abc\")"},
      {"(vl-remove-if-not 'vl-symbolp (list pi t 0 \"abc\"))", "(T)"},
      {"(vl-member-if '(lambda (x) (= (type x) 'INT)) '(a 1.5 2 c))", "(2 C)"},
      {"(vl-member-if-not 'atom '(1 \"Str\" (0 . \"line\") nil t))", "((0 . \"line\") nil T)"},
      {"(vl-member-if 'null '(1 2))", "nil"},
      {"(vl-some '= '(1 2 3) '(3 2 1))", "T"},
      {"(vl-some '(lambda (x) (if (> x 1) (* x 10))) '(1 2 3))", "20"},
      {"(vl-some '= '(1 2) '(2 1))", "nil"},
      {"(vl-every '= '(1 2) '(1 3))", "nil"},
      {"(vl-every 'atom (list 1 \"Str\" 'a nil))", "T"},
      {"(vl-every '= '(1 2 3) '(1 2))", "T"},
      {"(vl-every 'null nil)", "T"},
      {"(vl-sort '(3 2 1 3) '<)", "(1 2 3)"},
      {"(vl-sort '((1 3) (2 2) (3 1)) '(lambda (e1 e2) (< (cadr e1) (cadr e2))))",
       "((3 1) (2 2) (1 3))"},
      {"(vl-sort '(a d c b a) '(lambda (s1 s2) (< (vl-symbol-name s1) (vl-symbol-name s2))))", "(A B C D)"},
      {"(vl-sort '(3.0 1.0 3.0) '<)", "(1.0 3.0 3.0)"},
      {"(vl-sort '(\"b\" \"a\" \"b\") '<)", "(\"a\" \"b\" \"b\")"},
      {"(vl-sort nil '<)", "nil"},
      {"(vl-sort-i '(\"a\" \"d\" \"f\" \"c\") '>)", "(2 1 3 0)"},
      {"(vl-sort-i '(3 2 1 3) '<)", "(2 1 3 0)"},
      {"(vl-sort-i '((1 3) (2 2) (3 1)) '(lambda (e1 e2) (< (cadr e1) (cadr e2))))", "(2 1 0)"},
      {"(vl-sort-i '(a d c b a) '(lambda (s1 s2) (< (vl-symbol-name s1) (vl-symbol-name s2))))",
       "(4 0 3 2 1)"},
      {"(vl-symbolp t)", "T"},
      {"(vl-symbolp nil)", "nil"},
      {"(vl-symbolp 1)", "nil"},
      {"(vl-symbolp (list 1))", "nil"},
      {"(setq vlval 12) (vl-symbol-value 'vlval)", "12"},
      {"(vl-symbol-value 't)", "T"},
  };
  ExpectEach(Value, cases);
}

TEST(VlLists, ErrorsOfTheFunctionAndItsArguments) {
  const Case cases[] = {
      {"(vl-remove-if 'nofunctionhere '(1))", "; error: no function definition: NOFUNCTIONHERE\n"},
      {"(vl-sort '(1 2) '(lambda (a b) (/ a 0)))", "; error: divide by zero\n"},
      {"(vl-some 'car 5)", "; error: bad argument type: listp 5\n"},
      {"(vl-position 1 '(1 . 2))", "; error: bad argument type: listp (1 . 2)\n"},
      {"(vl-list*)", "; error: too few arguments\n"},
  };
  ExpectEach(Transcript, cases);
}

TEST(VlErrors, CatchAllApplyGivesTheValueOrTheCaughtError) {
  const Case cases[] = {
      {"(vl-catch-all-apply '/ '(50 5))", "10"},
      {"(setq catchit (vl-catch-all-apply '/ '(50 0)))", "#<%catch-all-apply-error%>"},
      {"(vl-catch-all-error-p catchit)", "T"},
      {"(vl-catch-all-error-message catchit)", "\"divide by zero\""},
      {"(type catchit)", "VL-CATCH-ALL-APPLY-ERROR"},
      {"(vl-catch-all-error-p 10)", "nil"},
      {"(vl-catch-all-error-message (vl-catch-all-apply 'nosuchfunction nil))",
       "\"no function definition: NOSUCHFUNCTION\""},
      {"(vl-catch-all-error-message (vl-catch-all-apply '(lambda () (exit)) nil))", "\"quit / exit abort\""},
      {"(vl-catch-all-error-message (vl-catch-all-apply 'vl-catch-all-apply '(car (1))))",
       "\"bad argument type: consp 1\""},
      // Nested: the inner catch takes the error, the outer sees a value.
      {"(vl-catch-all-error-p (vl-catch-all-apply '(lambda () (vl-catch-all-apply 'car '(1)) 5) nil))", "nil"},
  };
  ExpectEach(Value, cases);
}

TEST(VlErrors, CaughtErrorIsNotShownAndRestoresBindings) {
  // *error* is not called and nothing is printed; the lambda's parameter
  // gets its outer value back although the error skipped its unbinding.
  EXPECT_EQ(Transcript("(setq *error* (lambda (m) (princ \"handler \")) vlx 1)"
                       "(vl-catch-all-apply '(lambda (vlx) (/ vlx 0)) '(7))"
                       "(setq *error* nil) vlx"),
            "1");
  EXPECT_EQ(Transcript("(vl-catch-all-error-message 5)"),
            "; error: bad argument type: vl-catch-all-apply-error 5\n");
  EXPECT_EQ(Transcript("(vl-catch-all-apply 'car 5)"), "; error: bad argument type: listp 5\n");
  EXPECT_EQ(Transcript("(vl-exit-with-error \"stopped here\")"), "; error: stopped here\n");
  EXPECT_EQ(Value("(vl-exit-with-value 3)"), "3");
}

TEST(VlMisc, NamespacesBlackboardAndRegistry) {
  const Case cases[] = {
      {"(vl-load-com)", "nil"},
      {"(vl-bb-ref 'vlbbcount)", "nil"},
      {"(vl-bb-set 'vlbbcount 3)", "3"},
      {"(vl-bb-ref 'vlbbcount)", "3"},
      {"vlbbcount", "nil"},  // the blackboard is apart from the symbol's value
      {"(vl-doc-set 'vldocvar \"x\")", "\"x\""},
      {"vldocvar", "\"x\""},
      {"(vl-doc-ref 'vldocvar)", "\"x\""},
      {"(vl-propagate 'vldocvar)", "nil"},
      {"(vl-registry-write \"HKEY_CURRENT_USER\\\\Test\" \"\" \"test data\")", "\"test data\""},
      {"(vl-registry-read \"HKEY_CURRENT_USER\\\\test\")", "\"test data\""},
      {"(vl-registry-write \"HKEY_CURRENT_USER\\\\Test\" \"n\" 5)", "5"},
      {"(vl-registry-read \"HKEY_CURRENT_USER\\\\Test\" \"N\")", "5"},
      {"(vl-registry-delete \"HKEY_CURRENT_USER\\\\Test\")", "T"},
      {"(vl-registry-read \"HKEY_CURRENT_USER\\\\Test\" \"n\")", "nil"},
      {"(vl-infp (exp 1000.0))", "T"},
      {"(vl-nanp 1.0)", "nil"},
  };
  ExpectEach(Value, cases);
}

TEST(VlFiles, NamesAreTakenApart) {
  const Case cases[] = {
      {"(vl-filename-base \"c:\\\\acadwin\\\\acad.exe\")", "\"acad\""},
      {"(vl-filename-base \"c:\\\\acadwin\")", "\"acadwin\""},
      {"(vl-filename-base \"/home/u/plan.v2.dwg\")", "\"plan.v2\""},
      {"(vl-filename-directory \"c:\\\\acadwin\\\\acad.exe\")", "\"c:\\\\acadwin\""},
      {"(vl-filename-directory \"acad.exe\")", "\"\""},
      {"(vl-filename-directory \"/usr/x.lsp\")", "\"/usr\""},
      {"(vl-filename-extension \"c:\\\\acadwin\\\\acad.exe\")", "\".exe\""},
      {"(vl-filename-extension \"c:\\\\acadwin\\\\acad\")", "nil"},
      {"(vl-filename-extension \"c:\\\\my.dir\\\\acad\")", "nil"},
  };
  ExpectEach(Value, cases);
}

TEST(VlFiles, CopyRenameDeleteAndList) {
  char dir[] = "/tmp/vlfilesXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string d = dir;
  std::string a = d + "/a.txt", b = d + "/b.txt", c = d + "/c.txt", sub = d + "/Sub";
  auto q = [](const std::string& s) { return "\"" + s + "\""; };
  EXPECT_EQ(Value("(setq f (open " + q(a) + " \"w\")) (write-line \"12345\" f) (close f) (vl-file-size " + q(a) + ")"),
            "6");
  EXPECT_EQ(Value("(vl-file-size " + q(d + "/none") + ")"), "nil");
  EXPECT_EQ(Value("(vl-file-size " + q(d) + ")"), "0");
  EXPECT_EQ(Value("(vl-file-copy " + q(a) + " " + q(b) + ")"), "6");
  EXPECT_EQ(Value("(vl-file-copy " + q(a) + " " + q(b) + ")"), "nil");  // never overwrites
  EXPECT_EQ(Value("(vl-file-copy " + q(a) + " " + q(b) + " T)"), "6");
  EXPECT_EQ(Value("(vl-file-size " + q(b) + ")"), "12");
  EXPECT_EQ(Value("(vl-file-copy " + q(a) + " " + q(a) + " T)"), "nil");  // the same file
  EXPECT_EQ(Value("(vl-file-copy " + q(d) + " " + q(c) + ")"), "nil");    // a directory
  EXPECT_EQ(Value("(vl-file-rename " + q(b) + " " + q(a) + ")"), "nil");  // the new name exists
  EXPECT_EQ(Value("(vl-file-rename " + q(b) + " " + q(c) + ")"), "T");
  EXPECT_EQ(Value("(vl-mkdir " + q(sub) + ")"), "T");
  EXPECT_EQ(Value("(vl-mkdir " + q(sub) + ")"), "nil");
  EXPECT_EQ(Value("(vl-file-directory-p " + q(sub) + ")"), "T");
  EXPECT_EQ(Value("(vl-file-directory-p " + q(a) + ")"), "nil");
  EXPECT_EQ(Value("(vl-directory-files " + q(d) + ")"), "(\".\" \"..\" \"Sub\" \"a.txt\" \"c.txt\")");
  EXPECT_EQ(Value("(vl-directory-files " + q(d) + " \"*.TXT\" 1)"), "(\"a.txt\" \"c.txt\")");
  EXPECT_EQ(Value("(vl-directory-files " + q(d) + " nil -1)"), "(\".\" \"..\" \"Sub\")");
  EXPECT_EQ(Value("(vl-directory-files " + q(d) + " \"?.txt\" 1)"), "(\"a.txt\" \"c.txt\")");
  EXPECT_EQ(Value("(vl-directory-files " + q(d + "/none") + ")"), "nil");
  EXPECT_EQ(Value("(length (vl-file-systime " + q(a) + "))"), "7");
  EXPECT_EQ(Value("(> (car (vl-file-systime " + q(a) + ")) 2000)"), "T");
  EXPECT_EQ(Value("(vl-file-systime " + q(d + "/none") + ")"), "nil");
  EXPECT_EQ(Value("(vl-file-delete " + q(a) + ")"), "T");
  EXPECT_EQ(Value("(vl-file-delete " + q(a) + ")"), "nil");
  EXPECT_EQ(Value("(vl-file-delete " + q(c) + ")"), "T");
  rmdir(sub.c_str());
  rmdir(dir);
}

TEST(VlFiles, TemporaryNamesAreUniqueAndFollowThePattern) {
  char dir[] = "/tmp/vltempXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string d = dir;
  std::string first = Value("(vl-filename-mktemp \"myapp.del\" \"" + d + "\")");
  std::string second = Value("(vl-filename-mktemp \"myapp.del\" \"" + d + "\")");
  ASSERT_EQ(first.size(), d.size() + 15) << first;  // "dir/MYAPPxxx.DEL" in quotes
  EXPECT_EQ(first.substr(0, d.size() + 7), "\"" + d + "/MYAPP");
  EXPECT_EQ(first.substr(first.size() - 5), ".DEL\"");
  EXPECT_NE(first, second);
  EXPECT_EQ(Value("(vl-filename-base (vl-filename-mktemp \"" + d + "/longer-name\" nil \".x\"))").substr(0, 6),
            "\"LONGE");
  setenv("TMP", dir, 1);
  std::string plain = Value("(vl-filename-mktemp)");
  EXPECT_EQ(plain.substr(0, d.size() + 7), "\"" + d + "/$VL~~");
  unsetenv("TMP");
  rmdir(dir);
}
