; The compiled fixture of the runtime tests: qvr compiles it at build time,
; so that the tests call the runtime exactly as this build's generated code
; does.
(defun fix-callee () x)
(defun fix-caller (x) (fix-callee))
; an error inside the loop leaves through ExitProc, past the loop's DelLocal
(defun fix-foreach (lst) (foreach i lst (car i)))
(defun fix-mapcar (lst) (mapcar '1+ lst))
(defun fix-recurse (n) (fix-recurse (1+ n)))
(defun fix-apply (f lst) (apply f lst))
