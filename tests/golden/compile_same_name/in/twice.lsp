(defun f () 1)
(defun F (x) x)
(defun e () 2)
