;; Unit conversion: lengths in every units mode of rtos and back through
;; distof, angles through angtos and angtof, and a conversion command that
;; asks for a value and two units (cvunit).
(defun show-modes (x / mode)
  (setq mode 1)
  (while (<= mode 5)
    (princ (strcat "  mode " (itoa mode) ": " (rtos x mode 2)))
    (terpri)
    (setq mode (1+ mode))))

(defun c:lengths (/ len)
  (foreach len '(17.5 0.75 144.0 -30.125)
    (princ (strcat "Length " (rtos len 2 3) " in"))
    (terpri)
    (show-modes len)
    (princ (strcat "  = " (rtos (cvunit len "inch" "mm") 2 1) " mm = "
                   (rtos (cvunit len "inch" "feet") 2 4) " ft"))
    (terpri))
  (princ))

(defun c:readback (/ s)
  (foreach s '("1'-5 1/2\"" "1'5-1/2\"" "17.5" "3/4" "2'" "1.75E+01" "nonsense")
    (prin1 s)
    (princ " -> ")
    (prin1 (distof s 4))
    (terpri))
  (princ))

(defun c:angles (/ a)
  (foreach a (list 0.0 (/ pi 4) 1.0 (* pi 1.25) -0.5)
    (princ (strcat (angtos a 0 2) " | " (angtos a 1 4) " | " (angtos a 2 1) " | "
                   (angtos a 3 3) " | " (angtos a 4 2) " | "))
    (prin1 (angtof (angtos a 1 4) 1))
    (terpri))
  (princ))

(defun c:convert (/ value from to result)
  (setq value (getreal "\nValue: "))
  (setq from (getstring t "\nFrom unit: "))
  (setq to (getstring t "\nTo unit: "))
  (setq result (cvunit value from to))
  (princ "\n")
  (if result
    (princ (strcat (rtos value 2 2) " " from " = " (rtos result 2 4) " " to))
    (princ (strcat "Cannot convert " from " to " to)))
  (princ))

(defun c:badmode () (princ (rtos 1.0 7 2)))

(defun c:after () (princ "still running") (princ))
