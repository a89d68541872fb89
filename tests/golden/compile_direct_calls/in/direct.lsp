(defun twice (x) (* 2 x))
(defun quad (x) (twice (twice x)))
(defun maker () (lambda (y) (twice y)))
