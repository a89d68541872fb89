;; Top-level statements run once, through S::QVRSTARTUP, before any
;; command.
(setq greeting "hello from startup")
(princ "loading...")
(defun c:greet () (princ greeting) (princ))
(setq counter 10)
(defun bump () (setq counter (1+ counter)))
(bump)
(defun c:count () (bump) counter)
