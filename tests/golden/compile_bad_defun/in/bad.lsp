(defun 3 ())
(defun g (a "b") a)
(defun ok () 1)
