; S::QVRSTARTUP function
;컴컴컴컴컴컴컴컴컴컴컴�
(defun S::QVRSTARTUP ()


(setq *count* 0) 
(princ "\nloaded") 
(c:bump) 
) ; S::QVRSTARTUP
