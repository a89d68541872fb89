@rem Batch file to start Watcom make utility
@wmake /f prog.mak
