;; Millions of short-lived cells: the collector keeps memory bounded (the
;; test caps the heap well below what the program allocates in all).
(defun build (n / l) (repeat n (setq l (cons n l))) l)
(defun c:churn (/ total)
  (setq total 0)
  (repeat 400 (setq total (+ total (length (build 10000)))))
  (princ total)
  (princ))
