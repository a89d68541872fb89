(setq *count* 0)
(defun c:bump ()
  (setq *count* (1+ *count*)))
(princ "\nloaded")
42
(c:bump)
