; The command of the road example, and a function with two arguments.
(defun c:hello ()
  (princ "Hello")
  (princ))

(defun greet (name times)
  (repeat times (princ name))
  (mapcar '(lambda (x) (princ x)) (list name)))
