; A drawing office's commands on a real drawing: walls moved to a layer of
; their own, parts drawn with the drawing commands and entmake, the drawing
; saved under a new name.
(defun c:relayer (/ ss i e n)
  (setq ss (ssget "X" '((0 . "LINE") (8 . "WALLS"))) n 0 i 0)
  (if (not (tblsearch "LAYER" "WALLS-NEW"))
    (entmake '((0 . "LAYER") (2 . "WALLS-NEW") (70 . 0) (62 . 3) (6 . "CONTINUOUS"))))
  (while (< i (sslength ss))
    (setq e (entget (ssname ss i)))
    (entmod (subst '(8 . "WALLS-NEW") (assoc 8 e) e))
    (setq i (1+ i) n (1+ n)))
  (princ (strcat "Moved " (itoa n) " walls to WALLS-NEW"))
  (princ))

(defun c:addparts ()
  (command "LAYER" "M" "PARTS" "")
  (command "CIRCLE" '(5.0 5.0) 2.0)
  (command "LINE" '(0.0 0.0) '(10.0 10.0) "")
  (entmake '((0 . "TEXT") (8 . "PARTS") (10 1.0 1.0 0.0) (40 . 2.5) (1 . "Plan")))
  (princ (strcat "Drawing " (getvar "DWGNAME") ": "
                 (itoa (sslength (ssget "X"))) " entities, "
                 (itoa (sslength (ssget "X" '((8 . "PARTS"))))) " on PARTS"))
  (princ))

(defun c:saveit ()
  (command "SAVEAS" "saved.dxf")
  (princ (strcat "Saved as " (getvar "DWGNAME") ", DBMOD " (itoa (getvar "DBMOD"))))
  (princ))
