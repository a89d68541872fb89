(setq width 3)
(defun c:area () (princ (* width width)) (princ))
