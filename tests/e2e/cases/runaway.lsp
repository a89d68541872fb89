;; Runaway recursion is stopped by the depth limit; the user's error
;; handler is told, and the next command runs.
(defun *error* (msg) (princ "stopped") (princ))
(defun forever (n) (1+ (forever (1+ n))))
(defun c:runaway () (princ "runaway: ") (forever 0) (princ "unreached"))
(defun c:after () (princ "after") (princ))
