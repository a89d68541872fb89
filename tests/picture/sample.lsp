; A small plan drawn through entmake: a room with a door, a window, a
; table and chairs (a block inserted, rotated and arrayed), a title, a
; dimension and a hatched floor tile, each on a layer of its own colour.
(defun layer (name colour)
  (entmake (list '(0 . "LAYER") '(100 . "AcDbSymbolTableRecord") (cons 2 name) '(70 . 0)
                 (cons 62 colour) '(6 . "CONTINUOUS"))))
(defun pt (x y) (list x y 0.0))
(defun line (a b) (entmake (list '(0 . "LINE") (cons 10 a) (cons 11 b))))
(layer "WALLS" 7) (layer "DOORS" 3) (layer "FURNITURE" 4) (layer "TEXT" 2) (layer "DIMS" 1)
(layer "HATCH" 8) (layer "HIDDEN" -5)
(setvar "CLAYER" "WALLS")
; walls: a wide closed polyline with a gap for the door
(entmake (list '(0 . "LWPOLYLINE") '(90 . 5) '(70 . 0) '(43 . 0.25)
               (cons 10 (pt 4.0 0.0)) (cons 10 (pt 12.0 0.0)) (cons 10 (pt 12.0 8.0))
               (cons 10 (pt 0.0 8.0)) (cons 10 (pt 0.0 0.0)) (cons 10 (pt 1.0 0.0))))
; the door: its leaf and swing
(setvar "CLAYER" "DOORS")
(line (pt 1.0 0.0) (pt 1.0 3.0))
(entmake (list '(0 . "ARC") (cons 10 (pt 1.0 0.0)) '(40 . 3.0) '(50 . 0.0) (cons 51 (/ pi 2))))
; the window: a polyline with a bulge
(entmake (list '(0 . "LWPOLYLINE") '(90 . 2) '(70 . 0) (cons 10 (pt 12.0 3.0)) '(42 . 0.4)
               (cons 10 (pt 12.0 6.0))))
; a chair block, inserted round a round table
(setvar "CLAYER" "FURNITURE")
(entmake '((0 . "BLOCK") (2 . "CHAIR") (70 . 0) (10 0.0 0.0 0.0)))
(entmake '((0 . "LWPOLYLINE") (8 . "0") (90 . 4) (70 . 1) (10 -0.4 -0.4) (10 0.4 -0.4) (10 0.4 0.4)
           (10 -0.4 0.4)))
(entmake '((0 . "LINE") (8 . "0") (62 . 0) (10 -0.4 0.5 0.0) (11 0.4 0.5 0.0)))
(entmake '((0 . "ENDBLK")))
(entmake (list '(0 . "CIRCLE") (cons 10 (pt 6.0 4.0)) '(40 . 1.2)))
(foreach a (list 0.0 (/ pi 2) pi (* 1.5 pi))
  (entmake (list '(0 . "INSERT") '(2 . "CHAIR") '(62 . 6)
                 (cons 10 (polar (pt 6.0 4.0) (- a (/ pi 2)) 1.8)) (cons 50 a))))
; a row of shelves: an array of the block
(entmake (list '(0 . "INSERT") '(2 . "CHAIR") (cons 10 (pt 9.0 7.3)) '(70 . 3) '(44 . 1.0)))
; a floor tile, hatched solid, with a hole
(setvar "CLAYER" "HATCH")
(entmake (list '(0 . "HATCH") '(10 0.0 0.0 0.0) '(210 0.0 0.0 1.0) '(2 . "SOLID") '(70 . 1) '(71 . 0)
               '(91 . 2) '(92 . 3) '(72 . 0) '(73 . 1) '(93 . 4) '(10 9.0 1.0) '(10 11.0 1.0)
               '(10 11.0 3.0) '(10 9.0 3.0) '(97 . 0) '(92 . 17) '(93 . 1) '(72 . 2)
               '(10 10.0 2.0) '(40 . 0.5) '(50 . 0.0) (cons 51 (* 2 pi)) '(73 . 1) '(97 . 0)
               '(75 . 0) '(76 . 1) '(98 . 0)))
; an ellipse and a spline
(setvar "CLAYER" "FURNITURE")
(entmake (list '(0 . "ELLIPSE") (cons 10 (pt 3.0 6.0)) '(11 1.5 0.0 0.0) '(40 . 0.5)
               '(41 . 0.0) (cons 42 (* 2 pi))))
(entmake '((0 . "SPLINE") (70 . 8) (71 . 3) (40 . 0.0) (40 . 0.0) (40 . 0.0) (40 . 0.0) (40 . 1.0)
           (40 . 1.0) (40 . 1.0) (40 . 1.0) (10 1.5 1.5 0.0) (10 2.5 3.5 0.0) (10 3.5 0.5 0.0)
           (10 4.5 2.5 0.0)))
; the title and a note
(setvar "CLAYER" "TEXT")
(entmake (list '(0 . "TEXT") (cons 10 (pt 0.0 -1.5)) '(40 . 0.6) '(1 . "PLAN OF ROOM 101")))
(entmake (list '(0 . "MTEXT") (cons 10 (pt 9.0 -1.1)) (quote (40 . 0.3)) '(71 . 1)
               '(1 . "{\\fArial;Scale 1:50}\\PAll sizes in %%c m")))
(entmake (list '(0 . "TEXT") (cons 10 (pt 6.0 4.0)) (cons 11 (pt 6.0 4.0)) '(72 . 4) '(40 . 0.35)
               '(1 . "TABLE")))
; a dimension drawn through its block
(setvar "CLAYER" "DIMS")
(entmake '((0 . "BLOCK") (2 . "*D") (70 . 1) (10 0.0 0.0 0.0)))
(entmake '((0 . "LINE") (10 0.0 -0.5 0.0) (11 12.0 -0.5 0.0)))
(entmake '((0 . "LINE") (10 0.0 -0.2 0.0) (11 0.0 -0.8 0.0)))
(entmake '((0 . "LINE") (10 12.0 -0.2 0.0) (11 12.0 -0.8 0.0)))
(entmake '((0 . "TEXT") (10 5.5 -0.4 0.0) (40 . 0.25) (1 . "12.00")))
(setq dim (entmake '((0 . "ENDBLK"))))
(entmake (list '(0 . "DIMENSION") (cons 2 dim) '(10 12.0 -0.5 0.0) '(70 . 0)))
; what a layer that is off holds is not seen
(setvar "CLAYER" "HIDDEN")
(line (pt 0.0 0.0) (pt 12.0 8.0))
(princ)
