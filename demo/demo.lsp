;;; demo.lsp -- a few small drawing-office commands, compiled by qvr.
;;;
;;; RECTINFO   asks for a rectangle and prints its area and perimeter
;;; COUNTDOWN  counts down from a number
;;; SQUARES    prints the squares of a list of numbers
;;; DEMOSTATS  tells how often the commands above were used
;;; ROOMTAGS   writes its area into every room of the drawing (closed
;;;            polylines on layer ROOMS), on a layer TAGS of its own

;; How often a command of this program ran: a global shared by all of them.
(setq *demo-count* 0)

(defun demo-bump ()
  (setq *demo-count* (1+ *demo-count*)))

(defun rect-area (w h)
  (* w h))

(defun rect-perimeter (w h / sum)
  (setq sum (+ w h))
  (* 2 sum))

(defun c:rectinfo (/ w h)
  (demo-bump)
  (setq w (getreal "\nWidth: "))
  (setq h (getreal "\nHeight: "))
  (if (and w h)
    (progn
      (princ (strcat "\nArea: " (rtos (rect-area w h) 2 2)))
      (princ (strcat "\nPerimeter: " (rtos (rect-perimeter w h) 2 2))))
    (princ "\nNothing to measure."))
  (princ))

(defun c:countdown (/ n)
  (demo-bump)
  (setq n (getint "\nStart at: "))
  (while (and n (> n 0))
    (princ (strcat "\n" (itoa n)))
    (setq n (1- n)))
  (princ))

(defun square-all (numbers)
  (mapcar '(lambda (x) (* x x)) numbers))

(defun c:squares (/ result)
  (demo-bump)
  (setq result (square-all '(1 2 3 4 5)))
  (foreach n result
    (princ (strcat " " (itoa n))))
  (princ))

(defun c:demostats ()
  (princ (strcat "\nCommands run: " (itoa *demo-count*)))
  (cond ((= *demo-count* 0) (princ " (none yet)"))
        ((> *demo-count* 9) (princ " (a busy day)")))
  (princ))

;; The corners of a polyline, from its 10 groups.
(defun poly-points (e / pts)
  (foreach g e
    (if (= (car g) 10) (setq pts (cons (cdr g) pts))))
  (reverse pts))

;; The area inside the corners (the shoelace sum).
(defun poly-area (pts / sum p)
  (setq sum 0.0 p (last pts))
  (foreach q pts
    (setq sum (+ sum (- (* (car p) (cadr q)) (* (car q) (cadr p))))
          p q))
  (abs (/ sum 2.0)))

;; The middle of the corners.
(defun poly-middle (pts / x y)
  (setq x 0.0 y 0.0)
  (foreach p pts
    (setq x (+ x (car p)) y (+ y (cadr p))))
  (list (/ x (length pts)) (/ y (length pts)) 0.0))

(defun c:roomtags (/ rooms i pts total)
  (demo-bump)
  (setq rooms (ssget "X" '((0 . "LWPOLYLINE") (8 . "ROOMS"))) i 0 total 0.0)
  (if (not (tblsearch "LAYER" "TAGS"))
    (entmake '((0 . "LAYER") (2 . "TAGS") (70 . 0) (62 . 1) (6 . "CONTINUOUS"))))
  (while (and rooms (< i (sslength rooms)))
    (setq pts (poly-points (entget (ssname rooms i))))
    ;; Middle-aligned (72 = 4) at its point 11.
    (entmake (list '(0 . "TEXT") '(8 . "TAGS") (cons 10 (poly-middle pts)) '(40 . 0.3)
                   '(72 . 4) (cons 11 (poly-middle pts))
                   (cons 1 (strcat (rtos (poly-area pts) 2 2) " m2"))))
    (setq total (+ total (poly-area pts)) i (1+ i)))
  (princ (strcat "\nRooms tagged: " (itoa i) ", " (rtos total 2 2) " m2 in all"))
  (princ))

(princ "\nDemo loaded: RECTINFO, COUNTDOWN, SQUARES, DEMOSTATS, ROOMTAGS.")
(princ)
