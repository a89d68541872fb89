(defun c:slow (n)
  (repeat n (princ ".")))
