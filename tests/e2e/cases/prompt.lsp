;; Without a command on its command line the program reads commands and
;; expressions at the Command: prompt until its input ends.
(defun double-it (x) (* 2 x))
(defun c:double () (princ (double-it 4)) (princ))
