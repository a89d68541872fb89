wcc_options=-3s -s -j -zW -dWIN -dWATWIN -zq -fpi87 -w1 -mf -d2
wlink_options=
CC=wcc386
LINK=wlink
BIND=wbind
source_files = app.c app____0.c app____1.c app____2.c  &
              app____3.c app____4.c 
object_files = app.obj
.erase
.before
	@echo Making app...

app.exe : app.rex app.rc app.def
	$(BIND) app -R app.rc app.exe
app.rex : $(object_files)
	$(LINK) @app.LNK

app.obj : $(source_files) app.h
		$(CC) -i=$(%ADSINC) -i=$(%QVRINC) $(wcc_options) app
