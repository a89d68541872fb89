;; *error*: the user's handler gets the message where the error happened,
;; with the locals still bound; a command's own local handler replaces the
;; global one only while the command runs.
(defun *error* (msg) (princ (strcat "global handler: " msg " (" where ")")) (princ))
(defun risky (/ where) (setq where "in risky") (/ 1 0))
(defun c:trap () (princ "start ") (risky) (princ "unreached") (princ))
(defun c:localtrap (/ *error* saved)
  (setq saved "restored")
  (defun *error* (msg) (princ (strcat "local handler: " msg ", " saved)) (princ))
  (strcat "a" 1)
  (princ))
(defun c:after () (princ "after: ") (princ where) (princ " ") (risky))
