; S::QVRSTARTUP function
;컴컴컴컴컴컴컴컴컴컴컴�
(defun S::QVRSTARTUP ()


(setq a 1) 
) ; S::QVRSTARTUP
