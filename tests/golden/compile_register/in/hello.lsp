; The command of the road example, and a function with two arguments.
(defun c:hello ()
  (princ "Hello")
  (princ))

(defun greet (name times)
  (repeat times (princ name))
  (mapcar '(lambda (x) (princ x)) (list name)))

; An error handler local to the command: only the command is registered.
(defun c:safe (/ *error*)
  (defun *error* (msg) (princ msg))
  (princ))

; An inner defun of a global name keeps its wrapper.
(defun c:outer ()
  (defun helper (a) a))
