(defun foo-a (x)
  (princ x))
(defun foo-b ()
  (foo-a 1))
