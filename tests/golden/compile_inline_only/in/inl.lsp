(defun fast (a b)
;QVR: return LSP_Plus (_arg0_, _arg1_, EndArgList);
)

(defun mixed (a)
;QVR: /* C first, then Lisp */
  (princ a))

; Inline-only with a local: the local is declared as well as initialised.
(defun scratch (/ tmp)
;QVR: return NULL;
)
