(defun baz-one ()
  (bar-two 1))
