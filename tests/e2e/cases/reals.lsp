;; Reals and integers: AutoLISP's printed form of reals (six significant
;; digits, always a decimal point), integer division, 32-bit wrap-around,
;; comparisons across the two kinds of number.
(defun c:reals ()
  (foreach x (list 1.0 2.5 (/ 1.0 3) (/ 7 2) (/ 7 2.0) (* 2 3.0) 100.0 0.5
                   -0.25 (+ 0.1 0.2) pi 3.14159265 12345.678 (atof "2") (- 5))
    (prin1 x) (princ " "))
  (terpri)
  (princ (list 2.0 (/ 12.0 5))) (terpri)
  (princ))

(defun c:integers ()
  (prin1 (list (+ 2147483646 3) (* 65536 65536) (- -2147483647 2) (1+ 2147483647)))
  (terpri)
  (prin1 (list (/ 12 5) (/ 12.0 5) (* 2.5 13) (+ 1 2 3) (- 10 1 2) (*) (+)))
  (terpri)
  (prin1 (list (= 1 1.0) (< 1 2 3) (< 1 3 2) (/= 1 2) (> 1 2) (<= 2 2) (>= 3 1 1)))
  (terpri)
  (prin1 (list (equal 1.0 1.0001 0.001) (equal 1.0 1.1 0.001) (equal '(1 "a") '(1 "a"))
               (eq 'a 'a) (eq '(1) '(1))))
  (terpri)
  (princ))
