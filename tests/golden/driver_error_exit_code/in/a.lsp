)
; a stray parenthesis
