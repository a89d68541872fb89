(defun f () '(lambda () (quote ())))
