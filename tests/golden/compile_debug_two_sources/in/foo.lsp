(defun foo-one (a)
  (princ a))
