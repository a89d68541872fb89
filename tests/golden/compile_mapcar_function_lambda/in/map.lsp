(defun f (l) (mapcar (function (lambda (x) (1+ x))) l))
(defun g (l) (mapcar (quote (lambda (x) (1- x))) l))
