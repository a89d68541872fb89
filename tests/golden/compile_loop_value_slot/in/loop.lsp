(defun f () (while (set 'a (foreach x l))))
(defun g () (while (set 'a (while b))))
