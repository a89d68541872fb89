;; A function defined twice: the later definition wins, and a program may
;; define a function again while it runs.
(defun greet () "first")
(defun c:show () (princ (greet)) (princ))
(defun greet () "second")
(defun c:swap () (defun greet () "third") (princ))
