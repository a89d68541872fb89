;;; demo.lsp -- a few small drawing-office commands, compiled by qvr.
;;;
;;; RECTINFO   asks for a rectangle and prints its area and perimeter
;;; COUNTDOWN  counts down from a number
;;; SQUARES    prints the squares of a list of numbers
;;; DEMOSTATS  tells how often the commands above were used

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

(princ "\nDemo loaded: RECTINFO, COUNTDOWN, SQUARES, DEMOSTATS.")
(princ)
