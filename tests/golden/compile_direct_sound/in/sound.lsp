; Defined once and called with its number of arguments: a direct call.
(defun twice (x) (* 2 x))
(defun c:four () (princ (twice 2)))

; Defined twice, the later definition winning at run time: each has a C
; function of its own, and calls find the one that holds when they run.
(defun *error* (msg) (princ msg))
(defun *error* (msg) (princ "\nStopped."))
(defun c:stop () (*error* "x"))

; A wrong number of arguments, and a function of another file: both are
; left to the run time.
(defun c:wrong () (twice 1 2) (helper 3))

; An inner defun, defined once: a direct call.
(defun c:outer () (defun inner (a) a) (inner 1))

; A while test is compiled twice, and so is a defun in it: the second C
; function gets a name of its own, the call goes to the first.
(defun c:again () (while (not (defun once () nil))) (once))
