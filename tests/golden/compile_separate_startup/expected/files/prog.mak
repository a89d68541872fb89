wcc_options=-3s -zq -fpi87 -w1 -mf
wlink_options=
CC=wcc386
LINK=wlink
source_files = prog.c
object_files = prog.obj one.obj two.obj 
.erase
.before
	@echo Making prog...

prog.exp : $(object_files)
	$(LINK) @prog.LNK

.c.obj : 
		$(CC) -i=$(%ADSINC) -i=$(%QVRINC) $(wcc_options) $<
