(defun bar-a ()
  (setq shared 2))
