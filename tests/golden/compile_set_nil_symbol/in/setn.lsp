(defun f () (set (quote ()) 1) (setq a 2))
