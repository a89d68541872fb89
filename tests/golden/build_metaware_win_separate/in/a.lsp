(defun c:hello () (princ "Hello") (princ))
