;; The workloads of tools/runtime-benchmark, one command each. Every
;; command prints one result line, which all the forms must print alike.

;; Calls and integer arithmetic.
(defun fib (n) (if (< n 2) n (+ (fib (- n 1)) (fib (- n 2)))))
(defun c:fib () (princ (fib 30)) (princ))

(defun tak (x y z)
  (if (not (< y x)) z (tak (tak (1- x) y z) (tak (1- y) z x) (tak (1- z) x y))))
(defun c:tak (/ r) (repeat 60 (setq r (tak 18 12 6))) (princ r) (princ))

;; Eight queens, the placed rows kept in a list.
(defun queens-safe (row dist placed)
  (cond ((null placed) t)
        ((or (= (car placed) row) (= (car placed) (+ row dist)) (= (car placed) (- row dist))) nil)
        (t (queens-safe row (1+ dist) (cdr placed)))))
(defun queens-count (n k placed / row count)
  (if (= k n)
    1
    (progn
      (setq row 0 count 0)
      (while (< row n)
        (if (queens-safe row 1 placed)
          (setq count (+ count (queens-count n (1+ k) (cons row placed)))))
        (setq row (1+ row)))
      count)))
(defun c:queens (/ r) (repeat 25 (setq r (queens-count 8 0 nil))) (princ r) (princ))

;; Arithmetic: integers, reals, transcendental functions, comparisons.
(defun c:arith (/ i s r x c)
  (setq i 0 s 0 c 0)
  (while (< i 900000)
    (setq s (+ s (* i 3) (- (/ i 7)) (rem i 13) (logand i 255))
          i (1+ i))
    (if (> s 1000000) (setq s (- s 1000000))))
  (setq i 0 r 0.0)
  (while (< i 180000)
    (setq x (* i 0.001)
          r (+ r (sin x) (cos x) (sqrt x) (atan x) (exp (- x)) (* x x 0.5) (expt x 2) (log (+ x 1.0))))
    (if (and (<= x 10.0) (/= i 3) (>= r 0.0) (not (zerop i)) (minusp (- x 100.0))) (setq c (1+ c)))
    (if (>= r 1e6) (setq r (- r 1e6)))
    (setq i (1+ i)))
  (princ (list s c (fix r) (abs (- (max 1 2.5 3) (min 4 -1))))) (princ))

;; Lists: cons, append, reverse, nth, member, assoc, mapcar.
(defun c:lists (/ l l2 a k n)
  (setq n 0)
  (repeat 10000
    (setq l nil k 0)
    (repeat 300 (setq l (cons k l) k (1+ k)))
    (setq l2 (append (reverse l) (list 1 2 3) l)
          a (mapcar '(lambda (x) (cons x (* x 2))) l)
          n (+ n (length l2) (nth 150 l2) (length (member 200 l)) (cdr (assoc 123 a))
               (length (mapcar '1+ l)) (last l2))))
  (princ n) (princ))

;; Strings: strcat, substr, strcase, number conversions, wcmatch.
(defun c:strings (/ i s n)
  (setq i 0 n 0)
  (while (< i 24000)
    (setq s (strcat "Item-" (itoa i) "-" (rtos (* i 0.25) 2 2)))
    (setq n (+ n (strlen (strcase s)) (strlen (strcase s t)) (atoi (substr s 6 3))
               (fix (atof (substr s 6))) (fix (distof (rtos (* i 0.5) 2 3) 2))
               (strlen (rtos (* i 0.125))) (strlen (angtos (* i 0.001) 0 4))))
    (if (wcmatch s "Item-*5-*,*.5#") (setq n (1+ n)))
    (setq i (1+ i)))
  (princ n) (princ))

;; Serialization: prin1 to a file and read back.
(defun c:serial (/ f data back line count)
  (setq data (list 1 -2.5 "three \"q\"" 'four (list 5 (cons 6 7.25)) nil "tab\tend")
        count 0)
  (repeat 2000
    (setq f (open "qvr-bench-serial.txt" "w"))
    (repeat 40 (prin1 data f) (write-line "" f))
    (close f)
    (setq f (open "qvr-bench-serial.txt" "r"))
    (while (setq line (read-line f))
      (setq back (read line) count (1+ count)))
    (close f))
  (princ (list count (equal back data))) (princ))

;; File input and output: open, write-line, read-line, close.
(defun c:fileio (/ f line n)
  (setq n 0)
  (repeat 1600
    (setq f (open "qvr-bench-io.txt" "w"))
    (repeat 400 (write-line "The quick brown fox jumps over the lazy dog" f))
    (close f)
    (setq f (open "qvr-bench-io.txt" "a"))
    (write-line "last" f)
    (close f)
    (setq f (open "qvr-bench-io.txt" "r"))
    (while (setq line (read-line f)) (setq n (+ n (strlen line))))
    (close f))
  (princ n) (princ))

;; Entities: entmake, entget, entmod, entdel.
(defun c:ents (/ e d n i)
  (setq n 0 i 0)
  (repeat 30000
    (entmake (list '(0 . "LINE") '(8 . "0") (list 10 0.0 0.0 0.0) (list 11 (float i) 1.0 0.0)))
    (setq e (entlast)
          d (entget e)
          d (subst (list 11 2.0 (float i) 0.0) (assoc 11 d) d)
          i (1+ i))
    (entmod (append d '((62 . 1))))
    (setq n (+ n (length (entget e)) (cdr (assoc 62 (entget e)))))
    (entdel e))
  (princ n) (princ))

;; Memory: allocation churn and (gc).
(defun c:memory (/ l i)
  (setq i 0)
  (repeat 400
    (setq l nil)
    (repeat 3000 (setq l (cons (list i (* i 1.5) "x") l)))
    (setq i (+ i (length l)))
    (gc))
  (princ i) (princ))

;; A string builder: strcat, itoa, substr and strlen in loops.
(defun digits (n / s i)
  (setq s "" i 0)
  (while (< i n)
    (setq s (strcat s (itoa (- i (* (/ i 10) 10)))) i (1+ i)))
  s)
(defun c:builder (/ s count)
  (setq count 0)
  (repeat 800
    (setq s (digits 1000))
    (setq count (+ count (strlen (substr s 100 50)))))
  (princ (list (strlen s) count)) (princ))

;; An association list updated in a loop: assoc, subst, cons.
(defun c:alist (/ al p k i)
  (setq al nil i 0)
  (repeat 160000
    (setq k (rem (* i 7) 60))
    (if (setq p (assoc k al))
      (setq al (subst (cons k (1+ (cdr p))) p al))
      (setq al (cons (cons k 1) al)))
    (setq i (1+ i)))
  (princ (list (length al) (cdr (assoc 7 al)))) (princ))

;; A thousand entities made and erased; the benchmark runs it as many
;; commands and reports the peak memory.
(defun c:cycles ()
  (repeat 1000
    (entmake '((0 . "CIRCLE") (8 . "0") (10 1.0 2.0 0.0) (40 . 3.0)))
    (entdel (entlast)))
  (princ))
