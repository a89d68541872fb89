(defun c:box () (command "rectang" (list 0 0) (list 1 1)) (princ))
