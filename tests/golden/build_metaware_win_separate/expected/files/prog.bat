@echo off
echo Quelda 3.2 - Copyright (c) the Quelda developers
echo Making prog with MetaWare High C/C++ for Windows.
hc386 @prog.mw
386link @prog.lnk
rc -r prog.rc
copy C:\HIGHC\bin\mwsup.exe
rc -fe mwsup.exe prog.res
mwbind mwsup.exe prog.exp prog.exe
del prog.exp >nul
del prog.res >nul
del mwsup.exe >nul
