(defun c:bye () (princ "Bye") (princ))
