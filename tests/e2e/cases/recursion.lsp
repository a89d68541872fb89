;; Recursion: classic functions, a deep chain of calls, a tree walk.
(defun fact (n) (if (< n 2) 1 (* n (fact (1- n)))))
(defun fib (n) (if (< n 2) n (+ (fib (- n 1)) (fib (- n 2)))))
(defun depth (n) (if (= n 0) 0 (1+ (depth (1- n)))))
(defun count-atoms (x)
  (cond ((null x) 0)
        ((atom x) 1)
        (t (+ (count-atoms (car x)) (count-atoms (cdr x))))))

(defun c:fact () (princ (fact 10)) (princ))
(defun c:fib () (princ (fib 20)) (princ))
(defun c:deep () (princ (depth 5000)) (princ))
(defun c:tree () (princ (count-atoms '(1 (2 3) ((4) 5) (((6)))))) (princ))
