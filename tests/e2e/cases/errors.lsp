;; Bad input to the runtime: each command ends with AutoLISP's message
;; and the next command still runs.
(defun c:badtype () (princ "badtype: ") (+ 1 "a") (princ "unreached"))
(defun c:badstring () (princ "badstring: ") (strcat "a" 1) (princ "unreached"))
(defun c:badnil () (princ "badnil: ") (1+ nil) (princ "unreached"))
(defun c:few () (princ "few: ") (car) (princ "unreached"))
(defun c:divide () (princ "divide: ") (/ 1 0) (princ "unreached"))
(defun c:undefined () (princ "undefined: ") (no-such-function 1) (princ "unreached"))
(defun c:fine () (princ "still running") (princ))
