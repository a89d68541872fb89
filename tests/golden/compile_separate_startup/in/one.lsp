(defun greet (name) (princ name))
(greet "one")
