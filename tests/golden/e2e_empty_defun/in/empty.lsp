(defun f ())
