(defun f () (list '. 1))
(defun g () (a . . b))
(defun h () (b . )))
(defun k () 1)
