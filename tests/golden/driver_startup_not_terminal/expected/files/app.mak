wcc_options=-3s -zq -fpi87 -w1 -mf
wlink_options=
CC=cc
LINK=cc

CFLAGS=-I$(QVRINC)
LFLAGS=-lm -o app
LINK_OBJS= \
	app.o \
	$(QVRLIB)/ads.a \
	$(QVRLIB)/qvr.a

app.exe : $(LINK_OBJS)
	$(LINK) $(LFLAGS) $(LINK_OBJS)

app.o : app.c app.h
