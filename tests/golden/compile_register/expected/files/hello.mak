wcc_options=-3s -zq -fpi87 -w1 -mf
wlink_options=
CC=wcc386
LINK=wlink
source_files = hello.c hello__0.c hello__1.c hello__2.c  &
               hello__3.c hello__4.c hello__5.c hello__6.c 
object_files = hello.obj
.erase
.before
	@echo Making hello...

hello.exp : $(object_files)
	$(LINK) @hello.LNK

hello.obj : $(source_files) hello.h
     $(CC) -i=$(%ADSINC) -i=$(%QVRINC) $(wcc_options) hello
