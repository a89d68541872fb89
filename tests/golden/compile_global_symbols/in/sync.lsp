(defun c:tick ()
  (setq counter (1+ counter))
  (setq private (list counter limit)))
