wcc_options=-3s -zq -fpi87 -w1 -mf
wlink_options=
CC=cc
LINK=cc

CFLAGS=-I$(QVRINC)
LFLAGS=-lm -o App
LINK_OBJS= \
	App.o \
	$(QVRLIB)/ads.a \
	$(QVRLIB)/qvr.a

App.exe : $(LINK_OBJS)
	$(LINK) $(LFLAGS) $(LINK_OBJS)

App.o : App.c App.h
