; Inline-only functions as values: an inner defun, a lambda and a quoted
; lambda, each taking any number of arguments.
(defun c:inl ()
  (defun fast (a b)
;QVR: return LSP_Plus (_arg0_, _arg1_, EndArgList);
  )
  (setq f (lambda (x)
;QVR: return _arg0_;
  ))
  (mapcar '(lambda (x)
;QVR: return _arg0_;
  ) (list 1 2)))
