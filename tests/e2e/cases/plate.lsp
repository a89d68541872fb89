;; A command driven by getpoint, getcorner and getreal from standard
;; input: it draws a plate with command and finds it again with ssget;
;; then objects are picked from the input, and a line gets its points
;; through pause.
(defun c:plate (/ p1 p2 r ss)
  (setq p1 (getpoint "\nFirst corner: "))
  (setq p2 (getcorner p1 "\nOther corner: "))
  (initget 7)
  (setq r (getreal "\nHole radius: "))
  (command "-LAYER" "M" "PLATE" "")
  (command "LINE" p1 (list (car p2) (cadr p1)) p2 (list (car p1) (cadr p2)) "C")
  (command "CIRCLE" (list (/ (+ (car p1) (car p2)) 2) (/ (+ (cadr p1) (cadr p2)) 2)) r)
  (setq ss (ssget "X" '((8 . "PLATE"))))
  (princ (strcat (itoa (sslength ss)) " entities on PLATE, hole area " (rtos (* pi r r) 2 3)))
  (princ))

(defun c:pick (/ ss i)
  (setq ss (ssget))
  (princ (strcat "picked " (itoa (sslength ss)) ":"))
  (setq i 0)
  (while (< i (sslength ss))
    (princ (strcat " " (cdr (assoc 0 (entget (ssname ss i))))))
    (setq i (1+ i)))
  (princ))

(defun c:edge (/ d)
  (command "LINE" pause pause "")
  (setq d (entget (entlast)))
  (princ (strcat "edge of length " (rtos (distance (cdr (assoc 10 d)) (cdr (assoc 11 d))) 2 2)))
  (princ))
