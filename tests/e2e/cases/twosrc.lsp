;; A command that calls a function of another source of the same program.
(defun c:main () (princ (strcat "helper says " (itoa (helper 5)))) (princ))
(defun c:both () (princ (list (local-one) (helper 1))) (princ))
(defun local-one () 1)
