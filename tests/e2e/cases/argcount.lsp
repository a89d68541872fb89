;; A user function called with too few or too many arguments: AutoLISP's
;; error, then the next command runs.
(defun add2 (a b) (+ a b))
(defun c:few () (princ "few: ") (add2 1) (princ "unreached"))
(defun c:many () (princ "many: ") (add2 1 2 3) (princ "unreached"))
(defun c:right () (princ (add2 1 2)) (princ))
