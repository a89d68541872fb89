(defun c:two () (greet "two"))
(setq loaded t)
