;; The second source: the helper that the first one calls.
(defun helper (n) (* n 100))
