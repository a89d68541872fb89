(defun bar-one ()
  )
(defun bar-two (q)
  (foo-one q))
