(setq a 1)
(defun f () a)
(princ a)
