;;; TIDY.LSP  -  drawing tidy-up tools for AutoCAD Release 12 and 13
;;;
;;; Commands
;;;   TIDYRPT    report the layers of the drawing with their entity counts
;;;   TIDYZ      flatten lines, points and circles onto Z = 0
;;;   TIDYNUM    number picked points with text labels
;;;   TIDYGRID   place a rectangular grid of points
;;;   TIDYSCALE  scale the height of selected text
;;;   TIDYPURGE  purge unused blocks, layers and styles in a few passes
;;;
;;; Settings are kept in the tidy:* variables; TIDYSET changes them.

;;; -------------------------------------------------------------------
;;; General helpers

(defun tidy:version ()
;qvr:    return MakeString ("TIDY 1.3");
)

;; Pads a string with blanks on the right to the given width.
(defun tidy:pad (str width / s)
  (setq s (if str str ""))
  (while (< (strlen s) width)
    (setq s (strcat s " ")))
  s)

;; Right-aligns a number in a field of the given width.
(defun tidy:rjust (n width / s)
  (setq s (itoa n))
  (repeat (- width (strlen s))
    (setq s (strcat " " s)))
  s)

(defun tidy:sum (lst)
  (if lst (apply '+ lst) 0))

(defun tidy:largest (lst)
  (cond ((null lst) nil)
        ((null (cdr lst)) (car lst))
        (t (apply 'max lst))))

;; Value of a DXF group of an entity.
(defun tidy:dxf (code ent)
  (cdr (assoc code (entget ent))))

;; The entities of a selection set as a list, in selection order.
(defun tidy:sset->list (ss / i lst)
  (setq i 0)
  (if ss
    (repeat (sslength ss)
      (setq lst (cons (ssname ss i) lst)
            i (1+ i))))
  (reverse lst))

;; Flips a boolean setting held in a quoted symbol.
(defun tidy:toggle (sym)
  (set sym (not (eval sym)))
  (eval sym))

(defun tidy:yes-no (flag)
  (if flag "Yes" "No"))

;;; -------------------------------------------------------------------
;;; Settings

(defun tidy:defaults ()
  (if (not tidy:height)
    (mapcar 'set
            '(tidy:height tidy:prefix tidy:step tidy:verbose)
            (list 2.5 "P" 1 t)))
  tidy:height)

(defun tidy:save-vars (names)
  (setq tidy:saved (mapcar 'getvar names)))

(defun tidy:restore-vars (names)
  (if tidy:saved
    (mapcar 'setvar names tidy:saved))
  (setq tidy:saved nil))

(defun c:tidyset (/ key val)
  (tidy:defaults)
  (initget "Height Prefix Step Verbose")
  (setq key (getkword "\nHeight/Prefix/Step/Verbose: "))
  (cond
    ((= key "Height")
     (setq val (getdist (strcat "\nText height <" (rtos tidy:height 2 2) ">: ")))
     (if val (setq tidy:height val)))
    ((= key "Prefix")
     (setq val (getstring (strcat "\nLabel prefix <" tidy:prefix ">: ")))
     (if (/= val "") (setq tidy:prefix val)))
    ((= key "Step")
     (initget 6)
     (setq val (getint (strcat "\nNumber step <" (itoa tidy:step) ">: ")))
     (if val (setq tidy:step val)))
    ((= key "Verbose")
     (princ (strcat "\nVerbose messages: " (tidy:yes-no (tidy:toggle 'tidy:verbose)))))
    ("nothing changed"))
  (princ))

;;; -------------------------------------------------------------------
;;; TIDYRPT

(defun tidy:layers (/ rec names)
  (setq rec (tblnext "LAYER" t))
  (while rec
;qvr:    if (ads_usrbrk ()) goto ExitProc;
    (setq names (cons (cdr (assoc 2 rec)) names))
    (setq rec (tblnext "LAYER")))
  (acad_strlsort names))

(defun tidy:count-on-layer (layer / ss)
  (setq ss (ssget "X" (list (cons 8 layer))))
  (cond ((null ss) 0)
        (t (sslength ss))))

(defun c:tidyrpt (/ layers counts total widest)
  (tidy:defaults)
  (setq layers (tidy:layers)
        counts (mapcar 'tidy:count-on-layer layers)
        total (tidy:sum counts)
        widest (tidy:largest (mapcar 'strlen layers)))
  (if (or (null widest) (< widest 12)) (setq widest 12))
  (textscr)
  (princ (strcat "\n" (tidy:pad "Layer" widest) " Entities"))
  (mapcar '(lambda (name n)
             (princ (strcat "\n" (tidy:pad name widest) " " (tidy:rjust n 8))))
          layers
          counts)
  (princ (strcat "\nTotal: " (itoa total) " entities on "
                 (itoa (length layers)) " layers."))
  (princ))

;;; -------------------------------------------------------------------
;;; TIDYZ

(defun tidy:flat (p)
  (list (car p) (cadr p) 0.0))

(defun tidy:flatten-group (code data / old)
  (setq old (assoc code data))
  (if (and old (cadddr old) (/= (cadddr old) 0.0))
    (subst (cons code (tidy:flat (cdr old))) old data)
    data))

(defun tidy:flatten-entity (ent / data etype new)
  (setq data (entget ent)
        etype (cdr (assoc 0 data))
        new data)
  (cond
    ((or (= etype "LINE") (= etype "POINT") (= etype "TEXT"))
     (foreach code '(10 11)
       (setq new (tidy:flatten-group code new))))
    ((and (= etype "CIRCLE") tidy:verbose)
     (setq new (tidy:flatten-group 10 new))
     (princ "\nCircle flattened."))
    ((= etype "CIRCLE")
     (setq new (tidy:flatten-group 10 new))))
  (if (equal new data)
    nil
    (progn
      (entmod new)
      (entupd ent)
      t)))

(defun c:tidyz (/ ss n)
  (tidy:defaults)
  (tidy:save-vars '("CMDECHO" "HIGHLIGHT"))
  (setvar "CMDECHO" 0)
  (princ "\nSelect objects to flatten: ")
  (setq ss (ssget)
        n 0)
  (foreach e (tidy:sset->list ss)
    (if (tidy:flatten-entity e)
      (setq n (1+ n))))
  (tidy:restore-vars '("CMDECHO" "HIGHLIGHT"))
  (princ (strcat "\n" (itoa n) " object(s) flattened."))
  (princ))

;;; -------------------------------------------------------------------
;;; TIDYNUM

(defun c:tidynum (/ pt num oldos label)
  (tidy:defaults)
  (initget 4)
  (setq num (getint (strcat "\nStart number <" (itoa tidy:step) ">: ")))
  (or num (setq num tidy:step))
  (setq oldos (getvar "OSMODE"))
  (setvar "OSMODE" 0)
  (while (setq pt (getpoint "\nPoint to number (Enter to end): "))
    (setq label (strcat tidy:prefix (itoa num)))
    (command "_.POINT" pt)
    (command "_.TEXT" pt tidy:height "0" label)
    (if tidy:verbose (princ (strcat "\nPlaced " label)))
    (setq num (+ num tidy:step)))
  (setvar "OSMODE" oldos)
  (princ))

;;; -------------------------------------------------------------------
;;; TIDYGRID

(defun c:tidygrid (/ base nx ny dx dy row col mkpt)
  (defun mkpt (p) (command "_.POINT" p))
  (setq base (getpoint "\nLower left corner: "))
  (initget 7)
  (setq nx (getint "\nColumns: "))
  (initget 7)
  (setq ny (getint "\nRows: "))
  (if base
    (setq dx (getdist base "\nColumn spacing: ")
          dy (getdist base "\nRow spacing: ")))
  (if (and base nx ny dx dy)
    (progn
      (setvar "CMDECHO" 0)
      (setq row 0)
      (repeat ny
        (setq col 0)
        (repeat nx
          (mkpt (list (+ (car base) (* col dx))
                      (+ (cadr base) (* row dy))))
          (setq col (1+ col)))
        (setq row (1+ row)))
      (princ (strcat "\n" (itoa (* nx ny)) " points placed.")))
    (princ "\nGrid cancelled."))
  (princ))

;;; -------------------------------------------------------------------
;;; TIDYSCALE

(defun tidy:scale-height (ent factor / data h)
  (setq data (entget ent)
        h (cdr (assoc 40 data)))
  (if h
    (entmod (subst (cons 40 (* h factor)) (assoc 40 data) data))))

(defun c:tidyscale (/ ss factor scaler done)
  (setq factor (getreal "\nScale factor for text heights <2.0>: "))
  (if (not factor) (setq factor 2.0))
  (setq scaler (lambda (e) (tidy:scale-height e factor)))
  (setq ss (ssget '((0 . "TEXT"))))
  (setq done (mapcar scaler (tidy:sset->list ss)))
  (princ (strcat "\n" (itoa (length done)) " text(s) scaled by "
                 (rtos factor 2 2) "."))
  (princ))

;;; -------------------------------------------------------------------
;;; TIDYPURGE

(defun tidy:purge-pass (kinds)
  (foreach kind kinds
    (command "_.PURGE" kind "*" "_N")))

(defun c:tidypurge (/ passes kinds)
  (tidy:defaults)
  (setq kinds '("_B" "_LA" "_ST" "_LT")
        passes 3)
  (setvar "CMDECHO" 0)
  (repeat passes
    (tidy:purge-pass kinds))
  (command)
  (if tidy:verbose
    (princ (strcat "\nPurged in " (itoa passes) " passes: "
                   (apply 'strcat (mapcar '(lambda (k) (strcat k " ")) kinds)))))
  (princ))

;;; -------------------------------------------------------------------
;;; Start-up

(princ (strcat "\n" (tidy:version) " loaded: TIDYRPT TIDYZ TIDYNUM TIDYGRID TIDYSCALE TIDYPURGE TIDYSET."))
(princ)
