; S::QVRSTARTUP function
;컴컴컴컴컴컴컴컴컴컴컴�
(defun S::QVRSTARTUP ()


(greet "one") 
(setq loaded t) 
) ; S::QVRSTARTUP
